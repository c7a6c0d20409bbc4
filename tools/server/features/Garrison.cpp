// Troops stationed in a bunker, or charging an arc tower.
#include "net/data/Troops.pb.h"
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Base.h"

namespace standin {
namespace {

/// A garrison's places are the kind's capacity at its level, whole places only.
int placesOf(Player player, const Building& building) {
    return capacityOf(player.catalog(), building);
}

/// The lowest level of the kind that has more places than this one; 0 when none has.
int levelOfNextPlace(Player player, const Building& building) {
    const int places = placesOf(player, building);
    const balance::Building& kind = player.catalog().building(building.type());
    // Levels that add no place are passed over. With capacities of 2, 2 and 3 at levels 1 to 3, a
    // building at level 1 gets the answer 3, and one at level 3 gets 0.
    for (int level = building.level() + 1; level <= kind.levels(); ++level) {
        if (at(kind.capacity(), level) > places) return level;
    }
    return 0;
}

// Every request that names a garrison building comes through here. The level check keeps troops
// out of a site whose first construction is still going on, as that has level 0.
Building& ownGarrison(Player player, const std::string& uuid) {
    Building& building = ownBuilding(player, uuid);
    require(building.type() == balance::BUNKER || building.type() == balance::ELECTROMAGNETIC_GUN,
            "That building holds no troops.");
    require(building.level() > 0, "That building is still being built.");
    return building;
}

// The count is taken from the units each time, since a unit's station is what ties it to the
// building. So station and retreat have no counter to keep in step.
int stationedIn(Player player, const Building& building) {
    int count = 0;
    for (const Unit& unit : player.state<Army>().units()) count += unit.station() == building.uuid() ? 1 : 0;
    return count;
}

void openGarrison(Player player, const VQNet::CGOpenStationTroopsPanelData& request) {
    const Building& building = ownGarrison(player, request.buildinguuid());
    VQNet::GCOpenStationTroopsPanelData reply;
    reply.set_buildinguuid(building.uuid());
    reply.set_openednum(placesOf(player, building));
    reply.set_nextneedlevel(levelOfNextPlace(player, building));
    reply.set_attack(describeBuilding(player, building).attack());
    player.send(reply);
}

void station(Player player, const VQNet::CGStationTroopsData& request) {
    const Building& building = ownGarrison(player, request.buildinguuid());
    Unit& unit = ownUnit(player, request.uuid());
    // A unit whose station equals its home is free. One that stands in another garrison has to
    // retreat before it can be moved.
    require(unit.station() == unit.home(), "That troop is not at home.");
    require(stationedIn(player, building) < placesOf(player, building), "Every place is taken.");
    // Places are numbered from 1, so with 3 places the valid numbers are 1, 2 and 3.
    require(request.location() >= 1 && request.location() <= placesOf(player, building), "There is no such place.");
    unit.set_station(building.uuid());
    unit.set_position(request.location());

    VQNet::GCStationTroopsData reply;
    *reply.mutable_troops() = describeUnit(unit);
    player.send(reply);
}

// No building is needed here: the unit itself knows where it stands, and sending it home frees the
// place.
void retreat(Player player, const VQNet::CGRetreatTroopsData& request) {
    Unit& unit = ownUnit(player, request.uuid());
    require(unit.station() != unit.home(), "That troop is at home already.");
    unit.set_station(unit.home());
    // Real places begin at 1, so 0 stands for none.
    unit.set_position(0);

    VQNet::GCRetreatTroopsData reply;
    reply.set_uuid(unit.uuid());
    player.send(reply);
}

}  // namespace

void defineGarrison(Rules& rules) {
    rules.on(openGarrison);
    rules.on(station);
    rules.on(retreat);
}

}  // namespace standin
