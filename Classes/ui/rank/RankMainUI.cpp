/*
 * Runs the ranking screen: three boards (players by level, players by reputation, legions) share
 * one table with reused cells. InitData asks for a slice of a board, openRankingUIHandleCallback
 * stores the reply in GameData, and FillTableView takes the shown board's list from there and
 * reloads the table. Scrolling to the end of the list asks for the next slice, while ReloadData
 * holds back further requests until a reply comes. The page value ties the parts together, since
 * it picks the tab, the progress kept in pages_ and the list that cells and touches read.
 */
#include "ui/rank/RankMainUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "main/MainScene.h"
#include "net/data/Human.pb.h"
#include "net/data/Ranking.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/ladder/LadderRankUI.h"
#include "ui/mail/EmailSendUI.h"
#include "ui/reward/RewardLook.h"
#include "ui/widget/MoreMarks.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

using engine::TouchEvent;

namespace {

// Marks the row inside its table cell, so that tableCellAtIndex can find and refill it. The row's
// index is kept elsewhere, in the tag of the row's background.
constexpr int kRowTag = 456;
// How far the table's origin lies below the lower left corner of the LevelScrollView frame.
constexpr float kTableDrop = 40;
// The width also places the arrows: 822 / 2 - 22 gives 389.
constexpr engine::Size kTableSize{822, 348};
/// The arrows that say more rows lie above or below stand at the table's right end, where the upper one leaves the
/// column headings over the table clear.
constexpr float kMarksAcross = kTableSize.width / 2 - 22;
constexpr engine::Vec2 kMenuPosition{600, 115};
constexpr int kMenuDepth = 10;
constexpr const char* kMailName = "EmailUI";

struct TabLook {
    const char* button;
    const char* selected;
    const char* unselected;
};

// The order must follow the page values, because switchTo compares an entry's position with the
// page and LoadRankMainPanel pairs the entries with its titles by position.
constexpr TabLook kTabs[] = {
    {"LevelBtn", "ui_btn_green_normal01", "ui_btn_blue_selected01"},
    {"ReputationBtn", "ui_btn_green_normal02", "ui_btn_blue_selected02"},
    {"LegionBtn", "ui_btn_green_normal02", "ui_btn_blue_selected02"},
};

// Record indices count from 0 and picture names from 1: kind "Glyph" with index 0 gives
// Icon_Glyph_1.png.
std::string badgePicture(const char* kind, int index) {
    return fmt::format("wbk/ui/icon/legion/Icon_{}_{}.png", kind, index + 1);
}

// Serves both player records, which share the index, level, name and reputation fields. The labels
// are looked up inside LevelAndRepLbl because the row's legion group uses the same label names; a
// lookup from the whole row would not say which group is meant.
template <class Record>
void fillPlayer(const Layout& row, const Record& record) {
    row.atlas("RankInfoLbl").showNumber(record.index);
    const Layout player = row.widget("LevelAndRepLbl");
    player.label("LevelInfoLbl").showNumber(record.level);
    player.label("LevelLbl").showText("");  // the column's heading names the figure
    player.label("NameInfoLbl").showText(record.name);
    player.label("ReputationInfoLbl").showNumber(record.reputation);
}

}  // namespace

Layout ArmyRankingItemUI::create() {
    return readLayout("wbk/ui/ui_armyRankingItemUI.json");
}

// The index travels in the background's tag and is read back from the sender on release.
// tableCellAtIndex calls this at every fill, so a reused row reports its new index rather than the
// one it was created for.
void ArmyRankingItemUI::setTouchHandler(const Layout& row, int index, std::function<void(int)> touched) {
    const ImageHandle background = getNormalImg(row);
    background->setTag(index);
    // The row is lit while it is held; a drag of the list lets it go again without a tap.
    background.onTouch([row, touched = std::move(touched)](engine::Widget* sender, TouchEvent event) {
        if (event == TouchEvent::Moved) return;
        setNormalImg(row, RewardLook::common(event == TouchEvent::Pressed ? "ui_pic_bg02" : "ui_pic_bg01"));
        if (event == TouchEvent::Released && sender) touched(sender->getTag());
    });
}

