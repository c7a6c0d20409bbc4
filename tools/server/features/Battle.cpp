// The start and the end of any battle. The client decides it; the server takes the losses, grants what the result
// screen lists, and files the report.
#include <map>

#include "net/data/Radar.pb.h"
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Engagement.h"
#include "server/services/Legions.h"
#include "server/services/Mailbox.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

void startAttack(Player player, const VQNet::CGAttackRadarSearchHumanData& request) {
    Engagement& engagement = player.state<Engagement>();
    // A stage is attacked under no player's id; a rival's base at a stage's anchor neither.
    const bool expected = engagement.has_gain() && (engagement.kind() == static_cast<int>(BattleKind::Stage)
                                                        ? request.humanuuid() == 0
                                                        : engagement.defender() == request.humanuuid());
    if (expected) engagement.set_started(true);

    VQNet::GCAttackRadarSearchHumanData reply;
    reply.set_humanuuid(request.humanuuid());
    reply.set_success(expected || request.humanuuid() == 0);
    player.send(reply);
}

/// The units of the player among `uuids`, counted by type; the commander and unknown ids are skipped.
std::map<int, int> countByType(Player player, const google::protobuf::RepeatedPtrField<std::string>& uuids) {
    std::map<int, int> counts;
    for (const std::string& uuid : uuids) {
        const Unit* unit = findRow(player.state<Army>().units(), &Unit::uuid, uuid);
        if (unit) ++counts[unit->type()];
    }
    return counts;
}

void listTroops(const std::map<int, int>& counts, google::protobuf::RepeatedPtrField<VQNet::ArmyData>& list) {
    for (const auto& [type, count] : counts) {
        VQNet::ArmyData& troops = *list.Add();
        troops.set_type(type);
        troops.set_num(count);
    }
}

/// What a won battle against a player's base takes from it: no more than the defender has.
void plunder(Player defender, const Goods& spoils) {
    defender.catchUp();
    defender.set(Property::Crystal,
                 defender.get(Property::Crystal) - std::min(spoils.crystal(), defender.get(Property::Crystal)));
    defender.set(Property::Gas, defender.get(Property::Gas) - std::min(spoils.gas(), defender.get(Property::Gas)));
}

/// What a win counts as beside the battle itself; a raid on the radar's find counts as nothing more.
std::optional<Deed> winDeed(int kind) {
    switch (static_cast<BattleKind>(kind)) {
        case BattleKind::Ladder: return Deed::WonLadder;
        case BattleKind::Stage: return Deed::WonStage;
        case BattleKind::Bounty: return Deed::WonBounty;
        case BattleKind::Raid: break;
    }
    return std::nullopt;
}

struct Takings {
    int crystal = 0;
    int gas = 0;
};

/// Grants the listed spoils and what goes with them, storage limits applying; returns the crystal and gas that fitted.
Takings takeSpoils(Player player, const Engagement& engagement) {
    Goods spoils = listedSpoils(player, engagement.gain());
    if (const auto defender = player.world().findPlayer(engagement.defender())) plunder(*defender, spoils);
    spoils.MergeFrom(engagement.unlisted());
    const Takings before{player.get(Property::Crystal), player.get(Property::Gas)};
    grant(player, spoils);
    return {player.get(Property::Crystal) - before.crystal, player.get(Property::Gas) - before.gas};
}

void fileReport(Player player, const Engagement& engagement, const VQNet::CGFinishAttackRadarSearchHumanData& request,
                const Takings& takings) {
    VQNet::MailData report;
    report.set_name(engagement.opponent());
    report.set_level(engagement.level());
    report.set_success(request.success());
    report.set_fightcrystal(takings.crystal);
    report.set_fightgas(takings.gas);
    if (const auto defender = player.world().findPlayer(engagement.defender())) {
        if (const LegionRecord* legion = legionOf(*defender)) *report.mutable_legion() = summaryOf(*legion);
    }
    listTroops(countByType(player, request.fighttroops()), *report.mutable_fight());
    listTroops(countByType(player, request.losttroops()), *report.mutable_failed());
    fileAttackReport(player, std::move(report));
}

void finishAttack(Player player, const VQNet::CGFinishAttackRadarSearchHumanData& request) {
    const Engagement engagement = player.state<Engagement>();
    player.state<Engagement>().Clear();
    if (engagement.started()) {
        Takings takings;
        if (request.success()) takings = takeSpoils(player, engagement);
        fileReport(player, engagement, request, takings);
        player.record(Deed::FoughtBattle);
        if (const auto won = winDeed(engagement.kind()); won && request.success()) player.record(*won);
    }
    removeUnits(player, request.losttroops());

    // Always answered: the client shows the result only when this arrives.
    VQNet::GCFinishAttackRadarSearchHumanData reply;
    reply.set_success(request.success());
    player.send(reply);
}

}  // namespace

void defineBattle(Rules& rules) {
    rules.on(startAttack).orReply<VQNet::GCAttackRadarSearchHumanData>();
    rules.on(finishAttack).orReply<VQNet::GCFinishAttackRadarSearchHumanData>();
}

}  // namespace standin
