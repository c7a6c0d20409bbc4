// The battle HUD: its phases, timers and reports.

#include "ui/battle/FightingUI.h"

#include "bus/EventManager.h"
#include "controller/battle/SendSoldierController.h"
#include "controller/buff/BuffManager.h"
#include "core/GridMapRender.h"
#include "data/game/FightData.h"
#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Actions.h"
#include "main/MainScene.h"
#include "net/data/Radar.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/unit/Commander.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialMode.h"
#include "tutorial/TutorialStep.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/widget/CountDownTimer.h"
#include "util/DrawUtils.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

// Interval of checkFireState, so the cooldown figure and a changed selection reach the fire button
// about a tenth of a second late at most.
constexpr float kFireCheckSeconds = 0.1f;
constexpr engine::Color kTimerColour{255, 213, 8};
constexpr engine::Color kGainAddColour{124, 252, 0};
constexpr float kGainFontSize = 18;
constexpr int kFireArmatureTag = 1;
// Wait between the commander's skill appearing and guideEndFight. kGuideStorySeconds then runs on
// to guideBlackFight, 10 + 2 = 12 seconds in all, provided the tutorial still stands at
// WatchBattle at both checks.
constexpr float kGuideWatchSeconds = 10;
constexpr float kGuideStorySeconds = 2;

// Shared record of the battle: the success and retreat flags and the ids of troops sent and lost.
// It has to exist before the HUD is constructed, since the constructor already writes to it.
FightData& tally() {
    return *GameData::shareInstance()->getFightData();
}

StageData& stages() {
    return *GameData::shareInstance()->getStageData();
}

/// The opening battle and the first stage show no timers.
bool isTimelessTutorial() {
    // While this function answers true, setPrepareStartPanel and setFightingPanel create no
    // countdown, so neither phase can end by running out of time.
    if (!isTutorialRunning()) return false;
    const int group = TutorialController::shareInstance()->getMainState();
    return group == TutorialGroup::OpeningBattle || group == TutorialGroup::FirstStage;
}

// Bounties count with stages here, so leaveBattle returns both to the chapter map instead of the
// city.
bool isStageLike() {
    const StageMainType type = stages().getCurStageMainType();
    return type == StageMainType::Stage || type == StageMainType::Bounty;
}

/// Crops an image to a share of its width from the left.
void clipWidth(engine::ImageView* image, double share) {
    // A share of 0.25 on an image 200 wide keeps the left 50 at full height. The share is not
    // clamped here, so the caller has to keep it within 0 to 1.
    const engine::Size size = image->getContentSize();
    image->setTextureRect({0, 0, static_cast<float>(size.width * share), size.height});
}

}  // namespace

FightingUI::FightingUI() {
    // The tally outlives the HUD, so a victory left in it from an earlier battle would make
    // fightTimeFinishCallBack ignore the timeout.
    tally().setIsFightSuccess(false);
}

FightingUI::~FightingUI() {
    // Releases a controller that has no HUD attached. One with a delegate is left alone, because
    // it may already serve another HUD.
    if (FightController::hasInstance() && FightController::shareInstance()->getFightingUIDelegate() == nullptr) {
        FightController::releaseInstance();
    }
}

void FightingUI::onExit() {
    BaseUI::onExit();
    // The next battle starts with a fresh controller, its items and senders.
    if (FightController::hasInstance() && FightController::shareInstance()->getFightingUIDelegate() != this) return;
    // Reached when this HUD is the controller's delegate or no controller exists. If a newer HUD
    // has already run init, the delegate is that one, and the check above keeps this exit from
    // destroying the new battle's controller.
    FightController::releaseInstance();
}

// The order matters: the controller is renewed and attached before any widget code uses it,
// initData loads the layout that the later setters write into, and setText fixes the levels that
// setLoadingBar divides.
bool FightingUI::init() {
    for (const VarnokEventType event :
         {VarnokEventType::CommanderSent, VarnokEventType::TutorialTouch, VarnokEventType::StoryFinished,
          VarnokEventType::CommanderSkillCreated, VarnokEventType::SkillButtonState}) {
        // Every event goes to onBusEvent as a plain int, which casts it back to the enum. An event
        // needs both an entry in this list and a case there to have an effect.
        EventManager::shareInstance()->regEvent(
            event, this, [this](VarnokEventType type, int value) { onBusEvent(static_cast<int>(type), value); });
    }
    fitToWindow();
    // The old instance goes before controller() is called, so the delegate is set on the new
    // battle's controller and not on the one being dropped.
    FightController::releaseInstance();
    controller().setFightingUIDelegate(this);
    tally().clear();

    initData();
    setButton();
    setText();
    setTroops();
    headLevel_ = 15;
    headMaxLevel_ = 20;
    setLoadingBar();
    setGainResources();
    setOwnResources();
    if (isTutorialAt(TutorialStep::CameraSweep)) startCameraSweep();
    return true;
}

