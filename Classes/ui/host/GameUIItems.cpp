// The screen host's inventory, workshop, treasure store and reward popup.

#include "net/data/StarryGate.pb.h"
#include "ui/host/GameUI.h"
#include "ui/item/GetItemUI.h"
#include "ui/item/ItemUI.h"
#include "ui/item/StarryGateUI.h"
#include "ui/store/StoreHouseUI.h"
#include "ui/workshop/DoctorMainUI.h"

void GameUI::addItemLayer() {
    keepHudAwayWhileShown(open(inventory_, [](ItemUI& inventory) { inventory.initData(); }));
}

void GameUI::addDoctorLayer() {
    keepHudAwayWhileShown(open(workshop_, [this](DoctorMainUI& workshop) {
        workshop.SetSubNodeTouchEnable(true);
        // Two widgets of the layout close the workshop, and both need the handler. openDoctor
        // walks the same two names, so the lists have to stay alike.
        for (const char* close : {"CloseBtn", "Button_2301"}) {
            workshop.getLayout().button(close).onTap(Sound::Close, [this] { closeDoctor(); });
        }
    }));
}

void GameUI::openDoctor(std::function<void()> closed) {
    // Read before addDoctorLayer, because afterwards a workshop that was already open cannot be
    // told from a new one. In the first case the given callback is dropped and the existing close
    // handlers stay.
    const bool wasOpen = workshop_.isOpen();
    addDoctorLayer();
    // The slot is tested again because opening can fail, and the loop below dereferences it.
    if (wasOpen || !closed || !workshop_.isOpen()) return;
    for (const char* close : {"CloseBtn", "Button_2301"}) {
        workshop_->getLayout().button(close).onTap(Sound::Close, [this, closed] {
            // Closing removes the workshop and this handler with it.
            const std::function<void()> then = closed;
            // The workshop is closed first, so that the callback can open another screen in its
            // place.
            closeDoctor();
            then();
        });
    }
}

void GameUI::addStoreLayer() {
    keepHudAwayWhileShown(open(store_, [](StoreHouseUI& store) {
        store.initData();
        store.updateStarNumber();
        store.setAllItemButton();
        store.addItem(0);
    }));
}

void GameUI::updateStarNumberOnStoreLayer() {
    // The star count can change while the store is closed; then there is nothing to update, and
    // addStoreLayer reads the number when it next opens.
    if (store_) store_->updateStarNumber();
}

GetItemUI* GameUI::addGetItemUI(const std::vector<GetItemData>& lines, bool experienceTitle,
                                std::function<void()> closed) {
    // The setup captures by reference, which holds only while it runs inside this call. What must
    // last longer, the closed callback, is moved into the button's handler.
    return openIn(this, rewardPopup_, [&](GetItemUI& popup) {
        popup.initData(true, experienceTitle);
        popup.addItem(lines);
        popup.setCloseButton([this, closed = std::move(closed)] {
            removeGetItemUI();
            if (closed) closed();
        });
    });
}

void GameUI::openStarryGateExplore(Building* gate, const VQNet::GCOpenStarryGateData& reply,
                                   std::function<void()> closed) {
    // With the screen already open, the reply just refreshes the two key counts and the armature.
    // The gate and the callback of this second call are ignored, and those of the first stay in
    // force.
    if (StarryGateExploreUI* open = starGate_) {
        open->setKeyNum1(reply.shikongnum());
        open->setKeyNum2(reply.mingyunnum());
        return open->setOpenBtnArmature(reply.shikongnum(), reply.mingyunnum());
    }
    keepHudAwayWhileShown(open(starGate_, [&](StarryGateExploreUI& screen) {
        // The handler owns the callback, since it runs long after this call and its parameters are
        // gone.
        screen.setCloseButton([this, closed = std::move(closed)] {
            // Closing removes the screen and this handler with it.
            const std::function<void()> then = closed;
            starGate_.remove();
            if (then) then();
        });
        screen.setKeyNum1(reply.shikongnum());
        screen.setKeyNum2(reply.mingyunnum());
        screen.setStarryGateDelegate(gate);
        screen.loadTextdata();
    }));
}
