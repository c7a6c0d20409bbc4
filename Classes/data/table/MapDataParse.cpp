/*
 * Reads the list of single-player maps and the two world map tables, and answers questions about a
 * place by its id. A place row holds the id of its stage, so a lookup about a stage goes through
 * the place first and then searches the stages. Both tables must be loaded for that; before then,
 * lookups find nothing and fall back to default values.
 */
#include "data/table/MapDataParse.h"

#include <rapidjson/document.h>

#include "data/table/TableReader.h"
#include "engine/core/Log.h"

namespace {

constexpr int kNoStage = 0;
constexpr int kOwnBasePlace = 1;

MapData readPlace(const table::Row& row) {
    MapData place;
    // Column 2 is not read: the fields come from columns 0, 1, 3 and 4, and the unnamed ones from
    // 5 to 7.
    row.read(0, place.placeId, place.radarLevel);
    row.read(3, place.placeType, place.stageLevelId);
    place.columns = row.columns(5, "iii");
    return place;
}

MapStageData readStage(const table::Row& row) {
    constexpr size_t kCommaListColumn = 13;
    MapStageData stage;
    row.read(0, stage.stageLevelId, stage.name, stage.description, stage.level, stage.levelFile, stage.levelMap);
    row.read(7, stage.levelSpecifications, stage.iconName);
    // The letters start at column 6, so the dashes skip 7 and 8, which have fields, and 13, which
    // is added below because its list is split at commas and not at semicolons.
    stage.columns = row.columns(6, "i--iiii-i");
    stage.columns.emplace(kCommaListColumn, row.integers(kCommaListColumn, ","));
    return stage;
}

}  // namespace

std::vector<PVEFile> parsePVEList(std::string_view text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) engine::log("Get Parse Error!");
    std::vector<PVEFile> files;
    if (document.HasParseError() || !document.IsArray()) return files;

    for (const rapidjson::Value& entry : document.GetArray()) {
        // An empty object has no first member, so it must be passed over before MemberBegin is
        // dereferenced.
        if (!entry.IsObject() || entry.MemberBegin() == entry.MemberEnd()) continue;
        const auto& first = *entry.MemberBegin();
        if (first.value.IsString()) files.push_back({first.name.GetString(), first.value.GetString()});
    }
    return files;
}

void MapDataParse::LoadPVEMapFile() {
    table::read("Data/Map_Map.json", table::Manner::Silent, places_, readPlace);
}

void MapDataParse::LoadPVEStageFile() {
    table::read("Data/Map_Stage.json", table::Manner::Silent, stages_, readStage);
}

// Pointers from GetMapStageItemData dangle after this.
void MapDataParse::RealeseAllDataVector() {
    places_.clear();
    stages_.clear();
}

// An unknown place gives 0 just like a place without a stage, so GetStageName answers "MyBase" for
// both.
int MapDataParse::GetStageLevelID(int placeId) const {
    return copyOrEmpty(findLast(places_, placeId, &MapData::placeId)).stageLevelId;
}

int MapDataParse::GetRaderLevel(int placeId) const {
    return copyOrEmpty(findLast(places_, placeId, &MapData::placeId)).radarLevel;
}

MapStageData MapDataParse::lastStage(int placeId) const {
    return copyOrEmpty(findLast(stages_, GetStageLevelID(placeId), &MapStageData::stageLevelId));
}

std::string MapDataParse::GetStageName(int placeId) const {
    return GetStageLevelID(placeId) == kNoStage ? "MyBase" : lastStage(placeId).name;
}

// Rows that share the id are checked in order, and the first without a stage or of the own base
// type decides. Only if none does is the last row's stage used.
std::string MapDataParse::GetStageIconName(int placeId) const {
    for (const MapData& place : places_) {
        if (place.placeId != placeId) continue;
        if (place.stageLevelId == kNoStage) return {};
        if (place.placeType == kOwnBasePlace) return "BigMap_MyBase_01";
    }
    return GetStageLevelID(placeId) == kNoStage ? "" : lastStage(placeId).iconName;
}

int MapDataParse::GetStageType(int placeId) const {
    const MapData* place = findFirst(places_, placeId, &MapData::placeId);
    return place ? place->placeType : -1;
}

// Where ids repeat, the stage id still comes from the last place row; only the stage itself is the
// first match.
const MapStageData* MapDataParse::GetMapStageItemData(int placeId) const {
    return findFirst(stages_, GetStageLevelID(placeId), &MapStageData::stageLevelId);
}

int MapDataParse::GetStageLevel(int placeId) const {
    return copyOrEmpty(GetMapStageItemData(placeId)).level;
}
