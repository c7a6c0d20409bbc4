/*
 * Searches legions by name and lists the matches, one of which can be open with a join button. A
 * search sends the typed name; its reply goes into the shared game data, from which
 * `fillTableView` copies the results into `found_` and rebuilds the rows. `openIndex_` is an index
 * into `found_`, or -1 when no row is open, and both the row taps and the join button work through
 * it. Joining notes in `isNeedApply_` whether approval is needed, because the reply handler
 * decides by that flag alone.
 */
#include "ui/legion/LegionSearchUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/LegionData.h"
#include "data/table/TextReader.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionJoin.h"
#include "ui/widget/InputBox.h"
#include "util/GlobalUtils.h"

namespace {

// The distance `toggleRow` scrolls for each row above the opened one, less one row.
constexpr float kRowHeight = 40;

}  // namespace

bool LegionSearchUI::init() {
    layout_ = loadCentred("wbk/ui/ui_legionSearchUI.json");
    LoadLegionSearchPanel();
    return true;
}

void LegionSearchUI::LoadLegionSearchPanel() {
    layout_.label("NotFoundLbl").show("STR_SEARCH_LEGION_NULL");
    for (const char* hidden : {"NotFoundLbl", "NotFoundImg", "ImageView_1866"})
        layout_.widget(hidden)->setVisible(false);
    layout_.list("SearchResultScrowView").setActive(false);
    layout_.label("LegionNameLbl").show("STR_HINT_LEGION_NAME");
    layout_.button("SearchBtn").show("STR_BUTTON_SEARCH_LEGION");
    layout_.button("SearchBtn").onTap(Sound::Search, [this] { SearchBtnClk(); });
    layout_.label("InputTipLbl").show("STR_HINT_LEGION_REMINDER");
    layout_.widget("ResultInfoLbl")->setVisible(false);
    const std::pair<const char*, const char*> heads[] = {
        {"TuanhuiLbl", "STR_HINT_LEAGUE_BADGE"},     {"LevelLbl", "STR_POPUP_LEVEL"},
        {"LegionNameLbl2", "STR_HINT_LEGION_NAME"},  {"RaputationLbl", "STR_PRESTIGE_IN_LEGION"},
        {"PopulationLbl", "STR_HINT_PERSON_NUMBER"}, {"DetailLbl", "STR_HINT_VIEW_DETAILS"}};
    for (const auto& [name, text] : heads) layout_.label(name).show(text);
    layout_.widget("ResultHeads").setPresent(false);
    engine::EditBox* name =
        makeInputBox("LegionSearchBox",
                     {.size = {508, 40}, .background = "wbk/ui/common/ui_pic_bg04.png", .maxLength = kLongestName},
                     hub().screenScale());
    layout_.widget("LegionNameBgImg")->addChild(name);
    // Kept as a weak reference, which is why the methods below test it before use.
    name_ = name;
}

// The text box is shown and hidden here explicitly, along with the page and its touch handling.
void LegionSearchUI::setPresent(bool present) {
    LegionPage::setPresent(present);
    SetSubNodeTouchEnable(present);
    if (name_) name_->setVisible(present);
}

void LegionSearchUI::SetSubNodeTouchEnable(bool on) {
    layout_.button("SearchBtn")->setTouchEnabled(on);
    if (name_) name_->setTouchEnabled(on);
    // A hidden list stays untouchable even when the page is switched on, so before the first
    // results it takes no touches.
    layout_.list("SearchResultScrowView")->setTouchEnabled(on && layout_.list("SearchResultScrowView")->isVisible());
}

// Resets what is on screen. `found_`, `searched_` and `openIndex_` keep their values.
void LegionSearchUI::Clear() {
    if (name_) name_->setText("");
    layout_.widget("InputTipLbl")->setVisible(true);
    for (const char* hidden : {"ResultInfoLbl", "NotFoundImg", "NotFoundLbl", "ImageView_1866"}) {
        layout_.widget(hidden)->setVisible(false);
    }
    layout_.list("SearchResultScrowView").setActive(false);
    layout_.widget("ResultHeads").setPresent(false);
}

void LegionSearchUI::SearchBtnClk() {
    const std::string name = name_ ? name_->getText() : "";
    if (name.empty()) return tip("STR_HINT_LEGION_REMINDER");
    // Kept for the result line, since the player may edit the box before the reply arrives.
    searched_ = name;
    onReply(MessageId::SearchLegionsReply, this, &LegionSearchUI::searchLegionsDataHandleCallback);
    VQNet::CGSearchLegionsData request;
    request.set_name(name);
    send(request);
}

