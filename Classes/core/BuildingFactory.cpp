/*
 * Builds map buildings and armatures for each kind. A building request passes from createBuilding
 * through the switch in createBuildingWithEum to the operation of its kind and on to equip, which
 * either registers the files and adds the armature at once or lists the building with
 * AsyncTileManager for a later callback. Armatures without a building come from tables of member
 * functions indexed by kind. registerArt and requestArt send a kind's sheets under one
 * description, and play needs those files registered beforehand. Scaffolding, landing pad parts
 * and the landing craft do not use the catalogue and have their own loaders.
 */
#include "core/BuildingFactory.h"

#include <array>
#include <string>
#include <vector>

#include "core/AsyncTileManager.h"
#include "core/BuildingArt.h"
#include "data/game/GameData.h"
#include "data/table/BuildingDataParse.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/Cannon.h"
#include "tile/building/DefenseKinds.h"
#include "tile/building/Lander.h"
#include "tile/building/PatrolAircraft.h"
#include "tile/building/ResourceStorage.h"
#include "tile/building/ServiceBuildings.h"
#include "tile/building/StorageBuilding.h"
#include "tile/building/TroopsBuilding.h"

using engine::Armature;
using engine::Loop;
namespace art = buildingArt;

namespace {

/// In the order of `BuildingEum`.
constexpr int g_buingAnimateNum[] = {5, 5, 4, 5, 4, 7, 7, 6, 6, 6, 7, 7, 7, 4, 5, 6, 5, 6, 5, 5, 6, 6};

// Kinds count from 0, so the value of CRYSTAL_ORE is also the number of kinds before it. It sizes
// both tables below. A std::array given too few entries fills the rest with null pointers without
// stopping the build, so a new kind needs a row in each.
constexpr int kKindsWithArt = static_cast<int>(BuildingEum::CRYSTAL_ORE);

/// One a kind, in the order of `BuildingEum`: its armature from files that are registered already.
constexpr std::array<BuildingFactory::ArmatureMaker, kKindsWithArt> g_createAndPlayArmatueArray = {
    &BuildingFactory::createAndPlayBaseCenterArmature,
    &BuildingFactory::createAndPlaySpaceStationArmature,
    &BuildingFactory::createAndPlayEnergyStationArmature,
    &BuildingFactory::createAndPlayCrystalStorageArmature,
    &BuildingFactory::createAndPlayGasStorageArmature,
    &BuildingFactory::createAndPlayCannonArmature,
    &BuildingFactory::createAndPlayBunkerArmature,
    &BuildingFactory::createAndPlayBarracksArmature,
    &BuildingFactory::createAndPlayGasCollectionArmature,
    &BuildingFactory::createAndPlayAirDefenseMissileArmature,
    &BuildingFactory::createAndPlayDestructionHugeCannonArmature,
    &BuildingFactory::createAndPlayElectromagneticGunArmature,
    &BuildingFactory::createAndPlaySpacecraftCenterArmature,
    &BuildingFactory::createAndPlayPatrolAircraftArmature,
    &BuildingFactory::createAndPlayResearchCenterArmature,
    &BuildingFactory::createAndPlayInterfaceLocationArmature,
    &BuildingFactory::createAndPlayStarryGateArmature,
    &BuildingFactory::createAndPlayRadarArmature,
    &BuildingFactory::createAndPlayProtectiveWarehouseArmature,
    &BuildingFactory::createAndPlayLanderArmature,
    &BuildingFactory::createAndPlayDoctorArmature,
    &BuildingFactory::createAndPlayEmpireBaseArmature,
    &BuildingFactory::createAndPlayArmoryBaseArmature,
    &BuildingFactory::createAndPlayOutpostBaseArmature,
    &BuildingFactory::createAndPlayMissileBoxArmature,
    &BuildingFactory::createAndPlayMissileGroupArmature,
    &BuildingFactory::createAndPlayOilTankArmature,
    &BuildingFactory::createAndPlayMysteriousBaseArmature,
};

/// One a kind, in the order of `BuildingEum`: its armature for a screen, files registered first.
constexpr std::array<BuildingFactory::ArmatureMaker, kKindsWithArt> kCreateArmatureArray = {
    &BuildingFactory::createBaseCenterArmature,
    &BuildingFactory::createSpaceStationArmature,
    &BuildingFactory::createEnergyStationArmature,
    &BuildingFactory::createCrystalStorageArmature,
    &BuildingFactory::createGasStorageArmature,
    &BuildingFactory::createCannonArmature,
    &BuildingFactory::createBunkerArmature,
    &BuildingFactory::createBarracksArmature,
    &BuildingFactory::createGasCollectionArmature,
    &BuildingFactory::createAirDefenseMissileArmature,
    &BuildingFactory::createDestructionHugeCannonArmature,
    &BuildingFactory::createElectromagneticGunArmature,
    &BuildingFactory::createSpacecraftCenterArmature,
    &BuildingFactory::createPatrolAircraftArmature,
    &BuildingFactory::createResearchCenterArmature,
    &BuildingFactory::createInterfaceLocationArmature,
    &BuildingFactory::createStarryGateArmature,
    &BuildingFactory::createRadarArmature,
    &BuildingFactory::createProtectiveWarehouseArmature,
    &BuildingFactory::createLanderArmature,
    &BuildingFactory::createDoctorArmature,
    &BuildingFactory::createEmpireBaseArmature,
    &BuildingFactory::createArmoryBaseArmature,
    &BuildingFactory::createOutpostBaseArmature,
    &BuildingFactory::createLanderArmature,
    &BuildingFactory::createLanderArmature,
    &BuildingFactory::createLanderArmature,
    &BuildingFactory::createMysteriousBaseArmature,
};

// Turns a type id and level into the look number that ends the file names; the level itself
// appears in no file name.
int artIndexOf(uint32_t typeId, int level) {
    return BuildingDataParse::shareInstance()->getBuildingAinimationIdx(static_cast<int>(typeId), level);
}

bool hasArt(BuildingEum kind) {
    // As unsigned, a negative kind turns into a huge number, so one comparison refuses both ends
    // of the range. The tables of member functions are indexed only after this test.
    return static_cast<unsigned>(kind) < static_cast<unsigned>(kKindsWithArt);
}

// Needs a kind from the catalogue, as the entry is read without a test. EMPIRE_BASE with index 4
// gives Building_EmpireBase_01.
std::string armatureName(BuildingEum kind, int artIndex) {
    return art::getArmatureIdxName(art::artOf(kind)->base, art::artIndexForFiles(kind, artIndex));
}

/// The files of an effect or shadow sheet, which serve the kind's description.
struct Sheet {
    // Ends in .pvr.ccz or .png, depending on the naming function that made it.
    std::string image;
    std::string plist;
};

// This path ties the sheets of an armature together. For common, Building_Radar and 3 it is
// wbk/building/common/Building_Radar_03.ExportJson, the same text that the armature's own files
// are registered with.
std::string descriptionOf(std::string_view folder, std::string_view base, int artIndex) {
    return art::getArmatureExportJsonName(art::getArmatureFileName(folder, base, artIndex));
}

// pvrImage decides only the ending of the image; the plist keeps its name.
Sheet effectSheet(std::string_view folder, std::string_view effect, bool pvrImage) {
    const std::string file = art::getEffectFileName(folder, effect);
    return {art::getEffectPngName(file, pvrImage), art::getEffectPlistName(file)};
}

// Part and index are in the stem, so the up and down parts of one index are separate files.
Sheet builderSheet(std::string_view folder, std::string_view base, std::string_view part, int index) {
    const std::string path = art::getBuilderPathName(folder, base, part, index);
    return {art::getBuilderPngName(path), art::getBuilderPlistName(path)};
}

// Starts from the same stem as builderSheet; the shadow names then put a 0 behind it.
Sheet builderShadow(std::string_view folder, std::string_view base, std::string_view part, int index, bool pvrImage) {
    const std::string path = art::getBuilderPathName(folder, base, part, index);
    return {art::getBuilderShadowPngName(path, pvrImage), art::getBuilderShadowPlistName(path)};
}

// An effect's files carry neither part nor index, so different parts can refer to the same sheet.
Sheet builderEffect(std::string_view folder, std::string_view effect, bool pvrImage) {
    const std::string file = art::getBuilderEffectName(folder, effect);
    return {art::getBuilderEffectPngName(file, pvrImage), art::getBuilderEffectPlistName(file)};
}

// Must get the same folder, base, part and index as the sheet it goes with, as otherwise the sheet
// would be filed under another armature.
std::string builderDescription(std::string_view folder, std::string_view base, std::string_view part, int index) {
    return art::getBuilderExportJsonName(art::getBuilderPathName(folder, base, part, index));
}

/// Parses in the background; the building counts the file as arrived, if it is still there.
void loadInBackground(const Sheet& sheet, const std::string& description, Building* building) {
    // Counted before the request is made, so that the completion meets a count that includes it.
    // The building is written to directly here and must not be null.
    building->setPendingLoads(building->getPendingLoads() + 1);
    engine::armatures::addInBackground(sheet.image, sheet.plist, description,
                                       [weak = engine::Weak<Building>(building)] {
                                           if (Building* waiting = weak.get()) waiting->syncArmatureCallback();
                                       });
}

// Starts the movement at position 0 instead of one by name, since these armatures have no
// catalogue entry that names an idle movement. Their files must be registered before this call.
Armature* playFirst(std::string_view name) {
    Armature* armature = Armature::create(name);
    armature->playByIndex(0, Loop::Forever);
    return armature;
}

}  // namespace

