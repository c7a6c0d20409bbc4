#include "core/BuildingFactory.h"

#include "core/AsyncTileManager.h"
#include "core/BuildingArt.h"
#include "data/game/GameData.h"
#include "data/table/BuildingDataParse.h"
#include "engine/core/Log.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/Cannon.h"
#include "tile/building/DefenseKinds.h"
#include "tile/building/Lander.h"
#include "tile/building/PatrolAircraft.h"
#include "tile/building/ResourceStorage.h"
#include "tile/building/ServiceBuildings.h"
#include "tile/building/StorageBuilding.h"
#include "tile/building/TroopsBuilding.h"

using buildingArt::Art;
using buildingArt::Half;
using engine::Armature;
using engine::Loop;

namespace {

/// In the order of `BuildingEum`.
constexpr int g_buingAnimateNum[] = {5, 5, 4, 5, 4, 7, 7, 6, 6, 6, 7, 7, 7, 4, 5, 6, 5, 6, 5, 5, 6, 6};

Building* createObject(BuildingEum kind) {
    using enum BuildingEum;
    switch (kind) {
        case BASCE_CENTER:
        case EMPIRE_BASE:
        case ARMORY_BASE:
        case OUTPOST_BASE: return BaseCenter::create();
        case SPACE_STATION: return SpaceStation::create();
        case ENERGY_STATION: return EnergyStation::create();
        case CRYSTAL_STORAGE: return CrystalStorage::create();
        case GAS_STORAGE: return GasStorage::create();
        case CANNON: return Cannon::create();
        case BUNKER: return Bunker::create();
        case BARRACKS: return Barracks::create();
        case GAS_COLLECTION: return GasCollection::create();
        case AIR_DEFENSE_MISSILE: return AirDefenseMissile::create();
        case DESTRUCTION_HUGE_CANNON: return DestructionHugeCannon::create();
        case ELECTRO_MAGNETIC_GUN: return ElectromagneticGun::create();
        case SPACE_CRAFT_CENTER: return SpacecraftCenter::create();
        case PATROL_AIRCRAFT: return PatrolAircraft::create();
        case RESEARCH_CENTER: return ResearchCenter::create();
        case INTERFACE_LOCATION: return InterfaceLocation::create();
        case STARRYGATE: return StarryGate::create();
        case RADAR: return Radar::create();
        case PROTECTIVE_WAREHOUSE: return ProtectWarehouse::create();
        case LANDER: return Lander::create();
        case DOCTOR: return Doctor::create();
        case MISSILE_BOX:
        case MISSILE_GROUP:
        case OIL_TANK:
        case MYSTERIOUS_BASE: return House::create();
        default: return nullptr;
    }
}

int artIndexOf(uint32_t typeId, int level) {
    return BuildingDataParse::shareInstance()->getBuildingAinimationIdx(static_cast<int>(typeId), level);
}

void load(const Art& art) {
    for (const auto& [image, sheet, description] : art.files) engine::armatures::add(image, sheet, description);
}

Armature* play(const Art& art, Loop loop = Loop::AsData) {
    Armature* armature = Armature::create(art.armature);
    art.movement.empty() ? armature->playByIndex(0, loop) : armature->play(art.movement, loop);
    return armature;
}

Armature* loadAndPlay(const Art& art, Loop loop = Loop::AsData) {
    load(art);
    return play(art, loop);
}

/// Binds a new building to the map world and gives it its art, now or when the files have arrived.
void equip(Building& building, GridMapRender* render, BuildingEum kind, int artIndex, bool async) {
    building.setMapRender(render);
    const Art art = buildingArt::ofBuilding(kind, artIndex);
    if (async) {
        building.awaitArmature(kind, artIndex);
        for (const auto& [image, sheet, description] : art.files) {
            AsyncTileManager::shareInstance()->addOneTileArmature(&building, image, sheet, description);
        }
        return;
    }
    load(art);
    if (kind == BuildingEum::CANNON) building.addBaseArmature(play(art), Building::kBaseArmatureZ);
    building.addArmature(play(art), Building::kArmatureZ);
}

}  // namespace

