#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "core/TileFactory.h"
#include "data/record/Kinds.h"

class AirDefenseMissile;
class Barracks;
class BaseCenter;
class Building;
class Bunker;
class Cannon;
class CrystalStorage;
class DestructionHugeCannon;
class Doctor;
class ElectromagneticGun;
class EnergyStation;
class GasCollection;
class GasStorage;
class GridMapRender;
class House;
class InterfaceLocation;
class Lander;
class PatrolAircraft;
class ProtectWarehouse;
class Radar;
class ResearchCenter;
class SpacecraftCenter;
class SpaceStation;
class StarryGate;
namespace engine {
class Armature;
}

/// Makes buildings and their armatures from the art catalogue. An art index names one look of a kind; 0 counts as 1.
/// Whatever it makes has no parent yet.
///
/// Each kind from the base centre to the mysterious base has four operations: `create` + stem makes the object of
/// its class bound to the map world, with its armature or with its files requested in the background;
/// `create` + stem + `Armature` registers the kind's files and plays its idle; `createAndPlay` + stem + `Armature`
/// does the same from files already registered; `asyncLoad` + stem + `Armature` requests the files for a building,
/// which gets its armature when they have all arrived.
class BuildingFactory : public TileFactory {
public:
    using ArmatureMaker = engine::Armature* (BuildingFactory::*)(int artIndex);

    static BuildingFactory* shareInstance();

    /// The building of a server type id at a level, with its armature; null for deposits, remains and unknown ids.
    /// Always synchronous, whatever `async` says.
    Building* createBuilding(GridMapRender* render, uint32_t typeId, int level, bool async = false);
    /// Reads the art of these buildings, each a server type id and level, side by side, so that making them one by one
    /// next finds it read. Registers nothing.
    void prepareArt(std::span<const std::pair<uint32_t, int>> buildings) const;
    /// Names the building after its kind. With `async` the files load in the background.
    Building* createBuildingWithEum(GridMapRender* render, BuildingEum kind, int artIndex, bool async);

    /// A building's armature for a screen, idling; null for a kind without art. Stage scenery shows the lander.
    engine::Armature* createBuildingArmature(uint32_t typeId, int level);
    engine::Armature* createBuildingArmatureWithEum(BuildingEum kind, int artIndex);
    /// The same from files that are registered already.
    engine::Armature* createAndPlayBuildingArmature(BuildingEum kind, int artIndex);
    void loadBuildingGasCollectionArmature(int artIndex);

    /// The halves of the scaffolding of that size class, before and behind the building.
    engine::Armature* createBuilderUpArmature(int index);
    engine::Armature* createBuilderDownArmature(int index);

    /// Registers the halves of a lander's pad, which the two operations below rely on.
    void loadBuildingLanderArmature(int index);
    engine::Armature* createBuildingLanderUpArmature(int index);
    engine::Armature* createBuildingLanderDownArmature(int index);

    /// The commander's craft, landing.
    engine::Armature* createCommanderCraftArmature(int artIndex);

    /// 0 for a kind past the empire base.
    int getBuildingAnimateNum(uint32_t typeId) const;

    // Registration of a building's files: its own, an effect sheet and its shadow, each with the kind's description.
    void addPlayerArmatureFileInfo(std::string_view folder, std::string_view base, int artIndex);
    void addEffectArmatureFileInfo(std::string_view folder, std::string_view effect, std::string_view base,
                                   int artIndex, bool pvrImage);
    void addShadowArmatureFileInfo(std::string_view folder, std::string_view base, int artIndex, bool pvrImage);
    /// The same, through the background loader, for a building that waits for them.
    void asyncAddPlayerArmatureFileInfo(std::string_view folder, std::string_view base, int artIndex,
                                        Building* building);
    void asyncAddEffectArmatureFileInfo(std::string_view folder, std::string_view effect, std::string_view base,
                                        int artIndex, bool pvrImage, Building* building);
    void asyncAddShadowArmatureFileInfo(std::string_view folder, std::string_view base, int artIndex, bool pvrImage,
                                        Building* building);

    // Registration of a part of the scaffolding or of a lander's pad.
    void addBuilderFile(std::string_view folder, std::string_view base, std::string_view part, int index);
    void addBuilderShadowFile(std::string_view folder, std::string_view base, std::string_view part, int index,
                              bool pvrImage);
    void addBuilderEffectFile(std::string_view folder, std::string_view base, std::string_view part, int index,
                              std::string_view effect, bool pvrImage);
    /// In the background; each finished file counts down the building's pending loads.
    void asyncAddBuilderFile(std::string_view folder, std::string_view base, std::string_view part, int index,
                             Building* building);
    void asyncAddBuilderShadowFile(std::string_view folder, std::string_view base, std::string_view part, int index,
                                   bool pvrImage, Building* building);
    void asyncAddBuilderEffectFile(std::string_view folder, std::string_view base, std::string_view part, int index,
                                   std::string_view effect, bool pvrImage, Building* building);

