// The main scene's sub-states, most of which are tutorial steps, and the guide hand of the daily tasks.

#include <algorithm>
#include <map>
#include <set>

#include "core/GridMapRender.h"
#include "core/camera/MapZoomController.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "main/MainScene.h"
#include "tile/building/DefenseBuilding.h"
#include "tutorial/GuideHand.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialMode.h"
#include "tutorial/TutorialView.h"
#include "ui/guide/GuideBlackLayer.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "util/Chance.h"
#include "util/GlobalUtils.h"
#include "world/MainGameLayer.h"

using engine::Vec2;
using Anchor = GridMapRender::Anchor;
namespace act = engine::act;

namespace {

constexpr float kCameraSeconds = 1.5f;
// A divisor, not a scale: see raidScale.
constexpr float kRaidZoomOut = 1.6f;
constexpr int kRaidBunkerHp = 1'000'000;
constexpr int kRaidBunkerAttack = 300;
constexpr float kRaidTargetCheckSeconds = 0.2f;
/// A player who owns as many has no need of the training steps.
constexpr size_t kTrainedArmySize = 10;

// The tag lets hideGuideHand cancel a pending timer.
constexpr int kGuideHandTimerTag = 115;
constexpr float kGuideHandSeconds = 10;
constexpr int kGuideHandZOnBuilding = 11;
constexpr float kGuideHandScaleOnWidget = 0.9f;
constexpr Vec2 kGuideHandOffsetOnWidget{0, -10};

/// The daily-task types that a button of the HUD fulfils, and those that a building does.
const std::set<int> kHudTasks{1, 5, 6, 10, 27, 28, 29, 31, 32};
// Several types may share a building, as 4 and 12 share the lander. No type is in both tables, and
// one that is in neither, such as 30, gets no guide.
const std::map<int, BuildingEum> kBuildingTasks{
    {2, BuildingEum::BASCE_CENTER},
    {3, BuildingEum::BARRACKS},
    {4, BuildingEum::LANDER},
    {7, BuildingEum::ENERGY_STATION},
    {8, BuildingEum::RESEARCH_CENTER},
    {9, BuildingEum::STARRYGATE},
    {11, BuildingEum::RADAR},
    {12, BuildingEum::LANDER},
    {13, BuildingEum::CRYSTAL_STORAGE},
    {14, BuildingEum::GAS_STORAGE},
    {15, BuildingEum::SPACE_STATION},
    {16, BuildingEum::BUNKER},
    {17, BuildingEum::DOCTOR},
    {18, BuildingEum::INTERFACE_LOCATION},
    {19, BuildingEum::DESTRUCTION_HUGE_CANNON},
    {20, BuildingEum::PROTECTIVE_WAREHOUSE},
    {21, BuildingEum::CANNON},
    {22, BuildingEum::AIR_DEFENSE_MISSILE},
    {23, BuildingEum::BUNKER},
    {24, BuildingEum::ELECTRO_MAGNETIC_GUN},
    {25, BuildingEum::SPACE_CRAFT_CENTER},
    {26, BuildingEum::PATROL_AIRCRAFT},
};

void showArrow(bool show) {
    if (TutorialView* view = tutorialView()) view->showArrow(show);
}

void setForceLock(bool lock) {
    if (TutorialAction* step = TutorialController::shareInstance()->curTutorialAction()) step->setForceLock(lock);
}

// The name must exist in the HUD layout, because the widget found is dereferenced unchecked.
// Without a HUD or a tutorial overlay nothing happens.
void highlightHudWidget(const GameMainUI* hud, std::string_view name) {
    TutorialView* view = tutorialView();
    if (hud && view) view->highlight(*hud->getLayout().widget(name));
}

void setAchievementButtonShown(const GameMainUI* hud, bool shown) {
    if (hud) hud->getLayout().widget("AchieveButton").setActive(shown);
}

/// Opens the touch window over a building that the camera has gone to. False when there is no such building.
///
/// The window is the building's own touch rectangle. Centred below the focus point, by half that rectangle's height,
/// it covered the ground in front of the building, where a tap selects nothing.
bool highlightBuilding(const GridMapRender& world, Anchor which) {
    // The building comes from the tutorial anchor, not from a search, so the anchor has to be set
    // before this call, by a focus call or by setTutorialAnchor.
    const Building* building = world.getTutorialAnchor(which).building;
    TutorialView* view = tutorialView();
    if (!building || !view) return false;

    // The touch rectangle is in the map world's own space. The transform applies the world's
    // present position and scale, so a later camera move would leave the window behind.
    const engine::Rect window = world.getWorldTransform().apply(building->getTouchRect());
    const Vec2 scale = view->getTargetScale();
    // The centre is passed as it is, but the size is divided by the overlay's target scale: a
    // building 120 wide on screen, at a target scale of 1.5, is passed as 80.
    view->setTouchShield(window.centre(), {window.size.width / scale.x, window.size.height / scale.y});
    return true;
}

// Searches depth first, starting with the node itself, and yields the first match, so a name used
// twice finds the one earlier in the tree.
engine::Node* findNamed(engine::Node& node, std::string_view name) {
    if (node.getName() == name) return &node;
    for (const auto& child : node.getOwnChildren()) {
        if (engine::Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

/// Opens the touch window over the OK button of the building that the player is placing.
void guideToPlacement(GridMapRender* world) {
    Building* building = world ? world->getPlacingBuilding() : nullptr;
    engine::Node* ok = building ? findNamed(*building, "ConfirmBuildButton") : nullptr;
    TutorialView* view = tutorialView();
    if (!ok || !view) return;

    // These bounds are already in world space, so unlike a building's touch rectangle they need no
    // transform.
    const engine::Rect bounds = ok->getWorldBounds();
    const Vec2 scale = view->getTargetScale();
    view->setTouchShield(bounds.centre(), {bounds.size.width / scale.x, bounds.size.height / scale.y});
}

void guideToBaseCenter(GridMapRender* world) {
    showArrow(false);
    if (!world) return;
    // An anchor that already holds a building is kept, which spares the camera a second trip.
    if (!world->getTutorialAnchor(Anchor::BaseCenter).building) world->focusBaseCenter();
    highlightBuilding(*world, Anchor::BaseCenter);
}

/// A tutorial taken up at the free finish points at the upgrading base centre, whose menu then points at Complete now.
void guideToUpgradingBaseCenter(GridMapRender* world) {
    Building* centre = world ? world->getBuilding(BuildingEum::BASCE_CENTER, false) : nullptr;
    if (!centre || !tutorialView()) return;

    world->focusBaseCenter();
    // The anchor is set after the focus call, so that the highlight below uses this very building
    // whatever that call left there.
    world->setTutorialAnchor(Anchor::BaseCenter, centre);
    highlightBuilding(*world, Anchor::BaseCenter);
    tutorialView()->showArrow(true);
}

// The result decides whether the sub-state is recorded. It is false without a world, a barracks
// anchor or an overlay, though the arrow has been asked for by then.
bool guideToBarracks(GridMapRender* world) {
    if (world) world->focusBarrack();
    showArrow(true);
    return world && highlightBuilding(*world, Anchor::Barracks);
}

/// Glides the camera to the first building of a kind. Without one nothing happens.
void moveCameraTo(GridMapRender& world, BuildingEum kind, float scale, std::function<void()> arrived) {
    const Building* building = world.getBuilding(kind, false);
    if (!building) return;

    const float startScale = world.getScale();
    // The target scale is put on just long enough to measure where the building would then appear,
    // and taken off again before the glide starts.
    world.setScale(scale);
    // With the window centre at (480, 320) and the building measured at (700, 200), the offset is
    // (-220, 120), so a world at (-100, -50) heads for (-320, 70). getFixPosition has the last
    // word, so the building need not end up exactly centred.
    const Vec2 offset = engine::windowCentre() - world.convertToWorldSpace(building->getCenterPoint());
    const Vec2 position = world.getMapControler()->getFixPosition(scale, world.getPosition() + offset);
    world.setScale(startScale);

    // Scaling and moving take the same time and finish together; only then is the callback run.
    world.runAction(
        act::sequence({act::parallel({act::scaleTo(kCameraSeconds, scale), act::moveTo(kCameraSeconds, position)}),
                       act::call(std::move(arrived))}));
}

float raidScale(GridMapRender& world) {
    return std::max(world.getScale() / kRaidZoomOut, world.getMapControler()->getMinScale());
}

void reportCurrentGroup() {
    TutorialController* tutorial = TutorialController::shareInstance();
    if (const TutorialAction* step = tutorial->curTutorialAction()) tutorial->sendFinishGroupMsg(step->getGroup());
}

/// A player who comes back with an army is spared the group that trains one.
void skipLimitedGroup() {
    UserData* user = UserData::shareInstance();
    // The limit is looked up for the group that is due next, the one after the last finished.
    const int limit =
        TutorialController::shareInstance()->getMode()->getGroupLimit(user->getFinishTutorialGroupID() + 1);
    if (limit == TutorialMode::kNoLimit) return;

    // Nine troops still count as lacking an army, ten do not.
    const bool lacksArmy = user->getLoginTutorialGroupID() == TutorialGroup::Raid &&
                           GameData::shareInstance()->getPlayerData()->getOwnTroopVector().size() < kTrainedArmySize;
    // What is stored is the last finished group, hence the minus one: with group 4 finished and a
    // limit of 7 for group 5, 6 is stored and group 7 comes next. A player who lacks an army has
    // Raid stored instead, so the group after it is due.
    user->setFinishTutorialGroupID(lacksArmy ? TutorialGroup::Raid : limit - 1);
}

// The timer is stopped along with the animation, or an old one would cut short a hand that is
// raised again. The hand stays attached, and raiseGuideHand reuses it.
void hideGuideHand(engine::Armature& hand) {
    hand.stopActionByTag(kGuideHandTimerTag);
    hand.stop();
    hand.setVisible(false);
}

}  // namespace

// The states are recorded after the entry action, which may itself set sub-states.
// GuideOpeningBattle runs through initPVECity and ends in Fighting, so afterwards the previous
// sub-state is Fighting and the current one GuideOpeningBattle. An entry that yields false leaves
// both as they were.
void MainScene::setSubState(SubState state) {
    leaveSubState();
    if (enterSubState(state)) previousSubState_ = std::exchange(subState_, state);
}

void MainScene::leaveSubState() {
    if (!gameUI_) return;
    if (subState_ == SubState::LoginLayer) gameUI_->removeLadderLayer();
    if (subState_ == SubState::Rename) gameUI_->removeRenameUI();
}

bool MainScene::enterSubState(SubState state) {
    // Both pointers are taken before the action and may be null, so the cases check them. An
    // action that switches the main state must not use them afterwards, since the switch tears
    // down what they point to.
    GameMainUI* hud = getGameMainUI();
    GridMapRender* world = getMapRender();

    using enum SubState;
    switch (state) {
        case LoginLayer:
            addGameUI();
            gameUI_->addLoginLayer();
            break;
        case Rename:
            addGameUI();
            gameUI_->addRenameUI();
            break;
        case BattleView: GlobalUtils::playMusic(Sound::MusicView, true); break;
        case Fighting:
            GlobalUtils::playMusic(randomFraction() > 0.5 ? Sound::MusicBattle1 : Sound::MusicBattle2, true);
            break;

        case GuideMapButton: highlightHudWidget(hud, "mapIcon"); break;
        case GuideShopButton: highlightHudWidget(hud, "ShopButton"); break;
        case GuideAchievementButton: highlightHudWidget(hud, "AchieveButton"); break;
        case GuideLadderButton: highlightHudWidget(hud, "LadderButton"); break;
        case GuideRankIcon: highlightHudWidget(hud, "ImageView_685"); break;
        case GuideExpandIconRow: return hud && hud->pressExpandButton();
        case GuideArrow1:
        case GuideArrow2:
        // Arrow steps are passing cues and go unrecorded, so the sub-state before them stays the
        // current one.
        case GuideArrow3: showArrow(true); return false;

        case GuideCommanderButton:
        case GuideCommanderAndPortrait:
            if (gameUI_) gameUI_->highlightCommanderButton(state == GuideCommanderAndPortrait);
            break;
        case GuideLanderButton:
            if (gameUI_) gameUI_->highlightLanderButton();
            break;
        case GuideSkillPage:
            if (gameUI_) gameUI_->openCommanderSkillPage();
            break;

        case GuideBaseCenter: guideToBaseCenter(world); break;
        case GuidePlaceBuilding: guideToPlacement(world); break;
        case GuideBarracks: return guideToBarracks(world);
        case GuideLander:
            if (world) world->focusLander();
            break;

        case GuideUnlockAchievements:
            GlobalUtils::AddUnlockAchievementEffect([this] { toNextTutorial(); });
            // Reported now, while the unlocking step is still the current one; once the effect's
            // callback has moved the tutorial on, another step would supply the group.
            reportCurrentGroup();
            break;
        case GuideUnlockLadder:
            GlobalUtils::AddUnlockLadderEffect([this] { toNextTutorial(); });
            reportCurrentGroup();
            break;

        case GuideOpeningBattle:
            // The switch comes first because it tears down the old city and builds nothing for a
            // stage. The map built next then starts without HUD panels and with the fight already
            // on.
            setMainState(MainState::Stage);
            initPVECity("map_guide_1", "LevelMap_40x40_1", static_cast<int>(StageMapSize::Map40x40), true, true);
            break;
        case GuideRaidBegins:
            // The raid begins when the camera arrives, so it depends on a bunker being there.
            if (world) moveCameraTo(*world, BuildingEum::BUNKER, raidScale(*world), [this] { enemyAttackBegin(); });
            break;
        case GuideRaidEnds:
            // The step stays locked during the glide, and the arrival releases it through
            // enemyAttackEnd. This relies on the base having a centre to glide to.
            setForceLock(true);
            if (world) moveCameraTo(*world, BuildingEum::BASCE_CENTER, 1, [this] { enemyAttackEnd(); });
            break;
        default: break;
    }
    return true;
}

void MainScene::enemyAttackBegin() {
    GridMapRender* world = getBaseMapRender();
    if (!world) return;

    // The cast yields null for a missing bunker as well as for a building of another class; the
    // enemies are then added without this preparation.
    if (auto* bunker = dynamic_cast<DefenseBuilding*>(world->getBuilding(BuildingEum::BUNKER, false))) {
        bunker->bindUID(bunker->getCommonBuildingDetailInfo().buildingUUID);
        bunker->setBaseHp(kRaidBunkerHp);
        // Maximum and current health are raised together, so the bunker enters the raid at full
        // health.
        bunker->setMaxHp(kRaidBunkerHp);
        bunker->setBaseAttack(kRaidBunkerAttack);
        bunker->schedule(&DefenseBuilding::checkAttackStatus, kRaidTargetCheckSeconds);
    }
    baseLayer_->addGuideEnemy();
}

void MainScene::enemyAttackEnd() {
    setForceLock(false);
}

void MainScene::toNextTutorial() {
    // The effect outlives a lost connection, which ends the tutorial until the next login.
    if (!isTutorialRunning()) return;

    TutorialController::shareInstance()->excuteNextTutorial();
    // The step is tested after the advance, so this is the new one. openTutorial hides the button
    // for the early steps, and here it comes back just as the tutorial needs it.
    if (isTutorialAt(TutorialStep::OpenAchievements)) setAchievementButtonShown(getGameMainUI(), true);
}

void MainScene::openTutorial() {
    TutorialController* tutorial = TutorialController::shareInstance();
    tutorial->setFinishCallback([this] { finishTutorialCallback(); });
    // An overlay left from an earlier run has to go first, because addOnce would keep it instead
    // of making a fresh one.
    removeChild(tutorialView_);
    addOnce(tutorialView_, kTutorialDepth);
    tutorial->setViewDelegate(tutorialView_);
    tutorial->setIsOpened(true);

    // The troops are created before skipLimitedGroup counts them, and that in turn runs before the
    // start, which depends on the finished group it may change.
    GameData::shareInstance()->getPlayerData()->createAllTroop();
    skipLimitedGroup();
    tutorial->startTutorial();
    if (isTutorialAt(TutorialStep::FinishBaseCenter)) guideToUpgradingBaseCenter(getBaseMapRender());
    engine::log("[Start GroupID:%d]", UserData::shareInstance()->getFinishTutorialGroupID());
    // Steps are compared by their order: up to and including ReturnHome the button stays hidden.
    setAchievementButtonShown(getGameMainUI(), currentTutorialStep() > TutorialStep::ReturnHome);
}

void MainScene::addGuideBlackLayer(const std::string& text) {
    // A story requested while another is being told is dropped, text and all.
    if (storyOverlay_) return;
    GuideBlackLayer* story = GuideBlackLayer::create();
    storyOverlay_ = story;
    addChild(story, kTopEffectDepth);
    // The tutorial's overlay lies above the story; its hand has nothing to point at while the story is told.
    if (TutorialView* view = tutorialView()) view->hideArrows();
    story->loadTextData(text);
    // The callback is in place before the effect starts, so the overlay can be removed whenever
    // the effect calls for it.
    story->setRemoveCallback([this] { removeGuideBlackLaye(); });
    story->showEffect();
}

void MainScene::guideBlackLayerFadeOut() {
    if (storyOverlay_) storyOverlay_->stopEffect();
}

void MainScene::removeGuideBlackLaye() {
    if (storyOverlay_) storyOverlay_->removeFromParent();
    // Cleared by hand, so that the next story is accepted even if something still keeps the old
    // overlay alive.
    storyOverlay_ = nullptr;
}

void MainScene::dailyTaskGuideCallback(int taskType) {
    if (const auto task = kBuildingTasks.find(taskType); task != kBuildingTasks.end()) {
        return dailyTaskGuideBuilding(task->second);
    }
    GameMainUI* hud = getGameMainUI();
    if (hud && kHudTasks.contains(taskType)) hud->showDailyTaskGuide(taskType);
}

void MainScene::dailyTaskGuideBuilding(BuildingEum kind) {
    GridMapRender* world = getBaseMapRender();
    if (!world) return;
    // A building that the player does not own yet gets a tip instead of a hand.
    if (!GameData::shareInstance()->isHaveBuildBuilding(kind)) return showTip("STR_GUILD_ERROR_1");

    showDailyTaskGuide(world->focusBuilding(kind, true));
}

void MainScene::showDailyTaskGuide(Building* building) {
    // Null means either no building or a hand that was there already; a reused hand keeps the
    // place it was given when made.
    engine::Node* newHand = building ? raiseGuideHand(*building) : nullptr;
    if (!newHand) return;
    newHand->setZOrder(kGuideHandZOnBuilding);
    // Half the height below the building's origin: a building 120 high gets its hand at -60.
    newHand->setPosition(0, -building->getBounds().size.height / 2);
}

void MainScene::showDailyTaskGuide(engine::Widget* widget) {
    engine::Node* newHand = widget ? raiseGuideHand(*widget) : nullptr;
    if (!newHand) return;
    newHand->setScale(kGuideHandScaleOnWidget);
    newHand->setPosition(kGuideHandOffsetOnWidget);
}

engine::Node* MainScene::raiseGuideHand(engine::Node& target) {
    // The old target's hand is hidden first, also when the target is the same; its timer is
    // cancelled that way and the hand gets a full ten seconds again.
    removeDailyTaskGuide(guideHandTarget_);
    guideHandTarget_ = &target;

    auto* hand = target.getChildByTag<engine::Armature>(kGuideHandTag);
    const bool isNew = !hand;
    if (isNew) {
        hand = createGuideHand();
        target.addChild(hand, 0, kGuideHandTag);
    }
    hand->setVisible(true);
    hand->play(kGuideHandMovement, engine::Loop::Forever);
    // The timer runs on the hand itself, so the captured pointer cannot outlive it: when the hand
    // goes, its actions go too.
    hand->runAction(act::sequence({act::delay(kGuideHandSeconds), act::call([hand] { hideGuideHand(*hand); })}),
                    kGuideHandTimerTag);
    return isNew ? hand : nullptr;
}

// Accepts a null target and a target without a hand, which raiseGuideHand relies on for the first
// hand of all.
void MainScene::removeDailyTaskGuide(engine::Node* target) {
    if (auto* hand = target ? target->getChildByTag<engine::Armature>(kGuideHandTag) : nullptr) hideGuideHand(*hand);
}
