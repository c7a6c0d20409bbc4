/*
 * Turns a building kind into its art data and builds the paths of its files. A fixed table, read
 * through artOf, gives the base name, the first movement and the effect sheets; one group of
 * naming functions joins root, folder, base and number into a stem, and another adds the endings
 * for image, plist and ExportJson. Callers pass the stem from the first group into the second, so
 * the files of one armature differ only in what follows the stem. Nothing is checked against the
 * disk, and no state is kept between calls.
 */
#include "core/BuildingArt.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace buildingArt {
namespace {

// Sheets that several kinds use. With packed left at its default of false, they load a .png.
constexpr EffectSheet kHit{"AttackPoint"};
constexpr EffectSheet kMuzzle{"FirePoint"};
constexpr EffectSheet kSmallBlast{"Effect_Building_Explosion_01"};
constexpr EffectSheet kBlast{"Effect_Building_Explosion_02"};
constexpr EffectSheet kBigBlast{"Effect_Building_Explosion_03"};
constexpr EffectSheet kSpark{"Effect_Building_Spark_01"};

// Marks the sheet as packed, which callers pass on as pvrImage, so that its image name ends in
// .pvr.ccz.
constexpr EffectSheet ruin(std::string_view name) {
    return {name, true};
}

/// In the order of `BuildingEum`.
constexpr ArtEntry kCatalogue[] = {
    {"Building_BaseCenter", "idle_01", {kHit, kBigBlast, ruin("Building_BaseCenter_debris_01")}},
    {"Building_SpaceStation", "idle_01", {kHit, kBlast, ruin("Building_SpaceStation_debris_01")}},
    {"Building_EnergyStation",
     "idle_01",
     {EffectSheet{"Effect_BuildingDestroyed_010"}, ruin("Building_EnergyStation_debris_01")}},
    {"Building_CrystalWarehouse", "idle_empty_01", {kHit, kBigBlast, ruin("Building_CrystalWarehouse_debris_01")}},
    {"Building_GasStorage",
     "idle_empty_01",
     {EffectSheet{"Effect_BuildingDestroyed_020"}, ruin("Building_GasStorage_debris_01")}},
    {"Building_Cannon",
     "idle_ground_01_01",
     {kHit, kMuzzle, kSmallBlast, ruin("Building_Cannon_debris_01"), EffectSheet{"Effect_Gunfire_01"}}},
    {"Building_Bunker",
     "idle_01",
     {kHit, kMuzzle, kBlast, ruin("Building_Bunker_debris_01"), EffectSheet{"Effect_Machinegun_01"}}},
    {"Building_MachineryFactory", "idle_01", {kHit, kBigBlast, ruin("Building_MachineryFactory_debris_01"), kSpark}},
    {"Building_GasCollect",
     "idle_01",
     {kHit, kBlast, ruin("Building_GasCollect_debris_01"), EffectSheet{"Effect_Building_Smoke_01"}}},
    {"Building_AntiaircraftMissile",
     "idle_01",
     {kHit, kMuzzle, kSmallBlast, ruin("Building_AntiaircraftMissile_debris_01"), EffectSheet{"Effect_Smoke_02"}}},
    {"Building_DestructionCannon",
     "idle_01",
     {kHit, kMuzzle, kBlast, ruin("Building_DestructionCannon_debris_01"), EffectSheet{"Effect_Gunfire_02"}}},
    {"Building_ElectromagneticGun",
     "idle_01",
     {kHit, kMuzzle, kBlast, ruin("Building_ElectromagneticGun_debris_01"), EffectSheet{"Effect_Electromagnetic_02"}}},
    {"Building_SpacecraftCenter",
     "idle_01",
     {kHit, kBigBlast, ruin("Building_SpacecraftCenter_debris_01"), EffectSheet{"Effect_Building_Light_03"}, kSpark}},
    {"Building_PatrolAircraft", "idle_01", {kHit, kSmallBlast, ruin("Building_PatrolAircraft_debris_01")}},
    {"Building_ResearchCenter", "idle_01", {kHit, kBigBlast, ruin("Building_ResearchCenter_debris_01"), kSpark}},
    {"Building_InterfaceLocation", "idle_01", {kHit, kBlast, ruin("Building_InterfaceLocation_debris_01")}},
    {"Building_StarryGate",
     "idle_01",
     {kHit, kSmallBlast, ruin("Building_StarryGate_debris_01"), EffectSheet{"Effect_CirclePower01"}}},
    {"Building_Radar", "idle_01", {kHit, kSmallBlast, ruin("Building_Radar_debris_01")}},
    {"Building_ProtectiveWarehouse", "idle_01", {kHit, kSmallBlast, ruin("Building_ProtectiveWarehouse_debris_01")}},
    {"Building_Lander",
     "idle_01_01",
     {kHit, kBigBlast, ruin("Building_Lander_debris_01"), EffectSheet{"Flaming_Tail_04"}}},
    {"Building_Laboratory",
     "idle_01",
     {kHit, kBigBlast, EffectSheet{"Effect_Building_Electricity_01"}, EffectSheet{"Electricity_Lasting_01"},
      ruin("Building_Laboratory_debris_01")}},
    {"Building_EmpireBase", "idle_01", {kHit, kBigBlast, ruin("Building_EmpireBase_debris_01")}},
    {"Building_ArmoryBase", "idle_01", {kHit, kBigBlast, ruin("Building_ArmoryBase_debris_01")}},
    {"Building_OutpostBase", "idle_01", {kHit, kBigBlast, ruin("Building_OutpostBase_debris_01")}},
    {"Building_MissileBox", "idle_01_01", {kHit, kSmallBlast, ruin("Building_MissileBox_debris_01")}},
    {"Building_MissileGroup", "idle_01_01", {kHit, kSmallBlast, ruin("Building_MissileGroup_debris_01")}},
    {"Building_OilTank", "idle_01_01", {kHit, kSmallBlast, ruin("Building_OilTank_debris_01")}},
    {"Building_MysteriousBase",
     "idle_empty_01",
     {kHit, kBigBlast, EffectSheet{"Effect_Building_Light_04"}, ruin("Building_MysteriousBase_debris_01")}},
};
// Holds the table to one entry for each kind numbered below CRYSTAL_ORE: adding a kind there stops
// the build until it has a row. Only the count is checked, so the row must still be put at the
// position of its enum value.
static_assert(std::size(kCatalogue) == static_cast<size_t>(BuildingEum::CRYSTAL_ORE));

constexpr std::string_view kPackedImage = ".pvr.ccz";
constexpr std::string_view kPlainImage = ".png";

// Hands the finished name back after logging it, so a naming function can stay a single
// expression.
std::string logged(std::string name, const char* pattern) {
    engine::log(pattern, name);
    return name;
}

}  // namespace

