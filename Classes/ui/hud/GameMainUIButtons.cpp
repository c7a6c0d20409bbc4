/*
 * Turns taps on the HUD's buttons into requests or opened screens, and handles the store and
 * activity replies. A handler first filters the touch event, many of them also waiting until the
 * map is ready, then usually clears the map's selection before the host opens something. The two
 * shops work in two halves: the tap shows the loading screen and sends a request, and the reply
 * stores the offers, ends the loading and opens the shop. Flags in the HUD prevent duplicate
 * requests between those halves, and weak references to the popups prevent second copies.
 */
#include "core/GridMapRender.h"
#include "data/game/ActivityData.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/StoreData.h"
#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/data/Activity.pb.h"
#include "net/data/Recharge.pb.h"
#include "net/data/Store.pb.h"
#include "net/messages/MessageManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/guide/EvaluationUI.h"
#include "ui/guide/PushLayer.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/rank/MilitaryRankUI.h"
#include "ui/reward/ActivityUI.h"
#include "ui/reward/FirstRechargeUI.h"
#include "ui/widget/DescribeWidget.h"
#include "util/GlobalUtils.h"

using engine::TouchEvent;
using engine::Widget;

namespace {

// These numbers travel in the request's goods type and are compared with the type of the reply, so
// they are part of the protocol and cannot be renumbered here alone.
enum class Goods { Buildings = -1, StarStones = 0, TutorialBuildings = 3 };

constexpr int kRadarShortOfEnergy = 2;
constexpr int64_t kOwnPlayer = 0;

MainScene* scene() {
    return MainScene::shareInstance();
}

/// Gives a button's press feedback, and yields whether the event completes a tap.
bool tapped(Widget* sender, TouchEvent event) {
    // The feedback runs for every event that gets here, not just the release. Callers therefore
    // put their own conditions before this call when a blocked button should give no feedback, and
    // after it when it should still react.
    GlobalUtils::AddButtonScaleAction(sender, event);
    return event == TouchEvent::Released;
}

/// The same for a picture, which only clicks.
bool selected(TouchEvent event) {
    if (event == TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Selected);
    return event == TouchEvent::Released;
}

void requestStore(Goods goods) {
    VQNet::CGOpenStoreData request;
    request.set_goodstype(static_cast<int>(goods));
    send(request);
}

}  // namespace

void GameMainUI::bind(std::initializer_list<const char*> names, Listener listener) {
    // The listener holds a plain pointer to the HUD, and each name has to be in the layout because
    // the widget found is used unchecked.
    for (const char* name : names) layout_.widget(name)->setTouchListener(std::bind_front(listener, this));
}

/// False without a map, and while a finger is on a building.
bool GameMainUI::isBaseReady() {
    GridMapRender* world = scene()->getMapRender();
    return world && world->isBuildingTouchFinish();
}

/// Puts a dragged building back and selects nothing, before a screen covers the map.
void GameMainUI::resetMap() {
    GridMapRender* world = scene()->getMapRender();
    if (!world) return;
    world->resumeAllBuildingLegalPosition(nullptr);
    world->unselectedAllBuilding();
}

void GameMainUI::shopCallback(Widget* sender, TouchEvent event) {
    // The tests run from left to right, so while the map is busy or a shop request is in flight
    // the button neither animates nor acts. Only a release gets past this line.
    if (!isBaseReady() || sendMsgLock_ || !tapped(sender, event)) return;
    scene()->removeDailyTaskGuide(getShopButton());
    if (UserData::shareInstance()->getIsOpenShop()) return;

    // The shop places what it sells; a building still selected would stand in its way.
    if (GridMapRender* world = scene()->getBaseMapRender()) {
        // The base map is looked up separately from the map that isBaseReady tested, hence its own
        // null check.
        world->notifySelectedBuilding(nullptr, true);
        world->setCurSelectedBuilding(nullptr);
    }
    scene()->startLoginLoading();
    // The tutorial step is asked for before it is completed below, because the choice of goods
    // depends on it still being the current one.
    requestStore(isTutorialAt(TutorialStep::OpenShop) ? Goods::TutorialBuildings : Goods::Buildings);
    // Held until openShopHandleCallback sees a store reply, or another screen clears it through
    // setSendMsgLock.
    sendMsgLock_ = true;
    completeTutorialStep(TutorialStep::OpenShop);
}

