/*
 * Creates the attacker's units and puts them on the map in three ways: landers that fly in and
 * drop troops on a timer, air units placed at once, and a commander who appears when his craft has
 * landed. Landers and air units share `landUnit`, which also records each unit in the battle's
 * tally. Senders take the map world when they are created, so that world must exist before they
 * are added. Animation callbacks hold references to their senders, which can therefore outlive the
 * controller's lists for a while. Several steps also move the tutorial on.
 */
#include "controller/battle/SendSoldierController.h"

#include <algorithm>

#include "bus/EventManager.h"
#include "core/BuildingFactory.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/FightData.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tile/unit/Commander.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/battle/FightingUI.h"
#include "ui/host/GameUI.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr int kOverMapDepth = 20000;
constexpr int kBadgeDepth = 8;
constexpr float kDropSeconds = 0.3f;
constexpr float kApproachSeconds = 2;
constexpr float kFallSeconds = 1;
/// Where a lander appears and turns, in tiles from where it lands.
constexpr Vec2 kLanderStart{25, -3};
constexpr Vec2 kLanderApproach{0, -3};
/// A unit that would drop onto a blocked tile drops this much further along x.
constexpr float kBlockedDropShift = 45;
constexpr engine::Color kBadgeColour{15, 222, 248};

FightData& tally() {
    return *GameData::shareInstance()->getFightData();
}

/// The troops of the opening battle's landers: troop type and count.
using GuideLoad = std::vector<std::pair<int, int>>;
// Numbers outside 1 to 4 get an empty load. Lander 1 carries 1 + 1 + 3 + 4 = 9 units in four
// entries.
const GuideLoad& guideLoad(int number) {
    static const std::array<GuideLoad, 4> loads = {
        GuideLoad{{7, 1}, {6, 1}, {5, 3}, {3, 4}},
        GuideLoad{{7, 1}, {6, 2}, {3, 3}, {1, 5}},
        GuideLoad{{7, 1}, {6, 1}, {2, 3}, {5, 2}},
        GuideLoad{{4, 3}, {2, 4}, {1, 8}},
    };
    static const GuideLoad none;
    return number >= 1 && number <= 4 ? loads.at(static_cast<size_t>(number - 1)) : none;
}

/// While the commander comes down, a tap on the tutorial's overlay must not move the opening battle on.
void lockTutorialStep(bool locked) {
    if (TutorialAction* step = TutorialController::shareInstance()->curTutorialAction()) step->setForceLock(locked);
}

}  // namespace

// Read once, at creation: the sender stays with the map world of that moment, and the weak
// reference reads null when that world is gone.
void SoldierSender::takeMapWorld() {
    render_ = MainScene::shareInstance()->getMapRender();
}

// Callers check `render_` first. The unit joins the map before its UUID, type and data are set,
// and starts searching for a target only after that. A unit that could not be created is not
// tallied.
Player* SoldierSender::landUnit(int troopType, const std::string& uuid, Vec2 point) {
    GridMapRender* render = render_;
    // Values from `NONE` upwards are not unit kinds.
    if (GameData::getPlayerEnumFromType(troopType) >= PlayerEnum::NONE) return nullptr;
    const int level = GameData::shareInstance()->getPlayerData()->getTroopLevel(troopType);
    Player* unit = PlayerFactory::shareInstance()->createPlayer(render, troopType, level);
    if (!unit) return nullptr;

    unit->setPosition(point);
    render->addAttacker(unit);
    unit->bindUID(uuid);
    unit->setType(troopType);
    unit->initData();
    unit->setState(UnitState::SearchTarget);
    tally().addSendTroop(uuid);
    return unit;
}

// ---- Landers ----

engine::Ref<LanderSender> LanderSender::create(const CommonBuildingDetailInfo& lander) {
    engine::Ref<LanderSender> sender = engine::make<LanderSender>();
    sender->takeMapWorld();
    sender->lander_ = lander;
    // Reads `lander_`, so the record has to be stored first.
    sender->addTroopInfo();
    return sender;
}

// No building record is set here, so these landers are reached by index and not by building UUID.
engine::Ref<LanderSender> LanderSender::createGuide(int number) {
    engine::Ref<LanderSender> sender = engine::make<LanderSender>();
    sender->takeMapWorld();
    sender->addGuideTroops(number);
    return sender;
}

