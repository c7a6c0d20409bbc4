// The names of the units' armatures, files and pictures.

#include <fmt/format.h>

#include <array>

#include "core/PlayerFactory.h"
#include "engine/core/Log.h"

namespace {

/// By troop type, from 1.
constexpr std::array<std::string_view, 11> kTroopPictureNames = {
    "Gunner",     "Locke",          "ElectromagneticSoldier", "IronMan",
    "IonEmitter", "LaserMecha",     "AlloyChariots",          "HornetsFighter",
    "Destroyer",  "PhantomPioneer", "MilkyWayBattles"};
// Entry 10 of the table above, counted from 1, is "PhantomPioneer"; if the table is reordered,
// this number has to follow.
constexpr int kPhantomPioneerType = 10;
// One past the 11 names in the table, so a plain lookup finds no name for it. getSoldierFightPath
// lends it the picture of type 10.
constexpr int kPatrolAirplaneType = 12;

// Covers the ids from firstId up to but not including firstId + count, so {30101, 4} stands for
// 30101 to 30104.
struct RankGroup {
    int firstId;
    int count;
};
// The order sets the icon numbers, because getRankIconPath adds up the counts of the groups before
// the match. A changed count or an inserted group renumbers the icons of the groups after it.
constexpr std::array<RankGroup, 6> kRankGroups = {
    {{30101, 4}, {30201, 6}, {30301, 5}, {30401, 3}, {30501, 4}, {30601, 1}}};
// The sum of the counts above: 4 + 6 + 5 + 3 + 4 + 1. It is not derived from them, so it must
// change with them.
constexpr int kRankCount = 23;

std::string_view troopPictureName(int troopType) {
    // The unsigned cast lets one comparison reject both ends: type 0 and negative types wrap round
    // to huge indices, and type 12 gives index 11, just past the table. Type 1 gives index 0,
    // "Gunner".
    const size_t index = static_cast<size_t>(troopType) - 1;
    return index < kTroopPictureNames.size() ? kTroopPictureNames[index] : "";
}

// An unknown type gives an empty string, not a path with a hole in it, so callers can test for it.
// Type 2 with "soldierbig/Icon_Pic_" gives "wbk/ui/icon/soldierbig/Icon_Pic_Locke.png".
std::string troopPicture(std::string_view prefix, int troopType, std::string_view suffix = ".png") {
    const std::string_view name = troopPictureName(troopType);
    return name.empty() ? "" : fmt::format("wbk/ui/icon/{}{}{}", prefix, name, suffix);
}

const char* imageExtension(bool pvrImage) {
    return pvrImage ? ".pvr.ccz" : ".png";
}

// Passes the finished name through, so that a getter can log and return it in one expression.
std::string logged(std::string_view pattern, std::string name) {
    engine::log(pattern, name);
    return name;
}

}  // namespace

std::string PlayerFactory::getArmatureLevelName(std::string_view base, int level) {
    engine::softAssert(level >= 1 && level <= 99, "Level must is large 0!");
    // Pads to two digits: level 7 of "tank" gives "tank_07", level 12 gives "tank_12".
    return fmt::format("{}_{}{}", base, level < 10 ? "0" : "", level);
}

// The character goes only to the log; base and level alone decide the path, which has no extension
// yet.
std::string PlayerFactory::getArmatureFileName(std::string_view character, std::string_view base, int level) {
    engine::log("characterName:%s baseName:%s level:%d", character, base, level);
    return "wbk/character/" + getArmatureLevelName(base, level);
}

std::string PlayerFactory::getArmaturePngName(std::string_view character, std::string_view base, int level) {
    return logged("armatrue png:%s\n", getArmatureFileName(character, base, level) + ".pvr.ccz");
}

std::string PlayerFactory::getArmaturePlistName(std::string_view character, std::string_view base, int level) {
    return logged("armatrue plist:%s\n", getArmatureFileName(character, base, level) + ".plist");
}

std::string PlayerFactory::getArmatureExportJsonName(std::string_view character, std::string_view base, int level) {
    return logged("armatrue ExportJson:%s\n", getArmatureFileName(character, base, level) + ".ExportJson");
}

std::string PlayerFactory::getShadowPngName(std::string_view character, std::string_view base, int level,
                                            bool pvrImage) {
    // The "0" follows the level directly, so the shadow of "tank" at level 3 is
    // "wbk/character/tank_030" plus the extension. getShadowPlistName must add the same "0" for
    // the pair to match.
    return logged("shadow png:%s\n", getArmatureFileName(character, base, level) + "0" + imageExtension(pvrImage));
}

std::string PlayerFactory::getShadowPlistName(std::string_view character, std::string_view base, int level) {
    return logged("shadow plist:%s\n", getArmatureFileName(character, base, level) + "0.plist");
}

std::string PlayerFactory::getEffectFileName(std::string_view effect, int index) {
    // A negative index means an effect without a number; otherwise the number is padded, so index
    // 3 ends in "_03".
    return index < 0 ? fmt::format("wbk/character/{}", effect) : fmt::format("wbk/character/{}_{:02}", effect, index);
}

std::string PlayerFactory::getEffectPngName(std::string_view effect, bool pvrImage) {
    return logged("effect png:%s\n", getEffectFileName(effect) + imageExtension(pvrImage));
}

std::string PlayerFactory::getEffectPlistName(std::string_view effect) {
    return logged("effect plist:%s\n", getEffectFileName(effect) + ".plist");
}

std::string PlayerFactory::getSoldierBigPath(int troopType) {
    return troopPicture("soldierbig/Icon_Pic_", troopType);
}

std::string PlayerFactory::getSoldierMakePath(int troopType) {
    return troopPicture("makesoldier/Icon_make_", troopType);
}

std::string PlayerFactory::getSoldierMakeGrayPath(int troopType) {
    return troopPicture("makesoldier/Icon_make_", troopType, "_gray.png");
}

std::string PlayerFactory::getSoldierLanderPath(int troopType) {
    return troopPicture("soldierlander/Icon_Character_", troopType);
}

// Unlike the other picture paths, this one is never empty: an unknown type only drops "Icon_Head_"
// and the name, leaving the folder and the suffixes that were asked for.
std::string PlayerFactory::getSoldierFightPath(int troopType, bool disabled, bool withExtension) {
    const std::string_view name = troopPictureName(troopType == kPatrolAirplaneType ? kPhantomPioneerType : troopType);
    return fmt::format("wbk/ui/icon/fight/{}{}{}{}", name.empty() ? "" : "Icon_Head_", name,
                       disabled ? "_Disabled" : "", withExtension ? ".png" : "");
}

std::string PlayerFactory::getRankIconPath(int rankId) {
    int lowerRanks = 0;
    for (const RankGroup& group : kRankGroups) {
        if (rankId >= group.firstId && rankId < group.firstId + group.count) {
            // Icons are numbered from 0 straight through the groups, although the ids have gaps.
            // Id 30201 has 4 ranks below its group and gives 4 + 0 = 4; id 30601 gives 22. An id
            // in a gap, such as 30105, matches no group and ends in the empty string.
            return fmt::format("wbk/ui/icon/rank/Icon_Rank_{}.png", lowerRanks + rankId - group.firstId);
        }
        lowerRanks += group.count;
    }
    return "";
}

// Takes the rank's place counted from 1, not its id: 1 gives "Icon_Rank_B_0.png" and 23 gives
// "Icon_Rank_B_22.png".
std::string PlayerFactory::getRankBigIconPath(int number) {
    return number >= 1 && number <= kRankCount ? fmt::format("wbk/ui/icon/rank/Icon_Rank_B_{}.png", number - 1) : "";
}
