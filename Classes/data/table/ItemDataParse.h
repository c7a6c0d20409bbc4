#pragma once

#include <map>
#include <vector>

#include "data/table/TableCell.h"

namespace VQLocalData {

/// One row of an item table. The game takes its items from the server.
struct ItemRow {
    int id = 0;
    TableColumns columns;  ///< from column 1 on, each as the file has it
};

using EquipItemData = ItemRow;
using MechaItemData = ItemRow;
using MaterialItemData = ItemRow;
using ConsumptionItemData = ItemRow;
using SparItemData = ItemRow;

}  // namespace VQLocalData

/// The packaged item tables. Lookups give the first row of an id or null, and read an empty table first.
class ItemDataParse {
public:
    enum class JsonDataType { Equip, Mecha, Material, Consumption, Spar };

    /// The first call reads every table but the stones'.
    static ItemDataParse* shareInstance();

    void readAllItemData();
    bool readProperty(JsonDataType type);

    const VQLocalData::EquipItemData* getEquipItemData(int id) { return find(JsonDataType::Equip, id); }
    const VQLocalData::MechaItemData* getMechaItemData(int id) { return find(JsonDataType::Mecha, id); }
    const VQLocalData::MaterialItemData* getMaterialItemData(int id) { return find(JsonDataType::Material, id); }
    const VQLocalData::ConsumptionItemData* getConsumptionItemData(int id) {
        return find(JsonDataType::Consumption, id);
    }
    const VQLocalData::SparItemData* getSparItemData(int id) { return find(JsonDataType::Spar, id); }

private:
    const VQLocalData::ItemRow* find(JsonDataType type, int id);

    std::map<JsonDataType, std::vector<VQLocalData::ItemRow>> tables_;
};
