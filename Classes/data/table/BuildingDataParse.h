#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/table/TableCell.h"
#include "engine/core/Geometry.h"

namespace VQLocalData {

/// What a building type is, whatever its level.
struct BuildingInfoData {
    int buildingId = 0;
    engine::Size gridSize;
    std::string name;
    std::string description;
    TableColumns columns;  ///< from column 4 on
};

/// One level of one kind of building. The game takes its balancing from the server and only the art name from here.
struct LevelData {
    int level = 0;
    int buildingId = 0;
    std::string artName;   ///< three parts joined by underscores, the last being the art index
    TableColumns columns;  ///< from column 3 on

    // Only the base centre's levels have these.
    int unlockNumber = 0;
    std::map<int, int> buildingLimits;  ///< how many of each building id the level allows
};

using AirDefenseData = LevelData;
using BaseCenterData = LevelData;
using BunkerData = LevelData;
using CannonData = LevelData;
using CrystalStorageData = LevelData;
using DestructionCannonData = LevelData;
using DoctorData = LevelData;
using ElectromagneticGunData = LevelData;
using EnergyStationData = LevelData;
using GasCollectData = LevelData;
using GasStorageData = LevelData;
using InterfaceLocationData = LevelData;
using LanderData = LevelData;
using MachineryFactoryData = LevelData;
using MysteriousBaseData = LevelData;
using PatrolAircraftData = LevelData;
using ProtectWarehouseData = LevelData;
using RadarData = LevelData;
using ResearchCenterData = LevelData;
using SpacecraftCenterData = LevelData;
using SpaceStationData = LevelData;
using StarryGateData = LevelData;
using HouseData = LevelData;

}  // namespace VQLocalData

/// The packaged building tables. Lookups give null when they find nothing, and read an empty table again first; what
/// they give is good until its table is read again.
class BuildingDataParse {
public:
    enum class JsonDataType {
        AirDefense,
        Information,
        BaseCenter,
        Bunker,
        Cannon,
        CrystalStorage,
        DestructionCannon,
        Doctor,
        ElectromagneticGun,
        EnergyStation,
        GasCollect,
        GasStorage,
        InterfaceLocation,
        Lander,
        MachineryFactory,
        MysteriousBase,
        PatrolAircraft,
        ProtectWarehouse,
        Radar,
        ResearchCenter,
        SpacecraftCenter,
        SpaceStation,
        StarryGate,
        MissileBox,
        MissileGroup,
        OilTank,
    };
    using Level = VQLocalData::LevelData;
    static constexpr int kLastLevel = -1;

    /// The first call reads every table.
    static BuildingDataParse* shareInstance();

    void readAllBuildingData();
    /// True when the file was there and parsed.
    bool readProperty(JsonDataType type);
    /// Adds the building limits to the base centre's levels, from the second on.
    bool readBaseCenterUnlockBuildingData();
    /// Empties every table, as before the first read; a lookup reads its table again.
    void initAllDatates();
    /// Empties every table and gives back its memory.
    void releaseAllDatates();

    const VQLocalData::BuildingInfoData* getBuildingInfoData(int buildingId);
    const Level* getData(JsonDataType type, int level);
    /// Which art a building of the server's type id wears at a level; -1 when its table does not say.
    int getBuildingAinimationIdx(int typeId, int level);

