#include "core/BuildingArt.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Log.h"

namespace buildingArt {
namespace {

constexpr std::string_view kCommonFolder = "wbk/building/common/";
constexpr std::string_view kBuilderFolder = "wbk/building/buildingBuilder/";
constexpr std::string_view kPackedImage = ".pvr.ccz";
constexpr std::string_view kPlainImage = ".png";

// Effect sheets. `kDebris` stands for the kind's own ruin.
constexpr std::string_view kDebris = "_debris_01";
constexpr std::string_view kHit = "AttackPoint";
constexpr std::string_view kMuzzle = "FirePoint";
constexpr std::string_view kSmallBlast = "Effect_Building_Explosion_01";
constexpr std::string_view kBlast = "Effect_Building_Explosion_02";
constexpr std::string_view kBigBlast = "Effect_Building_Explosion_03";
constexpr std::string_view kSpark = "Effect_Building_Spark_01";

struct Entry {
    std::string_view base;
    /// In loading order; unused places are empty.
    std::array<std::string_view, 5> effects;
    std::string_view idle = "idle_01";
};

/// In the order of `BuildingEum`.
constexpr Entry kCatalogue[] = {
    {"Building_BaseCenter", {kHit, kBigBlast, kDebris}},
    {"Building_SpaceStation", {kHit, kBlast, kDebris}},
    {"Building_EnergyStation", {"Effect_BuildingDestroyed_010", kDebris}},
    {"Building_CrystalWarehouse", {kHit, kBigBlast, kDebris}, "idle_empty_01"},
    {"Building_GasStorage", {"Effect_BuildingDestroyed_020", kDebris}, "idle_empty_01"},
    {"Building_Cannon", {kHit, kMuzzle, kSmallBlast, kDebris, "Effect_Gunfire_01"}, "idle_ground_01_01"},
    {"Building_Bunker", {kHit, kMuzzle, kBlast, kDebris, "Effect_Machinegun_01"}},
    {"Building_MachineryFactory", {kHit, kBigBlast, kDebris, kSpark}},
    {"Building_GasCollect", {kHit, kBlast, kDebris, "Effect_Building_Smoke_01"}},
    {"Building_AntiaircraftMissile", {kHit, kMuzzle, kSmallBlast, kDebris, "Effect_Smoke_02"}},
    {"Building_DestructionCannon", {kHit, kMuzzle, kBlast, kDebris, "Effect_Gunfire_02"}},
    {"Building_ElectromagneticGun", {kHit, kMuzzle, kBlast, kDebris, "Effect_Electromagnetic_02"}},
    {"Building_SpacecraftCenter", {kHit, kBigBlast, kDebris, "Effect_Building_Light_03", kSpark}},
    {"Building_PatrolAircraft", {kHit, kSmallBlast, kDebris}},
    {"Building_ResearchCenter", {kHit, kBigBlast, kDebris, kSpark}},
    {"Building_InterfaceLocation", {kHit, kBlast, kDebris}},
    {"Building_StarryGate", {kHit, kSmallBlast, kDebris, "Effect_CirclePower01"}},
    {"Building_Radar", {kHit, kSmallBlast, kDebris}},
    {"Building_ProtectiveWarehouse", {kHit, kSmallBlast, kDebris}},
    {"Building_Lander", {kHit, kBigBlast, kDebris, "Flaming_Tail_04"}, "idle_01_01"},
    {"Building_Laboratory", {kHit, kBigBlast, "Effect_Building_Electricity_01", "Electricity_Lasting_01", kDebris}},
    {"Building_EmpireBase", {kHit, kBigBlast, kDebris}},
    {"Building_ArmoryBase", {kHit, kBigBlast, kDebris}},
    {"Building_OutpostBase", {kHit, kBigBlast, kDebris}},
    {"Building_MissileBox", {kHit, kSmallBlast, kDebris}, "idle_01_01"},
    {"Building_MissileGroup", {kHit, kSmallBlast, kDebris}, "idle_01_01"},
    {"Building_OilTank", {kHit, kSmallBlast, kDebris}, "idle_01_01"},
    {"Building_MysteriousBase", {kHit, kBigBlast, "Effect_Building_Light_04", kDebris}, "idle_empty_01"},
};
static_assert(std::size(kCatalogue) == static_cast<size_t>(BuildingEum::CRYSTAL_ORE));

/// Collects the files of one armature. Effect and shadow sheets have no description of their own.
class ArtBuilder {
public:
    ArtBuilder(std::string_view folder, std::string armature, std::string_view movement = {})
        : folder_(folder), description_(path(armature, ".ExportJson")), art_{std::move(armature), {}, movement} {
        engine::log(isBuilder() ? "builder exportjson:%s\n" : "armatrue ExportJson:%s\n", description_);
        addSheet(isBuilder() ? "builder" : "armatrue", art_.armature, kPackedImage);
    }

