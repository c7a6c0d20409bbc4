#include "ui/legion/LegionMemberMenuUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMemberUI.h"
#include "ui/legion/LegionPictures.h"

namespace {

/// How far the name's plate reaches down over the menu's top edge, so that the two read as one.
constexpr float kPlateOverlap = 2;

LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

const LegionPositionTemplateData* ownRights() {
    const LegionMemberInfoData* own = store().getSelfLegionData();
    return own ? store().getPositionTemplate(own->position) : nullptr;
}

}  // namespace

bool LegionMemberMenuUI::init() {
    // The menu stands over the member rows: they are set aside while it is open.
    dimBackground();
    makeModal();
    layout_ = loadCentred("wbk/ui/LegionMemberMenuUI_1.json");
    layout_.button("MenuOutside").onTap(Sound::Close, [this] { hub().removeMemberMenu(); });
    loadMenu();
    setSecondMenuEnable(false);
    return true;
}

void LegionMemberMenuUI::loadMenu() {
    for (int position = 1; position <= 5; ++position) {
        const ButtonHandle button = layout_.button(fmt::format("posBtn{}", position));
        button->setTag(position);
        button.show(legionlook::positionText(position));
        button.onTap(Sound::Selected, [this, position] { posBtnClk(position); });
    }
    setMenuDisplay();
}

/// Visit and contact always; a new position when the player's position may appoint two or more; expulsion when it
/// may fire.
void LegionMemberMenuUI::setMenuDisplay() {
    const LegionPositionTemplateData* rights = ownRights();
    const Layout background = layout_.widget("background");
    std::vector<engine::Button*> buttons;
    const auto add = [&](const char* name, const char* textId, bool red, void (LegionMemberMenuUI::*action)()) {
        engine::Button* button = legionlook::menuButton(name, textId, red);
        ButtonHandle(button).onTap(Sound::Selected, [this, action] { (this->*action)(); });
        background->addChild(button);
        buttons.push_back(button);
    };
    add("visitBtn", "STR_VISIT", false, &LegionMemberMenuUI::visitBtnClk);
    add("mailBtn", "STR_CONTACT", false, &LegionMemberMenuUI::mailBtnClk);
    if (rights && rights->appoint.size() >= 2)
        add("jobBtn", "STR_LEGION_JOB_ADJUST", false, &LegionMemberMenuUI::jobAdjustBtnClk);
    if (rights && rights->fired) add("fireBtn", "STR_FIRE_PEOPLE", true, &LegionMemberMenuUI::fireBtnClk);
    buttons_ = buttons;
    // The menu keeps its laid-out top edge whatever height its buttons give it, so its head always falls in the gap
    // between the first two rows of the list and never across a row's words.
    const auto topAbove = [&background] {
        return background->getContentSize().height * (1 - background->getAnchorPoint().y);
    };
    const float top = background->getPositionY() + topAbove();
    legionlook::placeMenuButtons(*background, buttons);
    background->setPositionY(top - topAbove());
    // The member's name heads the menu on a plate of its own on the menu's top edge, so the player sees whose menu it
    // is, and the buttons keep even margins in the menu under it.
    background.label("MemberName").showText(member_.name);
    const Layout plate = background.widget("MemberNamePlate");
    plate->setPositionY(background->getContentSize().height / 2 + plate->getContentSize().height / 2 - kPlateOverlap);
}

void LegionMemberMenuUI::visitBtnClk() {
    LegionEnterUI& owner = hub();
    if (LegionMemberUI* members = owner.getLegionMemberUI()) members->visitBtnClk();
    owner.removeMemberMenu();
}

void LegionMemberMenuUI::mailBtnClk() {
    LegionEnterUI& owner = hub();
    const std::string name = member_.name;
    owner.removeMemberMenu();
    if (LegionMemberUI* members = owner.getLegionMemberUI()) members->mailBtnClk(name);
}

void LegionMemberMenuUI::loadPositionNum() {
    const auto taken = store().getPositionPeopleNum();
    for (int position = 1; position <= 4; ++position) {
        const auto held = taken.find(position);
        layout_.label(fmt::format("pos{0}_num{0}", position)).showNumber(held == taken.end() ? 0 : held->second);
        layout_.label(fmt::format("xieGang{}", position)).showNumber("/");
        const LegionPositionTemplateData* rights = store().getPositionTemplate(position);
        layout_.label(fmt::format("pos{0}_maxNum{0}", position)).showNumber(rights ? rights->numberOfPositions : 0);
    }
}

void LegionMemberMenuUI::setFirstMenuEnable(bool enabled) {
    layout_.widget("background")->setVisible(enabled);
    for (engine::Button* button : buttons_) button->setTouchEnabled(enabled);
}

void LegionMemberMenuUI::setSecondMenuEnable(bool enabled) {
    layout_.widget("posBgImg")->setVisible(enabled);
    for (int position = 1; position <= 5; ++position)
        layout_.button(fmt::format("posBtn{}", position))->setTouchEnabled(enabled);
    if (enabled) loadPositionNum();
}

void LegionMemberMenuUI::jobAdjustBtnClk() {
    const LegionPositionTemplateData* rights = ownRights();
    if (!rights) return hub().removeMemberMenu();
    if (rights->appoint.empty()) {
        tip("STR_LEGION_NO_PERMISSION");
        return hub().removeMemberMenu();
    }
    setFirstMenuEnable(false);
    setSecondMenuEnable(true);
}

void LegionMemberMenuUI::fireBtnClk() {
    LegionEnterUI& owner = hub();
    const LegionPositionTemplateData* rights = ownRights();
    if (rights && rights->fired) {
        if (LegionMemberUI* members = owner.getLegionMemberUI()) members->fireBtnClk(member_);
    } else {
        tip("STR_LEGION_NO_PERMISSION");
    }
    owner.removeMemberMenu();
}

void LegionMemberMenuUI::posBtnClk(int position) {
    LegionEnterUI& owner = hub();
    const LegionMemberInfoData member = member_;
    owner.removeMemberMenu();
    if (LegionMemberUI* members = owner.getLegionMemberUI()) members->jobAdjustBtnClk(member, position);
}
