// The screen host's inventory, workshop, treasure store and reward popup.

#include "GameUI.h"
#include "ui/item/GetItemUI.h"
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

void GameUI::addGetItemUI(const std::vector<GetItemData>& lines, bool experienceTitle) {
    // The lines are captured by reference and read while the popup is being filled. The close
    // handler is kept for longer, so it captures only the host.
    openIn(this, rewardPopup_, [&](GetItemUI& popup) {
        popup.initData(true, experienceTitle);
        popup.addItem(lines);
        popup.setCloseButton([this] { removeGetItemUI(); });
    });
}
