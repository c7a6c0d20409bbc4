/*
 * Reads the unit, scenery and store tables from JSON files and answers lookups from them.
 * readProperty is the single way in: it tries the unit tables first, then switches over the rest.
 * Lookups call it when their table is empty, so they can change state and do file work. Unit
 * levels are kept in a map by type, while the other kept tables have a vector each.
 */
#include "data/table/GameTables.h"

#include "data/record/Kinds.h"
#include "data/table/TableReader.h"

namespace {

using JsonDataType = GameTables::JsonDataType;
using table::Manner;

// Columns 0 to 4 go into named fields, both for units and for scenery, so the first letter of a
// form string describes column 5.
constexpr size_t kFirstUnnamedColumn = 5;

struct UnitTable {
    JsonDataType type;
    const char* path;
    std::string_view forms;  ///< of the unnamed columns
};

constexpr std::string_view kTroopForms = "iiifivllliimiii";
constexpr UnitTable kUnitTables[] = {
    {JsonDataType::HugeLocke, "Data/Troops_HugeLocke.json", kTroopForms},
    {JsonDataType::MachineGunner, "Data/Troops_MachineGunner.json", kTroopForms},
    {JsonDataType::MechaSoldier, "Data/Troops_MechaSoldier.json", kTroopForms},
    {JsonDataType::BattleDroids, "Data/Mecha_BattleDroids.json", "iivimiifiiifii"},
    {JsonDataType::MechanicalWorker, "Data/Worker_MechanicalWorker.json", "iiiiiiilllii"},
};

bool readUnits(const UnitTable& source, std::vector<CommonPlayerData>& levels) {
    return table::read(source.path, Manner::Echoed, levels, [&](const table::Row& row) {
        CommonPlayerData unit;
        row.read(0, unit.id, unit.name, unit.description, unit.gridSize, unit.level);
        unit.columns = row.columns(kFirstUnnamedColumn, source.forms);
        return unit;
    });
}

// Resources and remains share the record and the five named columns, and differ only in path and
// in the forms of the columns after them.
bool readScenery(const std::string& path, std::string_view forms, std::vector<ResourcesData>& kinds) {
    return table::read(path, Manner::Echoed, kinds, [forms](const table::Row& row) {
        ResourcesData kind;
        row.read(0, kind.id, kind.name, kind.description, kind.gridSize, kind.picture);
        kind.columns = row.columns(kFirstUnnamedColumn, forms);
        return kind;
    });
}

ShopData readShopData(const table::Row& row) {
    ShopData offer;
    // Nine fields take columns 0 to 8 in this order.
    row.read(0, offer.id, offer.type, offer.subType, offer.indexId, offer.costCrystal, offer.costGas, offer.energy,
             offer.buildingTime, offer.upperLimit);
    return offer;
}

/// For a table of which nothing is kept.
bool echoOnly(const std::string& path) {
    return table::forEachRow(path, Manner::Echoed, [](const table::Row&) {}) == table::Outcome::Read;
}

}  // namespace

bool GameTables::readProperty(JsonDataType type) {
    if (const UnitTable* source = findFirst(kUnitTables, type, &UnitTable::type))
        return readUnits(*source, units_[type]);
    switch (type) {
        case JsonDataType::Resources: return readScenery("Data/Resources.json", "pi", resources_);
        case JsonDataType::Remains: return readScenery("Data/Remains.json", "iii", remains_);
        case JsonDataType::Bullet: return echoOnly("Data/Bullet_Bullet.json");
        case JsonDataType::Store: return table::read("Data/Store.json", Manner::Echoed, shop_, readShopData);
        default: return table::failUnknownTable();
    }
}

void GameTables::readAllPlayerData() {
    table::echo("####Start read all soldier data####\n");
    // Results are ignored, so one failed table does not stop the others.
    for (const UnitTable& source : kUnitTables) readProperty(source.type);
    readProperty(JsonDataType::Bullet);
    table::echo("####End read all soldier data####\n");
}

void GameTables::readResourceRemainsData() {
    table::echo("###Start read all ResourceRemains data###\n");
    readProperty(JsonDataType::Resources);
    readProperty(JsonDataType::Remains);
    table::echo("###End read all ResourceRemains data###\n");
}

// Reads the table only while it holds no rows, so a failed read is tried again on the next call. A
// negative level is not echoed, as kLastLevel is no real level number.
const CommonPlayerData* GameTables::unitLevel(JsonDataType type, int level) {
    if (units_[type].empty()) readProperty(type);
    const CommonPlayerData* unit = table::getCurLevelData(units_[type], level);
    if (unit && level >= 0) table::echo("Name:%s level:%d\n", unit->name, level);
    return unit;
}

// The template id is first mapped to a kind; a kind other than these three gives null without
// reading a table.
const CommonPlayerData* GameTables::getCommonSoldierData(uint32_t templateId, int level) {
    switch (KindMaps::getPlayerEnumFromId(templateId)) {
        case PlayerEnum::MECHA_SOLDIER: return getMechaSoldierData(level);
        case PlayerEnum::MACHINE_GUNNER: return getMachineGunnerData(level);
        case PlayerEnum::HUGE_LOCKE: return getHugeLockeData(level);
        default: return nullptr;
    }
}

// Gives an empty list, not null, when the read yields nothing.
const std::vector<ResourcesData>& GameTables::getResourcesData() {
    if (resources_.empty()) readProperty(JsonDataType::Resources);
    return resources_;
}

const std::vector<RemainsData>& GameTables::getRemainsData() {
    if (remains_.empty()) readProperty(JsonDataType::Remains);
    return remains_;
}

// The id plays no part. For Resources the pointer is never null, though the list behind it may be
// empty.
const std::vector<ResourcesData>* GameTables::getData(JsonDataType type, int /*id*/) {
    if (type == JsonDataType::Resources) return &getResourcesData();
    table::complain("Reader data error!!!");
    return nullptr;
}

const std::vector<ShopData>& GameTables::getAllShopTypeData() {
    if (shop_.empty()) readProperty(JsonDataType::Store);
    return shop_;
}

const ShopData* GameTables::getShopData(int id) {
    return findFirst(getAllShopTypeData(), id, &ShopData::id);
}

// Both values must match in the same row: (2, 5) finds the first row of type 2 whose indexId is 5.
const ShopData* GameTables::getShopData(int type, int indexId) {
    return findFirst(getAllShopTypeData(), std::pair(type, indexId), &ShopData::typeAndIndex);
}

// Returns copies, which stay valid when the store table is read again.
std::vector<ShopData> GameTables::getShopTypeData(int type) {
    return findAll(getAllShopTypeData(), type, &ShopData::type);
}

// The first argument is compared with the row's id, not with its type as in getShopTypeData.
std::vector<ShopData> GameTables::getShopSubTypeData(int id, int subType) {
    return findAll(getAllShopTypeData(), std::pair(id, subType), &ShopData::idAndSubType);
}