// The opening timeline in steps of kLookSeconds: the whole map at 0 s, the zoom to the base from 2
// s to 4 s, the move to the landing ground from 4 s to 6 s, then the landers at 6 s. Each callback
// fetches the map renderer anew, as it may be gone by the time the callback runs.
void FightingUI::startCameraSweep() {
    constexpr float kLookSeconds = 2;
    UserData::shareInstance()->setGuideMapMoveLock(true);
    if (GridMapRender* world = MainScene::shareInstance()->getMapRender()) world->showWholeMap();
    scheduleOnce("sweepToBase", kLookSeconds, [] {
        if (GridMapRender* world = MainScene::shareInstance()->getMapRender())
            world->zoomToBuilding(BuildingEum::BASCE_CENTER, 2 * world->getScale(), kLookSeconds);
    });
    scheduleOnce("sweepToLanding", 2 * kLookSeconds, [] {
        if (GridMapRender* world = MainScene::shareInstance()->getMapRender()) world->focusLandingGround(kLookSeconds);
    });
    scheduleOnce("guideLanders", 3 * kLookSeconds, [this] { sendGuideLanders(); });
}

// Sends four landers in two waves: indices 0 and 2 at once, 1 and 3 after 0.4 s. Sender index and
// landing point share the same number, so lander 2 goes to points[2], (2900, 980). A missing
// sender is skipped and the others still fly.
void FightingUI::sendGuideLanders() {
    constexpr float kSecondWave = 0.4f;
    const std::array<engine::Vec2, 4> points = {engine::Vec2{2300, 740}, engine::Vec2{2600, 860},
                                                engine::Vec2{2900, 980}, engine::Vec2{3200, 1100}};
    // Completed before the landers leave, because the second wave flies only if the tutorial
    // stands at LandersDrop when its timer fires.
    completeTutorialStep(TutorialStep::CameraSweep);
    SendSoldierController& senders = *controller().getSenderSoldierController();
    for (const size_t index : {size_t{0}, size_t{2}}) {
        if (LanderSender* lander = senders.getLanderSenderFromIndex(index)) lander->send(points.at(index));
    }
    // The points are captured by copy: the local array is gone when the callback runs.
    scheduleOnce("secondWave", kSecondWave, [this, points] {
        if (!isTutorialAt(TutorialStep::LandersDrop)) return;
        SendSoldierController& landers = *controller().getSenderSoldierController();
        for (const size_t index : {size_t{1}, size_t{3}}) {
            if (LanderSender* lander = landers.getLanderSenderFromIndex(index)) lander->send(points.at(index));
        }
    });
}

void FightingUI::initData() {
    // The armature data is loaded ahead of the layout and the fight, so effects such as the fire
    // button's can be created by name later.
    for (const char* effect : {"UI_Battle_01", "UI_Battle_02", "UI_Fire_01"}) {
        DrawUtils::loadPngEffectArmature("wbk/effect/", effect);
    }
    layout_ = loadLayout("wbk/ui/ui_viewPlayerUI.json");
    layout_.label("Label_fire_focus_time").setActive(false);
    // Their buttons lie on one another: only the panel of the phase may take taps.
    layout_.widget("StartFightPanel").setPresent(false);
    layout_.widget("FightingPanel").setPresent(false);

    // The layout is drawn for kDesignSize; extra is what the target size adds to it. With a target
    // 200 wider and 100 higher, the first group rises by 100, while the resource and phase panels
    // move right by 200 and up by 100. Without this they would keep their design places and leave
    // the edges.
    const engine::Size extra{getTargetSize().width - kDesignSize.width, getTargetSize().height - kDesignSize.height};
    for (const char* name : {"PlayerIcon", "ImageView_258", "GainPanel"}) {
        layout_.widget(name)->setPositionY(layout_.widget(name)->getPositionY() + extra.height);
    }
    const auto shift = [this](const char* name, Vec2 by) {
        layout_.widget(name)->setPosition(layout_.widget(name)->getPosition() + by);
    };
    shift("ResourcePanel", {extra.width, extra.height});
    shift("ImageView_323", {extra.width, 0});
    shift("StartFightPanel", {extra.width, extra.height});
    shift("FightingPanel", {extra.width, extra.height});
    // The time picture stays nearer the middle while its panel keeps to the right.
    shift("Discribebg", {-extra.width / 2, 0});
    // The panel is only switched off and not removed, since setGainResources still looks it up and
    // fills it afterwards.
    if (!GameData::shareInstance()->getIsShowGainPanel()) layout_.widget("GainPanel").setPresent(false);
}