void GameMainUI::staraddCallback(Widget* sender, TouchEvent event) {
    if (!isBaseReady() || !tapped(sender, event)) return;
    scene()->removeDailyTaskGuide(sender);
    if (UserData::shareInstance()->getIsOpenShop()) return;

    scene()->startLoginLoading();
    // Reads and clears the flag in one go: the first tap gets true and sends, a second tap before
    // the reply gets false and sends nothing. starHandleCallback sets it again.
    if (std::exchange(starRequestAllowed_, false)) requestStore(Goods::StarStones);
}

void GameMainUI::starHandleCallback(const VQNet::GCOpenStoreData& reply) {
    // Replies for the building shop use the same message class; the goods number tells them apart,
    // and one of another type must not reopen the star request.
    if (static_cast<Goods>(reply.type()) != Goods::StarStones) return;
    starRequestAllowed_ = true;
    GameData::shareInstance()->getStoreData()->setResourceOffers(reply);
    scene()->stopLoginLoading();
    resetMap();
    host()->addStoreLayer();
    // The first-purchase popup may have asked for this store through rechargeCallback, which
    // leaves it open; it closes here.
    closePresentCallback();
}

/// During the tutorial every store reply opens the building shop.
void GameMainUI::openShopHandleCallback(const VQNet::GCOpenStoreData& reply) {
    // Released before the type is checked, so that a reply which is then ignored still frees the
    // shop button and ends the loading. After the tutorial, for example, type 0 stops at the test
    // below, while type -1 goes on to open the shop.
    sendMsgLock_ = false;
    scene()->stopLoginLoading();
    UserData* user = UserData::shareInstance();
    if (user->getIsFinishTutorial() && static_cast<Goods>(reply.type()) != Goods::Buildings) return;

    GameData::shareInstance()->getStoreData()->setBuildingOffers(reply);
    host()->setResourceBuildingNum(reply.resourcebuildingnum());
    host()->setDefenseBuildingNum(reply.defensebuildingnum());
    host()->setArmyBuildingNum(reply.armybuildingnum());
    host()->setGasNum(reply.gasnum());
    host()->setCrystalNum(reply.crystalnum());
    host()->setMoneyNum(reply.moneynum());
    // The reply's crystal, gas and star figures go to the user data as well as to the host, so
    // that both hold the same amounts when the shop opens.
    user->setCrystalTotalNum(reply.crystalnum());
    user->setGasTotalNum(reply.gasnum());
    user->setStarNum(reply.moneynum());

    resetMap();
    host()->setEnterType(ShopEnterType::FromHud);
    GameData::shareInstance()->setIsLackStar(false);
    host()->openShop();
}

void GameMainUI::mapCallback(Widget* sender, TouchEvent event) {
    if (!tapped(sender, event)) return;
    // The sender may be null or belong to another screen, so the guide is taken off the HUD's own
    // button. This happens even when the radar lacks energy and only the tip follows.
    scene()->removeDailyTaskGuide(getMapButton());
    if (UserData::shareInstance()->getRadarEnergyState() == kRadarShortOfEnergy)
        return showTip("STR_RADAR_LACK_ENERGY");

    host()->openPVE();
    layout_.image("ImageView_685")->setTouchEnabled(false);
    // The arrow is hidden only if this very tap completed the step; on later visits the first call
    // yields false and the view is not touched.
    if (completeTutorialStep(TutorialStep::OpenMap) && tutorialView()) tutorialView()->showArrow(false);
}

