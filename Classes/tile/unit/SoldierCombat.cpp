// How a soldier finds, approaches and attacks its target.

#include <cmath>

#include "core/GridMapRender.h"
#include "engine/core/Log.h"
#include "tile/bullet/BulletManager.h"
#include "tile/unit/Soldier.h"
#include "tutorial/TutorialStep.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

/// How far a defender looks; an attacker sees the whole map.
constexpr int kDefenderRange = 10;
// Used by searchTarget alone, for a defender while the tutorial is at WatchRaid. changeTarget
// keeps to kDefenderRange even then.
constexpr int kTutorialRaiderRange = 100;
constexpr float kSidestepDegrees = 10;

// Null counts as dead, so the result of getEnemy can be passed in unchecked.
bool isAlive(const TileNode* node) {
    return node && !node->getIsDie();
}

// Turns the arm from pivot to point and adds it back to the pivot, so the distance to the pivot
// stays the same. With the pivot at (0, 0), the point (100, 0) turned by 10 degrees becomes about
// (98.5, 17.4).
Vec2 rotatedAbout(Vec2 point, Vec2 pivot, float degrees) {
    const float cosine = std::cos(engine::toRadians(degrees));
    const float sine = std::sin(engine::toRadians(degrees));
    const Vec2 arm = point - pivot;
    return pivot + Vec2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
}

}  // namespace

// Returns whether the state was one of the four handled here. SearchTarget and ChangeTarget both
// end in Attack, and a soldier that is in Attack without an enemy ID searches on the next call.
bool Soldier::updateDefault(float /*dt*/) {
    switch (getState()) {
        case UnitState::Attack:
            if (enemyId_.empty()) searchTarget();
            return true;
        case UnitState::SearchTarget:
        case UnitState::ChangeTarget: setState(UnitState::Attack); return true;
        case UnitState::Assist: return true;
        default: return false;
    }
}

void Soldier::excuteDefault() {
    switch (getState()) {
        case UnitState::Attack: return attack();
        case UnitState::SearchTarget: return searchTarget();
        case UnitState::ChangeTarget: return changeTarget();
        case UnitState::Assist: return assistAttack();
        default: return;
    }
}

// Any notification with a subject makes the soldier give up its target, whatever the subject is.
// Shooting stops first, so the bullet manager does not go on firing at an enemy the soldier has
// already forgotten.
void Soldier::update(Observable* subject, void* /*data*/) {
    if (!subject) return;

    bulletManager_->stopShoot();
    enemyId_.clear();
    setState(UnitState::ChangeTarget);
}

// The target is kept as an ID and looked up on each call. Callers must expect null, both without a
// target and when the lookup finds nothing.
TileNode* Soldier::getEnemy() const {
    return enemyId_.empty() ? nullptr : findObject(enemyId_);
}

bool Soldier::isInCombat() const {
    return getMainState() == ObjectMainState::Fighting || getMainState() == ObjectMainState::Assisting;
}

// Stricter than isAlive: a living but invisible target fails too. Null fails as well, which lets
// callers use this as their null check.
bool Soldier::isAttackable(const TileNode* target) {
    return isAlive(target) && !target->getIsInvisible();
}

bool Soldier::isInAttackRange(const TileNode* target) const {
    return mapRender_->checkEnemyIsAttackRange(this, target);
}

void Soldier::dropTarget() {
    enemyId_.clear();
    isAttacked_ = false;
}

// The range given applies to defenders only, since an attacker searches with kUnlimitedRange. An
// enemy that is not bound is treated as if none had been found.
TileNode* Soldier::findEnemy(int defenderRange) const {
    const bool isAttacker = getCampType() == OBJECT_CAMP_ATTACKER;
    TileNode* enemy = mapRender_->searchEnemy(this, isAttacker ? GridMapRender::kUnlimitedRange : defenderRange);
    if (!enemy || !enemy->isBound()) return nullptr;

    engine::log("m_enemy object name:%s id:%s", enemy->getObjectName(), enemy->getObjectUID());
    return enemy;
}