// Made on the first call and kept until the process ends; callers borrow the pointer and must not
// delete it.
BuildingFactory* BuildingFactory::shareInstance() {
    static BuildingFactory instance;
    return &instance;
}

// Passes false for the last argument whatever the caller gave, so the armature is in place when
// this returns. Background loading is reached through createBuildingWithEum.
Building* BuildingFactory::createBuilding(GridMapRender* render, uint32_t typeId, int level, bool /*async*/) {
    return createBuildingWithEum(render, GameData::getBuildingEumFromId(typeId), artIndexOf(typeId, level), false);
}

// Collects the same descriptions that registerArt uses for these types and levels, and hands them
// over in one call. A type and level that occur twice in the list are passed on twice.
void BuildingFactory::prepareArt(std::span<const std::pair<uint32_t, int>> buildings) const {
    std::vector<std::string> descriptions;
    for (const auto& [typeId, level] : buildings) {
        const BuildingEum kind = GameData::getBuildingEumFromId(typeId);
        const art::ArtEntry* entry = art::artOf(kind);
        // Kinds without a catalogue entry have no file to prepare and are passed over; the rest of
        // the list still goes on.
        if (!entry) continue;
        descriptions.push_back(
            descriptionOf(art::kCommonFolder, entry->base, art::artIndexForFiles(kind, artIndexOf(typeId, level))));
    }
    engine::armatures::prepare(descriptions);
}

// artIndex is the look number and not the level. Each case makes the class of its kind, and by the
// time the switch is left, equip has already added or requested the art.
Building* BuildingFactory::createBuildingWithEum(GridMapRender* render, BuildingEum kind, int artIndex, bool async) {
    Building* building = nullptr;
    using enum BuildingEum;
    switch (kind) {
        case BASCE_CENTER: building = createBaseCenter(render, artIndex, async); break;
        case SPACE_STATION: building = createSpaceStation(render, artIndex, async); break;
        case ENERGY_STATION: building = createEnergyStation(render, artIndex, async); break;
        case CRYSTAL_STORAGE: building = createCrystalStorage(render, artIndex, async); break;
        case GAS_STORAGE: building = createGasStorage(render, artIndex, async); break;
        case CANNON: building = createCannon(render, artIndex, async); break;
        case BUNKER: building = createBunker(render, artIndex, async); break;
        case BARRACKS: building = createBarracks(render, artIndex, async); break;
        case GAS_COLLECTION: building = createGasCollection(render, artIndex, async); break;
        case AIR_DEFENSE_MISSILE: building = createAirDefenseMissile(render, artIndex, async); break;
        case DESTRUCTION_HUGE_CANNON: building = createDestructionHugeCannon(render, artIndex, async); break;
        case ELECTRO_MAGNETIC_GUN: building = createElectromagneticGun(render, artIndex, async); break;
        case SPACE_CRAFT_CENTER: building = createSpacecraftCenter(render, artIndex, async); break;
        case PATROL_AIRCRAFT: building = createPatrolAircraft(render, artIndex, async); break;
        case RESEARCH_CENTER: building = createResearchCenter(render, artIndex, async); break;
        case INTERFACE_LOCATION: building = createInterfaceLocation(render, artIndex, async); break;
        case STARRYGATE: building = createStarryGate(render, artIndex, async); break;
        case RADAR: building = createRadar(render, artIndex, async); break;
        case PROTECTIVE_WAREHOUSE: building = createProtectiveWarehouse(render, artIndex, async); break;
        case LANDER: building = createLander(render, artIndex, async); break;
        case DOCTOR: building = createDoctor(render, artIndex, async); break;
        case EMPIRE_BASE: building = createEmpireBase(render, artIndex, async); break;
        case ARMORY_BASE: building = createArmoryBase(render, artIndex, async); break;
        case OUTPOST_BASE: building = createOutpostBase(render, artIndex, async); break;
        case MISSILE_BOX: building = createMissileBox(render, artIndex, async); break;
        case MISSILE_GROUP: building = createMissileGroup(render, artIndex, async); break;
        case OIL_TANK: building = createOilTank(render, artIndex, async); break;
        case MYSTERIOUS_BASE: building = createMysteriousBase(render, artIndex, async); break;
        // CRYSTAL_ORE and other kinds outside the catalogue end here, logged and with null for the
        // caller to handle.
        default: engine::log("Create building fail!!!"); return nullptr;
    }
    if (!building) return nullptr;
    // These values are set after equip has run, so code reached from equip cannot rely on reading
    // them from the building. awaitArmature therefore gets kind and index as arguments.
    building->setObjectName(std::string(kindName(kind)));
    building->setName(building->getObjectName());
    // Keeps the index as it was asked for: an empire base made with 4 stores 4, though its files
    // are those of look 1.
    building->setArtIndex(artIndex);
    building->setTypeEnum(kind);
    return building;
}

