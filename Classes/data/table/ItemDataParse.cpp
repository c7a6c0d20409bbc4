/*
 * Loads the packaged item tables into one vector per table type and looks rows up by id. The
 * shared instance reads four of the five tables when it is first asked for. A lookup that meets an
 * empty table reads it on the spot, which is how the spar table comes in.
 */
#include "data/table/ItemDataParse.h"

#include "data/table/TableReader.h"

namespace {

using JsonDataType = ItemDataParse::JsonDataType;
using VQLocalData::ItemRow;

struct ItemTable {
    JsonDataType type;
    const char* path;
    // Doubles as the number of columns read after the id: 14 makes fourteen question marks, for
    // columns 1 to 14.
    size_t lastColumn;
};

constexpr ItemTable kItemTables[] = {
    {JsonDataType::Equip, "Data/Items_Equip.json", 43},
    {JsonDataType::Mecha, "Data/Items_Mecha.json", 41},
    {JsonDataType::Material, "Data/Items_Material.json", 14},
    {JsonDataType::Consumption, "Data/Items_Consumption.json", 13},
    {JsonDataType::Spar, "Data/Items_spar.json", 25},
};

}  // namespace

ItemDataParse* ItemDataParse::shareInstance() {
    static ItemDataParse tables = [] {
        ItemDataParse read;
        read.readAllItemData();
        return read;
    }();
    return &tables;
}

void ItemDataParse::readAllItemData() {
    engine::log("###Start read all building data###");
    for (const ItemTable& source : kItemTables) {
        if (source.type != JsonDataType::Spar) readProperty(source.type);
    }
    engine::log("###End read all building data###");
}

bool ItemDataParse::readProperty(JsonDataType type) {
    const ItemTable* source = findFirst(kItemTables, type, &ItemTable::type);
    if (!source) return table::failUnknownTable();
    const std::string forms(source->lastColumn, '?');
    const auto readItem = [&forms](const table::Row& row) { return ItemRow{row.integer(0), row.columns(1, forms)}; };
    return table::read(source->path, table::Manner::Echoed, tables_[type], readItem);
}

// The pointer goes into the table's vector, so it is valid only until readProperty replaces those
// rows.
const ItemRow* ItemDataParse::find(JsonDataType type, int id) {
    // A table that failed to load is still empty, so the next lookup tries its file again.
    if (tables_[type].empty()) readProperty(type);
    return findFirst(tables_[type], id, &ItemRow::id);
}
