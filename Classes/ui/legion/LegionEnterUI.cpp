/*
 * Runs the hub of the legion screens: a tab bar, a scrolling list of legions, and slots for the
 * pages and popups opened over them. The slots are weak references, so the node tree owns the
 * pages and an empty slot means that one may be created. view_ decides what the back button
 * undoes, whether scrolling may fetch more and whether a refill reads new rows, while hasLegion_
 * decides what the first two tabs mean. List data comes by request and reply: InitData asks for a
 * page, its handler stores the answer in GameData, and fillTableView rebuilds the rows from there.
 */
#include "ui/legion/LegionEnterUI.h"

#include <fmt/format.h>

#include <tuple>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/record/ItemInfomation.h"
#include "data/record/RewardRecords.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/chat/ChatText.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/item/GetItemUI.h"
#include "ui/legion/LegionApplicationUI.h"
#include "ui/legion/LegionCreateUI.h"
#include "ui/legion/LegionJoin.h"
#include "ui/legion/LegionMakeBadgeUI.h"
#include "ui/legion/LegionManageMenu.h"
#include "ui/legion/LegionManagerUI.h"
#include "ui/legion/LegionMemberMenuUI.h"
#include "ui/legion/LegionMemberUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/legion/LegionPictures.h"
#include "ui/legion/LegionResContributeUI.h"
#include "ui/legion/LegionRewardUI.h"
#include "ui/legion/LegionSearchUI.h"
#include "ui/legion/LegionTaskUI.h"
#include "ui/legion/LegionTechnologyUI.h"
#include "ui/legion/LegionUpgradeUI.h"
#include "ui/legion/TechnologyUpgradeUI.h"
#include "ui/mail/EmailSendUI.h"
#include "ui/widget/CountDownTimer.h"
#include "ui/widget/MoreMarks.h"
#include "ui/widget/TipDialogUI.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

/// Creates a page of the hub once and keeps it in its slot.
template <class Page>
void openPage(LegionEnterUI& hub, engine::Weak<Page>& slot) {
    // A filled slot makes the call do nothing, so callers can open a page before each use and then
    // set it up through the slot.
    if (slot) return;
    Page* page = Page::create(&hub);
    hub.addChild(page);
    // The slot does not keep the page alive; being a child of the hub does.
    slot = page;
}

/// Removes a page of the hub, when there is one, and empties its slot.
template <class Page>
void closePage(engine::Weak<Page>& slot) {
    if (slot) slot->removeFromParent();
    // Cleared by hand as well, so that the next openPage builds a new page even if something else
    // still holds the old one.
    slot = nullptr;
}

// Height of a closed row, used to turn a number of rows into a scroll distance. It is not read
// from the row's layout, so a change of height there has to be repeated here.
constexpr float kRowHeight = 40;
/// The fill of the well that the list lies in, which veils a row that the foot of the list cuts.
constexpr engine::Color kWellFill{8, 15, 24};
constexpr int kJoinItemTag = 11;
constexpr int kCountdownTag = 110;
constexpr float kJoinTitleSize = 20;
// Lifts the reward popup over the pages, which are added without a z order of their own.
constexpr int kPopupZ = 30;
// The order matters: showTabs takes an index into this array, 0 for the first tab, 1 for the
// second and 2 for search.
constexpr const char* kTabs[] = {"LegionBtn", "CreateLegionBtn", "SearchLegionBtn"};

void tip(std::string_view textId) {
    MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText(textId));
}

// Hands out a reference without checking the pointer, so GameData must hold its LegionData before
// the hub uses it.
LegionData& store() {
    return *GameData::shareInstance()->getLegionData();
}

int property(int key) {
    return GameData::shareInstance()->getHumanData()->getPropertyValues(key);
}

}  // namespace

bool LegionEnterUI::init() {
    makeModal();
    layout_ = embedded_ ? loadCentred("wbk/ui/ui_legionEnterUI.json") : loadFitted("wbk/ui/ui_legionEnterUI.json");
    if (!embedded_) dimBackground();
    // Has to be known before LoadLegionEnterPanel, which ends in initBtnTitle and picks the tab
    // captions from it. Nothing is requested or opened here beyond the panel itself: InitData
    // fetches the list, and MyOrListBtnClk opens the first tab's view.
    hasLegion_ = property(PropertyKey::InLegion) == 1;
    LoadLegionEnterPanel();
    view_ = hasLegion_ ? View::MyLegion : View::List;
    return true;
}