// The common last step of the building operations. Kind stays the concrete class, so the caller
// gets its own type back without a cast. The enum value and not the class picks the art, which
// lets BaseCenter and House serve several kinds each.
template <class Kind>
Kind* BuildingFactory::equip(Kind* building, GridMapRender* render, BuildingEum kind, int artIndex, bool async) {
    if (!building) return nullptr;
    // Set before any armature is added or requested, so the building has its map by the time
    // either happens.
    building->setMapRender(render);
    if (async) {
        // Tells the building what to expect before the requests go out. This way adds no armature
        // here; the manager calls asyncJsonCompleted once the files are in.
        building->awaitArmature(kind, artIndex);
        requestArt(building, kind, artIndex);
        return building;
    }
    // Registers and plays through this kind's two separate operations. The steps are the same as
    // in loadAndPlay, and the order matters for the same reason.
    if (kind == BuildingEum::GAS_COLLECTION) {
        loadBuildingGasCollectionArmature(artIndex);
        building->addArmature(createGasCollectionArmature(artIndex), Building::kArmatureZ);
        return building;
    }
    // A cannon loaded at once carries two armatures, made from the same files and starting with
    // the same movement, one at the base depth and one at the usual depth. Each of the two calls
    // registers the files.
    if (kind == BuildingEum::CANNON) building->addBaseArmature(loadAndPlay(kind, artIndex), Building::kBaseArmatureZ);
    building->addArmature(loadAndPlay(kind, artIndex), Building::kArmatureZ);
    return building;
}

// Files the armature, its effects and its shadow under one description. For RADAR that makes five
// registrations: its own sheet, three effects and the shadow. CANNON, with five effects, comes to
// seven.
void BuildingFactory::registerArt(BuildingEum kind, int artIndex) {
    // Read without a null test, so the kind must be in the catalogue.
    const art::ArtEntry& entry = *art::artOf(kind);
    // Folded once and used for each call below, so that the sheets and their description agree on
    // the number.
    const int index = art::artIndexForFiles(kind, artIndex);
    addPlayerArmatureFileInfo(art::kCommonFolder, entry.base, index);
    for (const art::EffectSheet& effect : entry.effects) {
        // The array has five places, and unused ones have an empty name. Without this test a path
        // with no file name would be registered for each of them.
        if (!effect.name.empty()) {
            addEffectArmatureFileInfo(art::kCommonFolder, effect.name, entry.base, index, effect.packed);
        }
    }
    // The false has no effect, as the shadow's image is a .png in any case.
    addShadowArmatureFileInfo(art::kCommonFolder, entry.base, index, false);
}

// The order must stay: play makes the armature by name out of files that registerArt has made
// known.
Armature* BuildingFactory::loadAndPlay(BuildingEum kind, int artIndex) {
    registerArt(kind, artIndex);
    return play(kind, artIndex);
}

// Makes the armature by its bare name, such as Building_Radar_03, without folder or ending, and
// starts the catalogue's idle movement, such as idle_ground_01_01 for the cannon. It registers
// nothing itself.
Armature* BuildingFactory::play(BuildingEum kind, int artIndex) {
    Armature* armature = Armature::create(armatureName(kind, artIndex));
    armature->play(art::artOf(kind)->idle);
    return armature;
}

// Sends the same sheets as registerArt, but through the manager and on behalf of a waiting
// building. Two radars asking one after the other show the sharing: the first makes five requests,
// the second is only listed, and both are told when the fifth completes.
void BuildingFactory::requestArt(Building* building, BuildingEum kind, int artIndex) {
    const art::ArtEntry& entry = *art::artOf(kind);
    const int index = art::artIndexForFiles(kind, artIndex);
    // The calls from here to the shadow belong together in one run, since the manager takes no
    // more files from the first waiter once a second one is listed.
    asyncAddPlayerArmatureFileInfo(art::kCommonFolder, entry.base, index, building);
    for (const art::EffectSheet& effect : entry.effects) {
        if (!effect.name.empty()) {
            asyncAddEffectArmatureFileInfo(art::kCommonFolder, effect.name, entry.base, index, effect.packed, building);
        }
    }
    asyncAddShadowArmatureFileInfo(art::kCommonFolder, entry.base, index, false, building);
}

// Resolves type and level as createBuilding does, but yields an armature with no building around
// it, or null for a type without art.
Armature* BuildingFactory::createBuildingArmature(uint32_t typeId, int level) {
    return createBuildingArmatureWithEum(GameData::getBuildingEumFromId(typeId), artIndexOf(typeId, level));
}

Armature* BuildingFactory::createBuildingArmatureWithEum(BuildingEum kind, int artIndex) {
    // The tables have no row for such a kind, so the test must come before the index is used.
    if (!hasArt(kind)) return nullptr;
    // The gas collection's own operation registers nothing, and only its first look stays registered.
    if (kind == BuildingEum::GAS_COLLECTION) loadBuildingGasCollectionArmature(artIndex);
    // The rows are pointers to member functions, hence the call through this.
    return (this->*kCreateArmatureArray[static_cast<size_t>(kind)])(artIndex);
}