void FightingUI::setButton() {
    for (const char* name : {"SkillButtonOne", "SkillButtonTwo", "Button_390"}) layout_.button(name).setActive(false);
    layout_.button("ReturnButton").onTap(Sound::Close, [this] { returnCallback(); });
    layout_.button("AttackButton").onTap(Sound::Selected, [this] { attackCallback(); });
    // The tutorial leads the player step by step, so the ways out of the battle are taken away.
    // setPrepareStartPanel and setFightingPanel repeat this for their buttons after setting them
    // up.
    if (isTutorialRunning()) {
        for (const char* name : {"EndFight", "RetreatButton", "ReturnButton"}) layout_.button(name).setActive(false);
    }
}

void FightingUI::setText() {
    GameData* game = GameData::shareInstance();
    playerName_ = game->getCurStageName();
    playerLevel_ = game->getCurStageLevel();
    // Keeps the divisor in setLoadingBar at 1 or more; a maximum level of 0 would otherwise divide
    // by zero.
    playerMaxLevel_ = std::max(playerMaxLevel_, 1);
    layout_.label("CommanderLevel").showNumber(playerLevel_);
    layout_.label("PlayerName").showText(playerName_);
    layout_.label("ReturnLabel").show("STR_BUTTON_BACK");
    layout_.label("AttaclLabel").show("STR_BUTTON_ATTACK");
}

void FightingUI::setLoadingBar() {
    const ImageHandle gauge = layout_.image("HeadLoading");
    const engine::Size size = gauge->getContentSize();
    // Level 5 of 20 gives 0.25. On a picture 80 high the texture rectangle below then starts at 80
    // - 20 = 60 and is 20 high. The clamp keeps a level above the maximum from asking for more
    // than the whole picture.
    const float share = std::clamp(static_cast<float>(playerLevel_) / static_cast<float>(playerMaxLevel_), 0.0f, 1.0f);
    gauge->setFlipY(true);
    gauge->setTextureRect({0, size.height - share * size.height, size.width, share * size.height});
}

// Meant to run once per HUD, from init: it adds labels and removes widgets, so a second call would
// stack new labels on the old ones.
void FightingUI::setGainResources() {
    const WillGain& gain = GameData::shareInstance()->getWillGain();
    const Layout panel = layout_.widget("GainPanel");
    panel.label("GainLabel").show("STR_HINT_CAN_GAIN");
    // Decides whether gas is shown as a gain: without a gas storage among the player's own
    // buildings, both the amount and its bonus are passed as 0 below.
    const bool ownsGasStorage = std::any_of(
        GameData::shareInstance()->getOwnBuildingData().begin(), GameData::shareInstance()->getOwnBuildingData().end(),
        [](const CommonBuildingDetailInfo& building) {
            return GameData::getBuildingEumFromId(static_cast<uint32_t>(building.buildingId)) ==
                   BuildingEum::GAS_STORAGE;
        });
    const auto showAmount = [&panel](const char* holder, int amount, int added) {
        // The label is named after its holder, "PlayerCrystalAmount" for example, so that it can
        // be found by name in the node tree.
        auto* label = engine::Label::create(std::to_string(amount), FontName::getNumberFont(), kGainFontSize);
        label->setName(fmt::format("{}Amount", holder));
        label->setAnchorPoint({0, 0.5f});
        panel.widget(holder)->addChild(label);
        // A bonus of zero or less gets no label, so the panel does not read "+0".
        if (added <= 0) return;
        auto* plus = engine::Label::create(fmt::format("+{}", added), FontName::getNumberFont(), kGainFontSize);
        plus->setColor(kGainAddColour);
        plus->setAnchorPoint({0, 0.5f});
        // The bonus is a child of the amount and starts 4 units past its width, so it follows the
        // amount however many digits that has.
        plus->setPosition({label->getContentSize().width + 4, 0});
        label->addChild(plus);
    };
    showAmount("PlayerCrystal", gain.crystal, gain.crystalAdd);
    showAmount("PlayerGas", ownsGasStorage ? gain.gas : 0, ownsGasStorage ? gain.gasAdd : 0);
    panel.label("PrestigeNumber").showNumber(gain.prestige);
    panel.label("mayGain").show("STR_HINT_GAIN_PROBALITY");
    panel.widget("Zhuangbei")->removeFromParent();

    struct Box {
        const char* picture;
        const char* text;
    };
    const std::map<StageType, Box> boxes = {
        {StageType::Material, {"ui_icon_material.png", "STR_BUTTON_MATERIAL"}},
        {StageType::Titanium, {"ui_icon_mecha.png", "STR_TITANIUM_ALLOY"}},
        {StageType::Spar, {"ui_icon_crystal.png", "STR_HINT_HINT_SPAR"}},
        {StageType::Equipment, {"ui_icon_equip.png", "STR_BUTTON_EQUIP"}},
    };
    const auto box = boxes.find(stages().getCurStageType());
    // A stage type without an entry in the map has no box to announce, so caption and picture
    // leave the panel together. To announce another type, add its row to the map above.
    if (box == boxes.end()) {
        panel.widget("mayGain")->removeFromParent();
        panel.widget("Box")->removeFromParent();
        return;
    }
    panel.image("Box")->loadTexture(fmt::format("wbk/ui/icon/item/gain/{}", box->second.picture));
    auto* caption = engine::Label::create("", FontName::getTextFont(), kGainFontSize);
    caption->setText(TextReader::shareInstance()->getText(box->second.text));
    caption->setOutline(engine::Color{0, 0, 0}, 1);
    // Places the caption 20 units beyond half the picture's height: for a picture 60 high, y is
    // -30 - 20 = -50. The texture is loaded first, so the height is read after the picture has
    // changed.
    caption->setPosition({0, -panel.image("Box")->getContentSize().height / 2 - 20});
    panel.image("Box")->addChild(caption);
}

