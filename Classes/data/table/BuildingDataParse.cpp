/*
 * Loads the building tables from JSON files into memory and answers lookups from them.
 * kLevelTables steers the work: the bulk read walks it, while single reads and lookups search it
 * by enum value or by server type id. Level records go into an array indexed by the enum value,
 * and general building information into a vector of its own. Unlock limits come from a further
 * file and are merged into base centre levels already in memory. A lookup that meets an empty
 * table reads it first, so even lookups can change the shared instance.
 */
#include "data/table/BuildingDataParse.h"

#include "data/table/TableReader.h"
#include "util/TypeCast.h"

namespace {

using JsonDataType = BuildingDataParse::JsonDataType;
using table::Manner;
using VQLocalData::BuildingInfoData;
using VQLocalData::LevelData;

struct LevelTable {
    JsonDataType type;
    int typeId;  ///< the server's
    const char* path;
    // The first letter belongs to column 3, because columns 0 to 2 are read by name.
    std::string_view forms;  ///< of the columns after the art name; see table::Row::columns
};

// Each type and each typeId occurs once, so a search for the first match finds the only one. Ids
// 23 to 25 are left out and handled in getBuildingAinimationIdx. An enum value without a row here,
// such as Information, is refused by getData.
constexpr LevelTable kLevelTables[] = {
    {JsonDataType::AirDefense, 15, "Data/Buildings_AirDefense.json", "iiiiiintpiviiiii"},
    {JsonDataType::BaseCenter, 1, "Data/Buildings_BaseCenter.json", "iiiiiiiiiiii"},
    {JsonDataType::Bunker, 13, "Data/Buildings_Bunker.json", "iiiiiiinfpiviiiiii"},
    {JsonDataType::Cannon, 14, "Data/Buildings_Cannon.json", "iiiiiinfpiviiiiii"},
    {JsonDataType::CrystalStorage, 4, "Data/Buildings_CrystalWarehouse.json", "iiiiiippiiii"},
    {JsonDataType::DestructionCannon, 16, "Data/Buildings_DestructionCannon.json", "iiiiiintpiviiiii"},
    {JsonDataType::Doctor, 22, "Data/Buildings_Doctor.json", "iiiiipiiii"},
    {JsonDataType::ElectromagneticGun, 17, "Data/Buildings_ElectromagneticGun.json", "iiiiiiintpiviiiiii"},
    {JsonDataType::EnergyStation, 3, "Data/Buildings_EnergyStation.json", "iiiiiiipiiii"},
    {JsonDataType::GasCollect, 6, "Data/Buildings_GasCollect.json", "iiiiipiiii"},
    {JsonDataType::GasStorage, 5, "Data/Buildings_GasStorage.json", "iiiiiippiiii"},
    {JsonDataType::InterfaceLocation, 12, "Data/Buildings_InterfaceLocation.json", "iiiiiipiiii"},
    {JsonDataType::Lander, 21, "Data/Buildings_Lander.json", "iiiiiipiiii"},
    {JsonDataType::MachineryFactory, 7, "Data/Buildings_MachineryFactory.json", "iiiiiiipiiii"},
    {JsonDataType::MysteriousBase, 11, "Data/Buildings_MysteriousBase.json", "iiiiiipiiii"},
    {JsonDataType::PatrolAircraft, 18, "Data/Buildings_PatrolAircraft.json", "iiiipiiipiiii"},
    {JsonDataType::ProtectWarehouse, 20, "Data/Buildings_ProtectWarehouse.json", "iiiiiifipiiii"},
    {JsonDataType::Radar, 19, "Data/Buildings_Radar.json", "iiiiiiiipiiii"},
    {JsonDataType::ResearchCenter, 10, "Data/Buildings_ResearchCenter.json", "iiiiipiiii"},
    {JsonDataType::SpacecraftCenter, 8, "Data/Buildings_SpacecraftCenter.json", "iiiiiiipiiii"},
    {JsonDataType::SpaceStation, 2, "Data/Buildings_SpaceStation.json", "iiiiiipiiii"},
    {JsonDataType::StarryGate, 9, "Data/Buildings_StarryGate.json", "iiiiipiiii"},
    {JsonDataType::MissileBox, 26, "Data/Buildings_MissileBox.json", "iiiii"},
    {JsonDataType::MissileGroup, 27, "Data/Buildings_Missile.json", "iiiii"},
    {JsonDataType::OilTank, 28, "Data/Buildings_Drums.json", "iiiii"},
};

/// The three kinds of enemy headquarters have no table and one look.
constexpr int kFirstHeadquartersId = 23;
constexpr int kLastHeadquartersId = 25;
// Returned when the level has no record or its art name does not split into kArtNameParts parts.
constexpr int kNoArt = -1;
constexpr size_t kArtNameParts = 3;

BuildingInfoData readInformation(const table::Row& row) {
    BuildingInfoData building;
    row.read(0, building.buildingId, building.gridSize, building.name, building.description);
    // The four fields above take columns 0 to 3, one cell each, so the rest starts at 4.
    building.columns = row.columns(4, "ss");
    return building;
}

// Column 0 is not used. Each cell from column 2 on holds one limit, so a row may list any number
// of them. Because insert does not overwrite, the first limit for a building id wins over a later
// duplicate.
void readUnlocks(const table::Row& row, LevelData& level) {
    level.unlockNumber = row.integer(1);
    for (size_t column = 2; column < row.cells().size(); ++column) {
        level.buildingLimits.insert(TypeCast::string2IntStruct(row.text(column), ";"));
    }
}

}  // namespace