    // The operations of each kind.
    BaseCenter* createBaseCenter(GridMapRender* render, int artIndex, bool async);
    SpaceStation* createSpaceStation(GridMapRender* render, int artIndex, bool async);
    EnergyStation* createEnergyStation(GridMapRender* render, int artIndex, bool async);
    CrystalStorage* createCrystalStorage(GridMapRender* render, int artIndex, bool async);
    GasStorage* createGasStorage(GridMapRender* render, int artIndex, bool async);
    Cannon* createCannon(GridMapRender* render, int artIndex, bool async);
    Bunker* createBunker(GridMapRender* render, int artIndex, bool async);
    Barracks* createBarracks(GridMapRender* render, int artIndex, bool async);
    GasCollection* createGasCollection(GridMapRender* render, int artIndex, bool async);
    AirDefenseMissile* createAirDefenseMissile(GridMapRender* render, int artIndex, bool async);
    DestructionHugeCannon* createDestructionHugeCannon(GridMapRender* render, int artIndex, bool async);
    ElectromagneticGun* createElectromagneticGun(GridMapRender* render, int artIndex, bool async);
    SpacecraftCenter* createSpacecraftCenter(GridMapRender* render, int artIndex, bool async);
    PatrolAircraft* createPatrolAircraft(GridMapRender* render, int artIndex, bool async);
    ResearchCenter* createResearchCenter(GridMapRender* render, int artIndex, bool async);
    InterfaceLocation* createInterfaceLocation(GridMapRender* render, int artIndex, bool async);
    StarryGate* createStarryGate(GridMapRender* render, int artIndex, bool async);
    Radar* createRadar(GridMapRender* render, int artIndex, bool async);
    ProtectWarehouse* createProtectiveWarehouse(GridMapRender* render, int artIndex, bool async);
    Lander* createLander(GridMapRender* render, int artIndex, bool async);
    Doctor* createDoctor(GridMapRender* render, int artIndex, bool async);
    BaseCenter* createEmpireBase(GridMapRender* render, int artIndex, bool async);
    BaseCenter* createArmoryBase(GridMapRender* render, int artIndex, bool async);
    BaseCenter* createOutpostBase(GridMapRender* render, int artIndex, bool async);
    House* createMissileBox(GridMapRender* render, int artIndex, bool async);
    House* createMissileGroup(GridMapRender* render, int artIndex, bool async);
    House* createOilTank(GridMapRender* render, int artIndex, bool async);
    House* createMysteriousBase(GridMapRender* render, int artIndex, bool async);

    engine::Armature* createBaseCenterArmature(int artIndex);
    engine::Armature* createSpaceStationArmature(int artIndex);
    engine::Armature* createEnergyStationArmature(int artIndex);
    engine::Armature* createCrystalStorageArmature(int artIndex);
    engine::Armature* createGasStorageArmature(int artIndex);
    engine::Armature* createCannonArmature(int artIndex);
    engine::Armature* createBunkerArmature(int artIndex);
    engine::Armature* createBarracksArmature(int artIndex);
    engine::Armature* createAirDefenseMissileArmature(int artIndex);
    engine::Armature* createDestructionHugeCannonArmature(int artIndex);
    engine::Armature* createElectromagneticGunArmature(int artIndex);
    engine::Armature* createSpacecraftCenterArmature(int artIndex);
    engine::Armature* createPatrolAircraftArmature(int artIndex);
    engine::Armature* createResearchCenterArmature(int artIndex);
    engine::Armature* createInterfaceLocationArmature(int artIndex);
    engine::Armature* createStarryGateArmature(int artIndex);
    engine::Armature* createRadarArmature(int artIndex);
    engine::Armature* createProtectiveWarehouseArmature(int artIndex);
    engine::Armature* createLanderArmature(int artIndex);
    engine::Armature* createDoctorArmature(int artIndex);
    engine::Armature* createEmpireBaseArmature(int artIndex);
    engine::Armature* createArmoryBaseArmature(int artIndex);
    engine::Armature* createOutpostBaseArmature(int artIndex);
    engine::Armature* createMissileBoxArmature(int artIndex);
    engine::Armature* createMissileGroupArmature(int artIndex);
    engine::Armature* createOilTankArmature(int artIndex);
    engine::Armature* createMysteriousBaseArmature(int artIndex);

