/*
 * Looks up legions and their members in the world's state, builds the records that the client
 * sees, and enters new members. A player's tie to a legion is kept on both sides, as a member
 * entry in the legion and as the legion's uuid in the player's Allegiance, and enlist writes the
 * two together. The lookups return pointers into the stored state, so changes through them take
 * effect there.
 */
#include "server/services/Legions.h"

#include <algorithm>

namespace standin {

LegionRecord* findLegion(World& world, const std::string& uuid) {
    // A player without a legion has an empty uuid, which must not match any record.
    if (uuid.empty()) return nullptr;
    for (LegionRecord& legion : *world.state<Legions>().mutable_legions()) {
        if (legion.info().legionuuid() == uuid) return &legion;
    }
    return nullptr;
}

// Level 3 gives 10 + 15 = 25.
int populationAt(int level) {
    return 10 + 5 * level;
}

LegionRecord* legionOf(Player player) {
    return findLegion(player.world(), player.state<Allegiance>().legion());
}

LegionMember* memberOf(LegionRecord& legion, Player player) {
    for (LegionMember& member : *legion.mutable_members()) {
        if (member.player() == player.id()) return &member;
    }
    return nullptr;
}

// Works on a copy: the head count and technologies are derived from the record each time, whatever
// the stored info says.
VQNet::LegionInfoData summaryOf(const LegionRecord& legion) {
    VQNet::LegionInfoData info = legion.info();
    info.set_pupulation(legion.members_size());
    info.clear_technologies();
    for (const auto& [type, level] : legion.technologies()) {
        if (level > 0) info.add_technologies(technologyId(type, level));
    }
    return info;
}

/// The client counts technology templates from 1 without gaps: nine levels a type.
int technologyId(int type, int level) {
    // Type 2 at level 3 is 9 + 3 = 12. Levels have to stay within 1 to 9, or the id falls into
    // another type's range.
    return (type - 1) * 9 + level;
}

VQNet::LegionMemberInfoData describeMember(Player player, int position, int64_t joinedAt, int contributed) {
    VQNet::LegionMemberInfoData record;
    record.set_humanuuid(player.id());
    record.set_name(player.name());
    record.set_level(player.get(Property::Level));
    record.set_position(position);
    record.set_prestige(player.get(Property::Prestige));
    record.set_contributetotal(contributed);
    record.set_jointime(joinedAt);
    return record;
}

VQNet::GCViewLegionData viewOf(World& world, const LegionRecord& legion, Player viewer) {
    VQNet::GCViewLegionData view;
    *view.mutable_legioninfodata() = summaryOf(legion);
    for (const LegionMember& member : legion.members()) {
        // Members whose player cannot be found are left out of the list, though the head count in
        // the summary still includes them.
        if (const auto player = world.findPlayer(member.player())) {
            *view.add_legionmemberinfodata() =
                describeMember(*player, member.position(), member.joined_at(), member.contributed());
        }
    }
    const Allegiance& ties = viewer.state<Allegiance>();
    // Each is allowed once a day: the stored day equals today after use and differs again
    // tomorrow.
    view.set_cancontribute(ties.contributed_on() != world.today());
    view.set_canreceive(ties.gift_taken_on() != world.today());
    return view;
}

// Checks neither room nor an existing membership, so the caller has to settle both beforehand.
void enlist(Player player, LegionRecord& legion, LegionPosition position) {
    LegionMember& member = *legion.add_members();
    member.set_player(player.id());
    member.set_position(position);
    member.set_joined_at(player.now());
    player.state<Allegiance>().set_legion(legion.info().legionuuid());
    player.set(Property::InLegion, 1);
    // Relies on the positions being numbered so that those allowed to mail come no later than
    // kDiplomat.
    player.set(Property::MayMailLegion, position <= kDiplomat ? 1 : 0);
    player.record(Deed::JoinedLegion);
    // Joining withdraws the player's applications everywhere, this legion included, so that none
    // can be accepted later.
    for (LegionRecord& other : *player.world().state<Legions>().mutable_legions()) {
        auto& applicants = *other.mutable_applicants();
        applicants.erase(
            std::remove_if(applicants.begin(), applicants.end(),
                           [&](const LegionApplicant& applicant) { return applicant.player() == player.id(); }),
            applicants.end());
    }
}

}  // namespace standin
