#include "ui/legion/LegionEnterUI.h"

#include <fmt/format.h>

#include <tuple>

#include "GameUI.h"
#include "MainScene.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/record/ItemInfomation.h"
#include "data/record/RewardRecords.h"
#include "data/table/TextReader.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/chat/ChatText.h"
#include "ui/hud/GameMainUI.h"
#include "ui/legion/LegionApplicationUI.h"
#include "ui/legion/LegionCreateUI.h"
#include "ui/legion/LegionMakeBadgeUI.h"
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
#include "ui/widget/TipDialogUI.h"
#include "util/GlobalUtils.h"

namespace {

/// Creates a page of the hub once and keeps it in its slot.
template <class Page>
void openPage(LegionEnterUI& hub, engine::Weak<Page>& slot) {
    if (slot) return;
    Page* page = Page::create(&hub);
    hub.addChild(page);
    slot = page;
}

/// Removes a page of the hub, when there is one, and empties its slot.
template <class Page>
void closePage(engine::Weak<Page>& slot) {
    if (slot) slot->removeFromParent();
    slot = nullptr;
}

enum JoinType { kFreeJoin = 1, kJoinOnApproval = 2, kJoinClosed = 3 };
constexpr float kRowHeight = 40;
constexpr const char* kTabs[] = {"LegionBtn", "CreateLegionBtn", "SearchLegionBtn"};

void tip(std::string_view textId) {
    MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText(textId));
}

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
    hasLegion_ = property(PropertyKey::InLegion) == 1;
    layout_.label("LegionTitleLbl").show("STR_BUTTON_LEGION");
    layout_.button("SearchLegionBtn").show("STR_BUTTON_SEARCH_LEGION");
    for (const char* name : {"SearchLegionBtn", "Button_1465"})
        layout_.button(name).onTap(Sound::Tab, [this] { SearchBtnClk(); });
    for (const char* name : {"LegionBtn", "Button_1463"})
        layout_.button(name).onTap(Sound::Tab, [this] { MyOrListBtnClk(); });
    for (const char* name : {"CreateLegionBtn", "Button_1464"})
        layout_.button(name).onTap(Sound::Tab, [this] { CreateBtnClk(); });
    for (const char* name : {"BackBtn", "Button_1466"})
        layout_.button(name).onTap(Sound::Close, [this] { BackBtnClk(); });
    layout_.button("BackBtn").setActive(false);
    layout_.button("ExitBtn").show("STR_EXIT_LEGION");
    layout_.button("ExitBtn").onTap(Sound::Close, [this] { ExitBtnClk(); });
    layout_.button("ExitBtn").setActive(false);
    const std::pair<const char*, const char*> heads[] = {
        {"TuanhuiLbl", "STR_HINT_LEAGUE_BADGE"},     {"LevelLbl", "STR_POPUP_LEVEL"},
        {"LegionNameLbl", "STR_HINT_LEGION_NAME"},   {"RaputationLbl", "STR_PRESTIGE_IN_LEGION"},
        {"PopulationLbl", "STR_HINT_PERSON_NUMBER"}, {"DetailLbl", "STR_HINT_VIEW_DETAILS"}};
    for (const auto& [name, text] : heads) layout_.label(name).show(text);
    layout_.list("LegionList")->onScroll([this](engine::ScrollView::Event) { listScrolled(); });
    setCloseHandler({});
    initBtnTitle();
    checkJoinTime();
    onReply(MessageId::ApplyLegionReply, this, &LegionEnterUI::joinLegionsHandleCallback);
    onReply(MessageId::ExitLegionReply, this, &LegionEnterUI::exitLegionsHandleCallback);
    return true;
}

void LegionEnterUI::setCloseHandler(std::function<void()> handler) {
    close_ = std::move(handler);
    for (const char* name : {"CloseBtn", "Button_1461"})
        layout_.button(name).onTap(Sound::Close, [this] { CloseBtnClk(); });
}

void LegionEnterUI::bindCloseButtons(std::function<void()> handler) {
    for (const char* name : {"CloseBtn", "Button_1461"}) layout_.button(name).onTap(Sound::Close, handler);
}

void LegionEnterUI::CloseBtnClk() {
    store().clearItemVector();
    store().removeTechnologyData();
    if (const std::function<void()> close = close_) {
        close();
    } else {
        removeFromParent();
    }
}

void LegionEnterUI::initBtnTitle() {
    layout_.button("LegionBtn").show(hasLegion_ ? "STR_BUTTON_MY_LEGION" : "STR_BUTTON_LEGION_LIST");
    layout_.button("CreateLegionBtn").show(hasLegion_ ? "STR_BUTTON_LEGION_LIST" : "STR_BUTTON_CREATE_LEGION");
}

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

