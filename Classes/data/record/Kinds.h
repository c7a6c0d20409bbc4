#pragma once

#include <cstdint>
#include <string_view>

/// The kinds of building. These are not the server's type ids: see GameData::getBuildingEumFromId.
enum class BuildingEum : int32_t {
    BASCE_CENTER = 0,
    SPACE_STATION,
    ENERGY_STATION,
    CRYSTAL_STORAGE,
    GAS_STORAGE,
    CANNON,
    BUNKER,
    BARRACKS,
    GAS_COLLECTION,
    AIR_DEFENSE_MISSILE,
    DESTRUCTION_HUGE_CANNON,
    ELECTRO_MAGNETIC_GUN,
    SPACE_CRAFT_CENTER,
    PATROL_AIRCRAFT,
    RESEARCH_CENTER,
    INTERFACE_LOCATION,
    STARRYGATE,
    RADAR,
    PROTECTIVE_WAREHOUSE,
    LANDER,
    DOCTOR,
    EMPIRE_BASE,
    ARMORY_BASE,
    OUTPOST_BASE,
    MISSILE_BOX,
    MISSILE_GROUP,
    OIL_TANK,
    MYSTERIOUS_BASE,
    CRYSTAL_ORE,
    GASSY,
    REMAINS,
    NONE = 31,
};

/// The kinds of unit. Those from HORNETS_FIGHTER on fly.
enum class PlayerEnum : int32_t {
    BATTLE_DROID = 0,
    MECHA_SOLDIER,
    THOR_TANK,
    PULSE_ARMOR,
    INTERSTELLAR_CARRIER_PLANE,
    GHOST_FIGHTER,
    INTERSTELLAR_CARRIER,
    MECHANICAL_WORKER,
    COLLECTION_WORKER,
    COMMANDER,
    MACHINE_GUNNER,
    HUGE_LOCKE,
    ELECTROMAGNETIC_SOLDIER,
    IRON_MAN,
    ION_EMITTER,
    LASER_MECHA,
    ALLOY_CHARIOTS,
    HORNETS_FIGHTER,
    DESTROYER,
    PHANTOM_PIONEER,
    MILKY_WAY_BATTLESHIP,
    PATROLAIRCRAFT,
    NONE = 22,
};

/// The enumerator's own name, which the factories give to the objects they make; empty for NONE.
std::string_view kindName(BuildingEum kind);
std::string_view kindName(PlayerEnum kind);

/// Translates between the server's numbers and the kinds. GameData offers these under its own name.
struct KindMaps {
    /// NONE for an id that names no building.
    static BuildingEum getBuildingEumFromId(uint32_t typeId);
    /// 0 for REMAINS and NONE.
    static uint32_t getBuildingTypeFromEum(BuildingEum kind);

    /// NONE for an unknown troop template id.
    static PlayerEnum getPlayerEnumFromId(uint32_t templateId);
    /// 0 for a kind without a template of its own, and for MILKY_WAY_BATTLESHIP.
    static uint32_t getPlayerIdFromEnum(PlayerEnum kind);

    /// MACHINE_GUNNER for every troop type outside 2 to 12.
    static PlayerEnum getPlayerEnumFromType(uint32_t troopType);
    /// 1 for every kind without a troop type of its own.
    static uint32_t getPlayerTypeFromEnum(PlayerEnum kind);
};
