// Orders, power, losses and the end of a battle.

#include <algorithm>

#include "controller/battle/FightController.h"
#include "controller/buff/BuffManager.h"
#include "core/GridMapRender.h"
#include "data/game/FightData.h"
#include "data/game/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "main/MainScene.h"
#include "tile/building/DefenseBuilding.h"
#include "tile/building/ResourceStorage.h"
#include "tile/building/ServiceBuildings.h"
#include "tile/unit/Commander.h"
#include "tile/unit/Soldier.h"
#include "tutorial/TutorialStep.h"
#include "ui/battle/FightingUI.h"

namespace act = engine::act;

namespace {

// Interval of the repeating timer behind makeAirforce, so a held touch asks for a drop about six
// times a second.
constexpr float kAirDropSeconds = 0.15f;
constexpr float kCollapseDelay = 0.3f;
// Longer than kCollapseDelay, so the buildings get 1.5 seconds of collapse on screen before
// endBattle runs.
constexpr float kVictoryDelay = 1.8f;

// Losing one building of these kinds is enough to win the battle for the attackers, see
// removeDefender.
constexpr std::array kBaseCentres = {BuildingEum::BASCE_CENTER, BuildingEum::EMPIRE_BASE, BuildingEum::ARMORY_BASE,
                                     BuildingEum::OUTPOST_BASE};

/// These and the base centres look and fight the same in a blackout.
constexpr std::array kSelfPowered = {
    BuildingEum::BUNKER,         BuildingEum::RESEARCH_CENTER,      BuildingEum::INTERFACE_LOCATION,
    BuildingEum::STARRYGATE,     BuildingEum::PROTECTIVE_WAREHOUSE, BuildingEum::LANDER,
    BuildingEum::MISSILE_BOX,    BuildingEum::MISSILE_GROUP,        BuildingEum::OIL_TANK,
    BuildingEum::MYSTERIOUS_BASE};

template <class Kinds>
bool isAmong(BuildingEum kind, const Kinds& kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Works by exclusion: a building kind that is neither a storage nor in one of the two lists above
// is weakened in a blackout, so a new kind depends on power until it is listed.
bool dependsOnPower(const Building& building) {
    const auto kind = static_cast<BuildingEum>(building.getTypeEnum());
    return !dynamic_cast<const ResourceStorage*>(&building) && !isAmong(kind, kBaseCentres) &&
           !isAmong(kind, kSelfPowered);
}

// Both cases start from the attack in the building's record and not from the current base attack.
// Halving is integer division, so a record of 25 gives 12 without power. The attack is set before
// the armature is tested, so a building with no armature still changes strength and just skips the
// visual switch.
void setPowered(Building& building, bool powered) {
    const int attack = building.getCommonBuildingDetailInfo().attack;
    building.setBaseAttack(powered ? attack : attack / 2);
    if (!building.getArmature()) return;
    if (powered) {
        building.powerOn(false);
    } else {
        building.powerOff();
    }
}

void freeze(Soldier& soldier, UnitState pose) {
    soldier.setAnimation(soldier.getCurrentDirection(), pose);
    soldier.setStopEffect(true);
}

FightData& tally() {
    return *GameData::shareInstance()->getFightData();
}

// Answers false when there is no fight controller, which keeps checkBattleLost from declaring a
// loss outside a fight.
bool isEveryUnitSent() {
    return FightController::hasInstance() && FightController::shareInstance()->isAllSoldierSend();
}

FightState hudState() {
    const FightingUI* hud =
        FightController::hasInstance() ? FightController::shareInstance()->getFightingUIDelegate() : nullptr;
    return hud ? hud->getCurFigthState() : FightState::View;
}

}  // namespace

// Redirects attackers already on the map to one target. The commander keeps its own target, and
// soldiers whose attack type can't reach the target's motion mode are left as they are.
void GridMapRender::fireDefenceTile(const TileNode* target) {
    if (!target || target->getIsDie()) return;

    for (Soldier* soldier : soldiersOf(attackers_)) {
        if (soldier->getIsDie() || soldier->isCommander()) continue;
        if (canHit(soldier->getCurAttackType(), target->getMotionMode())) soldier->focusFire(*target);
    }
}

// Needs two passes, because power is decided for the whole base at once: both sums must be
// complete before the first building is switched. With a supply of 100 and a demand of 120, each
// building that depends on power loses it; at 120 against 120 they all keep it, apart from those
// switched off in their own record.
void GridMapRender::refreshDefenseBuildingAttack() {
    std::vector<Building*> standing = buildingsOf(defenders_);
    std::erase_if(standing, [](const Building* building) { return building->getIsDie(); });

    int supply = 0;
    int demand = 0;
    for (const Building* building : standing) {
        const CommonBuildingDetailInfo& record = building->getCommonBuildingDetailInfo();
        // A standing station adds its supply whatever its own energy state, while demand counts
        // just the buildings whose record says Powered.
        if (dynamic_cast<const EnergyStation*>(building)) supply += record.energyRestriction;
        if (record.energyState == EnergyState::Powered) demand += record.energy;
    }

    for (Building* building : standing) {
        const bool switchedOn = building->getCommonBuildingDetailInfo().energyState == EnergyState::Powered;
        if (dependsOnPower(*building)) setPowered(*building, switchedOn && supply >= demand);
    }
    engine::log("eneryAllValue:%d eneryNeedValue:%d", supply, demand);
}

void GridMapRender::startMakeAirforce(engine::Vec2 point) {
    // The timer callback takes no argument, so the point has to be stored before the first tick
    // reads it.
    airDropPoint_ = point;
    schedule(&GridMapRender::makeAirforce, kAirDropSeconds);
}

void GridMapRender::makeAirforce() {
    // Once the touch has turned into a drag, the drop ends here before another focus call goes
    // out.
    if (airforceTouchMoved_) return endMakeAirforce();
    if (FightController::hasInstance()) FightController::shareInstance()->focus(hudState(), this, airDropPoint_);
}

// The node must not be null: its camp is read before the null tests in removeAttacker and
// removeDefender are reached.
void GridMapRender::removeDieTileNode(TileNode* node) {
    if (node->getCampType() == OBJECT_CAMP_ATTACKER) removeAttacker(node);
    if (node->getCampType() == OBJECT_CAMP_DEFENDER) removeDefender(node);
}

void GridMapRender::removeAttacker(TileNode* node) {
    if (!node) return;

    const auto* building = dynamic_cast<const Building*>(node);
    if (building && building->getState() >= BuildingState::Created) unmarkBuildingLocation(node);
    // Has to come before checkBattleLost, which looks for an empty attackers_. In the home base
    // the work ends after this step, with no loss counted and no battle to decide.
    removeFrom(attackers_, node);
    if (inHomeBase()) return;

    // Neither the commander nor its copy is a troop that the server could lose.
    if (!node->isCommander()) tally().addLostTroop(node->getObjectUID());
    checkBattleLost();
    // The commander's copy leaves without greying the commander's icon.
    const auto* commander = dynamic_cast<const Commander*>(node);
    if (!commander || commander->getIsReplica() || !FightController::hasInstance()) return;
    if (FightingUI* hud = FightController::shareInstance()->getFightingUIDelegate()) hud->disableMechaIcon();
}

// Units leave after the clean-up of the lists and marks. Only buildings go on to the tally, and
// only until it reports that all of them are destroyed; after that a falling building can neither
// be counted nor win the battle.
void GridMapRender::removeDefender(TileNode* node) {
    if (!node) return;

    unmarkBuildingHit(node);
    unmarkBuildingLocation(node);
    const auto* building = dynamic_cast<const Building*>(node);
    if (!building) removeFrom(defenders_, node);
    if (defenders_.empty()) endTutorialRaid();
    if (!building || tally().getIsDestroyedAllBuilding()) return;

    tally().destroyBuilding();
    // The fall of this one kind takes the remaining defending soldiers with it, each of them going
    // back through removeDefender as a unit.
    if (building->getRecordedKind() == BuildingEum::PATROL_AIRCRAFT) removeDefendingSoldiers();
    if (isAmong(building->getRecordedKind(), kBaseCentres)) winBattle();
}

void GridMapRender::endTutorialRaid() {
    // The bunker is touched only if this call completes the step, so emptying defenders_ in other
    // battles has no effect here.
    if (!completeTutorialStep(TutorialStep::WatchRaid)) return;
    if (auto* bunker = dynamic_cast<DefenseBuilding*>(getBuilding(BuildingEum::BUNKER)))
        bunker->stopCheckingAttackStatus();
}

void GridMapRender::removeDefendingSoldiers() {
    // soldiersOf has to return a list of its own here, as removeDieTileNode takes soldiers out of
    // defenders_ while the loop runs.
    for (Soldier* soldier : soldiersOf(defenders_)) {
        if (soldier->isKind(PlayerEnum::PATROLAIRCRAFT))
            soldier->setAnimation(soldier->getCurrentDirection(), UnitState::Dead);
        soldier->setStopEffect(true);
        removeDieTileNode(soldier);
    }
}

void GridMapRender::destroyAllBuilding() {
    for (Building* building : getBuildinges()) {
        if (building->getIsDie()) continue;
        const auto collapse = [building] {
            // Tested again when the delay ends, because the building may have died in another way
            // during those 0.3 seconds.
            if (!building->getIsDie()) building->die();
        };
        building->runAction(act::sequence({act::delay(kCollapseDelay), act::call(collapse)}));
    }
}

void GridMapRender::checkBattleLost() {
    // An empty map is not yet a defeat: units may still wait to be sent. The flag matters after a
    // victory, when dying attackers go on leaving the map and may empty attackers_ before
    // endBattle runs; they must not turn the win into a loss.
    if (battleDecided_ || !attackers_.empty() || !isEveryUnitSent()) return;

    decideBattle(false);
    BuffManager::shareInstance()->remvoeAllBuff();
    endBattle();
}

void GridMapRender::winBattle() {
    if (battleDecided_) return;

    // The decision is recorded first, so that another base centre removed during the collapse
    // started below finds battleDecided_ set and returns at once.
    decideBattle(true);
    for (Soldier* soldier : soldiersOf(attackers_)) {
        // The dying finish their animation, whose end takes them off the map and counts them as lost.
        if (!soldier->getIsDie()) freeze(*soldier, UnitState::Stand);
    }
    for (Soldier* soldier : soldiersOf(defenders_)) freeze(*soldier, UnitState::Dead);
    destroyAllBuilding();
    scheduleOnce(&GridMapRender::endBattle, kVictoryDelay);
}

// Shared by victory and defeat. Setting battleDecided_ shuts out any later outcome, and retreat is
// disabled because a victory still has its delay to run before the fight ends.
void GridMapRender::decideBattle(bool won) {
    battleDecided_ = true;
    tally().setIsFightSuccess(won);
    if (FightController::hasInstance()) FightController::shareInstance()->setRetreatButtonTouch(false);
}

void GridMapRender::endBattle() {
    if (FightController::hasInstance()) FightController::shareInstance()->endFight();
}