/// Binds the tabs, the close, back and leave buttons and the list's column heads.
void LegionEnterUI::LoadLegionEnterPanel() {
    layout_.label("LegionTitleLbl").show("STR_BUTTON_LEGION");
    layout_.button("SearchLegionBtn").show("STR_BUTTON_SEARCH_LEGION");
    // The tabs, the back button and the close button each go by two names in the layout. Both
    // names get the same handler, so a tap on either does the same.
    for (const char* name : {"SearchLegionBtn", "Button_1465"})
        layout_.button(name).onTap(Sound::Tab, [this] { SearchBtnClk(); });
    for (const char* name : {"LegionBtn", "Button_1463"})
        layout_.button(name).onTap(Sound::Tab, [this] { MyOrListBtnClk(); });
    for (const char* name : {"CreateLegionBtn", "Button_1464"})
        layout_.button(name).onTap(Sound::Tab, [this] { CreateBtnClk(); });
    for (const char* name : {"BackBtn", "Button_1466"})
        layout_.button(name).onTap(Sound::Close, [this] { BackBtnClk(); });
    setBackButtonActive(false);
    layout_.button("ExitBtn").show("STR_EXIT_LEGION");
    layout_.button("ExitBtn").onTap(Sound::Close, [this] { ExitBtnClk(); });
    layout_.button("ExitBtn").setActive(false);
    const std::pair<const char*, const char*> heads[] = {
        {"TuanhuiLbl", "STR_HINT_LEAGUE_BADGE"},     {"LevelLbl", "STR_POPUP_LEVEL"},
        {"LegionNameLbl", "STR_HINT_LEGION_NAME"},   {"RaputationLbl", "STR_PRESTIGE_IN_LEGION"},
        {"PopulationLbl", "STR_HINT_PERSON_NUMBER"}, {"DetailLbl", "STR_HINT_VIEW_DETAILS"}};
    for (const auto& [name, text] : heads) layout_.label(name).show(text);
    // The kind of scroll event is ignored; listScrolled judges by the offset alone.
    layout_.list("LegionList")->onScroll([this](engine::ScrollView::Event) { listScrolled(); });
    // An opened row is taller than the others, so the list's foot cuts through a row where it falls; the list shows
    // only its whole rows over the well, and the arrow under them says that more follow.
    markMore(*layout_.list("LegionList"), {.scale = kColumnMarkScale, .veil = kWellFill});
    // With an empty handler CloseBtnClk removes the hub itself, which is the behaviour until an
    // owner sets its own.
    setCloseHandler({});
    initBtnTitle();
}

// Keeps the handler in close_ and points the buttons at CloseBtnClk, so the stored data is cleared
// before the handler runs. Calling it again also takes the buttons back after bindCloseButtons has
// redirected them.
void LegionEnterUI::setCloseHandler(std::function<void()> handler) {
    close_ = std::move(handler);
    for (const char* name : {"CloseBtn", "Button_1461"})
        layout_.button(name).onTap(Sound::Close, [this] { CloseBtnClk(); });
}

// Sends the taps straight to the handler, past CloseBtnClk: the store is not cleared and close_ is
// neither run nor changed. Closing from code, as after leaving a legion, still goes through
// close_.
void LegionEnterUI::bindCloseButtons(std::function<void()> handler) {
    for (const char* name : {"CloseBtn", "Button_1461"}) layout_.button(name).onTap(Sound::Close, handler);
}

void LegionEnterUI::CloseBtnClk() {
    store().clearItemVector();
    store().removeTechnologyData();
    // Called through a copy, because the handler may destroy the hub, and close_ with it, while it
    // is still running.
    if (const std::function<void()> close = close_) {
        close();
    } else {
        removeFromParent();
    }
}

// A member gets "my legion" and "list" on the first two tabs, anyone else gets "list" and
// "create". The second button therefore changes its meaning, which CreateBtnClk follows, and this
// must run again whenever hasLegion_ changes.
void LegionEnterUI::initBtnTitle() {
    layout_.button("LegionBtn").show(hasLegion_ ? "STR_BUTTON_MY_LEGION" : "STR_BUTTON_LEGION_LIST");
    layout_.button("CreateLegionBtn").show(hasLegion_ ? "STR_BUTTON_LEGION_LIST" : "STR_BUTTON_CREATE_LEGION");
}

void LegionEnterUI::SetSubNodeTouchEnable(bool on) {
    for (const char* tab : kTabs) layout_.button(tab)->setTouchEnabled(on);
    layout_.widget("LegionScrollView")->setTouchEnabled(on);
    // Leaving makes sense for a member alone, so without a legion this button stays off even when
    // the rest is switched on.
    layout_.button("ExitBtn")->setTouchEnabled(on && hasLegion_);
}

void LegionEnterUI::SetSubNodeVisible(bool on) {
    for (const char* tab : kTabs) layout_.button(tab)->setVisible(on);
    layout_.widget("LegionScrollView")->setVisible(on);
    layout_.widget("ImageView_1439")->setVisible(on);
    layout_.button("ExitBtn")->setVisible(on && hasLegion_);
}

void LegionEnterUI::setCloseButtonsTouchable(bool on) {
    for (const char* name : {"CloseBtn", "Button_1461"}) layout_.button(name)->setTouchEnabled(on);
}

void LegionEnterUI::setBackButtonActive(bool on) {
    layout_.button("BackBtn").setActive(on);
}

void LegionEnterUI::setExitButtonActive(bool on) {
    layout_.button("ExitBtn").setActive(on);
}

void LegionEnterUI::setTabsTouchable(bool on) {
    for (const char* tab : kTabs) layout_.button(tab)->setTouchEnabled(on);
}

// Leaves the back button as the way out while the badge maker is up. BackBtnClk undoes these four
// steps in its Create and SettingsBadge cases, so view_ has to be one of those two by the time
// back is tapped.
void LegionEnterUI::hideForBadgeMaker() {
    setBackButtonActive(true);
    setCloseButtonsTouchable(false);
    SetSubNodeTouchEnable(false);
    SetSubNodeVisible(false);
}