/// Every tab puts away the views of the others; the search tab keeps its own page, which it starts afresh.
void LegionEnterUI::removePages(bool keepSearch) {
    for (engine::Node* page :
         std::initializer_list<engine::Node*>{create_, badgeMaker_, members_, memberMenu_, settings_}) {
        if (page) page->removeFromParent();
    }
    if (search_ && !keepSearch) search_->removeFromParent();
    layout_.button("ExitBtn").setActive(false);
    layout_.button("BackBtn").setActive(false);
}

void LegionEnterUI::MyOrListBtnClk() {
    showTabs(0);
    removePages();
    if (hasLegion_) {
        view_ = View::MyLegion;
        if (!myLegion_) {
            LegionMyLegionUI* page = LegionMyLegionUI::create(this);
            addChild(page);
            myLegion_ = page;
        }
        myLegion_->setPresent(true);
        myLegion_->InitData(0);
        showList(false);
    } else {
        view_ = View::List;
        if (myLegion_) myLegion_->setPresent(false);
        showList(true);
        fillTableView();
    }
}

void LegionEnterUI::CreateBtnClk() {
    if ((hasLegion_ && view_ == View::List) || view_ == View::Create) return;
    showTabs(1);
    removePages();
    if (myLegion_) myLegion_->setPresent(false);
    if (hasLegion_) {
        view_ = View::List;
        showList(true);
        fillTableView();
        return;
    }
    view_ = View::Create;
    showList(false);
    LegionCreateUI* page = LegionCreateUI::create(this);
    addChild(page);
    create_ = page;
}

void LegionEnterUI::SearchBtnClk() {
    view_ = View::Search;
    showTabs(2);
    removePages(true);
    if (myLegion_) myLegion_->setPresent(false);
    showList(false);
    openPage(*this, search_);
    search_->setPresent(true);
    search_->Clear();
}

void LegionEnterUI::BackBtnClk() {
    if (view_ == View::Members) {
        if (members_) members_->removeFromParent();
        view_ = View::MyLegion;
        layout_.button("BackBtn").setActive(false);
        if (myLegion_) {
            myLegion_->setPresent(true);
            myLegion_->InitData(0);
        }
        layout_.button("ExitBtn").setActive(false);
    } else if (badgeMaker_) {
        // From the badge maker back to the create page or the settings, whichever opened it.
        removeMakeBadgeUI();
    }
}

// The list.

void LegionEnterUI::InitData() {
    onReply(MessageId::ShowLegionsReply, this, &LegionEnterUI::showLegionsDataHandleCallback);
    VQNet::CGShowLegionsData request;
    request.set_page(nextPage_);
    send(request);
}

void LegionEnterUI::showLegionsDataHandleCallback(const VQNet::GCShowLegionsData& reply) {
    offReply(MessageId::ShowLegionsReply, this);
    if (reply.page() == 0) store().clearItemVector();
    GameData::shareInstance()->setLegionData(reply);
    quitTime_ = reply.exittime();
    nextPage_ = reply.page() + 1;
    loadingPage_ = false;
    fillTableView();
}

void LegionEnterUI::listScrolled() {
    const engine::ListView* list = layout_.list("LegionList");
    if (loadingPage_ || static_cast<int>(legions_.size()) >= total_ || view_ != View::List) return;
    if (list->getOffset().y < -1) return;
    loadingPage_ = true;
    InitData();
}

void LegionEnterUI::fillTableView() {
    engine::ListView* list = layout_.list("LegionList");
    const float fromTop = list->getOffset().y - list->getMinOffset().y;
    if (view_ == View::List) {
        total_ = store().getLegionTotalNum();
        legions_ = GameData::shareInstance()->getLegionInfoData(false);
    }
    list->removeAllItems();
    for (int index = 0; index < static_cast<int>(legions_.size()); ++index)
        addRow(legions_[static_cast<size_t>(index)], index);
    list->refresh();
    list->setOffset({0, std::min(0.0f, list->getMinOffset().y + fromTop)});
}

void LegionEnterUI::addRow(const LegionInfoMessage& legion, int index) {
    layout_.list("LegionList")->addItem(legionRow(legion, index, index == openIndex_, [this, index] {
        toggleRow(index);
    }));
}

engine::Widget* LegionEnterUI::legionRow(const LegionInfoMessage& legion, int index, bool open,
                                         std::function<void()> toggle) {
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
    const Layout detail = row.widget("ItemMemberBg");
    engine::Widget* item = row;
    if (open) {
        const float detailHeight = detail->getContentSize().height;
        auto* holder =
            engine::Panel::create({row->getContentSize().width, row->getContentSize().height + detailHeight});
        row->setPosition({0, detailHeight});
        holder->addChild(row);
        detail.setPresent(true);
        fillLegionDetail(detail, legion);
        item = holder;
    } else {
        detail.setPresent(false);
    }
    item->setName(fmt::format("LegionRow{}", index));
    return item;
}