void FightingUI::setOwnResources() {
    const UserData& user = *UserData::shareInstance();
    const Layout panel = layout_.widget("ResourcePanel");
    panel.label("CrystalNumber").showNumber(user.getCrystalUserNum());
    panel.label("GasNumber").showNumber(user.getGasUserNum());
    panel.label("PowerNumber").showNumber(user.getEnergyNum());
    panel.label("PersonNumber").showNumber(user.getRemainPerson());
    panel.label("StarNumber").showNumber(user.getStarNum());
    const auto gauge = [&panel](const char* name, int64_t value, int64_t most) {
        // A stock above its maximum skips the crop and leaves the gauge picture whole, where a
        // share over 1 would reach past the texture.
        if (value > most) return;
        // 300 of 1200 gives 0.25. The casts prevent integer division, which would give 0 for any
        // stock below the maximum, and the lower bound of 1 turns 0 of 0 into an empty gauge
        // instead of an undefined share.
        clipWidth(panel.image(name), static_cast<double>(value) / static_cast<double>(std::max<int64_t>(most, 1)));
    };
    gauge("CrystalTop", user.getCrystalUserNum(), user.getMaxCrystalNum());
    gauge("GasTop", user.getGasUserNum(), user.getMaxGasNum());
    gauge("EnergyTop", user.getEnergyNum(), user.getMaxEnergyNum());
    gauge("PersonTop", user.getRemainPerson(), user.getMaxPersonNum());
}

// ---- The phases ----

void FightingUI::attackCallback() {
    // Only the first tap counts: the state leaves View on the next line, so a repeat cannot open
    // the deployment phase again.
    if (state_ != FightState::View) return;
    state_ = FightState::Deployment;
    setPrepareStartPanel();
    layout_.widget("ImageView_323").setPresent(false);
    layout_.button("AttackButton").setAvailable(false);
    layout_.button("ReturnButton").setAvailable(false);
    setCommanderControlUi();
    focus(FOCUS_TYPE_NONE);
    // The tutorial's stage starts at once; its next step points at the dropship, once the bar stands on screen.
    if (isTutorialAt(TutorialStep::PickStage) || isTutorialAt(TutorialStep::PickLander)) {
        MainScene::shareInstance()->setSubState(SubState::Fighting);
        setObjectUIVisible(false);
        completeTutorialStep(TutorialStep::PickStage);
        return;
    }
    // Outside those two tutorial steps the commander is preselected, so the player can place him
    // without first touching the bar.
    if (FightItem* commander = controller().findItemWithTag(FightItemTag::Commander)) {
        selectAndMark(commander, commanderHead_);
    }
    GridMapRender* world = MainScene::shareInstance()->getMapRender();
    if (world) world->showLandRectEffect();
    if (world && isTutorialRunning() &&
        TutorialController::shareInstance()->getMainState() == TutorialGroup::FirstStage)
        world->focusLandingGround();
    MainScene::shareInstance()->setSubState(SubState::Fighting);
    setObjectUIVisible(false);
}