BuildingFactory* BuildingFactory::shareInstance() {
    static BuildingFactory instance;
    return &instance;
}

Building* BuildingFactory::createBuilding(GridMapRender* render, uint32_t typeId, int level) {
    return createBuildingWithEum(render, GameData::getBuildingEumFromId(typeId), artIndexOf(typeId, level), false);
}

Building* BuildingFactory::createBuildingWithEum(GridMapRender* render, BuildingEum kind, int artIndex, bool async) {
    Building* building = createObject(kind);
    if (!building) {
        engine::log("Create building fail!!!");
        return nullptr;
    }
    equip(*building, render, kind, artIndex, async);
    building->setObjectName(std::string(kindName(kind)));
    building->setName(building->getObjectName());
    building->setArtIndex(artIndex);
    building->setTypeEnum(kind);
    return building;
}

GasCollection* BuildingFactory::createGasCollection(GridMapRender* render, int artIndex, bool async) {
    GasCollection* collector = GasCollection::create();
    equip(*collector, render, BuildingEum::GAS_COLLECTION, artIndex, async);
    return collector;
}

Armature* BuildingFactory::createBuildingArmature(uint32_t typeId, int level) {
    return createBuildingArmatureWithEum(GameData::getBuildingEumFromId(typeId), artIndexOf(typeId, level));
}

Armature* BuildingFactory::createBuildingArmatureWithEum(BuildingEum kind, int artIndex) {
    if (!buildingArt::hasArt(kind)) return nullptr;
    // Stage scenery has no preview of its own.
    if (kind >= BuildingEum::MISSILE_BOX && kind <= BuildingEum::OIL_TANK) return createLanderArmature(artIndex);
    return loadAndPlay(buildingArt::ofBuilding(kind, artIndex));
}

Armature* BuildingFactory::createInterfaceLocationArmature(int level) {
    return createBuildingArmature(KindMaps::getBuildingTypeFromEum(BuildingEum::INTERFACE_LOCATION), level);
}

Armature* BuildingFactory::createLanderArmature(int artIndex) {
    return loadAndPlay(buildingArt::ofBuilding(BuildingEum::LANDER, artIndex));
}

Armature* BuildingFactory::createAndPlayBuildingArmature(BuildingEum kind, int artIndex) {
    return buildingArt::hasArt(kind) ? play(buildingArt::ofBuilding(kind, artIndex)) : nullptr;
}

void BuildingFactory::loadBuildingGasCollectionArmature(int artIndex) {
    load(buildingArt::ofBuilding(BuildingEum::GAS_COLLECTION, artIndex));
}

Armature* BuildingFactory::createBuilderUpArmature(int index) {
    return loadAndPlay(buildingArt::ofScaffolding(Half::Up, index), Loop::Forever);
}

Armature* BuildingFactory::createBuilderDownArmature(int index) {
    return loadAndPlay(buildingArt::ofScaffolding(Half::Down, index), Loop::Forever);
}

void BuildingFactory::loadBuildingLanderArmature(int index) {
    load(buildingArt::ofLanderPad(Half::Up, index));
    load(buildingArt::ofLanderPad(Half::Down, index));
}

Armature* BuildingFactory::createBuildingLanderUpArmature(int index) {
    return play(buildingArt::ofLanderPad(Half::Up, index), Loop::Forever);
}

Armature* BuildingFactory::createBuildingLanderDownArmature(int index) {
    return play(buildingArt::ofLanderPad(Half::Down, index), Loop::Forever);
}

Armature* BuildingFactory::createCommanderCraftArmature(int artIndex) {
    return loadAndPlay(buildingArt::ofCommanderCraft(artIndex), Loop::Once);
}

int BuildingFactory::getBuildingAnimateNum(uint32_t typeId) const {
    const auto kind = static_cast<size_t>(GameData::getBuildingEumFromId(typeId));
    return kind < std::size(g_buingAnimateNum) ? g_buingAnimateNum[kind] : 0;
}