void ArmyRankingItemUI::setNormalImg(const Layout& row, std::string_view picture) {
    getNormalImg(row)->loadTexture(std::string(picture));
}

// Type 1 shows the player group and type 2 the legion group; other values leave the row as it is.
// Both groups are set each time, since a reused row may last have served a board of the other
// kind.
void ArmyRankingItemUI::setDisplayType(const Layout& row, int type) {
    if (type != 1 && type != 2) return;
    row.widget("LevelAndRepLbl").setPresent(type == 1);
    row.widget("LegionLbl").setPresent(type == 2);
}

void ArmyRankingItemUI::FillLevelScrollView(const Layout& row, const LevelRankingMessage& record) {
    fillPlayer(row, record);
}

void ArmyRankingItemUI::FillReputationScrollView(const Layout& row, const ReputationMessage& record) {
    fillPlayer(row, record);
}

// The rank comes from the caller and the other figures from the record. A legion with 12 of 50
// members reads "12/50".
void ArmyRankingItemUI::FillArmyScrollView(const Layout& row, const ArmyRankingMessage& record, int rank) {
    row.atlas("RankInfoLbl").showNumber(rank);
    const Layout legion = row.widget("LegionLbl");
    legion.label("LevelLbl").showText("");  // the column's heading names the figure
    legion.label("LevelInfoLbl").showNumber(record.level);
    legion.label("NameInfoLbl").showText(record.name);
    legion.label("ReputationInfoLbl").showNumber(record.prestige);
    legion.label("PeopleInfoLbl").showNumber(fmt::format("{}/{}", record.currentNum, record.maxNum));
    legion.image("BadgeFloor")->loadTexture(badgePicture("Regiment", record.badgeFloor));
    legion.image("BadgeGlyph")->loadTexture(badgePicture("Glyph", record.badgeGlyph));
}

Layout LevelRankingItemUI::create() {
    const Layout row = readLayout("wbk/ui/ui_levelRankingItemUI.json");
    row.image("SelectedItemBgImg")->setVisible(false);
    return row;
}

// Swaps two backgrounds so that just one is visible. Despite its name, SelectedBgImg is the
// picture of a row that is not selected. The leading :: is needed because this method's name hides
// the enum inside the class.
void LevelRankingItemUI::RankItemState(const Layout& row, ::RankItemState state) {
    const bool selected = state == ::RankItemState::Selected;
    row.image("SelectedBgImg")->setVisible(!selected);
    row.image("SelectedItemBgImg")->setVisible(selected);
}

// Takes the rank as an argument, where FillScrollView reads it from the record's index.
void LevelRankingItemUI::FillReputationScrollView(const Layout& row, const ReputationMessage& record, int rank) {
    row.atlas("RankInfoLbl").showNumber(rank);
    row.label("LevelInfoLbl").showNumber(record.level);
    row.label("LevelLbl").show("STR_POPUP_LEVEL");
    row.label("NameInfoLbl").showText(record.name);
    row.label("ReputationInfoLbl").showNumber(record.reputation);
}

bool RankingTipUI::init() {
    layout_ = readLayout("wbk/ui/ui_rankingTipUI.json");
    addChild(layout_);
    // The size is set by hand to kSize, the same constant that LevelItemBtnClk uses to line the
    // tip up with a row's right edge.
    setContentSize(kSize);
    getVisitBtn().show("STR_VISIT");
    getVisitBtn().onTap(Sound::Selected, [this] { VisitBtnClk(); });
    return true;
}

void LevelRankingItemUI::FillScrollView(const Layout& row, const LevelRankingMessage& record) {
    row.atlas("RankInfoLbl").showNumber(record.index);
    row.label("LevelInfoLbl").showNumber(record.level);
    row.label("LevelLbl").show("STR_POPUP_LEVEL");
    row.label("NameInfoLbl").showText(record.name);
    row.label("ReputationInfoLbl").showNumber(record.reputation);
}