void LegionEnterUI::toggleRow(int index) {
    openIndex_ = openIndex_ == index ? -1 : index;
    fillTableView();
    if (openIndex_ >= 2) {
        engine::ListView* list = layout_.list("LegionList");
        list->setOffset({0, std::min(0.0f, list->getMinOffset().y + kRowHeight * static_cast<float>(openIndex_ - 1))});
    }
}

void LegionEnterUI::fillLegionDetail(Layout panel, const LegionInfoMessage& legion) {
    panel.image("DetailBadgeFloor")->loadTexture(legionlook::regiment(legion.badgeFloor));
    panel.image("DetailBadgeGlyph")->loadTexture(legionlook::glyph(legion.badgeGlyph));
    panel.label("LevelLabel").showText("Lv");
    panel.label("LevelNum").showNumber(legion.level);
    panel.label("PlayerName").showText(chattext::shown(legion.name));
    panel.label("prestigeLabel").show("STR_PRESTIGE_IN_LEGION");
    panel.label("prestigeNum").showNumber(legion.prestige);
    panel.label("limitLabel").show("STR_HINIT_PRESTIGE_LIMIT");
    panel.label("limitNum").showNumber(legion.prestigeLimit);
    panel.label("PersonLabel").show("STR_HINT_PERSON_NUMBER");
    panel.label("PersonNum")
        .showNumber(fmt::format("{}/{}", legion.pupulation, store().getPopulationMaxWithLevel(legion.level)));
    panel.label("joinLabel").show("STR_HINT_JOIN_CONDITION");
    if (const std::string_view condition = legionlook::joinTypeText(legion.applyLimit); !condition.empty()) {
        panel.label("joinCondition").show(condition);
    }
    panel.label("legionLabel").show("STR_HINT_LEGION_NOTICE");
    panel.label("LegionNotice").showText(chattext::shown(legion.desc));
    // Each label follows the one before it on its line: a value close to its caption, the next caption further off.
    const std::tuple<const char*, const char*, float> chain[] = {
        {"prestigeLabel", "prestigeNum", 3}, {"prestigeNum", "limitLabel", 15}, {"limitLabel", "limitNum", 3},
        {"limitNum", "PersonLabel", 15},     {"PersonLabel", "PersonNum", 3},   {"joinLabel", "joinCondition", 20}};
    for (const auto& [before, after, gap] : chain) {
        const LabelHandle label = panel.label(before);
        panel.label(after)->setPositionX(label->getPositionX() + label->getContentSize().width + gap);
    }

    const ButtonHandle button = panel.button("JoinBtn");
    button.show("STR_JOIN");
    button.onTap(Sound::Selected, [this, legion] { menuCallback(legion); });
    button.setAvailable(quitTime_ <= 0);
    joinButton_ = button.get();
    panel.label("LimitTimeLbl")->setVisible(quitTime_ > 0);
    if (quitTime_ > 0) panel.label("LimitTimeLbl").showNumber(fmt::format("{}s", quitTime_ / 1000));
}

void LegionEnterUI::checkJoinTime() {
    schedule("rejoin", 1.0f, [this] { checkIsCanJoinLegion(); });
}

/// The countdown belongs to the hub, so it ends on whichever join button is showing.
void LegionEnterUI::checkIsCanJoinLegion() {
    if (quitTime_ <= 0) return;
    quitTime_ = std::max<int64_t>(0, quitTime_ - 1000);
    if (!joinButton_) return;
    const Layout panel =
        joinButton_->getParent() ? Layout(dynamic_cast<engine::Widget*>(joinButton_->getParent())) : Layout();
    if (quitTime_ > 0) {
        panel.label("LimitTimeLbl").showNumber(fmt::format("{}s", quitTime_ / 1000));
        return;
    }
    panel.label("LimitTimeLbl")->setVisible(false);
    ButtonHandle(joinButton_.get()).setAvailable(true);
}

void LegionEnterUI::menuCallback(const LegionInfoMessage& legion) {
    if (property(PropertyKey::InLegion) == 1) return tip("STR_QUIT_CURRENT_LEGION");
    if (property(PropertyKey::Prestige) < legion.prestigeLimit) return tip("STR_HINT_LACK_PRESTIGE");
    if (legion.pupulation >= store().getPopulationMaxWithLevel(legion.level)) return tip("STR_HINT_LEGION_NUMBER_FULL");
    if (legion.applyLimit == kJoinClosed) return tip("STR_HINT_NO_ONE_JOIN");
    if (legion.applyLimit != kFreeJoin && legion.applyLimit != kJoinOnApproval) return;
    needApply_ = legion.applyLimit == kJoinOnApproval;
    VQNet::CGApplyLegionData request;
    request.set_legionuuid(legion.legionUUID);
    send(request);
}