const ArtEntry* artOf(BuildingEum kind) {
    // A negative value becomes a huge size_t here, so the one comparison below turns it away along
    // with CRYSTAL_ORE and later kinds.
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kCatalogue) ? &kCatalogue[index] : nullptr;
}

int artIndexForFiles(BuildingEum kind, int artIndex) {
    // Relies on the three bases standing next to each other in the enum. EMPIRE_BASE with index 4
    // gives 1, while RADAR with 4 stays at 4.
    const bool enemyBase = kind >= BuildingEum::EMPIRE_BASE && kind <= BuildingEum::OUTPOST_BASE;
    return enemyBase ? 1 : artIndex;
}

std::string getArmatureIdxName(std::string_view base, int artIndex) {
    // The upper bound keeps the number at two digits: the format below sets only a minimum width,
    // and 100 would print as three.
    engine::softAssert(artIndex >= 0 && artIndex <= 99, "animationIdx must is large 0!");
    // Building_Radar with 3 gives Building_Radar_03; with 0 or 1 it gives Building_Radar_01.
    return fmt::format("{}_{:02}", base, artIndex == 0 ? 1 : artIndex);
}

// For folder common, base Building_Radar and index 3 the stem is
// wbk/building/common/Building_Radar_03, still without an ending.
std::string getArmatureFileName(std::string_view folder, std::string_view base, int artIndex) {
    return fmt::format("{}/{}/{}", kRoot, folder, getArmatureIdxName(base, artIndex));
}

