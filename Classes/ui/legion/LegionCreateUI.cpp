/*
 * Collects the name, introduction, badge, join condition and prestige limit of a new legion and
 * sends them as one request. The badge is kept by the hub, which the badge maker shares, while the
 * prestige limit lives only in its label and is read back from there for each step and for the
 * request. When the reply carries a legion id, the hub is told that the player has a legion and
 * moves on from this form.
 */
#include "ui/legion/LegionCreateUI.h"

#include <fmt/format.h>

#include <charconv>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionPictures.h"
#include "ui/widget/InputBox.h"

namespace {

// Reads the digits at the start: "250" gives 250 and "12a" gives 12. Text without leading digits,
// or a number too large for an int, leaves the 0.
int numberIn(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

bool LegionCreateUI::init() {
    layout_ = loadCentred("wbk/ui/ui_legionCreateUI.json");
    LoadLegionCreatePanel();
    return true;
}

/// Binds the widgets, the list of join conditions and the edit boxes.
void LegionCreateUI::LoadLegionCreatePanel() {
    const std::pair<const char*, const char*> captions[] = {{"LegionNameLbl", "STR_HINT_LEGION_NAME"},
                                                            {"LegionNameTipLbl", "STR_HINT_CHAR_LIMIT"},
                                                            {"LegionBadgeLbl", "STR_HINT_LEGION_BADGE"},
                                                            {"IntroduceLbl", "STR_HINT_LEGION_INTRODUCE"},
                                                            {"IntroduceTipInfo", "STR_HINT_CHAT_LIMIT1"},
                                                            {"JoinConditionLbl", "STR_HINT_JOIN_CONDITION"},
                                                            {"ReputationLimitLbl", "STR_HINIT_PRESTIGE_LIMIT"},
                                                            {"LevelLbl", "STR_COMMANDER_LEVEL"},
                                                            {"CostLabel", "STR_COST_MONEY"}};
    for (const auto& [name, text] : captions) layout_.label(name).show(text);
    layout_.label("LevelLabel").showText("");  // the caption before it already says "level"
    layout_.button("MakeBadgeBtn").show("STR_HINT_MAKE_BADGE");
    layout_.button("MakeBadgeBtn").onTap(Sound::Selected, [this] { MakeBadgeBtnClk(); });
    layout_.button("CreateBtn").show("STR_BUTTON_CREATE_LEGION");
    layout_.button("CreateBtn").onTap(Sound::Selected, [this] { createLegionBtnClk(); });
    // Two widgets share each step action, so both names are bound to the same handler.
    for (const char* name : {"DecreaseBtn", "Decrease"})
        layout_.button(name).onTap(Sound::Selected, [this] { decreaseBtnClk(); });
    for (const char* name : {"IncreaseBtn", "Increase"})
        layout_.button(name).onTap(Sound::Selected, [this] { increaseBtnClk(); });
    // Steps start from the number in this label, so it has to hold one before the first tap.
    layout_.label("ReputationLimitInfoLbl").showNumber(0);

    // The layout's own label gives way to the drop-down list, which is placed in the coordinates
    // of layout_.
    layout_.widget("JoinConditionInfoLbl")->setVisible(false);
    CustomDropDownListBox::DropDownList* conditions = CustomDropDownListBox::DropDownList::joinConditions();
    conditions->setPosition({219, 193});
    layout_->addChild(conditions, 2);
    joinCondition_ = conditions;

    const float scale = hub().screenScale();
    engine::EditBox* name = makeInputBox(
        "LegionNameBox", {.size = {508, 40}, .background = "wbk/ui/common/ui_pic_bg04.png", .maxLength = kLongestName},
        scale);
    layout_.widget("NameBoxPlace")->addChild(name);
    name_ = name;
    engine::EditBox* introduction = makeInputBox(
        "LegionIntroduceBox",
        {.size = {508, 40}, .background = "wbk/ui/common/ui_pic_bg04.png", .maxLength = kLongestIntroduction}, scale);
    layout_.widget("IntroduceBoxPlace")->addChild(introduction);
    introduction_ = introduction;

    const LegionData& store = *GameData::shareInstance()->getLegionData();
    setText(store.getCreateLevelLimit(), store.getCostMoney());
    loadBadgeImage();
    onReply(MessageId::CreateLegionReply, this, &LegionCreateUI::createDataHandleCallback);
}

void LegionCreateUI::MakeBadgeBtnClk() {
    LegionEnterUI& owner = hub();
    // This form's own setPresent also switches off the two edit boxes.
    setPresent(false);
    const LegionBadge& badge = owner.getBadgeRecord();
    // The maker starts from the badge recorded so far, so an earlier choice is carried on.
    owner.showMakeBadgeUI(badge.badgeFloor, badge.badgeGlyph);
    owner.hideForBadgeMaker();
    owner.setViewMode(LegionEnterUI::View::Create);
}

void LegionCreateUI::setText(int levelLimit, int cost) {
    layout_.label("LevelInfoLbl").showNumber(levelLimit);
    layout_.label("CrystalInfoLbl").showNumber(cost);
    const LabelHandle level = layout_.label("LevelLbl");
    const LabelHandle lv = layout_.label("LevelLabel");
    // The captions differ in width by language, so each part is placed after the one before, and
    // the texts must be set first. A caption at x 100 that is 80 wide puts the label at 183; if
    // the empty label has no width, the number goes to 185.
    lv->setPositionX(level->getPositionX() + level->getContentSize().width + 3);
    layout_.label("LevelInfoLbl")->setPositionX(lv->getPositionX() + lv->getContentSize().width + 2);
}

// Draws the hub's record as it is now, so it must run again after the badge changes.
void LegionCreateUI::loadBadgeImage() {
    const LegionBadge& badge = hub().getBadgeRecord();
    layout_.image("SelectedBadgeImg")->loadTexture(legionlook::regiment(badge.badgeFloor));
    layout_.image("SelectedScaulImg")->loadTexture(legionlook::glyph(badge.badgeGlyph));
}

void LegionCreateUI::increaseBtnClk() {
    stepPrestige(kPrestigeStep);
}

void LegionCreateUI::decreaseBtnClk() {
    stepPrestige(-kPrestigeStep);
}

void LegionCreateUI::stepPrestige(int step) {
    const int limit = numberIn(layout_.label("ReputationLimitInfoLbl")->getText());
    // steppedPrestige settles the new limit, and writing it to the label is what saves it for the
    // next step.
    layout_.label("ReputationLimitInfoLbl").showNumber(steppedPrestige(limit, step));
}

void LegionCreateUI::createLegionBtnClk() {
    const LegionBadge& badge = hub().getBadgeRecord();
    VQNet::CGCreateLegionData request;
    request.set_name(name_ ? name_->getText() : "");
    request.mutable_badgeinfodata()->set_badgefloor(badge.badgeFloor);
    request.mutable_badgeinfodata()->set_badgeglyph(badge.badgeGlyph);
    request.mutable_badgeinfodata()->set_badgedesc("");
    request.set_desc(introduction_ ? introduction_->getText() : "");
    // The list counts from 0 and the request from 1: the first condition is sent as 1, as it is
    // when there is no list.
    request.set_applylimit((joinCondition_ ? joinCondition_->getSelectedIndex() : 0) + 1);
    request.set_reputationlimit(numberIn(layout_.label("ReputationLimitInfoLbl")->getText()));
    send(request);
    // The boxes are reset only after their texts are in the request, and without waiting for the
    // reply.
    if (name_) resetInputBox(*name_);
    if (introduction_) resetInputBox(*introduction_);
}

void LegionCreateUI::createDataHandleCallback(const VQNet::GCCreateLegionData& reply) {
    // An empty id means that no legion came of the request, so the form stays as it is.
    if (reply.legioninfodata().legionuuid().empty()) return;
    LegionEnterUI& owner = hub();
    // The flag is set first, so that the two calls after it run with the player already counted as
    // having a legion.
    owner.setIsHasLegion(true);
    owner.initBtnTitle();
    owner.MyOrListBtnClk();
}

// Switches the edit boxes along with the page, for both sight and touch. The checks allow a call
// before LoadLegionCreatePanel has made them.
void LegionCreateUI::setPresent(bool present) {
    LegionPage::setPresent(present);
    if (name_) {
        name_->setVisible(present);
        name_->setTouchEnabled(present);
    }
    if (introduction_) {
        introduction_->setVisible(present);
        introduction_->setTouchEnabled(present);
    }
}
