/*
 * Shows the current bounty target and turns taps into server requests. No copy of the target is
 * kept here: the drawing and tap code reads it from the shared bounty store through one helper.
 * Replies that carry a new target write it to that store first and then redraw, so the order of
 * those two steps matters. The redraw also decides whether the main button challenges the target
 * or claims its reward, and which form the refresh button takes. A challenge reply instead closes
 * the screen and moves the main scene to the attack state.
 */
#include "ui/bounty/WantedUI.h"

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "data/game/WantedData.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "main/MainScene.h"
#include "net/data/Radar.pb.h"
#include "net/data/Wanted.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/reward/RewardLook.h"
#include "ui/widget/TipDialogUI.h"
#include "util/GlobalUtils.h"

using engine::TouchEvent;

namespace {

constexpr int kStars = 5;
constexpr int kBountyVisit = 3;
constexpr float kGap = 2;
constexpr int kScreenPriority = -255;
constexpr int kWidgetPriority = -500;
constexpr uint8_t kDimAlpha = 128;
/// The buy panel's shade: as dark as a popup's dim, so that the board behind reads as set aside.
constexpr engine::Color kBuyShade{0, 0, 0, 150};
// Far larger than the window, so that neither the panel's place nor its scale uncovers an edge.
constexpr float kShadeOversize = 8;

// Gives a reference into the store, so a reply that updates the stored item shows through it. With
// no store, callers get a shared blank record and need no null check of their own.
WantedTargetInfo& target() {
    static WantedTargetInfo none;
    WantedData* bounty = GameData::shareInstance()->getWantedData();
    return bounty ? bounty->getWantedItem() : none;
}

/// Places `widget` just right of `before`, both with their own anchors.
void placeAfter(const Handle<engine::Widget>& before, const Handle<engine::Widget>& widget) {
    // The right edge is the position plus the part of the scaled width that lies right of the
    // anchor. At x 100, width 50, scale 1 and anchor 0.5 that is 125; a widget 40 wide with the
    // same anchor then goes to 125 + 2 + 20 = 147 and keeps its height.
    const float right = before->getPositionX() +
                        before->getContentSize().width * before->getScaleX() * (1 - before->getAnchorPoint().x);
    widget->setPosition(
        {right + kGap + widget->getContentSize().width * widget->getAnchorPoint().x, widget->getPositionY()});
}

}  // namespace

// Replies are bound here, and the layout is loaded before anything looks a widget up. The buy
// panel starts hidden and is filled from the store, and the last step draws the target, which also
// binds the challenge and refresh buttons.
bool WantedUI::init() {
    onReply(MessageId::VisitHumanReply, this, &WantedUI::chanllegeNetCallback);
    onReply(MessageId::GainWantedRewardReply, this, &WantedUI::receiveRewardNetCallback);
    onReply(MessageId::RefreshWantedReply, this, &WantedUI::refreshNetCallback);
    onReply(MessageId::BuyWantedReply, this, &WantedUI::buyWantedTimesCallback);
    // The screen claims every touch ahead of the screens and the tutorial below it, and its widgets come first.
    makeModal(kScreenPriority);
    layout_ = loadFitted("wbk/ui/WantedUI.json", kDesign);
    getTouchGroup()->setTouchPriority(kWidgetPriority);
    dimBackground();
    getDimLayer()->setFill({0, 0, 0, kDimAlpha});
    shadeBehindBuyPanel();
    layout_.widget("addPanel").setPresent(false);
    initBuyPanel();
    // The two close buttons are bound only for a layout that has the main background.
    if (layout_.has("mainBg")) {
        for (const char* name : {"deleteButton", "closeButton"}) {
            layout_.button(name).onTap(Sound::Close, [this] { closeTouchCallback(); });
        }
    }
    layout_.button("cancelBtn").onTap(Sound::Close, [this] { buyCancelBtnClk(); });
    layout_.button("okBtn").onTap(Sound::Buy, [this] { buyOkBtnClk(); });
    layout_.button("addBtn").onTouch([this](engine::Widget*, TouchEvent event) { addTimeBtnCallback(event); });
    updateWantedContent();
    return true;
}

