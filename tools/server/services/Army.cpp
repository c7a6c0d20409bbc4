/*
 * Keeps a player's units and research levels in the Army state and turns them, with the catalog,
 * into the records that the client reads. A unit belongs to the building that made it but may be
 * stationed in another, where a position above 0 is its slot; units of one type share a slot in a
 * lander. Research is stored as a bare level for each line, and bonuses, looks, prices and
 * required centre levels are worked out from that level whenever they are asked for. The functions
 * change or read state but send nothing, so telling the client is left to the caller.
 */
#include "server/services/Army.h"

#include "balance/Texts.h"
#include "server/core/Refusal.h"
#include "server/core/Rows.h"
#include "server/services/Base.h"

namespace standin {
namespace {

using balance::Research;
using balance::Troop;

constexpr int kResearchLevelsPerLook = 2;
constexpr int kResearchLevelsPerCenterLevel = 3;

bool appliesTo(const Research& line, const Troop& troop) {
    return std::ranges::count(line.troops(), troop.type()) > 0;
}

// Attack research builds on the weapon's level 1 attack, any other effect on the troop's hit
// points. Multiplying before dividing keeps the precision, and the rest is cut off: a base of 50
// at 5 percent for each level gives 50 * 5 * 3 / 100 = 7 at level 3. Level 0 gives 0.
int researchBonus(const Research& line, int level, const Troop& troop) {
    const int base = line.effect() == Research::ATTACK ? at(troop.weapon().attack(), 1) : troop.hp();
    return base * line.percent_per_level() * level / 100;
}

// A troop's shown level starts at 1 and rises with every second research level: research 0 and 1
// give 1, 2 and 3 give 2, up to kTroopLevels, beyond which there would be no art to name.
int troopLevelAt(int researchLevel) {
    return std::min(1 + researchLevel / kResearchLevelsPerLook, balance::kTroopLevels);
}

// The level is padded to two digits, so art "tank" at level 3 becomes "tank_03".
std::string troopArt(const Troop& troop, int level) {
    return fmt::format("{}_{:02}", troop.art(), level);
}

template <class List>
std::string joined(const List& list, std::string_view separator = ";") {
    return fmt::format("{}", fmt::join(list, separator));
}

// The lists written here run in parallel: the nth bonus and the nth look belong to the nth type in
// line.troops(). Keep them filled in the same loop, or the client would pair figures with the
// wrong troops.
void describeEffects(const balance::Catalog& catalog, const Research& line, int level, VQNet::ScienceInfoData& record) {
    std::vector<int> bonuses;
    std::vector<std::string> looks;
    for (const int type : line.troops()) {
        bonuses.push_back(researchBonus(line, level, catalog.troop(type)));
        looks.push_back(troopArt(catalog.troop(type), troopLevelAt(level)));
    }
    record.set_addeffect(line.effect());
    record.set_troopstype(joined(line.troops()));
    record.set_improvenumerical(joined(bonuses));
    // Attack research alone changes a troop's look, which matches how describeTroop picks its
    // level and art.
    if (line.effect() != Research::ATTACK) return;
    record.set_variabletroopstype(joined(line.troops()));
    record.set_troopsindex(joined(looks));
}

}  // namespace

Unit& ownUnit(Player player, const std::string& uuid) {
    return required(findRow(*player.state<Army>().mutable_units(), &Unit::uuid, uuid), "You have no such unit.");
}

// The new unit is stationed at its home and its position stays 0, meaning no slot, so closeUpSlots
// passes it over until boardLander gives it one.
Unit& addUnit(Player player, int type, const Building& home) {
    Unit& unit = *player.state<Army>().add_units();
    unit.set_uuid(player.world().newUuid("troop"));
    unit.set_type(type);
    unit.set_home(home.uuid());
    unit.set_station(home.uuid());
    return unit;
}

void removeUnits(Player player, const google::protobuf::RepeatedPtrField<std::string>& uuids) {
    const std::set<std::string> doomed(uuids.begin(), uuids.end());
    // Erasing comes before the renumbering below, since a slot counts as empty only once its last
    // unit is gone.
    eraseRows(*player.state<Army>().mutable_units(), [&](const Unit& unit) { return doomed.contains(unit.uuid()); });
    for (const Building& building : player.state<Base>().buildings()) closeUpSlots(player, building.uuid());
}

// With type 4 in slot 1 and type 7 in slot 2, another unit of type 7 joins slot 2 and one of type
// 9 opens slot 3. The search runs before the station is changed, so a unit arriving from elsewhere
// does not count itself. Slots at the station it leaves are not renumbered here.
void boardLander(Player player, Unit& unit, const Building& lander) {
    int lastSlot = 0;
    int slotOfType = 0;
    for (const Unit& other : player.state<Army>().units()) {
        if (other.station() != lander.uuid()) continue;
        lastSlot = std::max(lastSlot, other.position());
        if (other.type() == unit.type()) slotOfType = other.position();
    }
    unit.set_station(lander.uuid());
    unit.set_position(slotOfType > 0 ? slotOfType : lastSlot + 1);
}

void closeUpSlots(Player player, const std::string& station) {
    // The map sorts by former position, which is what keeps the order: units at 2, 2 and 5 end up
    // at 1, 1 and 2. Units that share a slot go on sharing it. The stored pointers hold because no
    // unit is added or removed meanwhile.
    std::map<int, std::vector<Unit*>> slots;
    for (Unit& unit : *player.state<Army>().mutable_units()) {
        if (unit.station() == station && unit.position() > 0) slots[unit.position()].push_back(&unit);
    }
    int position = 0;
    for (const auto& [formerPosition, units] : slots) {
        ++position;
        for (Unit* unit : units) unit->set_position(position);
    }
}

// Counts the whole army wherever it is stationed, so moving units between buildings does not
// change the result.
int populationUsed(Player player) {
    int space = 0;
    for (const Unit& unit : player.state<Army>().units()) space += player.catalog().troop(unit.type()).space();
    return space;
}

int spaceUsedIn(Player player, const Building& station) {
    int space = 0;
    for (const Unit& unit : player.state<Army>().units()) {
        if (unit.station() == station.uuid()) space += player.catalog().troop(unit.type()).space();
    }
    return space;
}

// The best building of the factory's type decides. A troop without a factory is never unlocked,
// whatever the player has built.
bool isUnlocked(Player player, const Troop& troop) {
    return troop.has_factory() && levelOf(player, troop.factory()) >= troop.factory_level();
}

int researchLevel(Player player, const Research& line) {
    const auto& levels = player.state<Army>().research_levels();
    // A line never researched has no entry and counts as level 0. The check must come first,
    // because at() on a protobuf map does not tolerate a missing key.
    return levels.contains(line.type()) ? levels.at(line.type()) : 0;
}

balance::Goods researchPrice(Player player, const Research& line) {
    balance::Goods price;
    for (const int material : line.materials()) {
        balance::Stack& stack = *price.add_item();
        stack.set_id(material);
        // The same count applies to each material of the line. It is read for the level after the
        // current one, so a line at level 2 is priced by entry 3.
        stack.set_count(at(line.material_count(), researchLevel(player, line) + 1));
    }
    return price;
}

// The demand goes up by one for every three levels already reached: a line that starts at centre
// level 2 and stands at 7 needs 2 + 7 / 3 = 4. The cap keeps it from asking for a centre level
// that does not exist.
int centerLevelForResearch(Player player, const Research& line) {
    const int level = line.center_level() + researchLevel(player, line) / kResearchLevelsPerCenterLevel;
    return std::min(level, player.catalog().building(balance::RESEARCH_CENTER).levels());
}

VQNet::TroopBuildedBaseInfoData describeUnit(const Unit& unit) {
    VQNet::TroopBuildedBaseInfoData record;
    record.set_uuid(unit.uuid());
    record.set_type(unit.type());
    record.set_position(unit.position());
    record.set_buildinguuid(unit.home());
    record.set_stationuuid(unit.station());
    return record;
}

VQNet::TroopInfoData describeTroop(const Troop& troop) {
    const balance::Weapon& weapon = troop.weapon();
    VQNet::TroopInfoData record;
    record.set_id(troop.id());
    record.set_trooptype(troop.type());
    record.set_name(troop.name());
    record.set_describe(troop.description());
    record.set_stringid(textIds(troop).name);
    record.set_describestringid(textIds(troop).description);
    record.set_level(1);
    record.set_animationindex(troopArt(troop, 1));
    record.set_grid(balance::gridText(1));
    record.set_hp(troop.hp());
    record.set_speed(troop.speed());
    record.set_armotype(troop.armor_kind());
    record.set_attack(at(weapon.attack(), 1));
    record.set_range(weapon.range());
    record.set_attackrate(weapon.interval());
    record.set_attacktypes(weapon.targets());
    record.set_bulletindex(weapon.bullet());
    record.set_weapontype(weapon.kind());
    record.set_costcrystal(troop.cost().crystal());
    record.set_costgas(troop.cost().gas());
    record.set_energy(troop.cost().energy());
    record.set_providespace(troop.space());
    record.set_workerscosttime(troop.seconds());
    record.set_unlocklevel(std::to_string(troop.factory_level()));
    if (troop.has_factory()) record.set_buildingtype(troop.factory());
    return record;
}

// Starts from the plain record and adds what this player's research changes. Base hit points and
// attack stay as they were, with the bonuses in fields of their own. Without attack research on
// the troop, level and art remain those of level 1.
VQNet::TroopInfoData describeTroop(Player player, const Troop& troop) {
    VQNet::TroopInfoData record = describeTroop(troop);
    record.set_isopen(isUnlocked(player, troop));
    for (const Research& line : player.catalog().book().research()) {
        if (!appliesTo(line, troop)) continue;
        const int level = researchLevel(player, line);
        VQNet::SimpleScienceData& bonus = *record.add_science();
        bonus.set_scienceid(line.type());
        bonus.set_add(researchBonus(line, level, troop));
        // At the last level the next bonus equals the present one, because the level is capped at
        // line.levels().
        bonus.set_addnext(researchBonus(line, std::min(level + 1, line.levels()), troop));
        if (line.effect() == Research::ATTACK) {
            record.set_addattack(bonus.add());
            record.set_level(troopLevelAt(level));
            record.set_animationindex(troopArt(troop, record.level()));
        } else {
            record.set_addhp(bonus.add());
        }
    }
    return record;
}

VQNet::GCAllTemplateTroopsData describeTroopTypes(Player player) {
    VQNet::GCAllTemplateTroopsData all;
    // Locked types are sent too; isopen tells them apart.
    for (const Troop& troop : player.catalog().book().troop()) *all.add_troopinfodata() = describeTroop(player, troop);
    return all;
}

VQNet::ScienceInfoData describeResearch(Player player, const Research& line) {
    const int level = researchLevel(player, line);
    const std::string icon = fmt::format("Icon_Upgrade_{}", line.type());
    const balance::Goods price = researchPrice(player, line);
    std::vector<std::string> materials;
    for (const balance::Stack& stack : price.item())
        materials.push_back(fmt::format("{};{}", stack.id(), stack.count()));

    VQNet::ScienceInfoData record;
    // Built from the type alone, so a line keeps the same uuid from one description to the next.
    record.set_uuid(fmt::format("research-{}", line.type()));
    record.set_id(line.type());
    record.set_sciencetype(line.type());
    record.set_sciencename(line.name());
    record.set_sciencedescribe(line.description());
    record.set_namestringid(textIds(line).name);
    record.set_describestringid(textIds(line).description);
    record.set_scienceicon(icon);
    record.set_nextlevelicon(icon);
    record.set_level(level);
    record.set_ismax(level >= line.levels());
    // Whether the line is open at all depends on its starting demand, while nextneedlevel below
    // carries the demand that grows with the level.
    record.set_unlock(levelOf(player, balance::RESEARCH_CENTER) >= line.center_level());
    record.set_neelevel(line.center_level());
    record.set_nextneedlevel(centerLevelForResearch(player, line));
    // Two separators are nested here: 5 of item 101 and 5 of item 102 read "101;5:102;5".
    record.set_propid(joined(materials, ":"));
    describeEffects(player.catalog(), line, level, record);
    return record;
}

google::protobuf::RepeatedPtrField<VQNet::ScienceInfoData> describeAllResearch(Player player) {
    google::protobuf::RepeatedPtrField<VQNet::ScienceInfoData> all;
    for (const Research& line : player.catalog().book().research()) *all.Add() = describeResearch(player, line);
    return all;
}

}  // namespace standin