// Registers nothing, so the files of this kind and index must be known already, for example from
// an earlier registerArt or a finished background load.
Armature* BuildingFactory::createAndPlayBuildingArmature(BuildingEum kind, int artIndex) {
    if (!hasArt(kind)) return nullptr;
    return (this->*g_createAndPlayArmatueArray[static_cast<size_t>(kind)])(artIndex);
}

// Kept apart from createGasCollectionArmature, which only plays: this call comes first, with the
// same index.
void BuildingFactory::loadBuildingGasCollectionArmature(int artIndex) {
    registerArt(BuildingEum::GAS_COLLECTION, artIndex);
}

GasCollection* BuildingFactory::createGasCollection(GridMapRender* render, int artIndex, bool async) {
    return equip(GasCollection::create(), render, BuildingEum::GAS_COLLECTION, artIndex, async);
}

// Unlike createGasStorageArmature and its like, this one leaves the registration to
// loadBuildingGasCollectionArmature.
Armature* BuildingFactory::createGasCollectionArmature(int artIndex) {
    return play(BuildingEum::GAS_COLLECTION, artIndex);
}

// Registers the scaffold's sheet, shadow and spark under one description, then loops the first
// movement. Index 1 gives the armature Building_Builder_01_up.
Armature* BuildingFactory::createBuilderUpArmature(int index) {
    addBuilderFile(art::kBuilderFolder, art::kBuilderBase, art::kUp, index);
    addBuilderShadowFile(art::kBuilderFolder, art::kBuilderBase, art::kUp, index, false);
    // The last argument makes the spark's image a .png. The effect's name has no index, so each
    // scaffold index refers to the same spark files.
    addBuilderEffectFile(art::kBuilderFolder, art::kBuilderBase, art::kUp, index, "Effect_Building_Spark_01", false);
    return playFirst(art::getBuilderName(art::kBuilderBase, art::kUp, index));
}

// The same steps as for the up part, under a description of its own. The part is in the stem, so
// the two have no files in common but the spark.
Armature* BuildingFactory::createBuilderDownArmature(int index) {
    addBuilderFile(art::kBuilderFolder, art::kBuilderBase, art::kDown, index);
    addBuilderShadowFile(art::kBuilderFolder, art::kBuilderBase, art::kDown, index, false);
    addBuilderEffectFile(art::kBuilderFolder, art::kBuilderBase, art::kDown, index, "Effect_Building_Spark_01", false);
    return playFirst(art::getBuilderName(art::kBuilderBase, art::kDown, index));
}

// Registers both parts of the pad in one call and makes no armature. It has to run before
// createBuildingLanderUpArmature or createBuildingLanderDownArmature is called with the same
// index. The pad has no effect sheet.
void BuildingFactory::loadBuildingLanderArmature(int index) {
    // The base Building_Lander is also that of the LANDER kind, but folder and part keep the files
    // apart: wbk/building/buildingBuilder/Building_Lander_01_up here,
    // wbk/building/common/Building_Lander_01 there.
    addBuilderFile(art::kBuilderFolder, art::kLanderPadBase, art::kUp, index);
    addBuilderShadowFile(art::kBuilderFolder, art::kLanderPadBase, art::kUp, index, false);
    addBuilderFile(art::kBuilderFolder, art::kLanderPadBase, art::kDown, index);
    addBuilderShadowFile(art::kBuilderFolder, art::kLanderPadBase, art::kDown, index, false);
}

// Registers nothing itself: for index 1 it asks for Building_Lander_01_up, which
// loadBuildingLanderArmature must have made known.
Armature* BuildingFactory::createBuildingLanderUpArmature(int index) {
    return playFirst(art::getBuilderName(art::kLanderPadBase, art::kUp, index));
}

// The counterpart for the down part; one call of the loader serves both.
Armature* BuildingFactory::createBuildingLanderDownArmature(int index) {
    return playFirst(art::getBuilderName(art::kLanderPadBase, art::kDown, index));
}

// The craft is not in the catalogue, so its files are registered directly under
// Building_LandingCraft instead of through registerArt. It gets one effect and no shadow, and its
// index is used as given apart from 0 counting as 1.
Armature* BuildingFactory::createCommanderCraftArmature(int artIndex) {
    addPlayerArmatureFileInfo(art::kCommonFolder, art::kCraftBase, artIndex);
    addEffectArmatureFileInfo(art::kCommonFolder, "Effect_DownOff_01", art::kCraftBase, artIndex, false);
    Armature* armature = Armature::create(art::getArmatureIdxName(art::kCraftBase, artIndex));
    // Runs through a single time, where the scaffold and pad armatures repeat.
    armature->play("land_01", Loop::Once);
    return armature;
}

int BuildingFactory::getBuildingAnimateNum(uint32_t typeId) const {
    const auto kind = static_cast<size_t>(GameData::getBuildingEumFromId(typeId));
    // Kinds past the end of the table get 0. It has 22 numbers, so RADAR at place 17 gives 6,
    // while ARMORY_BASE at place 22 gives 0. A negative kind becomes huge as size_t and gets 0
    // too.
    return kind < std::size(g_buingAnimateNum) ? g_buingAnimateNum[kind] : 0;
}

// One stem yields the three paths: for common, Building_Radar and 3 they are Building_Radar_03
// with the endings .pvr.ccz, .plist and .ExportJson.
void BuildingFactory::addPlayerArmatureFileInfo(std::string_view folder, std::string_view base, int artIndex) {
    const std::string file = art::getArmatureFileName(folder, base, artIndex);
    engine::armatures::add(art::getArmaturePngName(file), art::getArmaturePlistName(file),
                           art::getArmatureExportJsonName(file));
}

// base and artIndex choose only the description; the sheet itself is found by the effect's name.
// The AttackPoint files are therefore registered once under each armature that lists them.
void BuildingFactory::addEffectArmatureFileInfo(std::string_view folder, std::string_view effect, std::string_view base,
                                                int artIndex, bool pvrImage) {
    const Sheet sheet = effectSheet(folder, effect, pvrImage);
    engine::armatures::add(sheet.image, sheet.plist, descriptionOf(folder, base, artIndex));
}