CountDownTimer* FightingUI::startCountdown(CountDownTimer* timer, const char* labelName, int seconds,
                                           std::function<void()> finished) {
    // An existing timer gets the seconds added to its time; the label name and the callback passed
    // in are then ignored, and the first callback stays in force. Callers store the returned
    // pointer so that the next call finds the timer.
    if (timer) {
        timer->addTime(seconds);
        return timer;
    }
    timer = CountDownTimer::create();
    timer->setName(labelName);
    timer->initWithString("", "Arial", 20);
    timer->setColor(kTimerColour);
    timer->setAnchorPoint({0, 0.5f});
    // Callback and time are set before startTime, so the countdown does not start without them.
    timer->setFinishCallBack(std::move(finished));
    timer->setTime(seconds);
    timer->startTime();
    layout_.widget(labelName)->addChild(timer);
    return timer;
}

void FightingUI::setPrepareStartPanel() {
    layout_.widget("StartFightPanel").setPresent(true);
    layout_.widget("ResourcePanel").setPresent(false);
    layout_.label("FightReady").show("STR_HINT_DEPLOYMENT_COUNTDOWN");
    // With no deployment timer here, this phase moves on through the CMD_START_FIGHTING message
    // instead of the clock.
    if (isTimelessTutorial()) {
        for (const char* name : {"FightReady", "FightTime", "StartFightPanel", "PlayerIcon", "ImageView_258"}) {
            layout_.widget(name).setActive(false);
        }
    } else {
        deploymentTimer_ =
            startCountdown(deploymentTimer_, "FightTime", kDeploymentSeconds, [this] { prepareTimeFinishCallback(); });
    }
    layout_.button("EndFight").showText(TextReader::shareInstance()->getText("STR_BUTTON_END_FIGHT"));
    layout_.button("EndFight").onTap(Sound::Selected, [this] { retreatCallback(); });
    if (isTutorialRunning()) {
        layout_.button("EndFight").setActive(false);
        layout_.button("RetreatButton").setActive(false);
    }
}

void FightingUI::prepareTimeFinishCallback() {
    // The timer may run out after the fight has begun or the player has left; in either case the
    // state is no longer Deployment and nothing happens.
    if (state_ != FightState::Deployment) return;
    setFightingPanel();
}

// Text commands from the battle: one opens the fighting phase, the other books a troop as used.
// Anything else is only logged.
void FightingUI::messageHandle(std::string_view command) {
    engine::log("msgType:%s m_curSelectedTroopID:%d\n", command, curSelectedTroopID_);
    if (command == "CMD_START_FIGHTING") setFightingPanel();
    if (command == "CMD_TROOP") subTroopsNum();
}

// Books one unit of the selected troop as used in two places: the count in UserData, which the
// bar's number shows, and the number of the controller's FightItem. A negative id means that
// nothing is selected.
void FightingUI::subTroopsNum() {
    if (curSelectedTroopID_ < 0) return;
    // Bar tags run on from FirstAircraft while the troop list starts at 0, so the tag
    // FirstAircraft + 2 stands for troop 2.
    const int index = curSelectedTroopID_ - FightItemTag::FirstAircraft;
    if (TroopStruct* troop = UserData::shareInstance()->getTroopsWithIdx(index); troop && troop->count > 0) {
        --troop->count;
        setTroopsNum(curSelectedTroopID_, troop->count);
    }
    FightItem* item = controller().findItemWithTag(curSelectedTroopID_);
    const bool used = item && item->isSelected && item->type == FightItemType::Aircraft;
    // Floored at 0, so a repeated command cannot drive the number negative.
    if (used) item->number = std::max(item->number - 1, 0);
    engine::log("item useResult:%d", used);
}

