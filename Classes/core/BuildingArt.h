#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/record/Kinds.h"

/// The names of the buildings' animation files. Each naming function logs the name that it made.
namespace buildingArt {

inline constexpr std::string_view kRoot = "wbk/building";
inline constexpr std::string_view kCommonFolder = "common";
inline constexpr std::string_view kBuilderFolder = "buildingBuilder";
inline constexpr std::string_view kBuilderBase = "Building_Builder";
inline constexpr std::string_view kLanderPadBase = "Building_Lander";
inline constexpr std::string_view kCraftBase = "Building_LandingCraft";
inline constexpr std::string_view kUp = "up";
inline constexpr std::string_view kDown = "down";

/// An effect sheet that serves a kind's armature; a packed one is a ruin, whose image is a ".pvr.ccz".
struct EffectSheet {
    std::string_view name;
    bool packed = false;
};

/// One building kind's art: the base name of its armature and files, the movement that it starts with, and its
/// effect sheets in loading order (unused places are empty).
struct ArtEntry {
    std::string_view base;
    std::string_view idle;
    std::array<EffectSheet, 5> effects;
};

/// The art of the kinds from the base centre to the mysterious base; null for any other.
const ArtEntry* artOf(BuildingEum kind);
/// The three enemy bases have only their first look, whatever the index asked for.
int artIndexForFiles(BuildingEum kind, int artIndex);

// A building's armature: base + "_" + two digits, of which 0 counts as 1. Files lie in root/folder/.
std::string getArmatureIdxName(std::string_view base, int artIndex);
std::string getArmatureFileName(std::string_view folder, std::string_view base, int artIndex);
std::string getArmaturePngName(std::string_view fileName);
std::string getArmaturePlistName(std::string_view fileName);
std::string getArmatureExportJsonName(std::string_view fileName);
std::string getEffectFileName(std::string_view folder, std::string_view effect);
std::string getEffectPngName(std::string_view effectFile, bool pvrImage);
std::string getEffectPlistName(std::string_view effectFile);
/// A building's shadow is always a ".png".
std::string getShadowPngName(std::string_view fileName);
std::string getShadowPlistName(std::string_view fileName);

// Scaffolding and landing parts: base + "_0" + the index, whatever its length, + "_" + part.
std::string getBuilderName(std::string_view base, std::string_view part, int index);
std::string getBuilderPathName(std::string_view folder, std::string_view base, std::string_view part, int index);
std::string getBuilderPngName(std::string_view pathName);
std::string getBuilderPlistName(std::string_view pathName);
std::string getBuilderExportJsonName(std::string_view pathName);
std::string getBuilderShadowPngName(std::string_view pathName, bool pvrImage);
std::string getBuilderShadowPlistName(std::string_view pathName);
std::string getBuilderEffectName(std::string_view folder, std::string_view effect);
std::string getBuilderEffectPngName(std::string_view effectFile, bool pvrImage);
std::string getBuilderEffectPlistName(std::string_view effectFile);

}  // namespace buildingArt