// The shadow's own files end in 0.png and 0.plist, while the description has no added 0; that is
// what puts the shadow with its building.
void BuildingFactory::addShadowArmatureFileInfo(std::string_view folder, std::string_view base, int artIndex,
                                                bool /*pvrImage*/) {
    const std::string file = art::getArmatureFileName(folder, base, artIndex);
    engine::armatures::add(art::getShadowPngName(file), art::getShadowPlistName(file),
                           art::getArmatureExportJsonName(file));
}

// Uses the same paths as addPlayerArmatureFileInfo. With this first call the building joins the
// waiters of the ExportJson path, and the effect and shadow calls that follow find it listed.
void BuildingFactory::asyncAddPlayerArmatureFileInfo(std::string_view folder, std::string_view base, int artIndex,
                                                     Building* building) {
    const std::string file = art::getArmatureFileName(folder, base, artIndex);
    AsyncTileManager::shareInstance()->addOneTileArmature(
        building, art::getArmaturePngName(file), art::getArmaturePlistName(file), art::getArmatureExportJsonName(file));
}

// The description is that of the building and not of the effect, so the effect counts towards the
// same pending number as the building's own sheet.
void BuildingFactory::asyncAddEffectArmatureFileInfo(std::string_view folder, std::string_view effect,
                                                     std::string_view base, int artIndex, bool pvrImage,
                                                     Building* building) {
    const Sheet sheet = effectSheet(folder, effect, pvrImage);
    AsyncTileManager::shareInstance()->addOneTileArmature(building, sheet.image, sheet.plist,
                                                          descriptionOf(folder, base, artIndex));
}

// The last request that requestArt sends. The waiters are told only when this one and the earlier
// ones are back, in whatever order they complete.
void BuildingFactory::asyncAddShadowArmatureFileInfo(std::string_view folder, std::string_view base, int artIndex,
                                                     bool /*pvrImage*/, Building* building) {
    const std::string file = art::getArmatureFileName(folder, base, artIndex);
    AsyncTileManager::shareInstance()->addOneTileArmature(
        building, art::getShadowPngName(file), art::getShadowPlistName(file), art::getArmatureExportJsonName(file));
}

// The scaffolding counterpart of addPlayerArmatureFileInfo, with the part as an additional piece
// of the stem.
void BuildingFactory::addBuilderFile(std::string_view folder, std::string_view base, std::string_view part, int index) {
    const Sheet sheet = builderSheet(folder, base, part, index);
    engine::armatures::add(sheet.image, sheet.plist, builderDescription(folder, base, part, index));
}

// Here pvrImage is used, unlike in addShadowArmatureFileInfo: false gives an image that ends in
// 0.png, true one that ends in 0.pvr.ccz.
void BuildingFactory::addBuilderShadowFile(std::string_view folder, std::string_view base, std::string_view part,
                                           int index, bool pvrImage) {
    const Sheet sheet = builderShadow(folder, base, part, index, pvrImage);
    engine::armatures::add(sheet.image, sheet.plist, builderDescription(folder, base, part, index));
}

// Only the description depends on base, part and index; the sheet comes from folder and effect
// alone.
void BuildingFactory::addBuilderEffectFile(std::string_view folder, std::string_view base, std::string_view part,
                                           int index, std::string_view effect, bool pvrImage) {
    const Sheet sheet = builderEffect(folder, effect, pvrImage);
    engine::armatures::add(sheet.image, sheet.plist, builderDescription(folder, base, part, index));
}

// Goes past AsyncTileManager: the load is counted on the building itself and is not shared, so two
// buildings that ask for the same part make two requests.
void BuildingFactory::asyncAddBuilderFile(std::string_view folder, std::string_view base, std::string_view part,
                                          int index, Building* building) {
    loadInBackground(builderSheet(folder, base, part, index), builderDescription(folder, base, part, index), building);
}

// Adds one more to the building's pending loads. A caller who asks for part, shadow and effect
// thus has three completions to wait for.
void BuildingFactory::asyncAddBuilderShadowFile(std::string_view folder, std::string_view base, std::string_view part,
                                                int index, bool pvrImage, Building* building) {
    loadInBackground(builderShadow(folder, base, part, index, pvrImage), builderDescription(folder, base, part, index),
                     building);
}

// Files the effect under the scaffold's description, as addBuilderEffectFile does. The building is
// told of this completion separately from those of the part and the shadow.
void BuildingFactory::asyncAddBuilderEffectFile(std::string_view folder, std::string_view base, std::string_view part,
                                                int index, std::string_view effect, bool pvrImage, Building* building) {
    loadInBackground(builderEffect(folder, effect, pvrImage), builderDescription(folder, base, part, index), building);
}

// The operations of each kind.

BaseCenter* BuildingFactory::createBaseCenter(GridMapRender* render, int artIndex, bool async) {
    // The building operations below have this shape: a new object of the kind's class goes
    // straight into equip, which also passes on a null from create. Names, art index and type are
    // set only by createBuildingWithEum, so an object from a direct call comes without them.
    return equip(BaseCenter::create(), render, BuildingEum::BASCE_CENTER, artIndex, async);
}

SpaceStation* BuildingFactory::createSpaceStation(GridMapRender* render, int artIndex, bool async) {
    return equip(SpaceStation::create(), render, BuildingEum::SPACE_STATION, artIndex, async);
}

// This kind has two effect sheets and no AttackPoint, so a load makes four registrations: the
// armature, a destruction effect, the ruin and the shadow.
EnergyStation* BuildingFactory::createEnergyStation(GridMapRender* render, int artIndex, bool async) {
    return equip(EnergyStation::create(), render, BuildingEum::ENERGY_STATION, artIndex, async);
}

// The files go by Building_CrystalWarehouse, and the first movement is idle_empty_01 instead of
// idle_01.
CrystalStorage* BuildingFactory::createCrystalStorage(GridMapRender* render, int artIndex, bool async) {
    return equip(CrystalStorage::create(), render, BuildingEum::CRYSTAL_STORAGE, artIndex, async);
}

// Starts with idle_empty_01 as the crystal storage does, and has the same two-sheet pattern as the
// energy station.
GasStorage* BuildingFactory::createGasStorage(GridMapRender* render, int artIndex, bool async) {
    return equip(GasStorage::create(), render, BuildingEum::GAS_STORAGE, artIndex, async);
}

// When loaded at once, the building gets its base armature from equip before the main one.
Cannon* BuildingFactory::createCannon(GridMapRender* render, int artIndex, bool async) {
    return equip(Cannon::create(), render, BuildingEum::CANNON, artIndex, async);
}