// The ending is .pvr.ccz, although the function name and the log text say png.
std::string getArmaturePngName(std::string_view fileName) {
    return logged(fmt::format("{}{}", fileName, kPackedImage), "armatrue png:%s\n");
}

std::string getArmaturePlistName(std::string_view fileName) {
    return logged(fmt::format("{}.plist", fileName), "armatrue plist:%s\n");
}

// This path also serves as the description under which an armature's sheets are registered and its
// loads are shared, so callers must arrive at exactly the same text.
std::string getArmatureExportJsonName(std::string_view fileName) {
    return logged(fmt::format("{}.ExportJson", fileName), "armatrue ExportJson:%s\n");
}

// No index takes part, so every look of a building names the same effect file.
std::string getEffectFileName(std::string_view folder, std::string_view effect) {
    return fmt::format("{}/{}/{}", kRoot, folder, effect);
}

std::string getEffectPngName(std::string_view effectFile, bool pvrImage) {
    return logged(fmt::format("{}{}", effectFile, pvrImage ? kPackedImage : kPlainImage), "effect png:%s\n");
}

// The plist has the same name whether the image is packed or plain.
std::string getEffectPlistName(std::string_view effectFile) {
    return logged(fmt::format("{}.plist", effectFile), "effect plist:%s\n");
}

// The 0 goes straight behind the stem: a stem ending in Building_Radar_03 gives
// Building_Radar_030.png, which is the shadow of look 3 and not of a look 30.
std::string getShadowPngName(std::string_view fileName) {
    return logged(fmt::format("{}0{}", fileName, kPlainImage), "shadow png:%s\n");
}

std::string getShadowPlistName(std::string_view fileName) {
    return logged(fmt::format("{}0.plist", fileName), "shadow plist:%s\n");
}

// Index 2 with part up gives Building_Builder_02_up, and 12 gives Building_Builder_012_up, as the
// 0 is put in front without regard to width. A negative index drops the 0, so -1 gives
// Building_Builder_-1_up.
std::string getBuilderName(std::string_view base, std::string_view part, int index) {
    return logged(fmt::format("{}_{}{}_{}", base, index < 0 ? "" : "0", index, part), "builder name:%s\n");
}

// The part's name is logged inside getBuilderName; the joined path is not logged.
std::string getBuilderPathName(std::string_view folder, std::string_view base, std::string_view part, int index) {
    return fmt::format("{}/{}/{}", kRoot, folder, getBuilderName(base, part, index));
}

std::string getBuilderPngName(std::string_view pathName) {
    return logged(fmt::format("{}{}", pathName, kPackedImage), "builder png:%s\n");
}

std::string getBuilderPlistName(std::string_view pathName) {
    return logged(fmt::format("{}.plist", pathName), "builder plist:%s\n");
}

std::string getBuilderExportJsonName(std::string_view pathName) {
    return logged(fmt::format("{}.ExportJson", pathName), "builder exportjson:%s\n");
}

// The caller picks the image ending here, unlike in getShadowPngName. With pvrImage false, index 2
// and part up, the file is Building_Builder_02_up0.png.
std::string getBuilderShadowPngName(std::string_view pathName, bool pvrImage) {
    return logged(fmt::format("{}0{}", pathName, pvrImage ? kPackedImage : kPlainImage), "builder shadow png:%s\n");
}

std::string getBuilderShadowPlistName(std::string_view pathName) {
    return logged(fmt::format("{}0.plist", pathName), "builder shadow plist:%s\n");
}

// Joins the same path as getEffectFileName, and logs it as well.
std::string getBuilderEffectName(std::string_view folder, std::string_view effect) {
    return logged(fmt::format("{}/{}/{}", kRoot, folder, effect), "builder effect name:%s\n");
}

std::string getBuilderEffectPngName(std::string_view effectFile, bool pvrImage) {
    return logged(fmt::format("{}{}", effectFile, pvrImage ? kPackedImage : kPlainImage), "builder effect png:%s\n");
}

std::string getBuilderEffectPlistName(std::string_view effectFile) {
    return logged(fmt::format("{}.plist", effectFile), "builder effect plist:%s\n");
}

}  // namespace buildingArt
