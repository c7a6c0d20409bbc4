/*
 * Holds a player's buildings in the Base state, derives their figures from the catalog and
 * describes them for the client. A stored building carries little more than type, level, place and
 * switches; capacity, output and energy draw are looked up by type and level on demand, and the
 * totals for the base are summed afresh on each call. Level 0 marks a building that is not
 * finished. Descriptions come in two layers: one needs the catalog alone, and the other adds what
 * depends on the player, such as time left, visiting units and a lander's number.
 */
#include "server/services/Base.h"

#include "balance/Texts.h"
#include "server/core/Refusal.h"
#include "server/core/Rows.h"
#include "server/services/Army.h"
#include "server/services/Workers.h"

namespace standin {
namespace {

using balance::at;
using Record = VQNet::CommonBuildingDetailInfoData;

constexpr int kPowered = 1;
constexpr int kSwitchedOff = 2;

int totalCapacity(Player player, BuildingType type) {
    int total = 0;
    for (const Building* building : buildingsOf(player, type)) total += capacityOf(player.catalog(), *building);
    return total;
}

void describeUpgrade(const balance::Catalog& catalog, const balance::Building& kind, int level, Record& record) {
    // An unfinished building shows the figures of level 1, and one at the top repeats its own as
    // the next. With 5 levels, level 0 gives shown 1 and next 1, and level 5 gives next 5.
    const int shown = std::max(level, 1);
    const int next = std::min(level + 1, kind.levels());
    record.set_ismaxlevel(level >= kind.levels());
    record.set_hp(at(kind.hp(), shown));
    record.set_hpnext(at(kind.hp(), next));
    record.set_hpmax(at(kind.hp(), kind.levels()));
    record.set_energy(at(kind.energy(), shown));
    record.set_energynext(at(kind.energy(), next));
    record.set_energymax(at(kind.energy(), kind.levels()));
    record.set_costcrystal(at(kind.crystal(), next));
    record.set_costgas(at(kind.gas(), next));
    record.set_leveltime(at(kind.seconds(), next));
    // For the base centre itself, the client compares this with the commander's level.
    const bool center = kind.type() == balance::BASE_CENTER;
    // The centre's demand is looked up by the present level, the others' by the level to be
    // reached.
    record.set_demandlevel(center ? at(catalog.progress().center_demand(), level) : centerLevelFor(kind, next));
}

void describeWeapon(const balance::Weapon& weapon, int level, Record& record) {
    record.set_attack(at(weapon.attack(), level));
    record.set_attackspeed(weapon.interval());
    // A weapon with a blind zone sends both bounds, such as "3;9"; any other sends the far bound
    // alone, such as "9".
    record.set_attackrange(weapon.has_min_range() ? fmt::format("{};{}", weapon.min_range(), weapon.range())
                                                  : std::to_string(weapon.range()));
    record.set_attacktype(weapon.targets());
    record.set_groundbulletindex(weapon.bullet());
    // Without a separate bullet for air targets, the ground one serves for both.
    record.set_skybulletindex(weapon.has_air_bullet() ? weapon.air_bullet() : weapon.bullet());
    record.set_weapontype(weapon.kind());
}

// The catalog gives every type the same two numbers, and this switch decides which fields they
// fill. A new type falls to the default, which reads the capacity as space and drops the output,
// so one that means something else needs a case here.
void describeFigures(BuildingType type, int capacity, int output, Record& record) {
    switch (type) {
        case balance::BASE_CENTER:
        case balance::SPACE_STATION:
            record.set_population(capacity);
            record.set_populationtop(capacity);
            break;
        case balance::ENERGY_STATION:
            record.set_energyrestriction(capacity);
            record.set_energyreserves(output);
            break;
        case balance::CRYSTAL_STORAGE:
            record.set_crystalincrease(capacity);
            record.set_crystalyield(output);
            break;
        case balance::GAS_STORAGE:
            record.set_reserves(capacity);
            record.set_gasyield(output);
            break;
        case balance::RADAR:
            record.set_explorerange(capacity);
            record.set_searchnumber(output);
            break;
        case balance::PROTECT_WAREHOUSE:
            record.set_crystalprotect(capacity);
            // Gas gets half the crystal protection, rounded down: 5001 protects 2500.
            record.set_gasprotect(capacity / 2);
            // The output is a percentage and the client gets a fraction, so 35 becomes 0.35.
            record.set_protectproportion(static_cast<float>(output) / 100);
            break;
        case balance::BARRACKS:
        case balance::SPACECRAFT_CENTER: record.set_makequeue(capacity); break;
        case balance::PATROL_AIRCRAFT: record.set_recoverytime(capacity); break;
        case balance::INTERFACE_LOCATION: record.set_addspace(capacity); break;
        default: record.set_space(capacity); break;
    }
}

}  // namespace

Building& ownBuilding(Player player, const std::string& uuid) {
    auto& buildings = *player.state<Base>().mutable_buildings();
    return required(findRow(buildings, &Building::uuid, uuid), "You have no such building.");
}

// For actions that need a working building of a given kind. Refusals go from unknown uuid to wrong
// type to unfinished, so the player reads the first reason that applies.
Building& ownBuilding(Player player, const std::string& uuid, BuildingType type) {
    Building& building = ownBuilding(player, uuid);
    require(building.type() == type, "That building cannot do this.");
    require(building.level() > 0, "That building is not finished yet.");
    return building;
}

// The pointers lead into the player's own state, so changes through them last. The order is that
// of the stored list, on which the numbering of landers rests.
std::vector<Building*> buildingsOf(Player player, BuildingType type) {
    std::vector<Building*> found;
    for (Building& building : *player.state<Base>().mutable_buildings()) {
        if (building.type() == type) found.push_back(&building);
    }
    return found;
}

// Takes the highest level among several of a type. The result is 0 both when there is none and
// when none is finished, so a test for a level of 1 or more also means a finished building.
int levelOf(Player player, BuildingType type) {
    int level = 0;
    for (const Building* building : buildingsOf(player, type)) level = std::max(level, building->level());
    return level;
}

Building& addBuilding(Player player, const balance::Placement& placement) {
    Building building;
    building.set_uuid(player.world().newUuid("building"));
    building.set_type(placement.type());
    building.set_level(placement.level());
    building.set_x(placement.x());
    building.set_y(placement.y());
    // A lander ignores the place asked for and takes the next pad. With two landers already there,
    // taken is 2 and the third pad, pads[2], is used. The new one is not stored yet, so it does
    // not count itself, and a refusal leaves the base without a half-made building.
    if (placement.type() == balance::LANDER) {
        const auto& pads = player.catalog().book().grounds().lander_pad();
        const int taken = static_cast<int>(buildingsOf(player, balance::LANDER).size());
        require(taken < pads.size(), "Every landing pad is taken.");
        building.set_x(pads[taken].x());
        building.set_y(pads[taken].y());
    }
    return *player.state<Base>().add_buildings() = building;
}

int capacityOf(const balance::Catalog& catalog, const Building& building) {
    return at(catalog.building(building.type()).capacity(), building.level());
}

int outputOf(const balance::Catalog& catalog, const Building& building) {
    return at(catalog.building(building.type()).output(), building.level());
}

// While work is under way the draw is already that of the level being built: a building going from
// 3 to 4 draws as level 4, and a new one as level 1. The energy is thus taken up at the start, not
// at the end.
int energyDrawOf(const balance::Catalog& catalog, const Building& building) {
    return at(catalog.building(building.type()).energy(), building.level() + (building.has_work_ends_at() ? 1 : 0));
}

int crystalCapacity(Player player) {
    return totalCapacity(player, balance::CRYSTAL_STORAGE);
}

int gasCapacity(Player player) {
    return totalCapacity(player, balance::GAS_STORAGE);
}

// What the stations leave over after the powered buildings have drawn their share, not the gross
// supply. Supply 100 with draws of 60 and 55 would be -15 and is given as 0. Switching a building
// off gives its draw back.
int energyCapacity(Player player) {
    int spare = totalCapacity(player, balance::ENERGY_STATION);
    for (const Building& building : player.state<Base>().buildings()) {
        if (building.powered()) spare -= energyDrawOf(player.catalog(), building);
    }
    return std::max(spare, 0);
}

// The base centre's share counts in any case, but a habitat's only while it is powered, so
// switching one off lowers the limit.
int populationCapacity(Player player) {
    int total = totalCapacity(player, balance::BASE_CENTER);
    for (const Building* habitat : buildingsOf(player, balance::SPACE_STATION)) {
        if (habitat->powered()) total += capacityOf(player.catalog(), *habitat);
    }
    return total;
}

Record describeBuilding(const balance::Catalog& catalog, const Building& building) {
    const balance::Building& kind = catalog.building(building.type());
    Record record;
    record.set_buildinguuid(building.uuid());
    record.set_buildingid(kind.type());
    record.set_namestringid(textIds(kind).name);
    record.set_descstringid(textIds(kind).description);
    record.set_icon(kind.icon());
    record.set_level(building.level());
    record.set_animationindex(artName(kind, building.level()));
    record.set_levelfloor(lookAt(kind, building.level()));
    record.set_x(building.x());
    record.set_y(building.y());
    record.set_grid(balance::gridText(kind.size()));
    record.set_energystate(building.powered() ? kPowered : kSwitchedOff);
    record.set_attackstate(building.aims_at_air() ? 1 : 0);
    describeUpgrade(catalog, kind, building.level(), record);
    describeFigures(kind.type(), capacityOf(catalog, building), outputOf(catalog, building), record);
    // Has to come before the cannon's own attack type is set below, because this call writes the
    // same field.
    if (kind.has_weapon()) describeWeapon(kind.weapon(), building.level(), record);
    // The turret that the player points at the ground or at the sky hits only what it is pointed at.
    if (kind.type() == balance::CANNON) record.set_attacktype(building.aims_at_air() ? "1" : "0");
    return record;
}

Record describeBuilding(Player player, const Building& building) {
    Record record = describeBuilding(player.catalog(), building);
    if (building.has_work_ends_at()) {
        // The bar over the building shows the time that the work really takes, whatever its crew.
        record.set_leftleveluptime(std::max<int64_t>(1, secondsUntilDone(player, building)));
        record.set_leftspeeduptime(record.leftleveluptime());
    }
    for (const Unit& unit : player.state<Army>().units()) {
        // Units at home in this building are left out; only those stationed here from another
        // building are listed.
        if (unit.station() == building.uuid() && unit.station() != unit.home())
            *record.add_troops() = describeUnit(unit);
    }
    if (building.type() == balance::BASE_CENTER) {
        record.set_haveworkers(player.state<Base>().builders_size());
        record.set_workertop(player.catalog().progress().max_builders());
    }
    if (building.type() == balance::LANDER) {
        const std::vector<Building*> landers = buildingsOf(player, balance::LANDER);
        // Landers are numbered from 1 in stored order. The search compares uuids rather than
        // addresses, so it also works when `building` is a copy.
        record.set_landerindex(std::ranges::find(landers, building.uuid(), &Building::uuid) - landers.begin() + 1);
    }
    return record;
}

}  // namespace standin