Bunker* BuildingFactory::createBunker(GridMapRender* render, int artIndex, bool async) {
    return equip(Bunker::create(), render, BuildingEum::BUNKER, artIndex, async);
}

// The files are named Building_MachineryFactory. The enum position links the kind to its art, not
// the class name.
Barracks* BuildingFactory::createBarracks(GridMapRender* render, int artIndex, bool async) {
    return equip(Barracks::create(), render, BuildingEum::BARRACKS, artIndex, async);
}

// The files are named Building_AntiaircraftMissile, with the muzzle and smoke sheets bringing a
// load to seven registrations.
AirDefenseMissile* BuildingFactory::createAirDefenseMissile(GridMapRender* render, int artIndex, bool async) {
    return equip(AirDefenseMissile::create(), render, BuildingEum::AIR_DEFENSE_MISSILE, artIndex, async);
}

DestructionHugeCannon* BuildingFactory::createDestructionHugeCannon(GridMapRender* render, int artIndex, bool async) {
    return equip(DestructionHugeCannon::create(), render, BuildingEum::DESTRUCTION_HUGE_CANNON, artIndex, async);
}

ElectromagneticGun* BuildingFactory::createElectromagneticGun(GridMapRender* render, int artIndex, bool async) {
    return equip(ElectromagneticGun::create(), render, BuildingEum::ELECTRO_MAGNETIC_GUN, artIndex, async);
}

// Fills the five effect places of its catalogue entry, so one more sheet for this kind needs a
// larger array in ArtEntry.
SpacecraftCenter* BuildingFactory::createSpacecraftCenter(GridMapRender* render, int artIndex, bool async) {
    return equip(SpacecraftCenter::create(), render, BuildingEum::SPACE_CRAFT_CENTER, artIndex, async);
}

PatrolAircraft* BuildingFactory::createPatrolAircraft(GridMapRender* render, int artIndex, bool async) {
    return equip(PatrolAircraft::create(), render, BuildingEum::PATROL_AIRCRAFT, artIndex, async);
}

ResearchCenter* BuildingFactory::createResearchCenter(GridMapRender* render, int artIndex, bool async) {
    return equip(ResearchCenter::create(), render, BuildingEum::RESEARCH_CENTER, artIndex, async);
}

InterfaceLocation* BuildingFactory::createInterfaceLocation(GridMapRender* render, int artIndex, bool async) {
    return equip(InterfaceLocation::create(), render, BuildingEum::INTERFACE_LOCATION, artIndex, async);
}

StarryGate* BuildingFactory::createStarryGate(GridMapRender* render, int artIndex, bool async) {
    return equip(StarryGate::create(), render, BuildingEum::STARRYGATE, artIndex, async);
}

Radar* BuildingFactory::createRadar(GridMapRender* render, int artIndex, bool async) {
    return equip(Radar::create(), render, BuildingEum::RADAR, artIndex, async);
}

// The class is ProtectWarehouse, while the operation, the enum value and the files say protective.
ProtectWarehouse* BuildingFactory::createProtectiveWarehouse(GridMapRender* render, int artIndex, bool async) {
    return equip(ProtectWarehouse::create(), render, BuildingEum::PROTECTIVE_WAREHOUSE, artIndex, async);
}

// Starts with idle_01_01. These are the files in the common folder, apart from the pad parts that
// loadBuildingLanderArmature registers.
Lander* BuildingFactory::createLander(GridMapRender* render, int artIndex, bool async) {
    return equip(Lander::create(), render, BuildingEum::LANDER, artIndex, async);
}

// The files are named Building_Laboratory. The ruin stands last of its five sheets; since the
// whole list is registered under one description, its place only changes the order of loading.
Doctor* BuildingFactory::createDoctor(GridMapRender* render, int artIndex, bool async) {
    return equip(Doctor::create(), render, BuildingEum::DOCTOR, artIndex, async);
}

// The three enemy bases reuse the BaseCenter class. The type set later by createBuildingWithEum
// tells them apart, and their files are those of look 1 whatever artIndex says.
BaseCenter* BuildingFactory::createEmpireBase(GridMapRender* render, int artIndex, bool async) {
    return equip(BaseCenter::create(), render, BuildingEum::EMPIRE_BASE, artIndex, async);
}

// With index 3 this loads Building_ArmoryBase_01.
BaseCenter* BuildingFactory::createArmoryBase(GridMapRender* render, int artIndex, bool async) {
    return equip(BaseCenter::create(), render, BuildingEum::ARMORY_BASE, artIndex, async);
}

BaseCenter* BuildingFactory::createOutpostBase(GridMapRender* render, int artIndex, bool async) {
    return equip(BaseCenter::create(), render, BuildingEum::OUTPOST_BASE, artIndex, async);
}

// MISSILE_BOX, MISSILE_GROUP, OIL_TANK and MYSTERIOUS_BASE are House objects alike; the kind
// passed to equip gives each its own art.
House* BuildingFactory::createMissileBox(GridMapRender* render, int artIndex, bool async) {
    return equip(House::create(), render, BuildingEum::MISSILE_BOX, artIndex, async);
}

House* BuildingFactory::createMissileGroup(GridMapRender* render, int artIndex, bool async) {
    return equip(House::create(), render, BuildingEum::MISSILE_GROUP, artIndex, async);
}

House* BuildingFactory::createOilTank(GridMapRender* render, int artIndex, bool async) {
    return equip(House::create(), render, BuildingEum::OIL_TANK, artIndex, async);
}

// The last kind of the catalogue, starting with idle_empty_01. The next enum value, CRYSTAL_ORE,
// has no operation.
House* BuildingFactory::createMysteriousBase(GridMapRender* render, int artIndex, bool async) {
    return equip(House::create(), render, BuildingEum::MYSTERIOUS_BASE, artIndex, async);
}

// This run of operations registers first and plays second, so each can be called with nothing
// loaded. A repeated call goes through the registration again.
Armature* BuildingFactory::createBaseCenterArmature(int artIndex) {
    return loadAndPlay(BuildingEum::BASCE_CENTER, artIndex);
}

Armature* BuildingFactory::createSpaceStationArmature(int artIndex) {
    return loadAndPlay(BuildingEum::SPACE_STATION, artIndex);
}

Armature* BuildingFactory::createEnergyStationArmature(int artIndex) {
    return loadAndPlay(BuildingEum::ENERGY_STATION, artIndex);
}