// Changes the button faces and nothing else; view_ is the caller's to set. The first tab has a
// picture of its own, the other two share one.
void LegionEnterUI::showTabs(int front) {
    static constexpr const char* kFronts[] = {"wbk/ui/common/ui_btn_green_normal01.png",
                                              "wbk/ui/common/ui_btn_green_normal02.png",
                                              "wbk/ui/common/ui_btn_green_normal02.png"};
    static constexpr const char* kBacks[] = {"wbk/ui/common/ui_btn_blue_selected01.png",
                                             "wbk/ui/common/ui_btn_blue_selected02.png",
                                             "wbk/ui/common/ui_btn_blue_selected02.png"};
    for (int tab = 0; tab < 3; ++tab)
        layout_.button(kTabs[tab])->loadTextureNormal(tab == front ? kFronts[tab] : kBacks[tab]);
}

void LegionEnterUI::showList(bool shown) {
    layout_.list("LegionList").setActive(shown);
    layout_.widget("LegionMiddImg")->setVisible(shown);
    layout_.widget("ListHeads").setPresent(shown);
}

template <class Page>
void LegionEnterUI::removePage(engine::Weak<Page>& slot) {
    closePage(slot);
}

void LegionEnterUI::hideExitAndBack() {
    layout_.button("ExitBtn").setActive(false);
    setBackButtonActive(false);
}

void LegionEnterUI::MyOrListBtnClk() {
    showTabs(0);
    if (hasLegion_) {
        view_ = View::MyLegion;
        openPage(*this, myLegion_);
        myLegion_->setPresent(true);
        // Runs on each tap, so tapping the tab again refreshes the page that is already open.
        myLegion_->InitData(0);
        layout_.widget("LegionMiddImg")->setVisible(false);
        layout_.list("LegionList").setActive(false);
        layout_.widget("ListHeads").setPresent(false);
    } else {
        // Must be set before fillTableView, which takes fresh rows from GameData in the List view
        // and otherwise redraws the ones it has.
        view_ = View::List;
        if (myLegion_) myLegion_->setPresent(false);
        showList(true);
        fillTableView();
    }
    removePage(create_);
    removePage(badgeMaker_);
    removePage(search_);
    removePage(members_);
    hideExitAndBack();
}

void LegionEnterUI::CreateBtnClk() {
    // The second tab leads to the list for a member and to the founding page for anyone else. A
    // tap that would lead to the view already in front is dropped, so it neither rebuilds the list
    // nor resets the page.
    if ((hasLegion_ && view_ == View::List) || view_ == View::Create) return;
    showTabs(1);
    // Made ahead and kept hidden, so that showMakeBadgeUI finds it ready.
    makeBadgeMaker();
    badgeMaker_->setPresent(false);
    if (myLegion_) myLegion_->setPresent(false);
    removePage(search_);
    removePage(settings_);
    removePage(members_);
    hideExitAndBack();
    // For a member the tab ends here with the list; what follows belongs to founding a legion.
    if (hasLegion_) {
        view_ = View::List;
        showList(true);
        fillTableView();
        return;
    }
    view_ = View::Create;
    layout_.list("LegionList").setActive(false);
    layout_.widget("ListHeads").setPresent(false);
    if (!create_) {
        openPage(*this, create_);
        create_->setPresent(true);
    }
    const LegionData& legions = store();
    create_->setText(legions.getCreateLevelLimit(), legions.getCostMoney());
    create_->loadBadgeImage();
    layout_.widget("LegionMiddImg")->setVisible(false);
}

void LegionEnterUI::SearchBtnClk() {
    view_ = View::Search;
    showTabs(2);
    showList(false);
    // Removed, not just hidden as in CreateBtnClk, so going back to the first tab builds the page
    // anew.
    removePage(myLegion_);
    removePage(members_);
    removePage(create_);
    openPage(*this, search_);
    search_->setPresent(true);
    search_->Clear();
    removePage(badgeMaker_);
    removePage(settings_);
    hideExitAndBack();
}

// The same button serves several views, and view_ alone tells what it undoes. Code that turns the
// button on has to leave view_ at the matching value, since a view without a case here ignores the
// tap.
void LegionEnterUI::BackBtnClk() {
    switch (view_) {
        case View::Members:
            if (myLegion_) {
                myLegion_->setPresent(true);
                myLegion_->InitData(0);
            }
            hideExitAndBack();
            removePage(members_);
            view_ = View::MyLegion;
            break;
        // The badge maker lies over the founding page without being a view of its own, so view_
        // stays at Create and the calls below reverse hideForBadgeMaker.
        case View::Create:
            hideBadgeMaker();
            if (create_) create_->setPresent(true);
            setBackButtonActive(false);
            setCloseButtonsTouchable(true);
            SetSubNodeVisible(true);
            SetSubNodeTouchEnable(true);
            break;
        case View::Settings:
            if (settings_) settings_->setPresent(false);
            if (myLegion_) myLegion_->setPresent(true);
            SetSubNodeTouchEnable(true);
            setBackButtonActive(false);
            for (const char* shown : {"LegionBtn", "CreateLegionBtn", "SearchLegionBtn", "ImageView_1439"})
                layout_.widget(shown)->setVisible(true);
            break;
        // The same return as for Create, but to the settings page, so view_ steps back to
        // Settings.
        case View::SettingsBadge:
            hideBadgeMaker();
            if (myLegion_) myLegion_->setPresent(true);
            if (settings_) settings_->setPresent(true);
            setBackButtonActive(false);
            setCloseButtonsTouchable(true);
            SetSubNodeVisible(true);
            SetSubNodeTouchEnable(true);
            view_ = View::Settings;
            break;
        default: break;
    }
}

