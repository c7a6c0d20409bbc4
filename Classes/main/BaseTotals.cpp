/*
 * Adds up capacities, yields, energy use and housing in UserData, one building record at a time.
 * countBuilding adds a record's full figures, while countFinishedBuilding adds just the difference
 * that a finished level makes to sums that already hold the building. Nothing here sets the sums
 * back to zero, so a record passed to countBuilding twice is counted double. playerLevel and
 * copyResourceProperties read HumanData's properties instead, and so give new values only once
 * those have been stored.
 */
#include "main/BaseTotals.h"

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/UserData.h"
#include "util/GameMath.h"

namespace {

/// An energy station's recovery is sent by the minute and shown by the hour.
constexpr int kMinutesPerHour = 60;

int property(int key) {
    return GameData::shareInstance()->getHumanData()->getPropertyValues(key);
}

// Overwrites instead of adding: with several warehouses the figures are those of the last one
// noted.
void noteProtection(UserData& user, const CommonBuildingDetailInfo& warehouse) {
    user.setHaveProtectiveHouse(true);
    user.setProtectCrystalNumber(warehouse.crystalProtect);
    user.setProtectGasNumber(warehouse.gasProtect);
    user.setProtectPercent(warehouse.protectProportion);
}

}  // namespace

// Read from the store on every call, so a caller can take the level before and after new
// properties are stored and compare the two.
int playerLevel() {
    return property(PropertyKey::PlayerLevel);
}

void copyResourceProperties() {
    UserData* user = UserData::shareInstance();
    user->setStarNum(property(PropertyKey::StarStones));
    user->setCrystalUserNum(property(PropertyKey::Crystal));
    user->setGasUserNum(property(PropertyKey::Gas));
    user->setEnergyNum(property(PropertyKey::Energy));
}

void countBuilding(const CommonBuildingDetailInfo& building) {
    UserData& user = *UserData::shareInstance();
    const bool powered = building.energyState == EnergyState::Powered;
    const bool upgrading = building.leftLevelUpTime != 0;
    // An unpowered building yields half, rounded down by integer division: 25 becomes 12.
    const int yieldDivisor = powered ? 1 : 2;

    if (powered) user.addBuildingEnergy(building.energy);
    // A running upgrade already uses the next level's energy. With energy 20 and energyNext 30, a
    // powered building adds 20 and then 10, while an unpowered one adds just the 10.
    if (building.leftLevelUpTime > 0)
        user.addBuildingEnergy(GameMath::subtractSaturated(building.energyNext, building.energy));

    switch (GameData::getBuildingEumFromId(building.buildingId)) {
        case BuildingEum::GAS_STORAGE:
            user.addMaxTotalGas(building.reserves);
            user.addGasYieldNumber(building.gasYield / yieldDivisor);
            // The capacity of the level still in use is set, not summed. It is the counterpart of
            // the Next figure that countFinishedBuilding sets when the upgrade ends.
            if (upgrading) user.setCurrentGas(building.reserves);
            break;
        case BuildingEum::CRYSTAL_STORAGE:
            user.addMaxTotalCrystal(building.crystalIncrease);
            user.addCrystalYieldNumber(building.crystalYield / yieldDivisor);
            if (upgrading) user.setCurrentCrystal(building.crystalIncrease);
            break;
        case BuildingEum::ENERGY_STATION:
            user.addMaxEnergy(building.energyRestriction);
            user.addEnergyRecoverNumber(GameMath::multiplySaturated(building.energyReserves, kMinutesPerHour));
            if (upgrading) user.setCurrentEnergy(building.energyRestriction);
            break;
        case BuildingEum::BASCE_CENTER:
            user.setUserBaseCenterLevel(building.level);
            user.setAllWorkerNumber(building.haveWorkers);
            // The base centre houses people as well, so it runs on into the space station's code.
            // The two cases must stay next to each other in this order.
            [[fallthrough]];
        case BuildingEum::SPACE_STATION:
            if (powered) user.addMaxPerson(building.populationTop);
            if (upgrading) user.setCurrentPerson(building.populationTop);
            break;
        case BuildingEum::PROTECTIVE_WAREHOUSE: noteProtection(user, building); break;
        case BuildingEum::RADAR: user.setRadarEnergyState(building.energyState); break;
        default: break;
    }
}

void countFinishedBuilding(const CommonBuildingDetailInfo& before, const CommonBuildingDetailInfo& after) {
    UserData& user = *UserData::shareInstance();
    // At level 1 the whole figure is the gain, whatever the earlier record held. Later levels
    // count the difference: 500 at level 1 adds 500, and 800 at level 2 adds 300 more.
    const auto gain = [&](int CommonBuildingDetailInfo::*figure) {
        return GameMath::subtractSaturated(after.*figure, after.level == 1 ? 0 : before.*figure);
    };

    using Info = CommonBuildingDetailInfo;
    switch (GameData::getBuildingEumFromId(after.buildingId)) {
        case BuildingEum::CRYSTAL_STORAGE:
            user.setNextCrystal(after.crystalIncrease);
            user.addMaxTotalCrystal(gain(&Info::crystalIncrease));
            // The gain is kept in the store and read back for the sum, so the total rises by the
            // very figure that was kept.
            user.setUpgradeAddCrystalYield(gain(&Info::crystalYield));
            user.addCrystalYieldNumber(user.getUpgradeAddCrystalYield());
            break;
        case BuildingEum::GAS_STORAGE:
            user.setNextGas(after.reserves);
            user.addMaxTotalGas(gain(&Info::reserves));
            user.setUpgradeAddGasYield(gain(&Info::gasYield));
            user.addGasYieldNumber(user.getUpgradeAddGasYield());
            break;
        case BuildingEum::ENERGY_STATION:
            user.setNextEnergy(after.energyRestriction);
            user.addMaxEnergy(gain(&Info::energyRestriction));
            user.setUpgradeAddEnergyRecover(GameMath::multiplySaturated(gain(&Info::energyReserves), kMinutesPerHour));
            user.addEnergyRecoverNumber(user.getUpgradeAddEnergyRecover());
            break;
        case BuildingEum::SPACE_STATION:
            // A new station has no earlier level to grow from, so the current figure starts at 0.
            if (after.level == 1) user.setCurrentPerson(0);
            user.setNextPerson(after.populationTop);
            user.addMaxPerson(gain(&Info::populationTop));
            break;
        case BuildingEum::BASCE_CENTER:
            user.setUserBaseCenterLevel(after.level);
            // The centre houses troops too, as counted at login: its new level's room counts at once, not only after
            // the next login.
            if (after.energyState == EnergyState::Powered) user.addMaxPerson(gain(&Info::populationTop));
            break;
        case BuildingEum::PROTECTIVE_WAREHOUSE: noteProtection(user, after); break;
        default: break;
    }
}