Armature* BuildingFactory::createCrystalStorageArmature(int artIndex) {
    return loadAndPlay(BuildingEum::CRYSTAL_STORAGE, artIndex);
}

Armature* BuildingFactory::createGasStorageArmature(int artIndex) {
    return loadAndPlay(BuildingEum::GAS_STORAGE, artIndex);
}

// Gives a single armature, without the second one that equip puts at the base depth of a cannon
// building.
Armature* BuildingFactory::createCannonArmature(int artIndex) {
    return loadAndPlay(BuildingEum::CANNON, artIndex);
}

Armature* BuildingFactory::createBunkerArmature(int artIndex) {
    return loadAndPlay(BuildingEum::BUNKER, artIndex);
}

Armature* BuildingFactory::createBarracksArmature(int artIndex) {
    return loadAndPlay(BuildingEum::BARRACKS, artIndex);
}

Armature* BuildingFactory::createAirDefenseMissileArmature(int artIndex) {
    return loadAndPlay(BuildingEum::AIR_DEFENSE_MISSILE, artIndex);
}

Armature* BuildingFactory::createDestructionHugeCannonArmature(int artIndex) {
    return loadAndPlay(BuildingEum::DESTRUCTION_HUGE_CANNON, artIndex);
}

Armature* BuildingFactory::createElectromagneticGunArmature(int artIndex) {
    return loadAndPlay(BuildingEum::ELECTRO_MAGNETIC_GUN, artIndex);
}

Armature* BuildingFactory::createSpacecraftCenterArmature(int artIndex) {
    return loadAndPlay(BuildingEum::SPACE_CRAFT_CENTER, artIndex);
}

Armature* BuildingFactory::createPatrolAircraftArmature(int artIndex) {
    return loadAndPlay(BuildingEum::PATROL_AIRCRAFT, artIndex);
}

Armature* BuildingFactory::createResearchCenterArmature(int artIndex) {
    return loadAndPlay(BuildingEum::RESEARCH_CENTER, artIndex);
}

Armature* BuildingFactory::createInterfaceLocationArmature(int artIndex) {
    return loadAndPlay(BuildingEum::INTERFACE_LOCATION, artIndex);
}

Armature* BuildingFactory::createStarryGateArmature(int artIndex) {
    return loadAndPlay(BuildingEum::STARRYGATE, artIndex);
}

Armature* BuildingFactory::createRadarArmature(int artIndex) {
    return loadAndPlay(BuildingEum::RADAR, artIndex);
}

Armature* BuildingFactory::createProtectiveWarehouseArmature(int artIndex) {
    return loadAndPlay(BuildingEum::PROTECTIVE_WAREHOUSE, artIndex);
}

Armature* BuildingFactory::createLanderArmature(int artIndex) {
    return loadAndPlay(BuildingEum::LANDER, artIndex);
}

Armature* BuildingFactory::createDoctorArmature(int artIndex) {
    return loadAndPlay(BuildingEum::DOCTOR, artIndex);
}

// The index is folded in two places, in registerArt for the files and in play for the name. Both
// give 1, so the name matches what was registered.
Armature* BuildingFactory::createEmpireBaseArmature(int artIndex) {
    return loadAndPlay(BuildingEum::EMPIRE_BASE, artIndex);
}

Armature* BuildingFactory::createArmoryBaseArmature(int artIndex) {
    return loadAndPlay(BuildingEum::ARMORY_BASE, artIndex);
}

Armature* BuildingFactory::createOutpostBaseArmature(int artIndex) {
    return loadAndPlay(BuildingEum::OUTPOST_BASE, artIndex);
}

Armature* BuildingFactory::createMissileBoxArmature(int artIndex) {
    return loadAndPlay(BuildingEum::MISSILE_BOX, artIndex);
}

Armature* BuildingFactory::createMissileGroupArmature(int artIndex) {
    return loadAndPlay(BuildingEum::MISSILE_GROUP, artIndex);
}

Armature* BuildingFactory::createOilTankArmature(int artIndex) {
    return loadAndPlay(BuildingEum::OIL_TANK, artIndex);
}

Armature* BuildingFactory::createMysteriousBaseArmature(int artIndex) {
    return loadAndPlay(BuildingEum::MYSTERIOUS_BASE, artIndex);
}

// This run of operations only plays. The index must be one whose files are registered, since look
// 2 has another armature name than look 1.
Armature* BuildingFactory::createAndPlayBaseCenterArmature(int artIndex) {
    return play(BuildingEum::BASCE_CENTER, artIndex);
}

Armature* BuildingFactory::createAndPlaySpaceStationArmature(int artIndex) {
    return play(BuildingEum::SPACE_STATION, artIndex);
}

Armature* BuildingFactory::createAndPlayEnergyStationArmature(int artIndex) {
    return play(BuildingEum::ENERGY_STATION, artIndex);
}

Armature* BuildingFactory::createAndPlayCrystalStorageArmature(int artIndex) {
    return play(BuildingEum::CRYSTAL_STORAGE, artIndex);
}

Armature* BuildingFactory::createAndPlayGasStorageArmature(int artIndex) {
    return play(BuildingEum::GAS_STORAGE, artIndex);
}

Armature* BuildingFactory::createAndPlayCannonArmature(int artIndex) {
    return play(BuildingEum::CANNON, artIndex);
}

Armature* BuildingFactory::createAndPlayBunkerArmature(int artIndex) {
    return play(BuildingEum::BUNKER, artIndex);
}

Armature* BuildingFactory::createAndPlayBarracksArmature(int artIndex) {
    return play(BuildingEum::BARRACKS, artIndex);
}

// Takes the same step as createGasCollectionArmature, and fills this kind's row in the table of
// playing operations.
Armature* BuildingFactory::createAndPlayGasCollectionArmature(int artIndex) {
    return play(BuildingEum::GAS_COLLECTION, artIndex);
}

Armature* BuildingFactory::createAndPlayAirDefenseMissileArmature(int artIndex) {
    return play(BuildingEum::AIR_DEFENSE_MISSILE, artIndex);
}

Armature* BuildingFactory::createAndPlayDestructionHugeCannonArmature(int artIndex) {
    return play(BuildingEum::DESTRUCTION_HUGE_CANNON, artIndex);
}

Armature* BuildingFactory::createAndPlayElectromagneticGunArmature(int artIndex) {
    return play(BuildingEum::ELECTRO_MAGNETIC_GUN, artIndex);
}