void FightingUI::setFightingPanel() {
    // Both the deployment timer and CMD_START_FIGHTING lead here. Whichever comes second finds the
    // state changed and returns, which keeps the fire item and the radar request from being made
    // twice.
    if (state_ != FightState::Deployment) return;
    state_ = FightState::Fighting;

    const ButtonHandle fire = layout_.button("Button_fire_focus");
    fire->setTag(FightItemTag::FireFocus);
    fire.setActive(true);
    fire.onTap(Sound::Selected, [this] { FireClickCallback(); });
    // Fire focus becomes an item like the troops, with one use, so that the controller can select
    // it. FireClickCallback finds it by this tag, and the controller takes over ownership through
    // the move.
    auto item = std::make_unique<FightItem>();
    item->type = FightItemType::FireFocus;
    item->tag = FightItemTag::FireFocus;
    item->number = 1;
    controller().addFightItem(std::move(item));
    if (!fire->getChildByTag(kFireArmatureTag)) {
        DrawUtils::loadPngEffectArmature("wbk/effect/", "UI_Fire_01");
        auto* armature = engine::Armature::create("UI_Fire_01");
        armature->setTag(kFireArmatureTag);
        armature->setPosition(fire->getLocalBounds().centre());
        fire->addChild(armature);
    }
    const LabelHandle cooldown = layout_.label("Label_fire_focus_time");
    cooldown->setFontName(FontName::getTextFont());
    cooldown->setColor(kTimerColour);
    // Comes after the armature is attached, since setFireState looks it up by tag to play the
    // matching animation.
    setFireState(FireReady);
    schedule(&FightingUI::checkFireState, kFireCheckSeconds);

    for (const char* name : {"StartFightPanel", "ResourcePanel", "GainPanel"}) layout_.widget(name).setPresent(false);
    layout_.widget("FightingPanel").setPresent(true);
    layout_.image("Discribebg")
        ->loadTexture(UserData::shareInstance()->getLanguageAllType() == 1 ? "wbk/ui/common/english/ui_pic_time.png"
                                                                           : "wbk/ui/common/ui_pic_time.png");

    // Stops a deployment countdown that still runs because a command started the fight early. In
    // the timeless tutorials no timer was made, hence the null check.
    if (CountDownTimer* timer = deploymentTimer_) timer->stopTime();
    if (isTimelessTutorial()) {
        for (const char* name : {"Discribebg", "FightingTime", "ResourcePanel", "GainPanel", "PlayerIcon",
                                 "ImageView_258", "FightReady"}) {
            layout_.widget(name).setActive(false);
        }
        // With neither time nor retreat to show, its frame would stand empty.
        layout_.widget("FightingPanel").setPresent(false);
    } else {
        fightTimer_ = startCountdown(fightTimer_, "FightingTime", kFightSeconds, [this] { fightTimeFinishCallBack(); });
    }
    layout_.button("EndFight").setAvailable(false);
    layout_.button("RetreatButton").showText(TextReader::shareInstance()->getText("STR_BUTTON_WITHDRAW"));
    layout_.button("RetreatButton").onTap(Sound::Selected, [this] { retreatCallback(); });
    if (isTutorialRunning()) {
        layout_.button("EndFight").setActive(false);
        layout_.button("RetreatButton").setActive(false);
    }

    // The reply needs no action, so its handler is empty. The request names the attacked player
    // and map as the fight begins.
    onReply(MessageId::AttackRadarSearchHumanReply, this, [](const VQNet::GCAttackRadarSearchHumanData&) {});
    VQNet::CGAttackRadarSearchHumanData request;
    request.set_humanuuid(UserData::shareInstance()->getAttackPlayerUUID());
    request.set_mapid(UserData::shareInstance()->getAttackMapID());
    send(request);
}

void FightingUI::setRetreatButtonTouch(bool enabled) {
    layout_.button("RetreatButton").setAvailable(enabled);
}

void FightingUI::stopFightingTime() {
    if (CountDownTimer* timer = fightTimer_) timer->stopTime();
}

void FightingUI::fightTimeFinishCallBack() {
    // Once victory is recorded, a timeout changes nothing. Otherwise the success flag is still
    // false, and endFight reports a defeat.
    if (!tally().getIsFightSuccess()) {
        setRetreatButtonTouch(false);
        endFight();
    }
}

// Serves both EndFight during deployment and RetreatButton during the fight. The flags are set
// before endFight, which reports the success flag to the server, and the timers are stopped so
// that no timeout follows the retreat.
void FightingUI::retreatCallback() {
    if (CountDownTimer* timer = fightTimer_) timer->stopTime();
    if (CountDownTimer* timer = deploymentTimer_) timer->stopTime();
    tally().setIsFightSuccess(false);
    tally().setIsRetreated(true);
    setRetreatButtonTouch(false);
    endFight();
}

