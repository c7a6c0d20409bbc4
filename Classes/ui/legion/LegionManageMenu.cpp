/*
 * Fills a modal popup with a button for each management right of the player's position, and passes
 * a tap on to the own legion page before closing. The hub and the page are held weakly and set
 * after creation. If the page is gone, a tap just closes the menu; without the hub, closing does
 * nothing.
 */
#include "ui/legion/LegionManageMenu.h"

#include <functional>
#include <vector>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/legion/LegionPictures.h"

namespace {}  // namespace

bool LegionManageMenu::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionManagerMenuUI_1.json");
    layout_.button("ManageMenuOutside").onTap(Sound::Close, [this] { close(); });
    return true;
}

void LegionManageMenu::setMenuDisplay() {
    LegionData& store = *GameData::shareInstance()->getLegionData();
    const LegionMemberInfoData* own = store.getSelfLegionData();
    const LegionPositionTemplateData* rights = own ? store.getPositionTemplate(own->position) : nullptr;
    // Without an own member record or a template for its position the menu gets no buttons, and a
    // tap outside still closes it.
    if (!rights) return;
    struct Entry {
        bool granted;
        const char* name;
        const char* textId;
        void (LegionManageMenu::*action)();
    };
    // The order here is the order of the buttons. A position that only accepts and disbands gets
    // two, ApplyListBtn and then DismissMenuBtn, and only these are handed over for placing.
    const Entry entries[] = {
        {rights->upgrade, "UpgradeMenuBtn", "STR_LEGION_UPGRADE", &LegionManageMenu::upgradeBtnClk},
        {rights->flags, "SetMenuBtn", "STR_LEGION_SET", &LegionManageMenu::setBtnClk},
        {rights->accept, "ApplyListBtn", "STR_APPLY_LIST", &LegionManageMenu::applyBtnClk},
        {rights->disband, "DismissMenuBtn", "STR_BTN_DISMISS_LEGION", &LegionManageMenu::dismissBtnClk}};
    const ImageHandle background = layout_.image("background");
    std::vector<engine::Button*> buttons;
    for (const Entry& entry : entries) {
        if (!entry.granted) continue;
        engine::Button* button = legionlook::menuButton(entry.name, entry.textId);
        // The action is copied into the handler, since the table is a local that is gone by the
        // time of the tap.
        ButtonHandle(button).onTap(Sound::Selected, [this, action = entry.action] { (this->*action)(); });
        background->addChild(button);
        buttons.push_back(button);
    }
    legionlook::placeMenuButtons(*background, buttons);
}

void LegionManageMenu::upgradeBtnClk() {
    if (page_) page_->upgradeBtnClk();
    close();
}

void LegionManageMenu::setBtnClk() {
    if (page_) page_->setBtnClk();
    close();
}

void LegionManageMenu::applyBtnClk() {
    if (page_) page_->applyListBtnClk();
    close();
}

void LegionManageMenu::dismissBtnClk() {
    if (page_) page_->dismissBtnClk();
    close();
}

void LegionManageMenu::close() {
    if (!hub_) return;
    LegionEnterUI& hub = *hub_;
    // The hub lets go of the menu first, and the removal comes last so that nothing uses the menu
    // after it has left its parent.
    hub.setLegionManageMenu(nullptr);
    removeFromParent();
}