Armature* BuildingFactory::createAndPlaySpacecraftCenterArmature(int artIndex) {
    return play(BuildingEum::SPACE_CRAFT_CENTER, artIndex);
}

Armature* BuildingFactory::createAndPlayPatrolAircraftArmature(int artIndex) {
    return play(BuildingEum::PATROL_AIRCRAFT, artIndex);
}

Armature* BuildingFactory::createAndPlayResearchCenterArmature(int artIndex) {
    return play(BuildingEum::RESEARCH_CENTER, artIndex);
}

Armature* BuildingFactory::createAndPlayInterfaceLocationArmature(int artIndex) {
    return play(BuildingEum::INTERFACE_LOCATION, artIndex);
}

Armature* BuildingFactory::createAndPlayStarryGateArmature(int artIndex) {
    return play(BuildingEum::STARRYGATE, artIndex);
}

Armature* BuildingFactory::createAndPlayRadarArmature(int artIndex) {
    return play(BuildingEum::RADAR, artIndex);
}

Armature* BuildingFactory::createAndPlayProtectiveWarehouseArmature(int artIndex) {
    return play(BuildingEum::PROTECTIVE_WAREHOUSE, artIndex);
}

Armature* BuildingFactory::createAndPlayLanderArmature(int artIndex) {
    return play(BuildingEum::LANDER, artIndex);
}

Armature* BuildingFactory::createAndPlayDoctorArmature(int artIndex) {
    return play(BuildingEum::DOCTOR, artIndex);
}

// An index of 2 or 3 still plays Building_EmpireBase_01, so having look 1 registered is enough.
Armature* BuildingFactory::createAndPlayEmpireBaseArmature(int artIndex) {
    return play(BuildingEum::EMPIRE_BASE, artIndex);
}

Armature* BuildingFactory::createAndPlayArmoryBaseArmature(int artIndex) {
    return play(BuildingEum::ARMORY_BASE, artIndex);
}

Armature* BuildingFactory::createAndPlayOutpostBaseArmature(int artIndex) {
    return play(BuildingEum::OUTPOST_BASE, artIndex);
}

Armature* BuildingFactory::createAndPlayMissileBoxArmature(int artIndex) {
    return play(BuildingEum::MISSILE_BOX, artIndex);
}

Armature* BuildingFactory::createAndPlayMissileGroupArmature(int artIndex) {
    return play(BuildingEum::MISSILE_GROUP, artIndex);
}

Armature* BuildingFactory::createAndPlayOilTankArmature(int artIndex) {
    return play(BuildingEum::OIL_TANK, artIndex);
}

Armature* BuildingFactory::createAndPlayMysteriousBaseArmature(int artIndex) {
    return play(BuildingEum::MYSTERIOUS_BASE, artIndex);
}

// This run of operations only sends the requests. Unlike equip they do not call awaitArmature, so
// that step is left to the caller. The result reaches the building through asyncJsonCompleted.
void BuildingFactory::asyncLoadBaseCenterArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::BASCE_CENTER, artIndex);
}

void BuildingFactory::asyncLoadSpaceStationArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::SPACE_STATION, artIndex);
}

void BuildingFactory::asyncLoadEnergyStationArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::ENERGY_STATION, artIndex);
}

void BuildingFactory::asyncLoadCrystalStorageArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::CRYSTAL_STORAGE, artIndex);
}

void BuildingFactory::asyncLoadGasStorageArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::GAS_STORAGE, artIndex);
}

// Seven requests go out for a first waiter, and one callback answers them together.
void BuildingFactory::asyncLoadCannonArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::CANNON, artIndex);
}

void BuildingFactory::asyncLoadBunkerArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::BUNKER, artIndex);
}

void BuildingFactory::asyncLoadBarracksArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::BARRACKS, artIndex);
}

// The background way needs no separate branch for this kind, as requestArt sends its sheets like
// those of the others.
void BuildingFactory::asyncLoadGasCollectionArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::GAS_COLLECTION, artIndex);
}

void BuildingFactory::asyncLoadAirDefenseMissileArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::AIR_DEFENSE_MISSILE, artIndex);
}

void BuildingFactory::asyncLoadDestructionHugeCannonArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::DESTRUCTION_HUGE_CANNON, artIndex);
}

void BuildingFactory::asyncLoadElectromagneticGunArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::ELECTRO_MAGNETIC_GUN, artIndex);
}

void BuildingFactory::asyncLoadSpacecraftCenterArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::SPACE_CRAFT_CENTER, artIndex);
}

void BuildingFactory::asyncLoadPatrolAircraftArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::PATROL_AIRCRAFT, artIndex);
}

void BuildingFactory::asyncLoadResearchCenterArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::RESEARCH_CENTER, artIndex);
}

void BuildingFactory::asyncLoadInterfaceLocationArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::INTERFACE_LOCATION, artIndex);
}

void BuildingFactory::asyncLoadStarryGateArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::STARRYGATE, artIndex);
}

void BuildingFactory::asyncLoadRadarArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::RADAR, artIndex);
}

void BuildingFactory::asyncLoadProtectiveWarehouseArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::PROTECTIVE_WAREHOUSE, artIndex);
}

void BuildingFactory::asyncLoadLanderArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::LANDER, artIndex);
}

void BuildingFactory::asyncLoadDoctorArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::DOCTOR, artIndex);
}

// requestArt folds the index, so two empire bases that ask for looks 1 and 2 wait on one
// description and share one set of requests.
void BuildingFactory::asyncLoadEmpireBaseArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::EMPIRE_BASE, artIndex);
}

void BuildingFactory::asyncLoadArmoryBaseArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::ARMORY_BASE, artIndex);
}

void BuildingFactory::asyncLoadOutpostBaseArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::OUTPOST_BASE, artIndex);
}

void BuildingFactory::asyncLoadMissileBoxArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::MISSILE_BOX, artIndex);
}

void BuildingFactory::asyncLoadMissileGroupArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::MISSILE_GROUP, artIndex);
}

void BuildingFactory::asyncLoadOilTankArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::OIL_TANK, artIndex);
}

// Six requests for a first waiter: the armature, four effects and the shadow.
void BuildingFactory::asyncLoadMysteriousBaseArmature(Building* building, int artIndex) {
    requestArt(building, BuildingEum::MYSTERIOUS_BASE, artIndex);
}
