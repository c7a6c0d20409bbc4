// The screen host's inventory, workshop, treasure store and reward popup.

#include "GameUI.h"
#include "util/NotBuiltYet.h"

void GameUI::addItemLayer() {
    notBuiltYet("ItemUI");
}

void GameUI::addDoctorLayer() {
    notBuiltYet("DoctorMainUI");
}

void GameUI::addStoreLayer() {
    notBuiltYet("StoreHouseUI");
}

void GameUI::updateStarNumberOnStoreLayer() {
    if (store_) notBuiltYet("StoreHouseUI");
}

void GameUI::addGetItemUI(const std::vector<GetItemData>& /*lines*/) {
    notBuiltYet("GetItemUI");
}