void WantedUI::shadeBehindBuyPanel() {
    const Handle<engine::Widget> panel = layout_.widget("addPanel");
    engine::ColorLayer* shade = engine::ColorLayer::create(kBuyShade, engine::windowSize() * kShadeOversize);
    // The window's centre is turned into panel coordinates and half the shade's size is taken off,
    // so the shade is centred on the window wherever the panel sits. As a child of the panel it
    // comes and goes with it, and order -1 draws it behind the panel's other children.
    shade->setPosition(panel->convertToNodeSpace(engine::windowCentre()) - shade->getContentSize().centre());
    panel->addChild(shade, -1);
}

void WantedUI::updateWantedContent() {
    const WantedTargetInfo& bounty = target();
    // A state of 0 means the reward is there to be claimed; any other value means the target can
    // be challenged.
    const bool toChallenge = bounty.state != 0;
    engine::log("isChallenge:%d", toChallenge ? 1 : 0);
    layout_.label("name").showText(bounty.name);
    // The name becomes part of a file path, so only a plain one is put into it.
    layout_.image("icon")->loadTexture(engine::files::isPlainName(bounty.icon)
                                           ? fmt::format("wbk/ui/icon/wanted/{}.png", bounty.icon)
                                           : std::string());
    // Each place has a lit and an empty picture, and exactly one of them shows. With 3 stars,
    // places 0 to 2 are lit and 3 and 4 are empty; a value above 5 just lights all five.
    for (int i = 0; i < kStars; ++i) {
        layout_.image(fmt::format("star_{}", i))->setVisible(i < bounty.star);
        layout_.image(fmt::format("starNull_{}", i))->setVisible(i >= bounty.star);
    }
    layout_.label("discription").show("STR_HINT_WANTED_5");
    layout_.label("canWinTxt").show("STR_HINT_CAN_GAIN");
    layout_.label("reputationNum").showNumber(bounty.prestige);
    layout_.label("taiNum").showNumber(bounty.TI);
    layout_.image("gainStarStone")->setVisible(bounty.hasItemReward);
    layout_.label("leftTimeText").show("STR_HINT_WANTED_2");
    layout_.label("leftTimeNum").showText(fmt::format("{}", bounty.leftTimes));
    showRefreshButton(bounty);

    const ButtonHandle challenge = layout_.button("challengeButton");
    challenge.setActive(true);
    challenge->setTitleText(text(toChallenge ? "STR_BUTTON_WANTED_1" : "STR_BUTTON_RECEIVE"));
    // One button does both jobs, so its action is chosen on each redraw, together with its title.
    if (toChallenge) {
        challenge.onTap(Sound::Selected, [this] { chanllegeTouchCallback(); });
    } else {
        challenge.onTap(Sound::Selected, [this] { receiveRewardTouchCallback(); });
    }
}

// Picks one of three forms: inactive when no challenge is left or the reward is waiting, a title
// with the number of refreshes left, or a star stone picture with the price.
void WantedUI::showRefreshButton(const WantedTargetInfo& bounty) {
    const ButtonHandle refresh = layout_.button("flashButton");
    const ImageHandle mark = layout_.image("starStoneImg");
    const LabelHandle price = layout_.label("starStoneNum");
    const bool offered = bounty.leftTimes >= 1 && bounty.state != 0;
    refresh.setActive(offered);
    // Both are hidden up front, so the early returns below leave no price from an earlier redraw.
    mark->setVisible(false);
    price->setVisible(false);
    if (!offered) return;

    refresh.onTap(Sound::Selected, [this] { refreshTouchCallback(); });
    // The layout's own position is saved once, before the first shift. Reading it again on later
    // redraws would pick up the shifted place and move the picture further left each time.
    if (!markSaved_) {
        starStoneMark_ = mark->getPosition();
        markSaved_ = true;
    }
    if (bounty.refreshTime >= 1) {
        refresh->setTitleText(fmt::format("{}{}", text("STR_HINT_WANTED_3"), bounty.refreshTime));
        return;
    }
    // Clears the count that an earlier redraw may have left in the title, since the price label
    // takes its place.
    refresh->setTitleText("");
    if (RewardLook::english()) {
        mark->setPosition({starStoneMark_.x - mark->getContentSize().width * 0.72f, starStoneMark_.y});
        price->setScale(0.9f);
    }
    mark->setVisible(true);
    price->setVisible(true);
    price.showText(fmt::format("{} {}", bounty.costMoney, text("STR_BTN_REFRESH")));
    // Measured from the picture, so this has to follow the shift above: a picture at x 100 and 50
    // wide puts the price at 125.
    price->setPosition({mark->getPositionX() + mark->getContentSize().width / 2, mark->getPositionY()});
}

