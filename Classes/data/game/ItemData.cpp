/*
 * Keeps a bag as shared item records, in a map of whole stacks and a list of display cells. A
 * converted item waits in the pending slot, so updateItemInfo has to run before a put call without
 * an argument. Gaining or using up items changes the map and then rebuilds the cells from it,
 * which drops entries that were put into the cells alone. A stack that fits one cell is the same
 * object in both containers, while the cells of a cut stack are copies.
 */
#include "data/game/ItemData.h"

#include <algorithm>
#include <iterator>

#include "data/Lookup.h"
#include "engine/io/Files.h"

namespace {

int cellsNeeded(const ItemInfomation& stack) {
    // This also keeps a maxNum of 0 out of the division below.
    if (stack.maxNum < 1 || stack.num < 1) return 1;
    // Rounds up without a sum that could overflow: with maxNum 10, a num of 20 gives 2 cells and
    // 25 gives 3.
    return (stack.num - 1) / stack.maxNum + 1;
}

ItemRef copyOf(const ItemInfomation& item) {
    return std::make_shared<ItemInfomation>(item);
}

const char* iconFolder(int itemKind) {
    switch (itemKind) {
        case ItemKind::Equipment: return "wbk/ui/icon/item/equip/";
        case ItemKind::Prop: return "wbk/ui/icon/item/prop/";
        case ItemKind::Material: return "wbk/ui/icon/item/material/";
        case ItemKind::Spar: return "wbk/ui/icon/item/spar/";
        default: return nullptr;
    }
}

}  // namespace

void ItemData::updateItemInfo(const VQNet::ItemInfoData& wire) {
    pendingItem_ = std::make_shared<ItemInfomation>(ItemInfomation::fromWire(wire));
}

void ItemData::putItemToMap(const ItemRef& item) {
    // emplace leaves an existing entry alone, so a stack whose uuid is already known is not
    // replaced here; updateGetItem does that through the found reference.
    if (item) stacks_.emplace(item->itemUUID, item);
}

void ItemData::putItemOnlyToDeque(const ItemRef& item) {
    if (item) cells_.push_back(item);
}

void ItemData::putItemToDeque(const ItemRef& item) {
    // A negative gridNum places nothing, whereas 0 still places the stack as one cell.
    if (!item || item->gridNum < 0) return;
    const int cellCount = std::min({item->gridNum, cellsNeeded(*item), kMostCellsPerStack});
    if (cellCount <= 1) return cells_.push_back(item);

    for (int i = 0; i < cellCount; ++i) {
        ItemRef cell = copyOf(*item);
        // Full cells come first and the last takes the rest, so the cells add up to the stack.
        // With num 25 and maxNum 10, three cells hold 10, 10 and 5; if gridNum allows only two,
        // they hold 10 and 15.
        cell->num = i + 1 < cellCount ? item->maxNum : item->num - item->maxNum * i;
        cell->sourceUUIDs.push_back(item->itemUUID);
        cells_.push_back(std::move(cell));
    }
}

void ItemData::rebuildCells() {
    clearDeque();
    for (const auto& [uuid, stack] : stacks_) putItemToDeque(stack);
}

void ItemData::updateGetItem(const VQNet::ItemInfoData& wire) {
    updateItemInfo(wire);
    if (ItemRef* held = findValue(stacks_, pendingItem_->itemUUID)) {
        *held = pendingItem_;
        return rebuildCells();
    }
    // The rebuild runs while the new stack is still absent from the map, and the stack is then
    // appended once. Putting it into the map first would show it twice. The next rebuild moves it
    // to its place in uuid order.
    rebuildCells();
    updateIsClick();
    putItemToDeque();
    putItemToMap();
}

void ItemData::updateDestoryItem(const std::string& uuid, int count) {
    if (const auto held = stacks_.find(uuid); held != stacks_.end()) {
        if (count >= held->second->num) {
            stacks_.erase(held);
        } else {
            // The change is made on a copy, so whoever still holds the old record sees no change
            // in it.
            const ItemRef rest = copyOf(*held->second);
            // A negative count uses up nothing. Taking 6 from 25 with maxNum 10 leaves 19, for
            // which gridNum becomes 2.
            rest->num -= std::max(count, 0);
            rest->gridNum = cellsNeeded(*rest);
            held->second = rest;
        }
    }
    rebuildCells();
}

