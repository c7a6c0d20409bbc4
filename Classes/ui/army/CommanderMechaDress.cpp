// Automatic equipping: which piece of the bag each of the commander's slots should wear.
#include <algorithm>
#include <array>

#include "ui/army/CommanderMechaUI.h"

namespace {

constexpr int kSlots = 5;  ///< the mecha is the last

/// The whole part of the last base value that is not zero, in key order; 0 when all are zero.
int baseValueOf(const ItemInfomation& item) {
    int value = 0;
    for (const auto& [key, each] : item.basePropertie) {
        if (each != 0) value = each;
    }
    return value;
}

int randomCountOf(const ItemInfomation& item) {
    return static_cast<int>(
        std::ranges::count_if(item.randomPropertie, [](const auto& each) { return each.second != 0; }));
}

/// Keeps the records whose `measure` equals the largest.
template <class Measure>
std::vector<ItemRef> keepLargest(std::vector<ItemRef> list, Measure measure) {
    int largest = measure(*list.front());
    for (const ItemRef& item : list) largest = std::max(largest, measure(*item));
    std::erase_if(list, [&](const ItemRef& item) { return measure(*item) != largest; });
    return list;
}

}  // namespace

CommanderMechaUI::DressChoice CommanderMechaUI::setDressItemUUID(const ItemList& bag, int commanderLevel) {
    DressChoice choice;
    std::array<Candidates, kSlots> slots;
    for (const ItemRef& item : bag) {
        if (!item || item->itemType != ItemKind::Equipment || item->levelLimit > commanderLevel) continue;
        if (item->itemDetailType < 1 || item->itemDetailType > kSlots) continue;
        slots[item->itemDetailType - 1].push_back(item);
    }
    // Each stage runs over all slots before the next begins, so the slots are decided in that order.
    for (Candidates& slot : slots) slot = setItemLevelDeque(std::move(slot), choice);
    for (Candidates& slot : slots) slot = setItemQualityDeque(std::move(slot), choice);
    for (int i = 0; i < kSlots; ++i) {
        Candidates& slot = slots[i];
        slot = i + 1 == kSlots ? setIntensifyLevelDeque(std::move(slot), choice)
                               : setItemBasePropertyDeque(std::move(slot), choice);
    }
    for (int i = 0; i + 1 < kSlots; ++i) slots[i] = setItemRandomNumDeque(std::move(slots[i]), choice);
    for (int i = 0; i + 1 < kSlots; ++i) setItemRandomUUID(slots[i], choice);
    return choice;
}

void CommanderMechaUI::choose(const ItemInfomation& item, DressChoice& choice) {
    if (item.isInDress) return;
    choice.uuids.push_back(item.itemUUID);
    choice.slots.push_back(item.itemDetailType);
}

/// A slot with one candidate is decided at once, and passes nothing on to the later stages.
CommanderMechaUI::Candidates CommanderMechaUI::single(Candidates list, DressChoice& choice) {
    if (list.size() == 1) choose(*list.front(), choice);
    return {};
}

CommanderMechaUI::Candidates CommanderMechaUI::setItemLevelDeque(Candidates list, DressChoice& choice) {
    if (list.size() < 2) return single(std::move(list), choice);
    std::ranges::stable_sort(list, compareLevel);
    return keepLargest(std::move(list), [](const ItemInfomation& item) { return item.levelLimit; });
}

CommanderMechaUI::Candidates CommanderMechaUI::setItemQualityDeque(Candidates list, DressChoice& choice) {
    if (list.size() < 2) return single(std::move(list), choice);
    std::ranges::stable_sort(list, compareQuality);
    return keepLargest(std::move(list), [](const ItemInfomation& item) { return item.quality; });
}

CommanderMechaUI::Candidates CommanderMechaUI::setItemBasePropertyDeque(Candidates list, DressChoice& choice) {
    if (list.size() < 2) return single(std::move(list), choice);
    return keepLargest(std::move(list), baseValueOf);
}

CommanderMechaUI::Candidates CommanderMechaUI::setItemRandomNumDeque(Candidates list, DressChoice& choice) {
    if (list.size() < 2) return single(std::move(list), choice);
    return keepLargest(std::move(list), randomCountOf);
}

/// The mecha's last stage: the highest intensify level wins.
CommanderMechaUI::Candidates CommanderMechaUI::setIntensifyLevelDeque(Candidates list, DressChoice& choice) {
    if (list.size() < 2) return single(std::move(list), choice);
    std::ranges::stable_sort(list, compareIntensifyLevel);
    choose(*list.front(), choice);
    return {};
}

void CommanderMechaUI::setItemRandomUUID(const Candidates& list, DressChoice& choice) {
    if (!list.empty()) choose(*list.front(), choice);
}