void LanderSender::addTroopInfo() {
    GameData::shareInstance()->getPlayerData()->createTroopVector(lander_.troops, troops_);
    // A stable sort keeps entries that compare equal in the order in which they were loaded.
    std::stable_sort(troops_.begin(), troops_.end(), local_troop_small_than_second2);
    landerIndex_ = lander_.landerIndex;
}

// An unknown number leaves the sender without troops, so its first drop tick ends the drop.
void LanderSender::addGuideTroops(int number) {
    const GuideLoad& load = guideLoad(number);
    if (load.empty()) return;
    landerIndex_ = number;
    int entry = 0;
    for (const auto& [troopType, count] : load) {
        localTroopData& troop = troops_.emplace_back();
        troop.troopType = troopType;
        troop.position = ++entry;
        troop.count = count;
        for (int unit = 1; unit <= count; ++unit) {
            // For lander 2, entry 3 holds three units, named GuideLander2Troop3_1 to
            // GuideLander2Troop3_3.
            troop.uuids.push_back(fmt::format("GuideLander{}Troop{}_{}", number, entry, unit));
        }
    }
}

// The flight takes 2 + 1 seconds. For a tap on tile (40, 30) the lander appears at tile (65, 27),
// flies level to (40, 27), then comes down on the tapped point. The troops are not dropped here:
// the end of the fall animation starts them.
void LanderSender::send(Vec2 point) {
    GridMapRender* render = render_;
    if (!engine::softAssert(render != nullptr, "RenderDelegate must isn't null!")) return;

    sendPoint_ = point;
    const Vec2 tile = render->pixelToTile(point);
    engine::Armature* lander = BuildingFactory::shareInstance()->createLanderArmature(1);
    if (!lander) return;
    // Must be set before `showNumberBadge`, which attaches the badge to it.
    armature_ = lander;
    render->addChild(lander, kOverMapDepth);
    showNumberBadge();

    lander->setPosition(render->tileToPixel(tile + kLanderStart));
    lander->play("move_01_02");
    lander->setMovementListener(
        [this](engine::MovementEvent event, const std::string& movement) { onLanderMovement(event, movement); });
    // The armature keeps its sender alive until it has landed.
    const engine::Ref<LanderSender> self(this);
    lander->runAction(
        act::sequence({act::moveTo(kApproachSeconds, render->tileToPixel(tile + kLanderApproach)), act::call([self] {
                           if (engine::Armature* armature = self->armature_) armature->play("fall_01_02");
                       }),
                       act::moveTo(kFallSeconds, point)}));
    GlobalUtils::playEffect(Sound::Lander);
    if (completeTutorialStep(TutorialStep::LandTroops)) UserData::shareInstance()->setGuideMapMoveLock(false);
}

// Without the badge image the lander simply flies unnumbered.
void LanderSender::showNumberBadge() {
    auto* badge = engine::Sprite::create("wbk/ui/common/ui_pic_number.png");
    if (!badge) return;
    auto* number = engine::Label::create(std::to_string(landerIndex_), FontName::getNumberFont(), 30);
    number->setColor(kBadgeColour);
    number->setPosition({badge->getContentSize().width / 2, badge->getContentSize().height / 2});
    badge->addChild(number);
    armature_->addChild(badge, kBadgeDepth);
}

// The approach animation reports its completion here too, so the name is checked; only the end of
// the fall starts the timer.
void LanderSender::onLanderMovement(engine::MovementEvent event, const std::string& movement) {
    if (event != engine::MovementEvent::Complete || movement != "fall_01_02") return;
    schedule(&LanderSender::dropNext, kDropSeconds);
}

void LanderSender::stopSendSoldier() {
    unschedule(&LanderSender::dropNext);
}

// Units come out at the armature's bone, or at the tapped point when the armature or the bone is
// missing. If that tile is blocked, x grows by 45 pixels, for example from 300 to 345, and y
// stays.
Vec2 LanderSender::dropPoint() const {
    engine::Armature* lander = armature_;
    const engine::Bone* bone = lander ? lander->getBone("PutSoldierPoint") : nullptr;
    Vec2 point = bone ? bone->getPositionInParent() : sendPoint_;
    const GridMapRender* render = render_;
    const Vec2 tile = render->pixelToTile(point);
    if (render->getGridMap()->isPointMarkHit(static_cast<int>(tile.x), static_cast<int>(tile.y))) {
        point.x += kBlockedDropShift;
    }
    return point;
}