// Ends the battle in one of three ways: the opening battle finishes its tutorial group and opens
// the chapter map, a battle still in deployment is left without a report, and a fought one is
// reported to the server, whose reply brings up the result.
void FightingUI::endFight() {
    GridMapRender* world = MainScene::shareInstance()->getMapRender();
    if (isTutorialRunning() && TutorialController::shareInstance()->getMainState() == TutorialGroup::OpeningBattle) {
        if (world) world->onExitAllChildren();
        TutorialController::shareInstance()->sendFinishGroupMsg(TutorialGroup::OpeningBattle);
        if (Commander* commander = commander_) {
            commander->hideSkillTip();
            commander->removeSkillRange();
        }
        MainScene::shareInstance()->setMainState(MainState::StageChapter);
        if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) {
            hud->mapCallback(nullptr, engine::TouchEvent::Released);
        }
        return;
    }
    // Victory, timeout and retreat can each call this; the check lets only the first send a
    // report. It stands after the opening battle's branch, which returns without setting Ended.
    if (state_ == FightState::Ended) return;
    engine::log("m_curFigthState:%d", static_cast<int>(state_));

    BuffManager::shareInstance()->remvoeAllBuff();
    setRetreatButtonTouch(false);
    controller().getSenderSoldierController()->stopSendingSoldiers();
    // No fight took place, so there is no result to report; returnCallback sets the state to
    // Return and leaves.
    if (state_ == FightState::Deployment) return returnCallback();

    state_ = FightState::Ended;
    setAttackResultMessage();
    if (world) world->onExitAllChildren();
}

void FightingUI::setAttackResultMessage() {
    if (isTutorialRunning() && TutorialController::shareInstance()->getMainState() == TutorialGroup::FirstStage) {
        TutorialController::shareInstance()->sendFinishGroupMsg(TutorialGroup::FirstStage);
    }
    // The handler is registered before the request goes out, so the reply finds it in place.
    onReply(MessageId::FinishAttackRadarSearchHumanReply, this, &FightingUI::attackFinished);
    VQNet::CGFinishAttackRadarSearchHumanData request;
    request.set_success(tally().getIsFightSuccess());
    request.set_type(static_cast<int>(stages().getCurStageMainType()));
    // Troops sent and troops lost travel as two separate id lists, both collected in the tally
    // during the battle.
    for (const std::string& uuid : tally().getSendToopUUID()) request.add_fighttroops(uuid);
    for (const std::string& uuid : tally().getLostToopUUID()) request.add_losttroops(uuid);
    send(request);
}

void FightingUI::attackFinished(const VQNet::GCFinishAttackRadarSearchHumanData& /*reply*/) {
    // Unregistered first, so a repeated reply cannot open the result a second time.
    offReply(MessageId::FinishAttackRadarSearchHumanReply, this);
    if (Commander* commander = commander_) {
        commander->hideSkillTip();
        commander->removeSkillRange();
    }
    GameUI* host = host_;
    if (!host) return;
    // The outcome shown comes from the local tally, the same flag the report carried; the reply's
    // content is not read. The host must have it before FightCityShowResult opens the window.
    host->setIsSuccess(tally().getIsFightSuccess());
    host->FightCityShowResult();
}

// Leaves without a result window, for the return button and for a battle ended during deployment.
void FightingUI::returnCallback() {
    state_ = FightState::Return;
    if (GameUI* host = host_) host->clearViewObject();
    leaveBattle();
}

void FightingUI::leaveBattle() {
    MainScene* scene = MainScene::shareInstance();
    // The chapter map follows when the main state is Stage, or when it is Attack and the battle
    // was a stage or bounty. An attack of another type goes back to the main city through the
    // host.
    const bool toStages =
        scene->getMainState() == MainState::Stage || (scene->getMainState() == MainState::Attack && isStageLike());
    if (!toStages) {
        if (GameUI* host = host_) host->FightCityToMainCity();
        return;
    }
    scene->setMainState(MainState::StageChapter);
    if (GameMainUI* hud = scene->getGameMainUI()) hud->mapCallback(nullptr, engine::TouchEvent::Released);
}

// ---- Fire focus ----

void FightingUI::setFireState(int state) {
    fireState_ = state;
    const ButtonHandle fire = layout_.button("Button_fire_focus");
    // Null until setFightingPanel has attached the armature, so each case checks before playing.
    auto* armature = dynamic_cast<engine::Armature*>(fire->getChildByTag(kFireArmatureTag));
    const LabelHandle label = layout_.label("Label_fire_focus_time");
    switch (state) {
        case FireReady:
            if (armature) armature->play("Animation1", engine::Loop::Forever);
            fire.setAvailable(true);
            label.setActive(false);
            break;
        case FireAiming:
            if (armature) armature->play("Animation3", engine::Loop::Forever);
            fire.setAvailable(true);
            label.setActive(false);
            break;
        default:
            // The start time is what checkFireState measures from, and the label shows the full
            // cooldown at once instead of waiting for the next check. The button's availability is
            // left as it was; FireClickCallback ignores taps in this state.
            fireCooldownStart_ = engine::nowMs();
            if (armature) armature->play("Animation2", engine::Loop::Forever);
            label.setActive(true);
            label.showNumber(kFireCooldownSeconds);
            break;
    }
}

