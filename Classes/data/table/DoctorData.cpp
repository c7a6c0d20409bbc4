/*
 * Reads the compose recipes and finds them by id or by key pair, then picks the odds for a level
 * from the recipe found.
 */
#include "data/table/DoctorData.h"

#include "data/table/TableReader.h"

namespace {

EquipComposeDataItem readRecipe(const table::Row& row) {
    EquipComposeDataItem recipe;
    row.read(0, recipe.id, recipe.firstKey, recipe.secondKey);
    // The eleven odds follow the three named cells, in columns 3 to 13.
    size_t column = 3;
    for (float& odds : recipe.odds) odds = row.real(column++);
    return recipe;
}

}  // namespace

bool DoctorData::readComposeData() {
    return table::read("Data/Doctor_Compose.json", table::Manner::Keeping, rows_, readRecipe);
}

const EquipComposeDataItem* DoctorData::getEquipComposeDataItem(int id) const {
    return findLast(rows_, id, &EquipComposeDataItem::id);
}

const EquipComposeDataItem* DoctorData::getEquipComposeDataItem(int firstKey, int secondKey) const {
    // The pair is ordered: a search for (1, 2) does not match a row holding (2, 1).
    const auto keysOf = [](const EquipComposeDataItem& row) { return std::pair(row.firstKey, row.secondKey); };
    return findLast(rows_, std::pair(firstKey, secondKey), keysOf);
}

float DoctorData::getGaiLvfromComposeData(const EquipComposeDataItem& row, int level) {
    const auto& levels = EquipComposeDataItem::kLevels;
    const auto step = std::ranges::find(levels, level);
    // Level 10 is at index 2 and gives odds[2].
    return step == levels.end() ? 0 : row.odds[static_cast<size_t>(step - levels.begin())];
}