// The list.

void LegionEnterUI::InitData() {
    // Registered before the request goes out and dropped again when the reply arrives. nextPage_
    // moves on only with the reply, so a second call before that asks for the same page.
    onReply(MessageId::ShowLegionsReply, this, &LegionEnterUI::showLegionsDataHandleCallback);
    VQNet::CGShowLegionsData request;
    request.set_page(nextPage_);
    send(request);
}

void LegionEnterUI::showLegionsDataHandleCallback(const VQNet::GCShowLegionsData& reply) {
    offReply(MessageId::ShowLegionsReply, this);
    // Has to come before fillTableView, which reads both the rows and the total from GameData.
    GameData::shareInstance()->setLegionData(reply);
    ++nextPage_;
    fillTableView();
    // The first page keeps the position that fillTableView gave it. For a later page, offset 0 is
    // the foot of the list and each new row counts 40, so 20 new legions give -800, which puts the
    // old last row back at the foot of the view.
    if (!loadingPage_) return;
    // The page that came is below what was shown: keep the rows that were at the end in view.
    layout_.list("LegionList")->setOffset({0, -kRowHeight * static_cast<float>(reply.legioninfodata_size())});
    // Cleared last: any scroll event during the refill or the jump above finds the flag still set
    // and cannot ask for yet another page.
    loadingPage_ = false;
}

void LegionEnterUI::listScrolled() {
    const engine::ListView* list = layout_.list("LegionList");
    // Stops while a page is on its way, once as many rows are held as the server counts, and in
    // the other views, where the list is not in front. An empty list with a total of 0 counts as
    // complete.
    if (loadingPage_ || static_cast<int>(legions_.size()) == total_ || view_ != View::List) return;
    // The offset is negative above the foot and reaches 0 at it, with one point of tolerance: -0.5
    // fetches the next page, -40 does not.
    if (list->getOffset().y < -1) return;
    InitData();
    loadingPage_ = true;
}

void LegionEnterUI::fillTableView() {
    engine::ListView* list = layout_.list("LegionList");
    // Taken before the rows go, because the lowest offset changes with the height of the content.
    // A lowest offset of -400 and a position of -320 give 80 from the top; if the refill moves the
    // lowest offset to -600, the list is put at -520, again 80 from the top.
    const float fromTop = list->getOffset().y - list->getMinOffset().y;
    if (view_ == View::List) {
        total_ = store().getLegionTotalNum();
        // Outside the List view legions_ is left alone, and the rows are redrawn from what it
        // already holds.
        legions_ = GameData::shareInstance()->getLegionInfoData(false);
    }
    list->removeAllItems();
    for (int index = 0; index < static_cast<int>(legions_.size()); ++index)
        addRow(legions_[static_cast<size_t>(index)], index);
    list->refresh();
    // Capped at 0, so a list that has become shorter does not end up scrolled past its foot.
    list->setOffset({0, std::min(0.0f, list->getMinOffset().y + fromTop)});
}

void LegionEnterUI::addRow(const LegionInfoMessage& legion, int index) {
    engine::Widget* row =
        legionRow(legion, index, index == openIndex_, "STR_PRESTIGE_IN_LEGION", [this, index] { toggleRow(index); });
    // Just the opened row gets a join button. Its handler keeps its own copy of the legion, since
    // a refill may replace legions_; the toggle can work with the index, because the rows are
    // rebuilt along with it.
    if (index == openIndex_) {
        placeJoinButton(Layout(row).widget("ItemMemberBg"), [this, legion] { menuCallback(legion); });
    }
    layout_.list("LegionList")->addItem(row);
}

engine::Widget* LegionEnterUI::legionRow(const LegionInfoMessage& legion, int index, bool open,
                                         std::string_view prestigeCaption, std::function<void()> toggle) {
    const Layout row = readLayout("wbk/ui/ui_legionItemUI.json");
    row.image("BadgeFloor")->loadTexture(legionlook::regiment(legion.badgeFloor));
    row.image("BadgeGlyph")->loadTexture(legionlook::glyph(legion.badgeGlyph));
    row.label("LevelLbl").showText("Lv");
    row.label("LevelInfoLbl").showNumber(legion.level);
    row.label("NameInfoLbl").showText(chattext::shown(legion.name));
    row.label("ReputationInfoLbl").showNumber(legion.prestige);
    row.label("PeopleInfoLbl")
        .showNumber(fmt::format("{}/{}", legion.pupulation, store().getPopulationMaxWithLevel(legion.level)));
    row.onTap(Sound::Selected, std::move(toggle));
    // The arrow points the way the row goes on a tap: down to open it, up to close it.
    row.image("DetailArrow")->setFlipY(open);
    const Layout detail = row.widget("ItemMemberBg");
    engine::Widget* item = row;
    if (open) {
        // The detail panel hangs below the row, so an open row needs a holder with room for both.
        // With a row of 40 and a detail of 120 the holder is 160 high, and the row sits at y 120
        // with the detail in the space under it.
        const float detailHeight = detail->getContentSize().height;
        auto* holder =
            engine::Panel::create({row->getContentSize().width, row->getContentSize().height + detailHeight});
        row->setPosition({0, detailHeight});
        holder->addChild(row);
        detail.setPresent(true);
        fillLegionDetail(detail, legion, prestigeCaption);
        item = holder;
    } else {
        detail.setPresent(false);
    }
    // Goes on the outermost node, the row or its holder, so a row is found under the same name
    // whether open or closed.
    item->setName(fmt::format("LegionRow{}", index));
    return item;
}