void WantedUI::chanllegeTouchCallback() {
    engine::log("###chanllege touch callback###");
    const WantedTargetInfo& bounty = target();
    MainScene* scene = MainScene::shareInstance();
    // With no challenges left the player gets a tip, and neither the request nor the loading state
    // is started.
    if (bounty.leftTimes < 1) return scene->AddTipString(text("STR_WANTED_TIMES_USEUP"));

    VQNet::CGVisitHumanData request;
    request.set_humanuuid(bounty.humanUUID);
    request.set_type(kBountyVisit);
    send(request);
    // The loading state lasts until the challenge reply stops it.
    scene->startLoading(TransitionKind::Wait);
    // The target's id, name and level are recorded now, while the store still holds the target
    // being challenged.
    UserData::shareInstance()->setAttackPlayerUUID(bounty.humanUUID);
    GameData* data = GameData::shareInstance();
    data->getStageData()->setCurStageMainType(StageMainType::Bounty);
    data->setCurStageName(bounty.name);
    data->setCurStageLevel(bounty.level);
}

void WantedUI::chanllegeNetCallback(const VQNet::GCVisitHumanData& reply) {
    engine::log("###chanllege net callback###");
    GameData* data = GameData::shareInstance();
    data->setVisitHumanData(reply);
    data->getStageData()->setCurStageMainType(StageMainType::Bounty);
    data->getStageData()->setCurStageType(StageType::Bounty);
    data->setIsShowGainPanel(false);
    MainScene* scene = MainScene::shareInstance();
    // The host is held weakly and may be gone. Nothing below uses a member, so the rest doesn't
    // depend on this screen outliving the close.
    if (host_) host_->closeWantedUI();
    scene->setMainState(MainState::Attack);
    scene->stopLoading();
}

void WantedUI::receiveRewardTouchCallback() {
    engine::log("###receive reward touch callback###");
    // Nothing changes on screen yet; the new target arrives with the reply.
    send(VQNet::CGGainWantedRewardData());
}

void WantedUI::receiveRewardNetCallback(const VQNet::GCGainWantedRewardData& reply) {
    engine::log("###receive reward net callback###");
    takeTarget(reply.wanted(), true);
    engine::log("Gain Wanted Reward Result:%d", reply.result() ? 1 : 0);
}

void WantedUI::refreshTouchCallback() {
    engine::log("###flash touch Callback###");
    send(VQNet::CGRefreshWantedData());
}

void WantedUI::openRefreshDialog(int cost) {
    if (refreshDialog_) return;
    TipDialogUI* dialog = TipDialogUI::create();
    dialog->setContent({text("STR_REQUIRE"), "wbk/ui/common/ui_icon_starstone.png", std::to_string(cost),
                        text("STR_WANTED_REFRESH_COST")},
                       {1}, {2}, {});
    dialog->getSureBtn().onTap(Sound::Buy, [this] { refreshUseMoneyConfirm(); });
    dialog->getCloseBtn().onTap(Sound::Close, [this] { refreshUseMoneyCancel(); });
    dialog->getCloseSmallBtn().onTap(Sound::Close, [this] { refreshUseMoneyCancel(); });
    refreshDialog_ = dialog;
    addChild(dialog);
}

void WantedUI::refreshUseMoneyConfirm() {
    engine::log("###refreshUseMoneyConfirm###");
    send(VQNet::CGRefreshWantedData());
    if (refreshDialog_) refreshDialog_->removeFromParent();
}

void WantedUI::refreshUseMoneyCancel() {
    engine::log("###refreshUseMoneyCancel###");
    if (refreshDialog_) refreshDialog_->removeFromParent();
}

void WantedUI::refreshNetCallback(const VQNet::GCRefreshWantedData& reply) {
    engine::log("###flash net callback###");
    // A refresh swaps the target without using up a challenge, so the saved count and the HUD tip
    // are left alone.
    takeTarget(reply.wanted(), false);
}

// The store is written before the redraw because the redraw reads from it. When challenges may
// have changed, the count is read back from the store, saved with the user data, and then the HUD,
// if there is one, updates its tip.
void WantedUI::takeTarget(const VQNet::WantedInfoData& wire, bool challengesChanged) {
    if (WantedData* bounty = GameData::shareInstance()->getWantedData()) bounty->updateWantedItem(wire);
    updateWantedContent();
    if (!challengesChanged) return;
    UserData::shareInstance()->setWantedChallengeTime(target().leftTimes);
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) hud->showWantedTip();
}