// One call lands one unit, with `troopEntry_` and `unitIndex_` remembering the place between
// ticks. Guide lander 4 carries 3 + 4 + 8 = 15 units, so fifteen ticks land them and the sixteenth
// stops the timer.
void LanderSender::dropNext() {
    if (troopEntry_ >= troops_.size() || !render_) {
        stopSendSoldier();
        // Only the fourth guide lander moves the tutorial on, five seconds after its drop has
        // ended.
        if (landerIndex_ == 4 && isTutorialAt(TutorialStep::LandersDrop)) {
            scheduleOnce("guideSendCommander", 5, [] { completeTutorialStep(TutorialStep::LandersDrop); });
        }
        return;
    }

    const localTroopData& troop = troops_[troopEntry_];
    if (unitIndex_ >= troop.count) return;
    // The count decides how many units land; when the UUID list is shorter, the rest are bound to
    // an empty one.
    const std::string uuid =
        static_cast<size_t>(unitIndex_) < troop.uuids.size() ? troop.uuids[static_cast<size_t>(unitIndex_)] : "";
    const Vec2 point = dropPoint();
    // Units dropped during this tutorial step get a million hit points, both base and maximum.
    if (Player* unit = landUnit(troop.troopType, uuid, point); unit && isTutorialAt(TutorialStep::LandersDrop)) {
        constexpr int kGuideHp = 1'000'000;
        unit->setBaseHp(kGuideHp);
        unit->setMaxHp(kGuideHp);
    }
    engine::log("type:%d idx:%d UUID:%s position:(%f, %f)", troop.troopType, unitIndex_, uuid, point.x, point.y);
    // Advances even when no unit was created, so a troop type without a unit kind does not hold up
    // those after it.
    if (++unitIndex_ >= troop.count) {
        ++troopEntry_;
        unitIndex_ = 0;
    }
}

// ---- Air units ----

engine::Ref<AircraftSender> AircraftSender::create(const TroopInfo& troopTemplate, const localTroopData& troop) {
    engine::Ref<AircraftSender> sender = engine::make<AircraftSender>();
    sender->takeMapWorld();
    sender->template_ = troopTemplate;
    sender->troop_ = troop;
    return sender;
}

// Each call uses up one UUID, so the list's length limits the number of units: with three UUIDs, a
// fourth call does nothing and plays no sound.
void AircraftSender::send(Vec2 point) {
    if (!engine::softAssert(render_ != nullptr, "Lander , RenderDelegate must isn't null!")) return;
    if (nextUuid_ >= troop_.uuids.size()) return;

    sendPoint_ = point;
    // The template gives the unit's type, while the troop record supplies only the UUIDs.
    landUnit(template_.troopType, troop_.uuids[nextUuid_++], point);
    GlobalUtils::playEffect(Sound::AirForce);
}

// ---- The commander ----

engine::Ref<CommanderSender> CommanderSender::create() {
    engine::Ref<CommanderSender> sender = engine::make<CommanderSender>();
    sender->takeMapWorld();
    return sender;
}

// Also returns a retired commander, which the plain weak read in `onCraftMovement` is not relied
// on to do.
Commander* CommanderSender::getCommander() const {
    return commander_.getEvenIfRetired();
}

// The commander is sent once per sender: the check counts a retired one too, so he cannot be
// replaced. He is created now but stays hidden, and `onCraftMovement` brings him into the fight
// when the craft's landing animation completes.
void CommanderSender::send(Vec2 point) {
    GridMapRender* render = render_;
    if (!render || commander_.getEvenIfRetired()) return;
    // Compares the steps by their numeric order, so the order of the `TutorialStep` values matters
    // here.
    if (isTutorialRunning() &&
        static_cast<int>(currentTutorialStep()) < static_cast<int>(TutorialStep::LandCommander)) {
        return;
    }

    sendPoint_ = point;
    if (engine::Armature* craft = BuildingFactory::shareInstance()->createCommanderCraftArmature(1)) {
        craft_ = craft;
        render->addChild(craft, kOverMapDepth);
        craft->setPosition(point);
        // This reference keeps the sender alive while the craft lands; `onCraftMovement` drops it
        // by clearing the listener.
        const engine::Ref<CommanderSender> self(this);
        craft->setMovementListener(
            [self](engine::MovementEvent event, const std::string&) { self->onCraftMovement(event); });
        craft->play("land_01");
    }
    GlobalUtils::playEffect(Sound::LandingCraft);

    auto* commander = dynamic_cast<Commander*>(PlayerFactory::shareInstance()->createCommander(render, 1));
    if (!commander) return;
    commander_ = commander;
    commander->setPosition(point);
    commander->setVisible(false);
    render->addAttacker(commander);
    commander->initData();
    postEvent(VarnokEventType::CommanderSent, 0);
    if (isTutorialAt(TutorialStep::LandCommander)) lockTutorialStep(true);
    // Without a craft there is nothing to wait for.
    if (!craft_) onCraftMovement(engine::MovementEvent::Complete);
}

