// Loading troops into a lander, taking them out and ordering them for the drop.
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Base.h"

namespace standin {
namespace {

// The handlers below begin with this lookup, which hands ownBuilding the lander type along with
// the client's id, so that no handler compares building types itself.
Building& ownLander(Player player, const std::string& uuid) {
    return ownBuilding(player, uuid, balance::LANDER);
}

// Space and headcount are different figures: three units of two spaces each give a troop number of
// 3. The capacity serves as the upper bound of both.
VQNet::LanderPannelBaseData describeLander(Player player, const Building& lander) {
    VQNet::LanderPannelBaseData record;
    int units = 0;
    // The comparison adds 1 for a unit stationed in this lander and 0 for any other.
    for (const Unit& unit : player.state<Army>().units()) units += unit.station() == lander.uuid();
    record.set_buildinguuid(lander.uuid());
    record.set_currentspace(spaceUsedIn(player, lander));
    record.set_maxspace(capacityOf(player.catalog(), lander));
    record.set_currenttroopnum(units);
    record.set_maxtroopnum(capacityOf(player.catalog(), lander));
    return record;
}

// A unit aboard a lander has that lander's id as its station, so this is false for it and it
// cannot board a second time.
bool isAtHome(const Unit& unit) {
    return unit.station() == unit.home();
}

/// Only what the barracks trains walks into a lander; aircraft fly on their own.
bool boards(Player player, const Unit& unit) {
    // An unset factory field would read as its default value, so its presence is tested before its
    // value.
    const balance::Troop& troop = player.catalog().troop(unit.type());
    return troop.has_factory() && troop.factory() == balance::BARRACKS;
}

void board(Player player, Unit& unit, const Building& lander) {
    require(isAtHome(unit) && boards(player, unit), "That unit cannot board.");
    // The space used is worked out afresh for each unit, so those boarded earlier in the same
    // request count. With 18 of 20 spaces used, a unit of 2 fits exactly and one of 3 is refused.
    require(spaceUsedIn(player, lander) + player.catalog().troop(unit.type()).space() <=
                capacityOf(player.catalog(), lander),
            "The dropship is full.");
    boardLander(player, unit, lander);
    player.record(Deed::LoadedTroop);
}

void open(Player player, const VQNet::CGOpenLoadingSpaceButtonData& request) {
    const Building& lander = ownLander(player, request.buildinguuid());
    VQNet::GCOpenLoadingSpaceButtonData reply;
    *reply.mutable_landertroopinfo() = describeLander(player, lander);
    player.send(reply);
}

void mount(Player player, const VQNet::CGOpenLoadingTroopData& request) {
    const Building& lander = ownLander(player, request.buildinguuid());
    std::vector<std::string> boarded;
    for (const std::string& uuid : request.uuid()) {
        board(player, ownUnit(player, uuid), lander);
        boarded.push_back(uuid);
    }
    VQNet::GCOpenLoadingTroopData reply;
    // The units are described after the last one has boarded, so the reply shows them as they
    // finally stand.
    for (const std::string& uuid : boarded) *reply.add_troops() = describeUnit(ownUnit(player, uuid));
    *reply.mutable_landertroopinfo() = describeLander(player, lander);
    player.send(reply);
}

// Units that cannot board are passed over, not refused as in mount. They are tried in army order:
// with 2 spaces left a unit of 3 is skipped, and a later one of 2 still gets in.
void autoMount(Player player, const VQNet::CGAutoLoadingTroopData& request) {
    const Building& lander = ownLander(player, request.buildinguuid());
    const int room = capacityOf(player.catalog(), lander);
    std::vector<std::string> boarded;
    for (Unit& unit : *player.state<Army>().mutable_units()) {
        if (!isAtHome(unit) || !boards(player, unit)) continue;
        if (spaceUsedIn(player, lander) + player.catalog().troop(unit.type()).space() > room) continue;
        boardLander(player, unit, lander);
        boarded.push_back(unit.uuid());
    }
    // One deed entry carries the whole number, whereas board records a deed for each unit.
    player.record(Deed::LoadedTroop, static_cast<int>(boarded.size()));
    VQNet::GCAutoLoadingTroopData reply;
    *reply.mutable_landertroopinfo() = describeLander(player, lander);
    for (const std::string& uuid : boarded) *reply.add_troopinfodata() = describeUnit(ownUnit(player, uuid));
    player.send(reply);
}

void unmount(Player player, const VQNet::CGReturnTroopData& request) {
    const Building& lander = ownLander(player, request.buildinguuid());
    VQNet::GCReturnTroopData reply;
    for (const std::string& uuid : request.uuid()) {
        Unit& unit = ownUnit(player, uuid);
        // Without this check a unit could be pulled out of another lander, whose slots would not
        // be closed up here.
        require(unit.station() == lander.uuid(), "That unit is not aboard.");
        unit.set_station(unit.home());
        // Slots are numbered from 1, so 0 stands for no slot.
        unit.set_position(0);
        reply.add_uuid(uuid);
    }
    closeUpSlots(player, lander.uuid());
    *reply.mutable_landertroopinfo() = describeLander(player, lander);
    player.send(reply);
}

/// Slot `from` moves to `to`; the slots between move one place towards `from`.
void reorder(Player player, const VQNet::CGMoveTroopPositionData& request) {
    const Building& lander = ownLander(player, request.buildinguuid());
    // With the gaps closed first, the highest position found below is also the number of slots. An
    // empty lander gives 0, and the range check then refuses any move.
    closeUpSlots(player, lander.uuid());
    int slots = 0;
    for (const Unit& unit : player.state<Army>().units()) {
        if (unit.station() == lander.uuid()) slots = std::max(slots, unit.position());
    }
    const int from = request.positionfrom();
    const int to = request.postionto();
    require(from >= 1 && from <= slots && to >= 1 && to <= slots && from != to, "There is no such slot.");
    for (Unit& unit : *player.state<Army>().mutable_units()) {
        if (unit.station() != lander.uuid()) continue;
        // Each unit's old position alone decides its new one, so the order of the units does not
        // matter. Moving 2 to 4 turns 2, 3, 4 into 4, 2, 3; moving 4 to 2 turns them into 3, 4, 2.
        // Slots outside that range keep their numbers.
        const int position = unit.position();
        if (position == from)
            unit.set_position(to);
        else if (from < to && position > from && position <= to)
            unit.set_position(position - 1);
        else if (to < from && position >= to && position < from)
            unit.set_position(position + 1);
    }
    VQNet::GCMoveTroopPositionData reply;
    reply.set_issuccess(true);
    player.send(reply);
}

}  // namespace

void defineLander(Rules& rules) {
    rules.on(open);
    rules.on(mount).orReply<VQNet::GCOpenLoadingTroopData>();
    rules.on(autoMount).orReply<VQNet::GCAutoLoadingTroopData>();
    rules.on(unmount).orReply<VQNet::GCReturnTroopData>();
    // This reply has a success flag, so a refusal needs a message with the flag set to false; the
    // three handlers above register an empty reply instead.
    VQNet::GCMoveTroopPositionData refused;
    refused.set_issuccess(false);
    rules.on(reorder).orReply(refused);
}

}  // namespace standin