// The button's picture is swapped by hand. A press shows the selected one, moves leave it as it
// is, and any other event restores the normal one; only a release goes on to act, so a cancelled
// touch just resets the picture.
void WantedUI::addTimeBtnCallback(TouchEvent event) {
    const ImageHandle picture = layout_.image("addImg");
    if (event == TouchEvent::Moved) return;
    if (event == TouchEvent::Pressed) {
        GlobalUtils::playEffect(Sound::Selected);
        picture->loadTexture(RewardLook::common("ui_btn_add_selected"));
        return;
    }
    picture->loadTexture(RewardLook::common("ui_btn_add_normal"));
    if (event != TouchEvent::Released) return;
    const WantedTargetInfo& bounty = target();
    // With 2 of 3 purchases made the panel opens; at 3 of 3 the player gets a tip instead.
    if (bounty.buyTimes < bounty.buyMax) return setBuyPanel(true);
    MainScene::shareInstance()->AddTipString(text("STR_WANTED_BUY_TIMES_USEUP"));
}

// The panel's two buttons take touches only while it is open, so visibility and touch must change
// together.
void WantedUI::setBuyPanel(bool open) {
    layout_.widget("addPanel").setPresent(open);
    layout_.button("cancelBtn")->setTouchEnabled(open);
    layout_.button("okBtn")->setTouchEnabled(open);
}

// Fills the panel from the store and leaves its buttons switched off. Call it while the panel is
// closed; on an open one the buttons would stay dead until the next opening.
void WantedUI::initBuyPanel() {
    const WantedTargetInfo& bounty = target();
    const Layout panel = layout_.widget("addPanel");
    panel.label("text_1").show("STR_POPUP_COST_RESOURCES_A");
    panel.label("costNum").showNumber(bounty.buyCost);
    panel.label("text_2").show("STR_BUY_ONE_CHALLENGE_TIME");
    panel.label("haveBuy").show("STR_TODAY_HAVE_BUY");
    panel.label("haveBuyNum").showNumber(fmt::format("{}/{}", bounty.buyTimes, bounty.buyMax));
    panel.label("haveBuyTime").show("STR_NUMBER");
    panel.button("cancelBtn")->setTitleText(text("STR_BUTTON_CANCEL"));
    panel.button("okBtn")->setTitleText(text("STR_BUTTON_DETERMINE"));
    // Each piece is placed from the one before it, so this runs left to right and after the texts
    // are set, since their widths depend on them.
    placeAfter(panel.label("text_1"), panel.image("starImg"));
    placeAfter(panel.image("starImg"), panel.label("costNum"));
    placeAfter(panel.label("costNum"), panel.label("text_2"));
    placeAfter(panel.label("haveBuy"), panel.label("haveBuyNum"));
    placeAfter(panel.label("haveBuyNum"), panel.label("haveBuyTime"));
    panel.button("cancelBtn")->setTouchEnabled(false);
    panel.button("okBtn")->setTouchEnabled(false);
}

void WantedUI::buyCancelBtnClk() {
    setBuyPanel(false);
}

void WantedUI::buyOkBtnClk() {
    // With 30 stars and a cost of 50 the panel closes and a tip shows; with exactly 50 the request
    // goes out. The panel then stays open until the reply closes it.
    if (UserData::shareInstance()->getStarNum() < target().buyCost) {
        setBuyPanel(false);
        return MainScene::shareInstance()->AddTipString(text("STR_HINT_LACK_STAR"));
    }
    send(VQNet::CGBuyWantedData());
}

void WantedUI::buyWantedTimesCallback(const VQNet::GCBuyWantedData& reply) {
    // The store comes first because refilling the panel reads the purchase count and cost from it.
    // The panel is closed before the refill, which switches its buttons off, and the last call
    // redraws the target and updates the HUD.
    if (WantedData* bounty = GameData::shareInstance()->getWantedData()) bounty->updateWantedItem(reply.wanted());
    setBuyPanel(false);
    initBuyPanel();
    takeTarget(reply.wanted(), true);
}

void WantedUI::closeTouchCallback() {
    // The host does the closing, so without one the screen stays up.
    if (engine::softAssert(host_ != nullptr, "m_pGameUIDelegate must isn't null!")) host_->closeWantedUI();
}