BuildingDataParse* BuildingDataParse::shareInstance() {
    static BuildingDataParse tables = [] {
        BuildingDataParse read;
        read.readAllBuildingData();
        return read;
    }();
    return &tables;
}

void BuildingDataParse::readAllBuildingData() {
    engine::log("###Start read all building data###");
    readProperty(JsonDataType::Information);
    for (const LevelTable& source : kLevelTables) {
        readProperty(source.type);
        // The limits are written into the level records, so those must exist before this call.
        if (source.type == JsonDataType::BaseCenter) readBaseCenterUnlockBuildingData();
    }
    engine::log("###End read all building data###");
}

bool BuildingDataParse::readProperty(JsonDataType type) {
    // Information has its own record type and no row in kLevelTables, so it is handled before the
    // search.
    if (type == JsonDataType::Information) {
        return table::read("Data/Information_Building.json", Manner::Echoed, information_, readInformation);
    }
    const LevelTable* source = findFirst(kLevelTables, type, &LevelTable::type);
    if (!source) return table::failUnknownTable();
    return table::read(source->path, Manner::Echoed, levelsOf(type), [source](const table::Row& row) {
        LevelData level;
        row.read(0, level.level, level.buildingId, level.artName);
        level.columns = row.columns(3, source->forms);
        return level;
    });
}

// Rows are matched to levels by position, not by a level number. The counter rises before use, so
// the first row goes to levels[1] and levels[0] keeps its defaults. With three levels, rows one
// and two fill levels[1] and levels[2], and a third row is ignored without changing the result.
bool BuildingDataParse::readBaseCenterUnlockBuildingData() {
    std::vector<Level>& levels = levelsOf(JsonDataType::BaseCenter);
    if (levels.empty()) return false;
    size_t target = 0;
    const auto unlockNextLevel = [&](const table::Row& row) {
        if (++target < levels.size()) readUnlocks(row, levels[target]);
    };
    return table::forEachRow("Data/UnlockBuilding.json", Manner::Echoed, unlockNextLevel) == table::Outcome::Read;
}

// Pointers handed out by earlier lookups dangle after this, as they do after releaseAllDatates.
void BuildingDataParse::initAllDatates() {
    safeClearVector(information_);
    for (std::vector<Level>& levels : levels_) safeClearVector(levels);
}

void BuildingDataParse::releaseAllDatates() {
    safeDeleteVector(information_);
    for (std::vector<Level>& levels : levels_) safeDeleteVector(levels);
}

const BuildingInfoData* BuildingDataParse::getBuildingInfoData(int buildingId) {
    // If the read yields no rows, the table stays empty and the next lookup tries again.
    if (information_.empty()) readProperty(JsonDataType::Information);
    return findFirst(information_, buildingId, &BuildingInfoData::buildingId);
}

const LevelData* BuildingDataParse::getData(JsonDataType type, int level) {
    // This check comes before levelsOf because Information also has a slot in levels_, one that is
    // never filled.
    if (!findFirst(kLevelTables, type, &LevelTable::type)) {
        table::complain("Reader data error!!!");
        return nullptr;
    }
    if (levelsOf(type).empty()) readProperty(type);
    const LevelData* found = table::getCurLevelData(levelsOf(type), level);
    // Negative levels, such as kLastLevel, are requests rather than real level numbers and are not
    // logged.
    if (found && level >= 0) engine::log("buildingId:%d level:%d", found->buildingId, level);
    return found;
}

int BuildingDataParse::getBuildingAinimationIdx(int typeId, int level) {
    // Must come before the table search: type 24 at level 3 gives 1 here, but would fall through
    // to the unknown-type case below and give 3.
    if (typeId >= kFirstHeadquartersId && typeId <= kLastHeadquartersId) return 1;
    const LevelTable* source = findFirst(kLevelTables, typeId, &LevelTable::typeId);
    if (!source) return level;
    const LevelData* found = getData(source->type, level);
    if (!found) return kNoArt;
    const std::vector<std::string> parts = TypeCast::string2StringVector(found->artName, "_");
    // An art name "a_b_3" has three parts and gives 3, while "a_3" has two and gives -1.
    return parts.size() == kArtNameParts ? TypeCast::toInt(parts.back()) : kNoArt;
}