// The order matters: the table must exist and the reply handler must be registered before the
// first request goes out, because the handler fills the table at once.
bool RankMainUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ui_rankMainUI.json");
    dimBackground();
    engine::softAssert(layout_.exists(), "m_pWidget !!");
    LoadRankMainPanel();
    onReply(MessageId::OpenRankingPannelReply, this, &RankMainUI::openRankingUIHandleCallback);
    InitData(kRankLevel);
    return true;
}

void RankMainUI::LoadRankMainPanel() {
    layout_.label("Title").show("STR_LADDER_RANK");
    const char* const titles[] = {"STR_POPUP_LEVEL", "STR_PRESTIGE", "STR_BUTTON_LEGION"};
    for (int page = 0; page < 3; ++page) {
        layout_.button(kTabs[page].button).show(titles[page]);
    }
    layout_.button("LevelBtn").onTap(Sound::Tab, [this] { LevelBtnClk(); });
    layout_.button("ReputationBtn").onTap(Sound::Tab, [this] { ReputationBtnClk(); });
    layout_.button("LegionBtn").onTap(Sound::Tab, [this] { LegionBtnClk(); });
    for (const char* name : {"CloseBtn", "Button_1582"}) {
        layout_.button(name).onTap(Sound::Close, [this] { CloseBtnClk(); });
    }
    const Layout playerHeads = layout_.widget("HeadTitle_1");
    playerHeads.label("HeadRank").show("STR_BUTTON_RANKING");
    playerHeads.label("HeadLevel").show("STR_POPUP_LEVEL");
    playerHeads.label("HeadName").show("STR_LADDER_PLAYER_NAME");
    playerHeads.label("HeadReputation").show("STR_PRESTIGE");
    const Layout legionHeads = layout_.widget("HeadTitle_2");
    legionHeads.label("HeadRank").show("STR_BUTTON_RANKING");
    legionHeads.label("HeadBadge").show("STR_BADGE");
    legionHeads.label("HeadLevel").show("STR_POPUP_LEVEL");
    legionHeads.label("HeadName").show("STR_HINT_LEGION_NAME");
    legionHeads.label("HeadReputation").show("STR_PRESTIGE_IN_LEGION");
    legionHeads.label("HeadPeople").show("STR_HINT_PERSON_NUMBER");
    legionHeads.setPresent(false);
    // Together with the hidden legion headings this opens the screen in its player form; switchTo
    // later turns both pairs over.
    layout_.widget("LegionScrollView").setPresent(false);
    for (const char* name : {"MyRankBtn", "SelectedLegionMyRankBtn"}) {
        layout_.button(name).show("STR_MY_RANK");
    }
    layout_.button("SelectedLegionMyRankBtn")->setTouchEnabled(false);
    layout_.label("LevelLbl")->setFontName(FontName::getEnglishFont());

    // The frame only lends its place. The table is a child of the touch group, so the frame's
    // corner goes through world space into the group's own space before the drop is taken off.
    const Handle<engine::Widget> frame = layout_.widget("LevelScrollView");
    engine::TableView::Source source{[this] { return numberOfCellsInTableView(); },
                                     [this](engine::Panel& cell, int index) { tableCellAtIndex(cell, index); }};
    table_ = engine::TableView::create(kTableSize, ArmyRankingItemUI::kSize, std::move(source));
    table_->setName("RankTable");
    const engine::Vec2 corner = frame->convertToWorldSpace({0, 0});
    table_->setPosition(getTouchGroup()->convertToNodeSpace(corner) - engine::Vec2(0, kTableDrop));
    table_->onCellTouched([this](engine::Panel&, int index) { tableCellTouched(index); });
    table_->onScroll([this] { scrollViewDidScroll(); });
    getTouchGroup()->addChild(table_);
    markMore(table_->getScrollView(), {.across = kMarksAcross, .scale = kColumnMarkScale});
}

// Asks for the page's next slice. The cursor moves on as soon as the request is sent, without
// waiting for the reply, so calling twice asks for two successive slices. If kSlice were 20, a
// cursor of 40 would ask for 40 to 60 and then stand at 60.
void RankMainUI::InitData(EERANK_PAGE_TYPE page) {
    PageState& state = pages_[page];
    VQNet::CGOpenRankingPannelData request;
    request.set_rankingtype(page);
    request.set_from(state.cursor);
    request.set_to(state.cursor + kSlice);
    send(request);
    state.cursor += kSlice;
}