// Toggles aiming: a tap when ready selects the fire item, a second tap gives the selection back to
// the commander. Selecting the item is essential, because checkFireState drops back to ready as
// soon as it sees another type selected.
void FightingUI::FireClickCallback() {
    if (isTutorialRunning()) return;
    FightItem* item = controller().findItemWithTag(FightItemTag::FireFocus);
    if (fireState_ == FireReady && item) {
        controller().select(item);
        setFireState(FireAiming);
        setFocusEffect(false);
    } else if (fireState_ == FireAiming) {
        setFireState(FireReady);
        setCommanderSelect();
    }
}

void FightingUI::checkFireState(float /*dt*/) {
    if (fireState_ == FireCooling) {
        // Whole seconds, rounded down: after 2999 ms elapsed is 2, so the label shows the cooldown
        // less 2 and changes at 3000 ms.
        const int64_t elapsed = (engine::nowMs() - fireCooldownStart_) / 1000;
        if (elapsed >= kFireCooldownSeconds) return setFireState(FireReady);
        layout_.label("Label_fire_focus_time").showNumber(std::max<int64_t>(0, kFireCooldownSeconds - elapsed));
    } else if (fireState_ == FireAiming) {
        const FightItem* selected = controller().findSelectedItem();
        // Picking a troop or the commander while aiming cancels the aim. With nothing selected,
        // aiming goes on.
        if (selected && selected->type != FightItemType::FireFocus) setFireState(FireReady);
    }
}

void FightingUI::viewObjectUI(TileNode* node) {
    if (GameUI* host = host_) host->viewObjectUI(node);
}

void FightingUI::setObjectUIVisible(bool visible) {
    if (GameUI* host = host_) host->setObjectUIVisible(visible);
}

// ---- Bus events ----

void FightingUI::onBusEvent(int type, int value) {
    switch (static_cast<VarnokEventType>(type)) {
        case VarnokEventType::CommanderSent:
            if (commanderPanel_.exists()) {
                // A relative move to the left over one second, made only once the commander's
                // panel has been loaded.
                commanderPanel_.widget("Panel_fight_commonder")
                    ->runAction(engine::act::moveBy(1, {-kCommanderPanelSlide, 0}));
            }
            return;
        case VarnokEventType::SkillButtonState: return SkillSetEvent(value);
        // Takes the usual way out through endFight, whose first branch handles the opening battle.
        case VarnokEventType::StoryFinished: return endFight();
        case VarnokEventType::CommanderSkillCreated:
            scheduleOnce("guideEndFight", kGuideWatchSeconds, [this] { guideEndFight(); });
            return;
        case VarnokEventType::TutorialTouch:
            // For this event the value is the number of the touched tutorial step; other steps
            // need nothing from the HUD.
            if (value == static_cast<int>(TutorialStep::LandCommander)) touchMechaCallback();
            if (value == static_cast<int>(TutorialStep::EnergyHint)) {
                if (Commander* commander = commander_) commander->setBaseMp(Commander::kDefaultMaxMp);
            }
            return;
        default: return;
    }
}

void FightingUI::SkillSetEvent(int value) {
    for (int slot = 0; slot < Commander::kSkillSlots; ++slot) SetSkillState(slot, value & 0xFFFF);
}

void FightingUI::setGameUIDelegate(GameUI* host) {
    host_ = host;
}

// ---- The opening battle's end ----

void FightingUI::guideEndFight() {
    if (!isTutorialAt(TutorialStep::WatchBattle)) return;
    TutorialController& tutorial = *TutorialController::shareInstance();
    tutorial.excuteAction(tutorial.curTutorialAction());
    scheduleOnce("guideBlackFight", kGuideStorySeconds, [this] { guideBlackFight(); });
}

void FightingUI::guideBlackFight() {
    // Checked again because the tutorial may have moved on during the two seconds.
    if (!isTutorialAt(TutorialStep::WatchBattle)) return;
    TutorialController& tutorial = *TutorialController::shareInstance();
    const TutorialAction* next = tutorial.nextTutorial();
    // The story text belongs to the next tutorial action, not the current one. A missing action or
    // row leads to an empty text instead of a null access.
    const TutorialItem* row = next ? next->getData() : nullptr;
    // The story notes the player's switch before it mutes the effects, to give it back afterwards.
    MainScene::shareInstance()->addGuideBlackLayer(row ? text(row->textId) : "");
    GlobalUtils::setEffectPlayState(false);
}
