#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace VQNet {
class LanderPannelBaseData;
class ScienceInfoData;
class SimpleScienceData;
class SimpleTroopInfoData;
class StationTroopInfoData;
class TroopBuildedBaseInfoData;
class TroopInfoData;
class WorkerInfoData;
}  // namespace VQNet

/// What one line of research adds to a troop.
struct SimpleScienceInfo {
    int scienceId = 0;
    int add = 0;
    int addNext = 0;  ///< at the next research level

    static SimpleScienceInfo fromWire(const VQNet::SimpleScienceData& wire);
};

/// A troop template or, with a UUID and its buildings, one unit.
struct TroopInfo {
    std::string UUID;
    int id = 0;  ///< template id
    std::string name;
    int troopType = 0;  ///< key of the template table
    std::string animationIndex;
    int level = 0;
    int attack = 0;
    int hp = 0;
    int range = 0;            ///< grid units
    float attackRate = 0;     ///< seconds between attacks
    int speed = 0;            ///< pixels a second
    std::string attackTypes;  ///< 0 ground, 1 air, 0;1 both
    int costcrystal = 0;
    int costgas = 0;
    int energy = 0;
    int provideSpace = 0;     ///< population taken
    int workersCosttime = 0;  ///< seconds to produce
    std::string unLockLevel;
    int bulletIndex = 0;
    int damageType = 0;
    int buildingType = 0;  ///< never taken from the server
    int weaponType = 0;
    int armoType = 0;
    int spaceType = 0;
    int addAttack = 0;
    int addHP = 0;
    bool isOpen = true;
    int position = 0;  ///< slot in lists and landers
    std::string grid;
    std::string stringID;
    std::string describeStringID;
    std::string describe;
    float X = 0;
    float Y = 0;
    int genusType = -1;
    std::vector<SimpleScienceInfo> science;
    std::string buildingUUID;  ///< where the unit was produced
    std::string stationUUID;   ///< where the unit is stationed

    /// Takes what the server sends of a troop; buildingType and the two building uuids stay.
    void fill(const VQNet::TroopInfoData& wire);

    static TroopInfo fromWire(const VQNet::TroopInfoData& wire);
};

/// One troop that the player has built.
struct TroopBuildedBaseInfo {
    std::string uuid;
    int type = 0;              ///< troop type
    int position = 0;          ///< lander slot; 0 when not placed
    std::string buildingUUID;  ///< where it was produced
    std::string stationUUID;   ///< where it is stationed

    static TroopBuildedBaseInfo fromWire(const VQNet::TroopBuildedBaseInfoData& wire);
};

/// The troops of one type that enter a battle together.
struct localTroopData {
    int troopType = 0;
    int position = 0;
    std::vector<std::string> uuids;
    int count = 0;
};

/// Orders groups by their slot.
inline bool local_troop_small_than_second2(const localTroopData& a, const localTroopData& b) {
    return a.position < b.position;
}

/// A troop inside a building of the viewed base.
struct StationTroopInfo {
    TroopInfo troopInfoData;
    std::string buildingUUID;

    static StationTroopInfo fromWire(const VQNet::StationTroopInfoData& wire);
};

/// One entry of a production queue.
struct SimpleTroopInfo {
    int troopType = 0;
    std::string icon;
    int num = 0;
    int id = 0;               ///< template id
    int workersCosttime = 0;  ///< seconds for one unit
    std::string name;

    static SimpleTroopInfo fromWire(const VQNet::SimpleTroopInfoData& wire);
};

/// How full a lander is.
struct LanderSpaceData {
    std::string buildingUUID;
    int currentSpace = 0;
    int maxSpace = 0;
    int currentTroopNum = 0;
    int maxTroopNum = 0;

    static LanderSpaceData fromWire(const VQNet::LanderPannelBaseData& wire);
};

/// One line of research at its current level.
struct ScienceInfoData {
    std::string uuid;
    int id = 0;
    std::string scienceName;
    std::string nameStringID;
    std::string scienceDescribe;
    std::string describeStringID;
    std::string scienceIcon;
    int scienceType = 0;
    int level = 0;
    std::string propID;            ///< the material it takes
    int neeLevel = 0;              ///< research-centre level needed
    int addEffect = 0;             ///< 1 attack, otherwise hit points
    std::string troopsType;        ///< troop types, joined by semicolons
    std::string improveNumerical;  ///< their bonuses, likewise
    bool isMax = false;
    bool unlock = false;
    int nextNeedLevel = 0;
    std::string nextLevelIcon;
    std::string variableTroopsType;  ///< troop types whose level it sets
    std::string troopsIndex;         ///< their art names, each ending in _level

    static ScienceInfoData fromWire(const VQNet::ScienceInfoData& wire);
};

/// A builder or a carrier of the home base.
struct WorkerInfo {
    std::string workerUUID;
    std::string buildingUUID;  ///< where it works or rests
    std::string buildingNameStringId;
    int64_t friendUUID = 0;
    std::string friendNameStringId;
    int workerId = 0;
    std::string nameStringId;
    std::string descStringId;
    std::string grid;
    mutable engine::Size gridSize;  ///< the last good reading of `grid`
    std::string icon;
    int speed = 0;
    float buildSpeed = 0;
    float helpFriend = 0;
    int type = 0;  ///< 2 carries crystal, 3 gas
    int64_t leftBuildTime = 0;
    int moveSpeed = 0;
    std::string fromBuildingUUID;
    int resourceIndex = 0;
    std::string remainsUUID;
    int crystalCollectSpeed = 0;
    int gasCollectSpeed = 0;
    int crystalCarryingamount = 0;
    int gasCarryingamount = 0;
    int64_t buildingBuildTime = 0;

    engine::Size getGridSize() const;
    void fill(const VQNet::WorkerInfoData& wire);

    static WorkerInfo fromWire(const VQNet::WorkerInfoData& wire);
};