void RankMainUI::openRankingUIHandleCallback(const VQNet::GCOpenRankingPannelData& reply) {
    // Storing the reply and the totals comes before FillTableView, which reads the rows from
    // GameData and compares their count with the total.
    GameData::shareInstance()->setRankingData(reply);
    // Only a positive total is taken, so a reply that carries no figure for a board leaves that
    // board's known total alone.
    if (reply.levelrankingnum() > 0) pages_[kRankLevel].total = reply.levelrankingnum();
    if (reply.reputationnum() > 0) pages_[kRankReputation].total = reply.reputationnum();
    if (reply.armyrankingnum() > 0) pages_[kRankLegion].total = reply.armyrankingnum();
    FillTableView();
    // Only a fill that followed a scroll to the end needs its place restored; a first fill or a
    // page change keeps the offset that the reload gives.
    if (!ReloadData) return;
    for (const int rows : {reply.leveranking_size(), reply.reputation_size(), reply.armyranking_size()}) {
        // Offset 0 is the end of the list, so stepping back by the height of the new rows keeps
        // the reader where the old list ended. With 20 new rows the offset becomes minus 20 row
        // heights, and the new rows wait below the view.
        if (rows > 0) table_->setOffset({0, -ArmyRankingItemUI::kSize.height * static_cast<float>(rows)});
    }
    // Cleared last, so that a scroll event raised by the reload or by the new offset cannot send
    // another request.
    ReloadData = false;
}

// Shows what GameData holds for the current page, so page_ must be set first. It also gives the
// table back its touches, which switchTo takes away.
void RankMainUI::FillTableView() {
    table_->getScrollView().stopScrolling();
    table_->setTouchEnabled(true);
    GameData* data = GameData::shareInstance();
    switch (page_) {
        case kRankLevel:
            levels_ = data->getLevelRankingData();
            rowCount_ = static_cast<int>(levels_.size());
            break;
        case kRankReputation:
            reputations_ = data->getReputationRankingData();
            rowCount_ = static_cast<int>(reputations_.size());
            break;
        case kRankLegion:
            legions_ = data->getArmyRankingData();
            rowCount_ = static_cast<int>(legions_.size());
            break;
    }
    // Once the rows reach the total, scrolling asks for no more: with a total of 45, 40 rows leave
    // the flag alone and 45 set it.
    if (rowCount_ >= pages_[page_].total) pages_[page_].loaded = true;
    table_->reloadData();
    // A board with nobody on it says so rather than standing blank under its headings.
    const LabelHandle empty = layout_.label("EmptyBoardLbl");
    empty.show(page_ == kRankLegion ? "STR_RANK_NO_LEGION" : "STR_RANK_NOBODY");
    empty->setVisible(rowCount_ == 0);
}

// Turns the screen to another board; a tap on the current tab does nothing. Touches stay off until
// FillTableView runs, at once for a board already asked for or else when a reply arrives, so that
// old rows cannot be tapped as entries of the new page.
void RankMainUI::switchTo(EERANK_PAGE_TYPE page) {
    if (page == page_) return;
    table_->getScrollView().stopScrolling();
    table_->setTouchEnabled(false);
    page_ = page;
    layout_.label("EmptyBoardLbl")->setVisible(false);

    const bool players = page != kRankLegion;
    layout_.widget("LevelScrollView").setPresent(players);
    layout_.widget("LegionScrollView").setPresent(!players);
    layout_.widget("SelectedItemImg").setPresent(false);
    layout_.widget("SelectedLegionImg").setPresent(false);
    layout_.button("MyRankBtn")->setTouchEnabled(false);
    layout_.button("SelectedLegionMyRankBtn")->setTouchEnabled(false);
    layout_.widget("HeadTitle_1").setPresent(players);
    layout_.widget("HeadTitle_2").setPresent(!players);
    for (int each = 0; each < 3; ++each) {
        // One picture serves as both textures of the button, so a tab looks the same while it is
        // pressed.
        const std::string face = RewardLook::common(each == page ? kTabs[each].selected : kTabs[each].unselected);
        layout_.button(kTabs[each].button)->loadTextures(face, face);
    }

    // The level board counts as requested because init asked for it. Another board is requested on
    // its first visit only, and later visits show the rows already in GameData.
    if (page == kRankLevel || pages_[page].requested) return FillTableView();
    InitData(page);
    pages_[page].requested = true;
}