    ArtBuilder& effect(std::string_view name, std::string_view imageType = kPlainImage) {
        return addSheet(isBuilder() ? "builder effect" : "effect", name, imageType);
    }
    ArtBuilder& shadow() {
        return addSheet(isBuilder() ? "builder shadow" : "shadow", art_.armature + "0", kPlainImage);
    }
    Art build() { return std::move(art_); }

private:
    bool isBuilder() const { return folder_ == kBuilderFolder; }
    std::string path(std::string_view name, std::string_view type) const {
        return fmt::format("{}{}{}", folder_, name, type);
    }

    ArtBuilder& addSheet(std::string_view role, std::string_view name, std::string_view imageType) {
        const FileGroup& group =
            art_.files.emplace_back(FileGroup{path(name, imageType), path(name, ".plist"), description_});
        engine::log("%s png:%s\n", role, group.image);
        engine::log("%s plist:%s\n", role, group.sheet);
        return *this;
    }

    std::string_view folder_;
    std::string description_;
    Art art_;
};

}  // namespace

std::string getArmatureIdxName(std::string_view base, int artIndex) {
    engine::softAssert(artIndex >= 0 && artIndex <= 99, "animationIdx must is large 0!");
    return fmt::format("{}_{:02}", base, artIndex == 0 ? 1 : artIndex);
}

std::string getBuilderName(std::string_view base, Half half, int index) {
    std::string name = fmt::format("{}_{}{}_{}", base, index < 0 ? "" : "0", index, half == Half::Up ? "up" : "down");
    engine::log("builder name:%s\n", name);
    return name;
}

bool hasArt(BuildingEum kind) {
    return static_cast<size_t>(kind) < std::size(kCatalogue);
}

Art ofBuilding(BuildingEum kind, int artIndex) {
    const Entry& entry = kCatalogue[static_cast<size_t>(kind)];
    const bool enemyBase = kind >= BuildingEum::EMPIRE_BASE && kind <= BuildingEum::OUTPOST_BASE;
    ArtBuilder art(kCommonFolder, getArmatureIdxName(entry.base, enemyBase ? 1 : artIndex), entry.idle);
    for (const std::string_view effect : entry.effects) {
        if (effect == kDebris) {
            art.effect(fmt::format("{}{}", entry.base, kDebris), kPackedImage);
        } else if (!effect.empty()) {
            art.effect(effect);
        }
    }
    return art.shadow().build();
}

Art ofScaffolding(Half half, int sizeClass) {
    return ArtBuilder(kBuilderFolder, getBuilderName("Building_Builder", half, sizeClass))
        .shadow()
        .effect(kSpark)
        .build();
}

Art ofLanderPad(Half half, int sizeClass) {
    return ArtBuilder(kBuilderFolder, getBuilderName("Building_Lander", half, sizeClass)).shadow().build();
}

Art ofCommanderCraft(int artIndex) {
    return ArtBuilder(kCommonFolder, getArmatureIdxName("Building_LandingCraft", artIndex), "land_01")
        .effect("Effect_DownOff_01")
        .build();
}

}  // namespace buildingArt