void GameMainUI::ladderCallback(Widget* sender, TouchEvent event) {
    if (!isBaseReady() || !tapped(sender, event)) return;
    scene()->removeDailyTaskGuide(getLadderButton());
    host()->setHumanUUID(kOwnPlayer);
    resetMap();
    host()->openLadder();
}

void GameMainUI::achivementCallback(Widget* sender, TouchEvent event) {
    if (!isBaseReady() || !tapped(sender, event)) return;
    // One button serves two tutorial steps. The second is tried only when the first was not
    // completed by this tap, so a single tap never completes both.
    if (!completeTutorialStep(TutorialStep::OpenAchievements)) completeTutorialStep(TutorialStep::ReopenAchievements);
    host()->setHumanUUID(kOwnPlayer);
    resetMap();
    host()->openAchieve();
}

void GameMainUI::dailyTaskCallback(Widget* sender, TouchEvent event) {
    if (!tapped(sender, event)) return;
    // There is no isBaseReady test in this handler, so it also works without a map; resetMap then
    // returns without doing anything.
    resetMap();
    host()->openDailyTaskUI();
}

void GameMainUI::noticeCallback(Widget* sender, TouchEvent event) {
    if (!tapped(sender, event)) return;
    resetMap();
    host()->openNoticeUI();
}

void GameMainUI::signInTouchCallback(Widget* sender, TouchEvent event) {
    if (!tapped(sender, event)) return;
    scene()->removeDailyTaskGuide(sender);
    resetMap();
    host()->openContinueLoginUI();
}

void GameMainUI::chatCallback(Widget* sender, TouchEvent event) {
    if (!tapped(sender, event)) return;
    resetMap();
    host()->openChat();
}

void GameMainUI::attackedBtnClk(Widget* /*sender*/, TouchEvent event) {
    if (!isBaseReady() || !selected(event)) return;
    resetMap();
    host()->addAttackedTipUI();
    // The flag has to be cleared before the refresh, since the HUD does not poll and the reminder
    // changes only when showAttackedTip is called.
    GameData::shareInstance()->setIsShowAttackTip(false);
    showAttackedTip();
}

void GameMainUI::commentCallback(Widget* sender, TouchEvent event) {
    if (!tapped(sender, event) || !scene()->getPushLayer()) return;
    EvaluationUI* popup = scene()->getPushLayer()->openEvaluationUI();
    // 0 offers the rating and 1 the reward; with any other value the popup opens with neither
    // button.
    const int rating = UserData::shareInstance()->getReceiveCommentReward();
    if (rating == 0) popup->openRateButton();
    if (rating == 1) popup->openRewardButton();
}

void GameMainUI::setPresentCallback(Widget* sender, TouchEvent event) {
    if (!scene()->getMapRender() || !tapped(sender, event)) return;
    resetMap();
    // Tested after the map reset, so a repeated tap still clears the selection but adds no second
    // popup.
    if (firstRecharge_) return;
    FirstRechargeUI* popup = FirstRechargeUI::create();
    popup->initData();
    popup->addRewardItem();
    popup->setCloseButton([this] { closePresentCallback(); });
    popup->setDischargeButton([this] { rechargeCallback(); });
    host()->addChild(popup);
    host()->keepHudAwayWhileShown(popup);
    firstRecharge_ = popup;
}

void GameMainUI::closePresentCallback() {
    // Does nothing when no popup is open, which lets starHandleCallback call it after each star
    // store reply.
    if (firstRecharge_) firstRecharge_->removeFromParent();
}

/// The popup stays open until the reward or the store arrives.
void GameMainUI::rechargeCallback() {
    // A player who has already paid asks for the award; otherwise the star store is requested, and
    // its reply closes the popup.
    if (UserData::shareInstance()->getIsRecharge()) return send(VQNet::CGGetFirstRechargeAwardData());
    requestStore(Goods::StarStones);
}