// Sets the ID, the main state and the state together. A target in range is attacked at once, any
// other is first walked to through FindPath. The main state becomes Fighting even for a soldier
// that came to assist.
void Soldier::engage(const TileNode& target) {
    setEnemyID(target.getObjectUID());
    setMainState(ObjectMainState::Fighting);
    setState(isInAttackRange(&target) ? UnitState::Attack : UnitState::FindPath);
}

// When nothing is found, the old target is gone but the state is left as it was. A soldier in
// Attack therefore searches again at its next updateDefault, while changeTarget would send it to
// Stand.
void Soldier::searchTarget() {
    if (cannotAct()) return;

    dropTarget();
    const bool isTutorialRaider = getCampType() == OBJECT_CAMP_DEFENDER && isTutorialAt(TutorialStep::WatchRaid);
    if (const TileNode* enemy = findEnemy(isTutorialRaider ? kTutorialRaiderRange : kDefenderRange)) engage(*enemy);
}

void Soldier::changeTarget() {
    if (cannotAct()) return;

    dropTarget();
    if (const TileNode* enemy = findEnemy(kDefenderRange)) return engage(*enemy);
    setState(UnitState::Stand);
}

// The order flag is needed only when the soldier must walk first. It stays up until
// settleFocusOrder sees the target dead or within range.
void Soldier::focusFire(const TileNode& target) {
    if (!isInAttackRange(&target)) hasFocusOrder_ = true;
    engage(target);
}

// Returns true once the order is over, either because the target died and a new search ran, or
// because the walking soldier came into range. On false the flag stays set and checkAttackStatus
// goes on with its usual checks.
bool Soldier::settleFocusOrder() {
    const TileNode* enemy = getEnemy();
    if (!isAlive(enemy)) {
        searchTarget();
    } else if (getState() == UnitState::Moving && isInAttackRange(enemy)) {
        setState(UnitState::Attack);
    } else {
        return false;
    }
    hasFocusOrder_ = false;
    return true;
}

// A focus order is settled before the forced-move check, so it can end even during a forced move.
// After that, a forced move or an inability to act blocks all retargeting. What remains is to
// search when there is no living target, attack on coming into range, and search again when the
// target has left it.
void Soldier::checkAttackStatus() {
    if (hasFocusOrder_ && settleFocusOrder()) return;
    if (forcedMove_ || cannotAct()) return;

    const TileNode* enemy = getEnemy();
    if (enemyId_.empty() || (enemy && enemy->getIsDie())) return searchTarget();
    if (getState() == UnitState::Moving && isInAttackRange(enemy)) return setState(UnitState::Attack);
    if (getState() == UnitState::Attack && !isInAttackRange(enemy)) searchTarget();
}

// A zero stand point means that there is none, and the soldier then heads for the target itself.
// Stand points are in tiles and must be converted, whereas getPosition is already in pixels.
Vec2 Soldier::getApproachPoint(const TileNode& target) const {
    const Vec2 standPoint = getAttackStandPointOne(&target);
    return standPoint == Vec2() ? target.getPosition() : gridMap_->tileToPixel(standPoint);
}

std::optional<Vec2> Soldier::getWalkTarget() const {
    const TileNode* enemy = getEnemy();
    if (!enemy || !isInCombat()) return std::nullopt;
    return getApproachPoint(*enemy);
}

void Soldier::getMovePathPointList() {
    beginPathSearch();
    if (const auto target = getWalkTarget()) moveToTargetPoint(*target);
}

// Air units pass without a look at the map; for the others, the tile must not be marked as hit by
// a building.
bool Soldier::canStandAt(Vec2 point) const {
    const Vec2 tile = gridMap_->pixelToTile(point);
    return getMotionMode() == MOTION_MODE_AIR ||
           !gridMap_->isPointMarkBuildingHit(static_cast<int>(tile.x), static_cast<int>(tile.y));
}

// Refuses a point on the soldier's own tile or one where it cannot stand, and then changes
// nothing. The path is one straight leg without a path search. forcedMove_ keeps checkAttackStatus
// from choosing another target until moveFinish clears it.
bool Soldier::forceMoveToTargetPoint(Vec2 point) {
    if (gridMap_->pixelToTile(point) == getTile() || !canStandAt(point)) return false;

    bulletManager_->stopShoot();
    followPath({getPosition(), point});
    forcedMove_ = true;
    return true;
}

