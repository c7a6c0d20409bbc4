#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/record/TroopRecords.h"
#include "engine/core/Geometry.h"

namespace VQNet {
class CommonBuildingDetailInfoData;
class CommonBuildingInfoData;
}  // namespace VQNet

/// The values of a building record's `energyState`.
namespace EnergyState {
enum : int { Powered = 1, SwitchedOff = 2 };
}

/// What every record of a building holds, and all that a shop offer knows of it.
struct CommonBuildingInfo {
    std::string buildingUUID;
    int buildingId = 0;  ///< the server's type id, not a BuildingEum
    std::string namestringID;
    std::string descstringID;
    int level = 0;  ///< 0 while it is first being built
    std::string icon;
    int HP = 0;
    int HPNext = 0;
    int HPMax = 0;
    int energy = 0;  ///< consumed
    int energyNext = 0;
    int energyMax = 0;
    int costCrystal = 0;  ///< of the next upgrade
    int costGas = 0;
    int64_t levelTime = 0;  ///< duration of the next upgrade
    int energyState = 0;
    int64_t leftLevelUpTime = 0;  ///< of the running upgrade; 0 when none
    int X = 0;                    ///< tile
    int Y = 0;
    std::string grid;               ///< footprint: width;height
    mutable engine::Size gridSize;  ///< the last good reading of `grid`
    int attackState = 0;
    bool isMaxLevel = false;

    engine::Size getGridSize() const;

    static CommonBuildingInfo fromWire(const VQNet::CommonBuildingInfoData& wire);
};

/// Everything the server says about one placed building.
struct CommonBuildingDetailInfo : CommonBuildingInfo {
    int groundBulletIndex = 0;
    int skyBulletIndex = 0;
    int population = 0;
    int haveWorkers = 0;
    int attack = 0;
    float attackSpeed = 0;    ///< seconds between shots
    std::string attackRange;  ///< min;max in grid units, or the maximum alone
    int damageType = 0;
    std::string attackType;     ///< 0 ground, 1 air, 0;1 both
    int energyRestriction = 0;  ///< an energy station's supply
    int energyReserves = 0;
    int makeQueue = 0;
    int populationTop = 0;
    int space = 0;
    int spacePeople = 0;
    int recoveryTime = 0;
    std::vector<TroopInfo> troopInfoData;  ///< the templates on offer here
    std::vector<int> levelInfo;
    int troopNum = 0;
    int searchTimesEveryDay = 0;
    int reserves = 0;  ///< storage capacity
    int crystalIncrease = 0;
    std::string animationIndex;
    int addSpace = 0;
    int workerTop = 0;
    int crystalProtect = 0;
    int gasProtect = 0;
    std::string newSoldiers;
    float protectProportion = 0;
    int searchNumber = 0;
    int exploreRange = 0;
    int searchTotle = 0;
    std::string limit;
    int patrolDistance = 0;
    int demandLevel = 0;  ///< base-centre level that the next upgrade needs
    int my_space = 0;
    int weaponType = 0;
    int armoType = 0;
    int defenseValue = 0;
    std::vector<TroopBuildedBaseInfo> troops;  ///< the troops inside
    int type = 2;
    int levelFloor = 4;  ///< number of the floor picture
    int crystalYield = 0;
    int gasYield = 0;
    int state = 0;
    int64_t leftSpeedUpTime = 0;
    int64_t timeStampMs = 0;  ///< the wall time as of which the two remaining times hold
    int landerIndex = 0;
    int HPAdd = 0;
    int AtkAdd = 0;
    mutable int minAttackRange = 0;  ///< the last good reading of `attackRange`
    mutable int maxAttackRange = 0;
    int expNumber = 0;  ///< the experience that the upgrade panels show

    /// Both read `attackRange` afresh, and answer 0 when it is malformed.
    int getMinAttackRange() const;
    /// An empty `attackRange` keeps a maximum that was set by hand.
    int getMaxAttackRange() const;

    void fill(const VQNet::CommonBuildingDetailInfoData& wire);
    void fill(const CommonBuildingDetailInfo& other);
    /// Takes the common fields and keeps all others.
    void fill(const CommonBuildingInfo& common);

    static CommonBuildingDetailInfo fromWire(const VQNet::CommonBuildingDetailInfoData& wire);
};