/// An application waits for an officer: the list stays as it is.
void LegionEnterUI::joinLegionsHandleCallback(const VQNet::GCApplyLegionData&) {
    if (needApply_) return;
    GlobalUtils::playEffect(Sound::Join);
    hasLegion_ = true;
    initBtnTitle();
    MyOrListBtnClk();
}

// Leaving.

void LegionEnterUI::ExitBtnClk() {
    confirm("STR_SURE_EXIT_LEGION", [this] { exitConfirm(); });
}

void LegionEnterUI::exitConfirm() {
    send(VQNet::CGExitLegionData());
}

void LegionEnterUI::exitLegionsHandleCallback(const VQNet::GCExitLegionData&) {
    CloseBtnClk();
}

// The other views.

void LegionEnterUI::showMyLegionMember() {
    view_ = View::Members;
    if (myLegion_) myLegion_->setPresent(false);
    openPage(*this, members_);
    members_->fillTableView();
    layout_.button("BackBtn").setActive(true);
    layout_.button("ExitBtn").setActive(true);
}

void LegionEnterUI::showMemberMenu(const LegionMemberInfoData& member) {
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
}

void LegionEnterUI::showLackStar(int64_t missing) {
    if (lackStar_) return;
    lackStar_ = LackStarStoneUI::open(*this, missing, [this] { openShopCallBack(); });
}

void LegionEnterUI::showLackResourceUI(int64_t crystal, int64_t gas) {
    if (lackResource_) return;
    constexpr int64_t kCrystalPerStar = 500;
    constexpr int64_t kGasPerStar = 100;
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
    return fmt::format("wbk/ui/common/{}", kFrames[quality >= 1 && quality <= 5 ? quality - 1 : 0]);
}

}  // namespace

ItemInfomation LegionEnterUI::getItemInformation(int templateId) {
    const ItemList& bag = GameData::shareInstance()->getAllItemData()->getItemDeque();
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
        if (amount != 0) lines.push_back(giftLine(kFrame, icon, static_cast<int>(amount), kind));
    }
    for (const auto& entry : reply.items()) {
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
    if (lines.empty()) return;
    if (GameUI* host = MainScene::shareInstance()->getGameUI()) host->addGetItemUI(lines);
}

void LegionEnterUI::removeLegionResContributeUI() {
    closePage(contribute_);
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
    if (refresh && myLegion_) myLegion_->InitData(0);
}

void LegionEnterUI::showLegionTechnologyUI() {
    if (technologies_) return;
    LegionTechnologyUI* screen = LegionTechnologyUI::create(this);
    addChild(screen);
    technologies_ = screen;
}

void LegionEnterUI::removeLegionTechnologyUI() {
    closePage(technologies_);
}

void LegionEnterUI::showTechnologyUpgradeUI(int type, int level) {
    if (technologyUpgrade_) return;
    TechnologyUpgradeUI* screen = TechnologyUpgradeUI::create(this, type, level);
    addChild(screen);
    technologyUpgrade_ = screen;
}

void LegionEnterUI::removeTechnologyUpgradeUI() {
    closePage(technologyUpgrade_);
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
}

void LegionEnterUI::removeLegionSetUI() {
    closePage(settings_);
}

void LegionEnterUI::showMakeBadgeUI(int floor, int glyph) {
    if (badgeMaker_) return;
    if (create_) create_->setPresent(false);
    if (settings_) settings_->setPresent(false);
    LegionMakeBadgeUI* maker = LegionMakeBadgeUI::create(this, floor, glyph);
    addChild(maker);
    badgeMaker_ = maker;
    layout_.button("BackBtn").setActive(true);
}

void LegionEnterUI::removeMakeBadgeUI() {
    closePage(badgeMaker_);
    if (create_) create_->setPresent(true);
    if (settings_) settings_->setPresent(true);
    layout_.button("BackBtn").setActive(false);
}

void LegionEnterUI::setBadgeRecord(int floor, int glyph) {
    badge_.badgeFloor = legionlook::badgeIndex(floor);
    badge_.badgeGlyph = legionlook::badgeIndex(glyph);
    if (create_) create_->loadBadgeImage();
    if (settings_ && badgeMaker_) settings_->loadBadgeImage(true);
}

void LegionEnterUI::showEmailSendUI(const std::string& name) {
    if (name.empty()) return;
    if (mail_) mail_->removeFromParent();
    EmailSendUI* popup = EmailSendUI::create();
    popup->setName("EmailUI");
    popup->setAddress(0, name);
    popup->setFromUUID(0);
    popup->setRemoveCallback([this] {
        if (mail_) mail_->removeFromParent();
        mail_ = nullptr;
    });
    addChild(popup);
    mail_ = popup;
}

float LegionEnterUI::screenScale() const {
    return convertToWorldSpace({1, 0}).x - convertToWorldSpace({0, 0}).x;
}
