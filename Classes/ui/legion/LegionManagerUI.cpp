/*
 * Edits the legion's settings and sends them together in one update request. The widgets
 * themselves hold the pending values: loadBadgeImage fills them from the legion's record, the
 * player changes them, and confirming reads them back. The badge alone goes another way, through
 * the badge maker and the hub's badge record. When the reply comes, the own legion page runs its
 * InitData and the settings close.
 */
#include "ui/legion/LegionManagerUI.h"

#include <fmt/format.h>

#include <charconv>

#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/legion/LegionCreateUI.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/legion/LegionPictures.h"
#include "ui/widget/InputBox.h"

namespace {

constexpr int kLongestNotice = 80;

// Reads the digits at the start of the text and stops at the first other character: "250" gives
// 250. Text that is empty, does not start with a number or overflows an int gives 0, as from_chars
// then leaves the value alone.
int numberIn(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

bool LegionManagerUI::init() {
    makeModal();
    layout_ = loadCentred("wbk/ui/ui_legionManagerUI.json");
    LoadLegionManagerPanel();
    return true;
}

/// Binds the widgets, the list of join conditions and the edit boxes.
void LegionManagerUI::LoadLegionManagerPanel() {
    const std::pair<const char*, const char*> captions[] = {{"title", "STR_LEGION_SET"},
                                                            {"LegionBadageLbl", "STR_HINT_LEGION_BADGE"},
                                                            {"NoticeLbl", "STR_HINT_LEGION_NOTICE"},
                                                            {"JoinConditionLbl", "STR_HINT_JOIN_CONDITION"},
                                                            {"ReputationLimitLbl", "STR_HINIT_PRESTIGE_LIMIT"}};
    for (const auto& [name, text] : captions) layout_.label(name).show(text);
    layout_.button("ModifyBadgeBtn").show("STR_BUTTON_MODIFY_BADGE");
    layout_.button("ModifyBadgeBtn").onTap(Sound::Selected, [this] { ModifyBadgeBtnClk(); });
    layout_.button("ModifyBtn").show("STR_BUTTON_CONFIRM_CHANGE");
    layout_.button("ModifyBtn").onTap(Sound::Selected, [this] { SureModifyBtnClk(); });
    for (const char* name : {"closeBtn", "clkBtn"})
        layout_.button(name).onTap(Sound::Close, [this] { hub().removeLegionSetUI(); });
    // Two widgets stand for each direction, and both of them step the limit in the same way.
    for (const char* name : {"DecreaseBtn", "Decrease"}) {
        layout_.button(name).onTap(Sound::Selected, [this] { decreaseBtnClk(); });
    }
    for (const char* name : {"IncreaseBtn", "Increase"}) {
        layout_.button(name).onTap(Sound::Selected, [this] { increaseBtnClk(); });
    }
    // The drop-down list made here shows the join condition, so the layout's own label for it is
    // hidden.
    layout_.widget("JoinConditionInfoLbl")->setVisible(false);
    CustomDropDownListBox::DropDownList* conditions = CustomDropDownListBox::DropDownList::joinConditions();
    conditions->setPosition({330, 235});
    layout_->addChild(conditions, 2);
    joinCondition_ = conditions;

    engine::EditBox* notice =
        makeInputBox("LegionNoticeBox",
                     {.size = {406, 40}, .background = "wbk/ui/common/ui_pic_enter.png", .maxLength = kLongestNotice},
                     hub().screenScale());
    layout_.widget("NoticeBoxPlace")->addChild(notice);
    // Only a weak reference is kept, here as for the drop-down list, so later uses check that the
    // widget is still there.
    notice_ = notice;
}

void LegionManagerUI::ModifyBadgeBtnClk() {
    LegionEnterUI& owner = hub();
    // The mode has to be set before the player can confirm in the badge maker, which goes by it to
    // find the way back to the settings. The maker opens on the badge previewed here, which may be
    // an earlier pick that has not been saved.
    owner.setViewMode(LegionEnterUI::View::SettingsBadge);
    if (LegionMyLegionUI* page = owner.getLegionMyLegionUI()) page->setPresent(false);
    setPresent(false);
    owner.showMakeBadgeUI(shownFloor_, shownGlyph_);
    owner.hideForBadgeMaker();
}

void LegionManagerUI::loadBadgeImage(bool fromBadgeMaker) {
    // This copy needs its name: badge may refer into it, so it must outlive the reads below.
    const LegionInfoMessage legion = GameData::shareInstance()->getLegionData()->getMyLegionInfo();
    const LegionBadge& badge = fromBadgeMaker ? hub().getBadgeRecord() : legion;
    shownFloor_ = badge.badgeFloor;
    shownGlyph_ = badge.badgeGlyph;
    layout_.image("SelectedBadgeImg")->loadTexture(legionlook::regiment(shownFloor_));
    layout_.image("SelectedScaulImg")->loadTexture(legionlook::glyph(shownGlyph_));
    // Coming back from the badge maker, the notice, prestige limit and join condition stay as the
    // player left them, so edits not yet sent survive the detour.
    if (fromBadgeMaker) return;
    // The notice box starts with the notice, so that saving another setting keeps it.
    if (notice_) notice_->setText(legion.desc);
    layout_.label("ReputationLimitInfoLbl").showNumber(legion.prestigeLimit);
    // Join conditions count from 1 and list rows from 0: condition 2 selects row 1, and
    // SureModifyBtnClk adds the 1 back when it sends.
    if (joinCondition_) joinCondition_->setSelectedIndex(legion.applyLimit - 1);
}

void LegionManagerUI::increaseBtnClk() {
    stepPrestige(LegionCreateUI::kPrestigeStep);
}

void LegionManagerUI::decreaseBtnClk() {
    stepPrestige(-LegionCreateUI::kPrestigeStep);
}

// The label is the only place that holds the pending limit, so each step reads it, lets
// steppedPrestige work out the next value and writes that back. What the label shows is what gets
// sent.
void LegionManagerUI::stepPrestige(int step) {
    const int limit = numberIn(layout_.label("ReputationLimitInfoLbl")->getText());
    layout_.label("ReputationLimitInfoLbl").showNumber(LegionCreateUI::steppedPrestige(limit, step));
}

void LegionManagerUI::SureModifyBtnClk() {
    // The handler is registered before the request goes out, so that the reply finds it in place.
    onReply(MessageId::UpdateLegionReply, this, &LegionManagerUI::updateLegionsHandleCallback);
    const LegionBadge& badge = hub().getBadgeRecord();
    VQNet::CGUpdateLegionData request;
    request.set_badgefloor(badge.badgeFloor);
    request.set_badgeglyph(badge.badgeGlyph);
    request.set_badgedesc("");
    request.set_desc(notice_ ? notice_->getText() : "");
    request.set_applylimit((joinCondition_ ? joinCondition_->getSelectedIndex() : 0) + 1);
    request.set_reputationlimit(numberIn(layout_.label("ReputationLimitInfoLbl")->getText()));
    send(request);
}

void LegionManagerUI::updateLegionsHandleCallback(const VQNet::GCUpdateLegionData&) {
    // The handler serves one reply and is registered anew by the next confirm. Removing the
    // settings comes last, because it takes away this very page.
    offReply(MessageId::UpdateLegionReply, this);
    LegionEnterUI& owner = hub();
    if (LegionMyLegionUI* page = owner.getLegionMyLegionUI()) page->InitData(0);
    owner.removeLegionSetUI();
}

void LegionManagerUI::setPresent(bool present) {
    LegionPage::setPresent(present);
    // The box exists only once LoadLegionManagerPanel has made it, so the page can also be
    // switched without one.
    if (notice_) {
        notice_->setVisible(present);
        notice_->setTouchEnabled(present);
    }
}