void LegionEnterUI::toggleRow(int index) {
    engine::ListView* list = layout_.list("LegionList");
    // One row is open at a time: with row 3 open, a tap on 3 gives -1 and closes it, while a tap
    // on 5 closes 3 and opens 5.
    openIndex_ = openIndex_ == index ? -1 : index;
    fillTableView();
    if (openIndex_ >= 2) {
        // Read after the refill, since the opened row has changed the height and with it the
        // lowest offset. The list then moves on towards its foot by the row's index less one, so
        // row 5 adds 40 * 4 = 160, held between the lowest offset and 0. Rows 0 and 1, and a row
        // being closed, cause no move.
        const float moved = list->getOffset().y + kRowHeight * static_cast<float>(openIndex_ - 1);
        list->setOffset({0, std::clamp(moved, list->getMinOffset().y, 0.0f)});
    }
}

void LegionEnterUI::fillLegionDetail(Layout panel, const LegionInfoMessage& legion, std::string_view prestigeCaption) {
    panel.image("DetailBadgeFloor")->loadTexture(legionlook::regiment(legion.badgeFloor));
    panel.image("DetailBadgeGlyph")->loadTexture(legionlook::glyph(legion.badgeGlyph));
    panel.label("LevelLabel").showText("Lv");
    panel.label("LevelNum").showNumber(legion.level);
    panel.label("PlayerName").showText(chattext::shown(legion.name));
    panel.label("prestigeLabel").show(prestigeCaption);
    panel.label("prestigeNum").showNumber(legion.prestige);
    panel.label("limitLabel").show("STR_HINIT_PRESTIGE_LIMIT");
    panel.label("limitNum").showText(fmt::format("{}", legion.prestigeLimit));
    panel.label("PersonLabel").show("STR_HINT_PERSON_NUMBER");
    panel.label("PersonNum")
        .showNumber(fmt::format("{}{}{}", legion.pupulation, "/", store().getPopulationMaxWithLevel(legion.level)));
    panel.label("joinLabel").show("STR_HINT_JOIN_CONDITION");
    // A join type that has no text leaves the label as the layout made it.
    if (const std::string_view condition = legionlook::joinTypeText(legion.applyLimit); !condition.empty()) {
        panel.label("joinCondition").show(condition);
    }
    panel.label("legionLabel").show("STR_HINT_LEGION_NOTICE");
    panel.label("LegionNotice").showText(chattext::shown(legion.desc));
    // Each label follows the one before it on its line: a value close to its caption, the next caption further off.
    const std::tuple<const char*, const char*, float> chain[] = {
        {"prestigeLabel", "prestigeNum", 3}, {"prestigeNum", "limitLabel", 15}, {"limitLabel", "limitNum", 3},
        {"limitNum", "PersonLabel", 15},     {"PersonLabel", "PersonNum", 3},   {"joinLabel", "joinCondition", 20}};
    // Works only after the texts are set, as it uses their widths, and in this order, as each step
    // starts from the label the last one placed. A caption at x 10 and 60 wide puts its number at
    // 73; if that is 30 wide, the next caption goes to 118. The first label of each line stays
    // where the layout has it.
    for (const auto& [before, after, gap] : chain) {
        const LabelHandle label = panel.label(before);
        panel.label(after)->setPositionX(label->getPositionX() + label->getContentSize().width + gap);
    }
}

void LegionEnterUI::placeJoinButton(Layout panel, std::function<void()> join) {
    const ButtonHandle place = panel.button("Button_581");
    // The layout's button merely marks the position; the one that is tapped is built here.
    place->setVisible(false);
    auto* button = engine::Button::create("wbk/ui/common/ui_btn_on_normal.png", "wbk/ui/common/ui_btn_on_selected.png",
                                          "wbk/ui/common/ui_btn_off_gray.png");
    button->setName("JoinBtn");
    button->setTag(kJoinItemTag);
    button->setPosition(place->getPosition());
    ButtonHandle(button).show("STR_JOIN");
    button->setTitleFontSize(kJoinTitleSize);
    // White on the green face, rimmed as the layouts' buttons are.
    constexpr engine::Color kButtonRim{6, 11, 19, 178};
    button->setTitleColor(engine::colors::white);
    button->setTitleOutline(kButtonRim, 1);
    ButtonHandle(button).onTap(Sound::Selected, std::move(join));
    panel->addChild(button);
    // No waiting time is left after quitting a legion, so the button is usable at once and needs
    // no countdown.
    if (quitTime_ <= 0) return;
    ButtonHandle(button).setAvailable(false);
    auto* countdown = CountDownTimer::create();
    countdown->setTag(kCountdownTag);
    countdown->initWithString("", FontName::getNumberFont(), kJoinTitleSize);
    countdown->getLabel()->setAnchorPoint({0, 0.5f});
    // Held weakly, because closing or refilling the row can destroy the button; timeFinishCallBack
    // then gets null and does nothing.
    countdown->setFinishCallBack([button = engine::Weak<engine::Button>(button)] { timeFinishCallBack(button.get()); });
    // quitTime_ is in milliseconds and the timer takes seconds: 90000 becomes 90.
    countdown->setTime(quitTime_ / 1000);
    countdown->startTime();
    panel.label("LimitTimeLbl")->addChild(countdown);
}