    engine::Armature* createAndPlayBaseCenterArmature(int artIndex);
    engine::Armature* createAndPlaySpaceStationArmature(int artIndex);
    engine::Armature* createAndPlayEnergyStationArmature(int artIndex);
    engine::Armature* createAndPlayCrystalStorageArmature(int artIndex);
    engine::Armature* createAndPlayGasStorageArmature(int artIndex);
    engine::Armature* createAndPlayCannonArmature(int artIndex);
    engine::Armature* createAndPlayBunkerArmature(int artIndex);
    engine::Armature* createAndPlayBarracksArmature(int artIndex);
    engine::Armature* createAndPlayGasCollectionArmature(int artIndex);
    engine::Armature* createAndPlayAirDefenseMissileArmature(int artIndex);
    engine::Armature* createAndPlayDestructionHugeCannonArmature(int artIndex);
    engine::Armature* createAndPlayElectromagneticGunArmature(int artIndex);
    engine::Armature* createAndPlaySpacecraftCenterArmature(int artIndex);
    engine::Armature* createAndPlayPatrolAircraftArmature(int artIndex);
    engine::Armature* createAndPlayResearchCenterArmature(int artIndex);
    engine::Armature* createAndPlayInterfaceLocationArmature(int artIndex);
    engine::Armature* createAndPlayStarryGateArmature(int artIndex);
    engine::Armature* createAndPlayRadarArmature(int artIndex);
    engine::Armature* createAndPlayProtectiveWarehouseArmature(int artIndex);
    engine::Armature* createAndPlayLanderArmature(int artIndex);
    engine::Armature* createAndPlayDoctorArmature(int artIndex);
    engine::Armature* createAndPlayEmpireBaseArmature(int artIndex);
    engine::Armature* createAndPlayArmoryBaseArmature(int artIndex);
    engine::Armature* createAndPlayOutpostBaseArmature(int artIndex);
    engine::Armature* createAndPlayMissileBoxArmature(int artIndex);
    engine::Armature* createAndPlayMissileGroupArmature(int artIndex);
    engine::Armature* createAndPlayOilTankArmature(int artIndex);
    engine::Armature* createAndPlayMysteriousBaseArmature(int artIndex);

    void asyncLoadBaseCenterArmature(Building* building, int artIndex);
    void asyncLoadSpaceStationArmature(Building* building, int artIndex);
    void asyncLoadEnergyStationArmature(Building* building, int artIndex);
    void asyncLoadCrystalStorageArmature(Building* building, int artIndex);
    void asyncLoadGasStorageArmature(Building* building, int artIndex);
    void asyncLoadCannonArmature(Building* building, int artIndex);
    void asyncLoadBunkerArmature(Building* building, int artIndex);
    void asyncLoadBarracksArmature(Building* building, int artIndex);
    void asyncLoadGasCollectionArmature(Building* building, int artIndex);
    void asyncLoadAirDefenseMissileArmature(Building* building, int artIndex);
    void asyncLoadDestructionHugeCannonArmature(Building* building, int artIndex);
    void asyncLoadElectromagneticGunArmature(Building* building, int artIndex);
    void asyncLoadSpacecraftCenterArmature(Building* building, int artIndex);
    void asyncLoadPatrolAircraftArmature(Building* building, int artIndex);
    void asyncLoadResearchCenterArmature(Building* building, int artIndex);
    void asyncLoadInterfaceLocationArmature(Building* building, int artIndex);
    void asyncLoadStarryGateArmature(Building* building, int artIndex);
    void asyncLoadRadarArmature(Building* building, int artIndex);
    void asyncLoadProtectiveWarehouseArmature(Building* building, int artIndex);
    void asyncLoadLanderArmature(Building* building, int artIndex);
    void asyncLoadDoctorArmature(Building* building, int artIndex);
    void asyncLoadEmpireBaseArmature(Building* building, int artIndex);
    void asyncLoadArmoryBaseArmature(Building* building, int artIndex);
    void asyncLoadOutpostBaseArmature(Building* building, int artIndex);
    void asyncLoadMissileBoxArmature(Building* building, int artIndex);
    void asyncLoadMissileGroupArmature(Building* building, int artIndex);
    void asyncLoadOilTankArmature(Building* building, int artIndex);
    void asyncLoadMysteriousBaseArmature(Building* building, int artIndex);
    /// Registers nothing: the main scene keeps the first look registered, and a building of another look registers
    /// its own files first.
    engine::Armature* createGasCollectionArmature(int artIndex);

private:
    template <class Kind>
    Kind* equip(Kind* building, GridMapRender* render, BuildingEum kind, int artIndex, bool async);
    /// Registers the kind's files.
    void registerArt(BuildingEum kind, int artIndex);
    engine::Armature* loadAndPlay(BuildingEum kind, int artIndex);
    engine::Armature* play(BuildingEum kind, int artIndex);
    void requestArt(Building* building, BuildingEum kind, int artIndex);
};