int RankMainUI::numberOfCellsInTableView() const {
    return rowCount_;
}

// Fills a cell, building its row only when the cell holds none yet. The bounds checks matter
// between a page change and its reply, when rowCount_ still counts the former board: with 40 level
// rows and an empty legion list, index 5 passes no check and the row keeps its contents.
void RankMainUI::tableCellAtIndex(engine::Panel& cell, int index) {
    auto* held = static_cast<engine::Widget*>(cell.getChildByTag(kRowTag));
    Layout row(held);
    if (!held) {
        row = ArmyRankingItemUI::create();
        row->setTag(kRowTag);
        row->setPosition({0, 0});
        cell.addChild(row);
    }
    ArmyRankingItemUI::setTouchHandler(row, index, [this](int touched) { tableCellTouched(touched); });
    const auto at = static_cast<size_t>(index);
    if (page_ == kRankLevel && at < levels_.size()) {
        ArmyRankingItemUI::setDisplayType(row, 1);
        ArmyRankingItemUI::FillLevelScrollView(row, levels_[at]);
    } else if (page_ == kRankReputation && at < reputations_.size()) {
        ArmyRankingItemUI::setDisplayType(row, 1);
        ArmyRankingItemUI::FillReputationScrollView(row, reputations_[at]);
    } else if (page_ == kRankLegion && at < legions_.size()) {
        ArmyRankingItemUI::setDisplayType(row, 2);
        ArmyRankingItemUI::FillArmyScrollView(row, legions_[at], legions_[at].index);
    }
}

// Opens the menu for a player's row. The legion page matches neither test, so touching a legion
// does nothing.
void RankMainUI::tableCellTouched(int index) {
    const auto at = static_cast<size_t>(index);
    if (page_ == kRankLevel && at < levels_.size()) showViewInfoMenu(levels_[at].uuid, levels_[at].name);
    if (page_ == kRankReputation && at < reputations_.size()) {
        showViewInfoMenu(reputations_[at].uuid, reputations_[at].name);
    }
}

void RankMainUI::scrollViewDidScroll() {
    // ReloadData is set while a request made by scrolling is pending. Without this test, each
    // scroll event at the end of the list would ask for a further slice.
    if (ReloadData || pages_[page_].loaded) return;
    // The offset reaches 0 at the end of the list.
    if (table_->getOffset().y < 0) return;
    InitData(page_);
    ReloadData = true;
}

// The uuid and name are kept in members because the menu's actions remove the menu before they use
// them.
void RankMainUI::showViewInfoMenu(const std::string& uuid, const std::string& name) {
    selectedUuid_ = uuid;
    selectedName_ = name;
    // Keeps a second menu from being laid over an open one.
    if (playerMenu_) return;
    ViewInfoMenu* menu = ViewInfoMenu::create();
    menu->getNameLbl().showText(name);
    menu->getInfoBtn().onTap(Sound::Selected, [this] { viewInfoCallback(); });
    menu->getMailBtn().onTap(Sound::Selected, [this] { sendMailCallback(); });
    menu->setRemoveCallback([this] { removeViewInfoMenu(); });
    // The menu's point is one of the centred layout's, and it lies over the table, which the touch group holds.
    menu->setPosition(layout_->getPosition() + kMenuPosition);
    getTouchGroup()->addChild(menu, kMenuDepth);
    playerMenu_ = menu;
}

void RankMainUI::viewInfoCallback() {
    removeViewInfoMenu();
    VQNet::CGViewHumanInfoData request;
    request.set_uuid(selectedUuid_);
    send(request);
    MainScene::shareInstance()->startLoginLoading();
}