void LegionEnterUI::timeFinishCallBack(engine::Button* button) {
    if (button) ButtonHandle(button).setAvailable(true);
}

void LegionEnterUI::checkJoinTime() {
    // Keeps the remaining time current once a second, so a row opened later starts its countdown
    // from what is left. Countdowns already running are not touched.
    schedule("rejoin", 1.0f, [this] { checkIsCanJoinLegion(); });
}

/// What is left below a second stays, so a row opened late still waits a moment.
void LegionEnterUI::checkIsCanJoinLegion() {
    // Counts down in whole seconds and stops at 1000 or below: 2500 goes to 1500, then to 500, and
    // stays there.
    if (quitTime_ > 1000) setQuitLegionTime(quitTime_ - 1000);
}

void LegionEnterUI::menuCallback(const LegionInfoMessage& legion) {
    const JoinAnswer answer = answerToJoin(legion);
    // There are three outcomes: a refusal is shown as a tip, an answer that neither refuses nor
    // sends ends silently, and the rest become a request.
    if (answer.refusal) return tip(answer.refusal);
    if (!answer.send) return;
    // Kept for the reply handler, which does not look at its message and tells a direct entry from
    // a waiting application by this flag.
    needApply_ = answer.needsApproval;
    onReply(MessageId::ApplyLegionReply, this, &LegionEnterUI::joinLegionsHandleCallback);
    send(applicationFor(legion));
}

/// An application waits for an officer: the list stays as it is.
void LegionEnterUI::joinLegionsHandleCallback(const VQNet::GCApplyLegionData&) {
    if (needApply_) return;
    GlobalUtils::playEffect(Sound::Join);
    // Set before the two calls below, since both read it: the captions change to a member's, and
    // the first tab then opens the legion's own page in place of the list.
    hasLegion_ = true;
    initBtnTitle();
    MyOrListBtnClk();
}

// Leaving.

void LegionEnterUI::ExitBtnClk() {
    layout_.button("ExitBtn")->loadTextureNormal("wbk/ui/common/ui_btn_green_selected_s0101.png");
    if (TipDialogUI* dialog = confirm("STR_SURE_EXIT_LEGION", {})) {
        // Bound here, not passed to confirm, because the action needs the dialog in order to
        // remove it. The request to leave goes out only on this tap.
        dialog->getSureBtn().onTap(Sound::Buy, [this, dialog = engine::Weak<TipDialogUI>(dialog)] {
            if (dialog) dialog->removeFromParent();
            exitConfirm();
        });
    }
}

void LegionEnterUI::exitConfirm() {
    onReply(MessageId::ExitLegionReply, this, &LegionEnterUI::exitLegionsHandleCallback);
    send(VQNet::CGExitLegionData());
}

void LegionEnterUI::exitLegionsHandleCallback(const VQNet::GCExitLegionData&) {
    // Closing the whole hub spares resetting its views one by one; init reads the membership
    // afresh for the next hub.
    CloseBtnClk();
}

// The other views.

void LegionEnterUI::showMyLegionMember() {
    view_ = View::Members;
    // Hidden and kept, because BackBtnClk brings it back and refreshes it when the member list is
    // left.
    if (myLegion_) myLegion_->setPresent(false);
    openPage(*this, members_);
    members_->fillTableView();
}

void LegionEnterUI::setLegionManageMenu(LegionManageMenu* menu) {
    manageMenu_ = menu;
}

void LegionEnterUI::showManageMenu() {
    if (manageMenu_) return;
    LegionManageMenu* menu = LegionManageMenu::create();
    menu->setLegionEnterUIPtr(this);
    menu->setLegionMyLegionUI(myLegion_);
    addChild(menu);
    menu->loadMenu();
    manageMenu_ = menu;
}

void LegionEnterUI::showMemberMenu(const LegionMemberInfoData& member) {
    // The menu is built for one member, so an open one is replaced, where most other popups here
    // would be left standing.
    removeMemberMenu();
    LegionMemberMenuUI* menu = LegionMemberMenuUI::create(this, member);
    addChild(menu);
    memberMenu_ = menu;
}

void LegionEnterUI::removeMemberMenu() {
    closePage(memberMenu_);
}

void LegionEnterUI::showApplyUI() {
    openPage(*this, applications_);
    applications_->fillTableView();
}

void LegionEnterUI::removeApplyUI() {
    closePage(applications_);
}

void LegionEnterUI::showLegionResContributeUI() {
    if (contribute_) return;
    LegionResContributeUI* screen = LegionResContributeUI::create(this);
    addChild(screen);
    contribute_ = screen;
    showCloseUnlessCovered();
}