void GameMainUI::viewExperienceCallback(Widget* sender, TouchEvent event) {
    // The open card is checked last, so a press still plays its sound while a card is shown, but
    // the release adds no second one.
    if (!sender || !isBaseReady() || !selected(event) || description_) return;
    DescribeWidget* card = DescribeWidget::create();
    card->initItemData();
    card->addDecribe();
    addDescription(card, *sender);
}

void GameMainUI::viewResourceCallback(Widget* sender, TouchEvent event) {
    if (!sender || !isBaseReady() || !selected(event) || description_) return;
    using Resource = DescribeWidget::Resource;
    const auto kind = [](int tag) {
        switch (tag) {
            case kCrystalTag: return Resource::Crystal;
            case kGasTag: return Resource::Gas;
            case kPopulationTag: return Resource::Population;
            // Covers the energy tag, and also any tag that is not listed.
            default: return Resource::Energy;
        }
    };
    DescribeWidget* card = DescribeWidget::create();
    card->initItemData();
    card->addResourceDescribe(kind(sender->getTag()));
    addDescription(card, *sender);
}

/// Hangs the popup below the widget that it describes, and clear of the window's right edge.
void GameMainUI::addDescription(DescribeWidget* card, const Widget& source) {
    const int tag = source.getTag();
    const engine::Vec2 offset =
        tag == kNoTag ? engine::Vec2(-40, -130) : engine::Vec2(tag == kEnergyTag ? -300 : -100, -230);
    // A widget's position is relative to its parent, so it goes through window coordinates into
    // those of the touch group, where the card is placed. If that gives (700, 600), the crystal
    // card stands at (600, 370) and the energy card, shifted further left, at (400, 370).
    const engine::Vec2 inWindow = source.getParent()->convertToWorldSpace(source.getPosition());
    card->setPosition(getTouchGroup()->convertToNodeSpace(inWindow) + offset);
    // The card lies across the bars and the player's card, whatever its size.
    card->shadeWindow();
    getTouchGroup()->addChild(card);
    description_ = card;
}

void GameMainUI::setMilitaryRankCallback(Widget* /*sender*/, TouchEvent event) {
    // Moves are dropped before the glow is set, so a finger sliding on the picture leaves it lit;
    // a press lights it and any other event puts it out.
    if (!isBaseReady() || event == TouchEvent::Moved) return;
    layout_.image("ImageView_685")->getNodeByTag(kGlowTag)->setVisible(event == TouchEvent::Pressed);
    if (!selected(event)) return;

    resetMap();
    // Unlike the other popups, an existing screen is replaced rather than kept, so the new one is
    // filled from the current rank.
    host()->removeChild(militaryRank_);
    const CharacterRank& grade = GameData::shareInstance()->getPlayerData()->getCurrentRankData();
    MilitaryRankUI* screen = MilitaryRankUI::create();
    screen->initData();
    screen->setText(grade.nameStringId, grade.id);
    screen->setChangeText(grade);
    screen->setCloseButton();
    screen->setGradeShow(grade.prestige);
    host()->addChild(screen);
    host()->keepHudAwayWhileShown(screen);
    militaryRank_ = screen;
}

void GameMainUI::openActivityHandleCallback(const VQNet::GCOpenActivityPannelData& reply) {
    // The type must have been set before the reply arrives. For another type nothing is touched,
    // not even the loading screen.
    if (activityType_ != kActivityAskedByHud) return;
    resetMap();
    scene()->stopLoginLoading();
    if (activity_) return;
    ActivityUI* screen = ActivityUI::create();
    screen->initData();
    // These are the values last given to setRechargeNotice, so that call has to come before the
    // reply.
    screen->setNotice(activityNotice_.first, activityNotice_.second);
    screen->setCloseButton([this] {
        if (activity_) activity_->removeFromParent();
    });
    screen->setActivityDataVector(ActivityData::updateActivityPanelData(reply));
    screen->setAllButton();
    screen->addLogionItem();
    host()->addChild(screen);
    host()->keepHudAwayWhileShown(screen);
    activity_ = screen;
}
