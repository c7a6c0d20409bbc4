#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/record/Kinds.h"

/// The names and files of the buildings' armatures.
namespace buildingArt {

/// A picture and its sheet, with the description whose armature they serve.
struct FileGroup {
    std::string image;
    std::string sheet;
    std::string description;
};

/// All that one armature needs.
struct Art {
    std::string armature;
    /// In loading order.
    std::vector<FileGroup> files;
    /// The movement to start with; empty for the armature's first.
    std::string_view movement;
};

enum class Half { Up, Down };

/// False for deposits and remains, which are plain pictures.
bool hasArt(BuildingEum kind);
/// One look of a kind that has art. The three enemy bases have only their first.
Art ofBuilding(BuildingEum kind, int artIndex);
Art ofScaffolding(Half half, int sizeClass);
Art ofLanderPad(Half half, int sizeClass);
Art ofCommanderCraft(int artIndex);

/// The base and a two-digit index, of which 0 counts as 1.
std::string getArmatureIdxName(std::string_view base, int artIndex);
/// The base, "0" and the index whatever its length, and the half.
std::string getBuilderName(std::string_view base, Half half, int index);

}  // namespace buildingArt
