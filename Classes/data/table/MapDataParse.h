#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/table/TableCell.h"

/// The map file and the background of one single-player map.
struct PVEFile {
    std::string map;
    std::string background;
};

/// The single-player maps' list: a JSON array of objects, each of which names a map by its first member, whose
/// value is the background. Text that does not parse, or is no array, lists none; other entries are passed over.
inline constexpr const char* kPVEListFile = "wbk/map/pve/pveConfig.json";
std::vector<PVEFile> parsePVEList(std::string_view text);

/// One place of the world map.
struct MapData {
    int placeId = 0;
    int radarLevel = 0;
    int placeType = 0;
    int stageLevelId = 0;  ///< 0 when the place has no stage
    TableColumns columns;  ///< 5 to 7
};

/// One stage that a place leads to.
struct MapStageData {
    int stageLevelId = 0;
    std::string name;
    std::string description;
    int level = 0;
    std::string levelFile;
    std::string levelMap;
    int levelSpecifications = 0;
    std::string iconName;
    TableColumns columns;  ///< 6 and 9 to 14
};

/// The places of the single-player world map and their stages. Every lookup takes a place id, and gives 0, an empty
/// text or null when it finds nothing.
class MapDataParse {
public:
    /// A file that is missing or broken silently leaves the rows as they were.
    void LoadPVEMapFile();
    void LoadPVEStageFile();
    void RealeseAllDataVector();

    // Where ids repeat, these follow the last row.
    int GetStageLevelID(int placeId) const;
    int GetRaderLevel(int placeId) const;
    std::string GetStagelevelFile(int placeId) const { return lastStage(placeId).levelFile; }
    std::string GetStageLevelMap(int placeId) const { return lastStage(placeId).levelMap; }
    int GetLevelSpecifications(int placeId) const { return lastStage(placeId).levelSpecifications; }
    /// "MyBase" for a place without a stage.
    std::string GetStageName(int placeId) const;
    std::string GetStageIconName(int placeId) const;

    // And these the first.
    /// -1 for an unknown place.
    int GetStageType(int placeId) const;
    const MapStageData* GetMapStageItemData(int placeId) const;
    int GetStageLevel(int placeId) const;

private:
    MapStageData lastStage(int placeId) const;

    std::vector<MapData> places_;
    std::vector<MapStageData> stages_;
};
