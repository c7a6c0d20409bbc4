#include "ui/legion/LegionManageMenu.h"

#include <functional>
#include <vector>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"

namespace {

constexpr float kTitleSize = 20;
constexpr const char* kFace = "wbk/ui/common/ui_btn_pve_blue_normal.png";
constexpr const char* kPressedFace = "wbk/ui/common/ui_btn_pve_blue_selected.png";

}  // namespace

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
    if (!rights) return;
    struct Entry {
        bool granted;
        const char* name;
        const char* textId;
        void (LegionManageMenu::*action)();
    };
    const Entry entries[] = {
        {rights->upgrade, "UpgradeMenuBtn", "STR_LEGION_UPGRADE", &LegionManageMenu::upgradeBtnClk},
        {rights->flags, "SetMenuBtn", "STR_LEGION_SET", &LegionManageMenu::setBtnClk},
        {rights->accept, "ApplyListBtn", "STR_APPLY_LIST", &LegionManageMenu::applyBtnClk},
        {rights->disband, "DismissMenuBtn", "STR_BTN_DISMISS_LEGION", &LegionManageMenu::dismissBtnClk}};
    const ImageHandle background = layout_.image("background");
    std::vector<engine::Button*> buttons;
    for (const Entry& entry : entries) {
        if (!entry.granted) continue;
        engine::Button* button = engine::Button::create(kFace, kPressedFace);
        button->setName(entry.name);
        ButtonHandle(button).show(entry.textId);
        button->setTitleFontSize(kTitleSize);
        ButtonHandle(button).onTap(Sound::Selected, [this, action = entry.action] { (this->*action)(); });
        background->addChild(button);
        buttons.push_back(button);
    }
    // Only one, two and four buttons have places of their own; three keep four's upper places.
    const engine::Size size = background->getContentSize();
    static constexpr float kFourPlaces[] = {90, 25, -40, -105};
    switch (buttons.size()) {
        case 1: background->setContentSize({size.width, 100}); break;
        case 2:
            background->setContentSize({size.width, 180});
            buttons[0]->setPositionY(30);
            buttons[1]->setPositionY(-30);
            break;
        case 3:
        case 4:
            for (size_t index = 0; index < buttons.size(); ++index) buttons[index]->setPositionY(kFourPlaces[index]);
            break;
        default: break;
    }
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
    hub.setLegionManageMenu(nullptr);
    removeFromParent();
}