/// The row that was open stays open in the new results.
void LegionSearchUI::searchLegionsDataHandleCallback(const VQNet::GCSearchLegionsData& reply) {
    // Must precede `fillTableView`, which reads the results back from the game data and not from
    // the reply.
    GameData::shareInstance()->setSearchLegionData(reply);
    const bool none = reply.total() < 1;
    if (none) {
        layout_.list("SearchResultScrowView").setActive(false);
    } else {
        layout_.list("SearchResultScrowView").setActive(true);
        fillTableView();
    }
    layout_.widget("ResultHeads").setPresent(!none);
    // The prompt gives way to the result line, which appears whether or not something was found.
    layout_.widget("InputTipLbl")->setVisible(false);
    TextReader& texts = *TextReader::shareInstance();
    const LabelHandle result = layout_.label("ResultInfoLbl");
    result->setVisible(true);
    // Puts the name that was sent, in quotes, between two translated texts.
    result.showText(fmt::format("{} \"{}\" {}", texts.getText("STR_HINT_SHOW_ONE"), chattext::shown(searched_),
                                texts.getText("STR_HINT_SHOW_TWO")));
    for (const char* name : {"NotFoundImg", "NotFoundLbl", "ImageView_1866"}) layout_.widget(name)->setVisible(none);
}

// Rebuilds all rows while keeping the scroll position, measured as the distance from the minimum
// offset. With a minimum of -500 and an offset of -420 that distance is 80; if the new rows make
// the minimum -600, the list goes to -520.
void LegionSearchUI::fillTableView() {
    found_ = GameData::shareInstance()->getLegionInfoData(true);
    engine::ListView* list = layout_.list("SearchResultScrowView");
    const float fromTop = list->getOffset().y - list->getMinOffset().y;
    list->removeAllItems();
    for (int index = 0; index < static_cast<int>(found_.size()); ++index) {
        const LegionInfoMessage& legion = found_[static_cast<size_t>(index)];
        const bool open = index == openIndex_;
        engine::Widget* row =
            LegionEnterUI::legionRow(legion, index, open, "STR_PRESTIGE", [this, index] { toggleRow(index); });
        // The open row alone gets a join button, so `menuCallback` can find its legion through
        // `openIndex_`.
        if (open) hub().placeJoinButton(Layout(row).widget("ItemMemberBg"), [this] { menuCallback(); });
        list->addItem(row);
    }
    list->refresh();
    // The minimum is read again here because the rows have changed. The cap at 0 matters when the
    // list shrinks: a new minimum of -50 plus 80 would give 30, past the end.
    list->setOffset({0, std::min(0.0f, list->getMinOffset().y + fromTop)});
}

void LegionSearchUI::toggleRow(int index) {
    // A tap on the open row closes it, and a tap on another row moves the opening there, so at
    // most one row is open.
    openIndex_ = openIndex_ == index ? -1 : index;
    isOpenStatus_ = openIndex_ != -1;
    fillTableView();
    // Covers the closed state (-1) and the first two rows, for which the position kept by
    // `fillTableView` stands.
    if (openIndex_ < 2) return;
    engine::ListView* list = layout_.list("SearchResultScrowView");
    // Index 2 scrolls on by 40 and index 5 by 160, counted from the current offset. The clamp then
    // holds the result between the minimum offset and 0.
    const float moved = list->getOffset().y + kRowHeight * static_cast<float>(openIndex_ - 1);
    list->setOffset({0, std::clamp(moved, list->getMinOffset().y, 0.0f)});
}

void LegionSearchUI::menuCallback() {
    // The index can be -1, or lie past the end when a later search found fewer legions.
    if (openIndex_ < 0 || openIndex_ >= static_cast<int>(found_.size())) return;
    const LegionInfoMessage& legion = found_[static_cast<size_t>(openIndex_)];
    const JoinAnswer answer = answerToJoin(legion);
    // A refusal carries a text id to show; an answer with neither a refusal nor `send` ends
    // silently.
    if (answer.refusal) return tip(answer.refusal);
    if (!answer.send) return;
    // Noted before sending, as the reply handler does not read the reply itself.
    isNeedApply_ = answer.needsApproval;
    onReply(MessageId::ApplyLegionReply, this, &LegionSearchUI::joinLegionsHandleCallback);
    send(applicationFor(legion));
}

/// Joining at once leads to the own legion page; an application waits for an officer.
void LegionSearchUI::joinLegionsHandleCallback(const VQNet::GCApplyLegionData&) {
    if (isNeedApply_) return;
    GlobalUtils::playEffect(Sound::Join);
    LegionEnterUI& owner = hub();
    owner.setIsHasLegion(true);
    owner.initBtnTitle();
    owner.MyOrListBtnClk();
}