// The uuid is taken by value because a caller may pass the itemUUID of the very record that is
// erased here; a reference could dangle before the second erase.
void ItemData::removeItem(std::string uuid) {
    eraseFirst(cells_, uuid, &ItemInfomation::itemUUID);
    stacks_.erase(uuid);
}

ItemRef ItemData::getItemFromMap(const std::string& uuid) const {
    const ItemRef* held = findValue(stacks_, uuid);
    return held ? *held : std::make_shared<ItemInfomation>();
}

ItemRef ItemData::getItemFromDeque(const std::string& uuid) const {
    // The cells of a cut stack share its uuid, so this finds the first one, whose num is only that
    // cell's part.
    return copyOrEmpty(findFirst(cells_, uuid, &ItemInfomation::itemUUID));
}

ItemRef ItemData::getItemWithTemplateID(int templateId) const {
    for (const auto& [uuid, stack] : stacks_) {
        if (stack->templateId == templateId) return stack;
    }
    return nullptr;
}

ItemRef ItemData::getCellWithTemplateID(int templateId) const {
    for (const ItemRef& cell : cells_) {
        if (cell && cell->templateId == templateId) return cell;
    }
    return nullptr;
}

int ItemData::getItemNumber(int templateId) const {
    // The sum is 64 bits wide so that many large cells cannot overflow it; the result stops at
    // INT32_MAX.
    int64_t total = 0;
    for (const ItemRef& cell : cells_) {
        if (cell->templateId == templateId) total += cell->num;
    }
    return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

bool ItemData::isHaveEquipOfType(int detailType) const {
    return findFirst(cells_, detailType, &ItemInfomation::itemDetailType) != nullptr;
}

std::vector<ItemRef> ItemData::getEquipVec() const {
    std::vector<ItemRef> worn;
    std::ranges::copy_if(cells_, std::back_inserter(worn),
                         [](const ItemRef& item) { return item->itemType == ItemKind::Equipment && item->isInDress; });
    return worn;
}

std::string ItemData::getItemIconPath(const std::string& icon, int itemKind) {
    const char* folder = iconFolder(itemKind);
    return folder && engine::files::isPlainName(icon) ? folder + icon + ".png" : std::string();
}

void ItemData::updateIsClick() {
    if (pendingItem_) pendingItem_->isClick = false;
}

void ItemData::updateIntensifyItemInfo(const ItemInfomation& item) {
    // Working on a copy leaves the caller's item as it was.
    pendingItem_ = copyOf(item);
    ++pendingItem_->level;
    pendingItem_->isClick = true;
}

void ItemData::updateDressItemInfo(const ItemInfomation& item) {
    pendingItem_ = copyOf(item);
    pendingItem_->isInDress = !pendingItem_->isInDress;
    pendingItem_->isEquiped = !pendingItem_->isEquiped;
    pendingItem_->isClick = true;
}

void ItemData::getStoneId() {
    if (!pendingItem_) return;
    const int templateId = pendingItem_->templateId;
    if (!findFirst(stones_, templateId, &ItemInfomation::templateId)) stones_.push_back(pendingItem_);
    // The listed stones are shared records, so these counts show wherever else the same record is
    // held. With A and B listed and B pending, A gets 0 and B gets 1.
    for (const ItemRef& stone : stones_) stone->num = stone->templateId == templateId ? 1 : 0;
}

void ItemData::putStarItemToDeque() {
    // Copies are needed here: setting num on the listed stones would undo the counts from
    // getStoneId.
    for (const ItemRef& stone : stones_) cells_.emplace_back(copyOf(*stone))->num = 1;
}

MechaSkill ItemData::getSkillFromMap(int id) const {
    return copyOrEmpty(findValue(skillsById_, id));
}

MechaBuff ItemData::getBuffFromMap(int id) const {
    return copyOrEmpty(findValue(buffsById_, id));
}

void ItemData::clearLoginData() {
    // The pending slot, the stones and the cell counts keep their values.
    clearDeque();
    clearMap();
    clearBuffMap();
    clearBuffVector();
    clearVector();
}
