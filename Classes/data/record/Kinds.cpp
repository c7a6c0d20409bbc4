/*
 * Translates building and unit kinds to and from their names, server ids and troop types. Two
 * tables indexed by the enumerators carry name and id: going from a kind is an index lookup, going
 * from an id is a search. Special rules for deposits and shared troop templates come before that
 * search, and troop types are computed by an offset instead. Unknown input gives an empty name, 0,
 * `NONE` or a default troop kind or type.
 */
#include "data/record/Kinds.h"

#include <algorithm>
#include <array>

namespace {

struct KindRow {
    std::string_view name;
    uint32_t serverId;  ///< 0 when the kind has none
};

constexpr uint32_t kCrystalOreId = 21000;
constexpr uint32_t kGassyId = 22000;

/// Indexed by BuildingEum.
constexpr auto g_buildingEntryes = std::to_array<KindRow>({
    {"BASCE_CENTER", 1},
    {"SPACE_STATION", 2},
    {"ENERGY_STATION", 3},
    {"CRYSTAL_STORAGE", 4},
    {"GAS_STORAGE", 5},
    {"CANNON", 14},
    {"BUNKER", 13},
    {"BARRACKS", 7},
    {"GAS_COLLECTION", 6},
    {"AIR_DEFENSE_MISSILE", 15},
    {"DESTRUCTION_HUGE_CANNON", 16},
    {"ELECTRO_MAGNETIC_GUN", 17},
    {"SPACE_CRAFT_CENTER", 8},
    {"PATROL_AIRCRAFT", 18},
    {"RESEARCH_CENTER", 10},
    {"INTERFACE_LOCATION", 12},
    {"STARRYGATE", 9},
    {"RADAR", 19},
    {"PROTECTIVE_WAREHOUSE", 20},
    {"LANDER", 21},
    {"DOCTOR", 22},
    {"EMPIRE_BASE", 23},
    {"ARMORY_BASE", 24},
    {"OUTPOST_BASE", 25},
    {"MISSILE_BOX", 26},
    {"MISSILE_GROUP", 27},
    {"OIL_TANK", 28},
    {"MYSTERIOUS_BASE", 11},
    {"CRYSTAL_ORE", kCrystalOreId},
    {"GASSY", kGassyId},
    {"REMAINS", 0},
});
// `kindWithId` relies on this equality: a failed search ends at the table's size, which must be
// `NONE`. Only the count is checked, so a new row must stand at its enumerator's position.
static_assert(g_buildingEntryes.size() == static_cast<size_t>(BuildingEum::NONE));

/// Indexed by PlayerEnum.
constexpr auto g_playerEntryes = std::to_array<KindRow>({
    {"BATTLE_DROID", 301001},
    {"MECHA_SOLDIER", 101001},
    {"THOR_TANK", 105001},
    {"PULSE_ARMOR", 110001},
    {"INTERSTELLAR_CARRIER_PLANE", 0},
    {"GHOST_FIGHTER", 204001},
    {"INTERSTELLAR_CARRIER", 0},
    {"MECHANICAL_WORKER", 401001},
    {"COLLECTION_WORKER", 0},
    {"COMMANDER", 0},
    {"MACHINE_GUNNER", 102001},
    {"HUGE_LOCKE", 103001},
    {"ELECTROMAGNETIC_SOLDIER", 104001},
    {"IRON_MAN", 106001},
    {"ION_EMITTER", 107001},
    {"LASER_MECHA", 108001},
    {"ALLOY_CHARIOTS", 109001},
    {"HORNETS_FIGHTER", 201001},
    {"DESTROYER", 202001},
    {"PHANTOM_PIONEER", 203001},
    {"MILKY_WAY_BATTLESHIP", 205001},
    {"PATROLAIRCRAFT", 0},
});
static_assert(g_playerEntryes.size() == static_cast<size_t>(PlayerEnum::NONE));

/// Further templates that share a kind.
struct TemplateRange {
    uint32_t first;
    uint32_t last;
    PlayerEnum kind;
};

// Both ends are inclusive, and these ranges are tried before the main table. 301001 to 301010 are
// all `BATTLE_DROID`; `COLLECTION_WORKER` can be reached from a template id only here, since its
// own row has id 0.
constexpr TemplateRange kSharedTemplates[] = {
    {101001, 101003, PlayerEnum::MECHA_SOLDIER},
    {301001, 301010, PlayerEnum::BATTLE_DROID},
    {403001, 403001, PlayerEnum::COLLECTION_WORKER},
    {404001, 404001, PlayerEnum::COLLECTION_WORKER},
};

/// Troop types 1 to 12 are the kinds from MACHINE_GUNNER on, in order.
constexpr uint32_t kFirstTroopType = 1;
constexpr uint32_t kLastTroopType = 12;
// 10 - 1 = 9: type 1 becomes 10, `MACHINE_GUNNER`, and type 12 becomes 21, `PATROLAIRCRAFT`.
constexpr uint32_t kTroopTypeToKind = static_cast<uint32_t>(PlayerEnum::MACHINE_GUNNER) - kFirstTroopType;

template <class Table, class Kind>
KindRow rowOf(const Table& table, Kind kind) {
    const auto index = static_cast<size_t>(kind);
    // `NONE` lies just past the table, and a negative kind becomes a huge index; both get an empty
    // row with id 0.
    return index < table.size() ? table[index] : KindRow{};
}

template <class Kind, class Table>
Kind kindWithId(const Table& table, uint32_t id) {
    // Kinds without an id carry 0 in the table, so a search for 0 would wrongly match the first of
    // them.
    if (id == 0) return Kind::NONE;
    return static_cast<Kind>(std::ranges::find(table, id, &KindRow::serverId) - table.begin());
}

bool isTroopType(uint32_t type) {
    return type >= kFirstTroopType && type <= kLastTroopType;
}

}  // namespace