// Picks the state after a walk: Attack with a living enemy in range, Skill if that is the main
// state, otherwise Stand. Observers are told last, when the new state is already set.
void Soldier::moveFinish() {
    forcedMove_ = false;
    const TileNode* enemy = getEnemy();
    if (isInCombat() && isAlive(enemy) && isInAttackRange(enemy)) {
        stand();
        setState(UnitState::Attack);
    } else if (getMainState() == ObjectMainState::Skill) {
        stand();
        setState(UnitState::Skill);
    } else {
        // The walk did not bring the enemy into range, so the ID is dropped and checkAttackStatus
        // will search afresh.
        if (isInCombat()) enemyId_.clear();
        setState(UnitState::Stand);
    }
    notifyMoveFinished();
}

void Soldier::attack() {
    if (cannotAct() || enemyId_.empty()) return;

    TileNode* enemy = getEnemy();
    if (!isAttackable(enemy)) return searchTarget();
    setCurrentDirection(enemy->getAttackedPoint());
    stand();
    bulletManager_->startShoot(enemy, GetAttackSpeed());
}

// Shoots at a given target without touching the enemy ID or the state, and takes the rate from the
// troop's record.
void Soldier::attack(AbstractAttacked* target) {
    if (!target) return;
    setCurrentDirection(target->getAttackedPoint());
    bulletManager_->startShoot(target, troop_.attackRate);
}

// Moves the soldier 10 degrees around the enemy, to a random side, when more than one of its camp
// is counted at its position. A draw of 0 leaves it in place. The distance to the enemy's position
// does not change. An attacking commander never gives way.
void Soldier::stepOutOfCrowd(const TileNode& enemy) {
    if (isCommander() && getCampType() == OBJECT_CAMP_ATTACKER) return;
    if (mapRender_->getSoldierCountAt(getCampType(), getPosition()) <= 1) return;

    const int side = GlobalUtils::getRangeRandom(-1, 1);
    if (side == 0) return;
    forceMoveToTargetPoint(
        rotatedAbout(getPosition(), enemy.getPosition(), static_cast<float>(side) * kSidestepDegrees));
}

void Soldier::runAttackAnimation1() {
    if (cannotAct()) return;

    if (const TileNode* enemy = getEnemy(); isAttackable(enemy)) {
        stepOutOfCrowd(*enemy);
    } else if (isInCombat()) {
        bulletManager_->stopShoot();
        changeTarget();
    }
    // Both the sidestep and changeTarget can have moved the soldier out of Attack, and
    // changeTarget can have replaced the enemy. State and enemy are therefore read again from here
    // on.
    if (getState() != UnitState::Attack) return;

    if (isAttackable(getEnemy())) {
        // The last animation ended without its shot frame.
        if (getShotPending()) bulletManager_->shootBullet();
        setAnimation(getAttackDirection());
    }
    setShotPending(true);
}

void Soldier::requestAssist() {
    if (Soldier* helper = mapRender_->getNeighbourFreeBrother(this)) helper->responseAssist(this);
}

// Ignored by a soldier that is already assisting or has no target of its own. Only the comrade is
// noted here; its enemy is looked up later, in assistAttack.
void Soldier::responseAssist(Soldier* comrade) {
    if (getMainState() == ObjectMainState::Assisting || enemyId_.empty()) return;
    assisted_ = comrade;
    setState(UnitState::Assist);
}

// Takes over the comrade's current enemy through engage. Without a comrade, or if its enemy cannot
// be attacked, the assistance ends and the soldier searches for itself.
void Soldier::assistAttack() {
    const TileNode* enemy = assisted_ ? assisted_->getEnemy() : nullptr;
    if (!isAttackable(enemy)) return finishAssistAttack();
    engage(*enemy);
}

void Soldier::finishAssistAttack() {
    assisted_.reset();
    setMainState(ObjectMainState::Fighting);
    setState(UnitState::SearchTarget);
}