void RankMainUI::sendMailCallback() {
    removeViewInfoMenu();
    // A mail is addressed by name, so without a name the menu closes and no mail window opens.
    if (selectedName_.empty()) return;
    EmailSendUI* mail = EmailSendUI::create();
    mail->setName(kMailName);
    addChild(mail);
    mail->setAddress(0, selectedName_);
    mail->setFromUUID(0);
    mail->setVisible(true);
    mail->SetSubNodeTouchEnbled(true);
    mail->setRemoveCallback([this] { removeEmailSendUI(); });
}

// Finds the mail window by the name that sendMailCallback gave it, and does nothing when none is
// open.
void RankMainUI::removeEmailSendUI() {
    if (engine::Node* open = getChildByName(kMailName)) open->removeFromParent();
}

void RankMainUI::removeViewInfoMenu() {
    if (playerMenu_) playerMenu_->removeFromParent();
}

// Fills the player's own row but does not show it; switchTo hides this panel at every change of
// page. SetReputationMyRank writes to the same labels, so the later call wins.
void RankMainUI::SetLevelMyRank(const LevelRankingMessage& record) {
    const Layout panel = layout_.widget("SelectedItemImg");
    panel.atlas("RankInfoLbl").showNumber(record.index);
    panel.label("NameInfoLbl").showText(record.name);
    panel.label("ReputationInfoLbl").showNumber(record.reputation);
    panel.label("LevelInfoLbl").showNumber(record.level);
}

void RankMainUI::SetReputationMyRank(const ReputationMessage& record) {
    const Layout panel = layout_.widget("SelectedItemImg");
    panel.atlas("RankInfoLbl").showNumber(record.index);
    panel.label("NameInfoLbl").showText(record.name);
    panel.label("ReputationInfoLbl").showNumber(record.reputation);
    panel.label("LevelInfoLbl").showNumber(record.level);
}

// The legion's own row has a separate panel, and its member count and limit go to two labels
// rather than one "12/50" text.
void RankMainUI::SetLegionMyRank(const ArmyRankingMessage& record) {
    const Layout panel = layout_.widget("SelectedLegionImg");
    panel.atlas("SelectedLegion_RankInfoLbl").showNumber(record.index);
    panel.label("SelectedLegion_LevelInfoLbl").showNumber(record.level);
    panel.label("SelectedLegion_NameInfoLbl").showText(record.name);
    panel.label("SelectedLegion_ReputationInfoLbl").showNumber(record.prestige);
    panel.label("SelectedLegion_Limits_MaxInfoLbl").showNumber(record.maxNum);
    panel.label("SelectedLegion_Limits_CurrentLbl").showNumber(record.currentNum);
}

// Expects the sender to be a direct child of its row. All rows go back to normal before one is
// selected, which keeps the selection single.
void RankMainUI::LevelItemBtnClk(engine::Widget* sender) {
    if (!sender) return;
    const ScrollHandle list = layout_.scroll("LevelScrollView");
    for (engine::Widget* row : list->getInnerContainer()->getWidgets()) {
        LevelRankingItemUI::RankItemState(Layout(row), ::RankItemState::Normal);
    }
    auto* row = dynamic_cast<engine::Widget*>(sender->getParent());
    if (!row) return;
    LevelRankingItemUI::RankItemState(Layout(row), ::RankItemState::Selected);
    if (rankingTip_) rankingTip_->removeFromParent();
    RankingTipUI* tip = RankingTipUI::create();
    // Puts the tip's right edge on the row's right edge: a row 800 wide and a tip 200 wide would
    // place the tip 600 to the right of the row's position.
    tip->setPosition(row->getPosition() + engine::Vec2(row->getContentSize().width - RankingTipUI::kSize.width, 0));
    list->getInnerContainer()->addChild(tip);
    rankingTip_ = tip;
}

void RankMainUI::CloseBtnClk() {
    // GameData's lists outlive this screen, while the cursors and flags in pages_ go with it.
    // Clearing the lists lets a newly opened screen begin again with its own first slice.
    GameData::shareInstance()->clearRankData();
    if (host_) host_->closeRanking();
}