void LegionEnterUI::showLackStar(int64_t missing) {
    if (lackStar_) return;
    lackStar_ = LackStarStoneUI::open(*this, missing, [this] { openShopCallBack(); });
}

void LegionEnterUI::showLackResourceUI(int64_t crystal, int64_t gas) {
    if (lackResource_) return;
    constexpr int64_t kCrystalPerStar = 500;
    constexpr int64_t kGasPerStar = 100;
    // Each resource is rounded up to whole stars on its own: 501 crystal costs 2 and 100 gas costs
    // 1, 3 in all, while 1 of each already costs 2. The sum is a member because useMoneyCallback
    // checks it when the button is tapped.
    resCostMoney_ = (crystal + kCrystalPerStar - 1) / kCrystalPerStar + (gas + kGasPerStar - 1) / kGasPerStar;
    UpgradeResultUI* popup = UpgradeResultUI::create();
    popup->setAddObject(ShortagePopup::kNested);
    popup->initData();
    popup->setButton([this] { useMoneyCallback(); }, [this] { closeLackResourceUI(); });
    popup->setNum(crystal, gas, resCostMoney_, false);
    addChild(popup);
    lackResource_ = popup;
}

void LegionEnterUI::useMoneyCallback() {
    const int64_t held = UserData::shareInstance()->getStarNum();
    // Holding exactly the price is enough. With a price of 3 and 1 star held, nothing is sent and
    // the shortage popup names the 2 missing; the resource popup closes either way.
    if (held < resCostMoney_) {
        showLackStar(resCostMoney_ - held);
    } else {
        VQNet::CGLegionContributeData request;
        request.set_type(1);
        send(request);
    }
    closeLackResourceUI();
}

void LegionEnterUI::closeLackResourceUI() {
    closePage(lackResource_);
}

void LegionEnterUI::openShopCallBack() {
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) {
        // Acts as a finished tap on the HUD's own button. The hub is closed afterwards, and that
        // happens even when there is no HUD.
        hud->staraddCallback(nullptr, engine::TouchEvent::Released);
    }
    CloseBtnClk();
}

namespace {

GetItemData giftLine(std::string frame, std::string icon, int count, GetItemKind kind) {
    GetItemData line;
    line.frame = std::move(frame);
    line.icon = std::move(icon);
    line.count = count;
    line.kind = kind;
    return line;
}

std::string qualityFrame(int quality) {
    static constexpr const char* kFrames[] = {"ui_pic_wupin_blue2.png", "ui_pic_wupin_green1.png",
                                              "ui_pic_wupin_blue1.png", "ui_pic_wupin_purple1.png",
                                              "ui_pic_wupin_yellow1.png"};
    // Qualities 1 to 5 pick frames 0 to 4; anything outside, such as 0 or 9, falls back to the
    // first frame.
    return fmt::format("wbk/ui/common/{}", kFrames[quality >= 1 && quality <= 5 ? quality - 1 : 0]);
}

}  // namespace

ItemInfomation LegionEnterUI::getItemInformation(int templateId) {
    const ItemList& bag = GameData::shareInstance()->getAllItemData()->getItemDeque();
    // Searched from the back, so of several items with the same template the one nearest the end
    // is taken. Empty entries are skipped, and without a match the caller gets a default item, not
    // an error.
    for (auto item = bag.rbegin(); item != bag.rend(); ++item) {
        if (*item && (*item)->templateId == templateId) return **item;
    }
    return {};
}

std::vector<GetItemData> LegionEnterUI::giftLines(const VQNet::GCLegionReceiveGiftData& reply) {
    constexpr const char* kFrame = "wbk/ui/common/ui_pic_wupin_blue2.png";
    std::vector<GetItemData> lines;
    const std::tuple<int64_t, const char*, GetItemKind> amounts[] = {
        {reply.money(), "wbk/ui/common/ui_icon_star_01.png", GetItemKind::Resource},
        {reply.atom(), "wbk/ui/common/ui_icon_yuanzi.png", GetItemKind::Resource},
        {reply.ti(), "wbk/ui/common/ui_icon_tai.png", GetItemKind::Resource},
        {reply.honor(), "wbk/ui/common/ui_icon_rongyu.png", GetItemKind::Honour}};
    for (const auto& [amount, icon, kind] : amounts) {
        // An amount of zero gets no line, so the popup lists just what was received, amounts first
        // and items after them.
        if (amount != 0) lines.push_back(giftLine(kFrame, icon, static_cast<int>(amount), kind));
    }
    for (const auto& entry : reply.items()) {
        // The reply carries only a template id and a count for each item; its icon, quality and
        // name come from the matching item in the bag.
        const ItemInfomation item = getItemInformation(entry.key());
        const GetItemKind kind = item.itemType == ItemKind::Spar ? GetItemKind::LargeItem : GetItemKind::Item;
        GetItemData line = giftLine(qualityFrame(item.quality), ItemData::getItemIconPath(item.icon, item.itemType),
                                    entry.value(), kind);
        line.quality = item.quality;
        line.nameStringId = item.nameStringId;
        lines.push_back(std::move(line));
    }
    return lines;
}

