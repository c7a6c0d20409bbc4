/*
 * Opens, hides and removes the tap menus of buildings, keyed by kind. Opening first looks for a
 * menu that already exists and shows it, and otherwise has one built and attached as a child.
 * Closing, and the updates for troops and workers, find the menu through the same map and do
 * nothing when there is none.
 */
#include "ui/building/BuildingUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "ui/army/SoldiersMakeUI.h"
#include "ui/building/WorkerInfoUI.h"
#include "ui/menu/BuildingMenus.h"

namespace {

// The range test leans on the order of the enumerators: a kind placed between these two counts as
// having a menu.
bool hasMenu(BuildingEum kind) {
    return (kind >= BuildingEum::BASCE_CENTER && kind <= BuildingEum::DOCTOR) || kind == BuildingEum::REMAINS;
}

/// A hidden widget would still take taps, so a hidden menu leaves the touch dispatcher too.
void setTouchGroupsEnabled(engine::Node& node, bool enabled) {
    if (auto* group = dynamic_cast<engine::TouchGroup*>(&node)) group->setTouchEnabled(enabled);
    for (engine::Node* child : node.getChildren()) setTouchGroupsEnabled(*child, enabled);
}

void setShown(engine::Layer& menu, bool shown) {
    menu.setVisible(shown);
    setTouchGroupsEnabled(menu, shown);
}

}  // namespace

engine::Layer* BuildingUI::getMenu(BuildingEum kind) const {
    const auto entry = menus_.find(kind);
    return entry == menus_.end() ? nullptr : entry->second.get();
}

void BuildingUI::openBuildinUI(Building* building, BuildingEum kind) {
    if (kind == BuildingEum::CRYSTAL_ORE) engine::log("BEUM_CRYSTAL_ORE open is null!!!");
    if (kind == BuildingEum::GASSY) engine::log("BEUM_GASSY open is null!!!");
    if (!hasMenu(kind)) return;
    // `building` has no effect here, so a menu for another building of the same kind needs the old
    // one removed first.
    if (engine::Layer* menu = getMenu(kind)) return setShown(*menu, true);
    BuildingManageUI* menu = createBuildingMenu(building, kind);
    if (!menu) return;
    menus_[kind] = menu;
    addChild(menu);
}

void BuildingUI::closeBuildingUI(BuildingEum kind, bool remove) {
    if (kind == BuildingEum::CRYSTAL_ORE) engine::log("BEUM_CRYSTAL_ORE close is null!!!");
    if (kind == BuildingEum::GASSY) engine::log("BEUM_GASSY close is null!!!");
    engine::Layer* menu = getMenu(kind);
    if (!menu) return;
    // Runs when hiding as well as when removing, and before the removal, while the menu can still
    // be used.
    if (auto* troops = dynamic_cast<TroopsMenuUI*>(menu)) troops->forgetSoldiersMakeUI();
    remove ? removeChild(menu) : setShown(*menu, false);
}

void BuildingUI::closeAllBuildingMenus() {
    for (const auto& [kind, menu] : menus_) {
        if (menu) removeChild(menu.get());
    }
    // Cleared after the loop, as erasing inside it would invalidate the iterator.
    menus_.clear();
}

void BuildingUI::updateBuildingNum(int count) {
    for (const BuildingEum kind : {BuildingEum::BARRACKS, BuildingEum::SPACE_CRAFT_CENTER}) {
        // The cast of a null menu yields null, so a kind that was not opened is skipped.
        const auto* menu = dynamic_cast<const TroopsMenuUI*>(getMenu(kind));
        if (SoldiersMakeUI* production = menu ? menu->getSoldiersMakeUI() : nullptr) {
            production->updateBuildingNum(count);
        }
    }
}

void BuildingUI::updateWorkerInfor(const std::string& uuid) {
    if (auto* menu = dynamic_cast<BaseCenterUI*>(getBaseCenterUI())) {
        if (WorkerInfoUI* panel = menu->getWorkerInfoUI()) panel->refreshWorkerData(uuid);
    }
}