    const Level* getAirDefenseData(int level) { return getData(JsonDataType::AirDefense, level); }
    const Level* getBaseCenterData(int level) { return getData(JsonDataType::BaseCenter, level); }
    const Level* getBunkerData(int level) { return getData(JsonDataType::Bunker, level); }
    const Level* getCannonData(int level) { return getData(JsonDataType::Cannon, level); }
    const Level* getCrystalStorageData(int level) { return getData(JsonDataType::CrystalStorage, level); }
    const Level* getDestructionCannonData(int level) { return getData(JsonDataType::DestructionCannon, level); }
    const Level* getDoctorData(int level) { return getData(JsonDataType::Doctor, level); }
    const Level* getElectromagneticGunData(int level) { return getData(JsonDataType::ElectromagneticGun, level); }
    const Level* getEnergyStationData(int level) { return getData(JsonDataType::EnergyStation, level); }
    const Level* getGasCollectData(int level) { return getData(JsonDataType::GasCollect, level); }
    const Level* getGasStorageData(int level) { return getData(JsonDataType::GasStorage, level); }
    const Level* getInterfaceLocationData(int level) { return getData(JsonDataType::InterfaceLocation, level); }
    const Level* getLanderData(int level) { return getData(JsonDataType::Lander, level); }
    const Level* getMachineryFactoryData(int level) { return getData(JsonDataType::MachineryFactory, level); }
    const Level* getMysteriousBaseData(int level) { return getData(JsonDataType::MysteriousBase, level); }
    const Level* getPatrolAircraftData(int level) { return getData(JsonDataType::PatrolAircraft, level); }
    const Level* getProtectWarehouseData(int level) { return getData(JsonDataType::ProtectWarehouse, level); }
    const Level* getRadarData(int level) { return getData(JsonDataType::Radar, level); }
    const Level* getResearchCenterData(int level) { return getData(JsonDataType::ResearchCenter, level); }
    const Level* getSpacecraftCenterData(int level) { return getData(JsonDataType::SpacecraftCenter, level); }
    const Level* getSpaceStationData(int level) { return getData(JsonDataType::SpaceStation, level); }
    const Level* getStarryGateData(int level) { return getData(JsonDataType::StarryGate, level); }
    const Level* getMissileBoxData(int level) { return getData(JsonDataType::MissileBox, level); }
    const Level* getMissileGroupData(int level) { return getData(JsonDataType::MissileGroup, level); }
    const Level* getOilTankData(int level) { return getData(JsonDataType::OilTank, level); }

    const Level* getMaxAirDefenseData() { return getAirDefenseData(kLastLevel); }
    const Level* getMaxBaseCenterData() { return getBaseCenterData(kLastLevel); }
    const Level* getMaxBunkerData() { return getBunkerData(kLastLevel); }
    const Level* getMaxCannonData() { return getCannonData(kLastLevel); }
    const Level* getMaxCrystalStorageData() { return getCrystalStorageData(kLastLevel); }
    const Level* getMaxDestructionCannonData() { return getDestructionCannonData(kLastLevel); }
    const Level* getMaxDoctorData() { return getDoctorData(kLastLevel); }
    const Level* getMaxElectromagneticGunData() { return getElectromagneticGunData(kLastLevel); }
    const Level* getMaxEnergyStationData() { return getEnergyStationData(kLastLevel); }
    const Level* getMaxGasCollectData() { return getGasCollectData(kLastLevel); }
    const Level* getMaxGasStorageData() { return getGasStorageData(kLastLevel); }
    const Level* getMaxInterfaceLocationData() { return getInterfaceLocationData(kLastLevel); }
    const Level* getMaxLanderData() { return getLanderData(kLastLevel); }
    const Level* getMaxMachineryFactoryData() { return getMachineryFactoryData(kLastLevel); }
    const Level* getMaxMysteriousBaseData() { return getMysteriousBaseData(kLastLevel); }
    const Level* getMaxPatrolAircraftData() { return getPatrolAircraftData(kLastLevel); }
    const Level* getMaxProtectWarehouseData() { return getProtectWarehouseData(kLastLevel); }
    const Level* getMaxRadarData() { return getRadarData(kLastLevel); }
    const Level* getMaxResearchCenterData() { return getResearchCenterData(kLastLevel); }
    const Level* getMaxSpacecraftCenterData() { return getSpacecraftCenterData(kLastLevel); }
    const Level* getMaxSpaceStationData() { return getSpaceStationData(kLastLevel); }
    const Level* getMaxStarryGateData() { return getStarryGateData(kLastLevel); }
    const Level* getMaxMissileBoxData() { return getMissileBoxData(kLastLevel); }
    const Level* getMaxMissileGroupData() { return getMissileGroupData(kLastLevel); }
    const Level* getMaxOilTankData() { return getOilTankData(kLastLevel); }

private:
    static constexpr size_t kTableCount = static_cast<size_t>(JsonDataType::OilTank) + 1;

    std::vector<Level>& levelsOf(JsonDataType type) { return levels_[static_cast<size_t>(type)]; }

    /// Drops a table's records and keeps its storage for the next read.
    template <class Record>
    static void safeClearVector(std::vector<Record>& records) {
        records.clear();
    }
    /// Drops a table's records and its storage.
    template <class Record>
    static void safeDeleteVector(std::vector<Record>& records) {
        std::vector<Record>().swap(records);
    }

    std::vector<VQLocalData::BuildingInfoData> information_;
    std::array<std::vector<Level>, kTableCount> levels_;
};