void LegionEnterUI::showGiftGetData(const VQNet::GCLegionReceiveGiftData& reply) {
    const std::vector<GetItemData> lines = giftLines(reply);
    // While one reward popup is open, a further reply leaves it as it is.
    if (reward_) return;
    GetItemUI* popup = GetItemUI::create();
    // In the hub first, so that the popup centres itself in the window through the hub's scale.
    addChild(popup, kPopupZ);
    popup->initData(false, false);
    popup->addItem(lines);
    popup->setCloseButton([this] { closeItemback(); });
    reward_ = popup;
}

void LegionEnterUI::closeItemback() {
    closePage(reward_);
}

void LegionEnterUI::removeLegionResContributeUI() {
    // The slot has to be emptied first, because showCloseUnlessCovered reads it. The other screens
    // that hide the close button follow the same order.
    closePage(contribute_);
    showCloseUnlessCovered();
}

void LegionEnterUI::showLegionRewardUI() {
    if (gift_) return;
    LegionRewardUI* screen = LegionRewardUI::create(this);
    addChild(screen);
    gift_ = screen;
}

void LegionEnterUI::removeLegionRewardUI() {
    closePage(gift_);
}

void LegionEnterUI::showLegionTaskUI() {
    if (tasks_) return;
    LegionTaskUI* board = LegionTaskUI::create(this);
    addChild(board);
    tasks_ = board;
}

void LegionEnterUI::removeLegionTaskUI(bool refresh) {
    closePage(tasks_);
    // The caller asks for a refresh when the legion's page should load its data again; without
    // that page there is nothing to reload.
    if (refresh && myLegion_) myLegion_->InitData(0);
}

void LegionEnterUI::showLegionTechnologyUI() {
    if (technologies_) return;
    LegionTechnologyUI* screen = LegionTechnologyUI::create(this);
    addChild(screen);
    technologies_ = screen;
    showCloseUnlessCovered();
}

void LegionEnterUI::removeLegionTechnologyUI() {
    closePage(technologies_);
    showCloseUnlessCovered();
}

void LegionEnterUI::showTechnologyUpgradeUI(int type, int level) {
    if (technologyUpgrade_) return;
    TechnologyUpgradeUI* screen = TechnologyUpgradeUI::create(this, type, level);
    addChild(screen);
    technologyUpgrade_ = screen;
    showCloseUnlessCovered();
}

void LegionEnterUI::removeTechnologyUpgradeUI() {
    closePage(technologyUpgrade_);
    showCloseUnlessCovered();
}

void LegionEnterUI::showCloseUnlessCovered() {
    // Worked out from all three slots, not switched on and off by each screen: if the technology
    // list and the upgrade screen are both open, closing the upgrade leaves the button hidden
    // until the list goes too.
    layout_.button("CloseBtn")->setVisible(!contribute_ && !technologies_ && !technologyUpgrade_);
}

void LegionEnterUI::showLegionUpgradeUI() {
    openPage(*this, upgrade_);
    upgrade_->loadData();
}

void LegionEnterUI::removeLegionUpgradeUI() {
    closePage(upgrade_);
}

void LegionEnterUI::showLegionSetUI() {
    openPage(*this, settings_);
    settings_->setPresent(true);
    settings_->loadBadgeImage(false);
}

void LegionEnterUI::removeLegionSetUI() {
    closePage(settings_);
}

void LegionEnterUI::makeBadgeMaker() {
    if (badgeMaker_) return;
    LegionMakeBadgeUI* maker = LegionMakeBadgeUI::create(this);
    addChild(maker);
    badgeMaker_ = maker;
}

void LegionEnterUI::hideBadgeMaker() {
    if (badgeMaker_) badgeMaker_->setPresent(false);
}

void LegionEnterUI::showMakeBadgeUI(int floor, int glyph) {
    // One badge maker serves the founding page and the settings, so it is made on demand and given
    // the current badge each time it is shown.
    makeBadgeMaker();
    badgeMaker_->setPresent(true);
    badgeMaker_->initTwoBtnClk(floor, glyph);
}

void LegionEnterUI::removeMakeBadgeUI() {
    closePage(badgeMaker_);
}

void LegionEnterUI::setBadgeRecord(int floor, int glyph) {
    badge_.badgeFloor = legionlook::badgeIndex(floor);
    badge_.badgeGlyph = legionlook::badgeIndex(glyph);
}

void LegionEnterUI::showEmailSendUI(const std::string& name) {
    // Without a name there is nobody to write to, so no popup opens.
    if (name.empty()) return;
    // A mail popup is tied to its addressee, so one that is open gives way to the new one.
    if (mail_) mail_->removeFromParent();
    EmailSendUI* popup = EmailSendUI::create();
    popup->setName("EmailUI");
    popup->setAddress(0, name);
    popup->setFromUUID(0);
    popup->SetSubNodeTouchEnbled(true);
    popup->setRemoveCallback([this] {
        if (mail_) mail_->removeFromParent();
        mail_ = nullptr;
    });
    addChild(popup);
    mail_ = popup;
}

float LegionEnterUI::screenScale() const {
    // The length of one unit of the hub on the screen. Subtracting two converted points cancels
    // the hub's position: at x 100 and scale 1.5 they are 101.5 and 100, which gives 1.5.
    return convertToWorldSpace({1, 0}).x - convertToWorldSpace({0, 0}).x;
}