void CommanderSender::onCraftMovement(engine::MovementEvent event) {
    if (event != engine::MovementEvent::Complete) return;
    if (engine::Armature* craft = craft_) {
        // Cleared before the next animation, whose completion would otherwise run the landing
        // steps again.
        craft->setMovementListener(nullptr);
        craft->play("land_02");
    }
    // Done before the early return below, so that a commander who is gone or dead does not leave
    // the tutorial locked.
    if (isTutorialAt(TutorialStep::LandCommander)) lockTutorialStep(false);
    Commander* commander = commander_;
    if (!commander || commander->getIsDie()) return;

    commander->setVisible(true);
    commander->setMainState(ObjectMainState::Fighting);
    commander->setState(UnitState::SearchTarget);
    commander->Focus(false);
    // The HUD is looked up at landing time, and the commander still fights when there is none.
    if (GameUI* host = MainScene::shareInstance()->getGameUI()) {
        if (FightingUI* hud = host->getFightingUI()) hud->setCommander(commander);
    }
    if (isTutorialAt(TutorialStep::LandStageCommander) || isTutorialAt(TutorialStep::LandCommander)) {
        constexpr int kGuideHp = 3'000'000;
        commander->setBaseHp(kGuideHp);
        commander->setMaxHp(kGuideHp);
        // Completes whichever of the two landing steps is current. The check for `FightStage`
        // comes afterwards because it looks at the step reached by this call.
        completeTutorialStep(currentTutorialStep());
        if (TutorialView* view = tutorialView()) view->showArrow(false);
        if (isTutorialAt(TutorialStep::FightStage)) UserData::shareInstance()->setGuideMapMoveLock(false);
    }
}

// ---- The senders of a battle ----

void SendSoldierController::addLanderSender(const CommonBuildingDetailInfo& lander) {
    landers_.push_back(LanderSender::create(lander));
}

// Added in order, so in a list that was empty, index 0 is lander number 1.
void SendSoldierController::addLanderSender() {
    for (int number = 1; number <= 4; ++number) landers_.push_back(LanderSender::createGuide(number));
}

void SendSoldierController::addAircraftSender(const TroopInfo& troopTemplate, const localTroopData& troop) {
    aircraft_.push_back(AircraftSender::create(troopTemplate, troop));
}

// A repeated call keeps the existing sender, and with it the commander already sent.
void SendSoldierController::addCommanderSender() {
    if (!commander_) commander_ = CommanderSender::create();
}

// The list keeps ownership; the result is null when no lander has this UUID.
LanderSender* SendSoldierController::getLanderSender(const std::string& buildingUUID) const {
    for (const auto& lander : landers_) {
        if (lander->getLanderData().buildingUUID == buildingUUID) return lander;
    }
    return nullptr;
}

LanderSender* SendSoldierController::getLanderSenderFromIndex(size_t index) const {
    return index < landers_.size() ? landers_[index].get() : nullptr;
}

// With two senders of the same troop type, the first one added is returned.
AircraftSender* SendSoldierController::getAircraftSender(int troopType) const {
    for (const auto& sender : aircraft_) {
        if (sender->getToopInfo().troopType == troopType) return sender;
    }
    return nullptr;
}

void SendSoldierController::stopSendingSoldiers() {
    for (const auto& lander : landers_) lander->stopSendSoldier();
}

// Timers are stopped first because clearing the lists drops only this class's references; a
// lander's running flight can still hold its sender.
void SendSoldierController::releaseSender() {
    stopSendingSoldiers();
    landers_.clear();
    aircraft_.clear();
    commander_.reset();
}