std::string_view kindName(BuildingEum kind) {
    return rowOf(g_buildingEntryes, kind).name;
}

std::string_view kindName(PlayerEnum kind) {
    return rowOf(g_playerEntryes, kind).name;
}

BuildingEum KindMaps::getBuildingEumFromId(uint32_t typeId) {
    // Deposits are numbered upwards from their kind's id, which itself names none.
    if (typeId == kCrystalOreId || typeId == kGassyId) return BuildingEum::NONE;
    // The higher id is tested first, since a gas deposit such as 22001 is also above 21000.
    if (typeId > kGassyId) return BuildingEum::GASSY;
    if (typeId > kCrystalOreId) return BuildingEum::CRYSTAL_ORE;
    return kindWithId<BuildingEum>(g_buildingEntryes, typeId);
}

uint32_t KindMaps::getBuildingTypeFromEum(BuildingEum kind) {
    return rowOf(g_buildingEntryes, kind).serverId;
}

PlayerEnum KindMaps::getPlayerEnumFromId(uint32_t templateId) {
    for (const TemplateRange& range : kSharedTemplates) {
        if (templateId >= range.first && templateId <= range.last) return range.kind;
    }
    return kindWithId<PlayerEnum>(g_playerEntryes, templateId);
}

uint32_t KindMaps::getPlayerIdFromEnum(PlayerEnum kind) {
    // `getPlayerEnumFromId` does turn 205001 into this kind, so the two methods are not inverse
    // for it.
    return kind == PlayerEnum::MILKY_WAY_BATTLESHIP ? 0 : rowOf(g_playerEntryes, kind).serverId;
}

PlayerEnum KindMaps::getPlayerEnumFromType(uint32_t troopType) {
    return isTroopType(troopType) ? static_cast<PlayerEnum>(troopType + kTroopTypeToKind) : PlayerEnum::MACHINE_GUNNER;
}

uint32_t KindMaps::getPlayerTypeFromEnum(PlayerEnum kind) {
    // The subtraction is unsigned: `THOR_TANK`, 2 - 9, wraps to a huge number, and `COMMANDER`
    // gives 0. Both fall outside 1 to 12 and get type 1, as does `NONE` with 13.
    const uint32_t troopType = static_cast<uint32_t>(kind) - kTroopTypeToKind;
    return isTroopType(troopType) ? troopType : kFirstTroopType;
}
