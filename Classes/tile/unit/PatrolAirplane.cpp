/*
 * Flies a plane between random points round a centre, with pauses, until an attacker comes near,
 * then chases and attacks it. The main state steers everything: update times the pauses of a
 * patrol, checkAttackStatus looks for targets or watches the current one, and the path and finish
 * steps act by the same state. Centre and radius must be set before the patrol means anything,
 * since they bound both the flight and the search.
 */
#include "tile/unit/PatrolAirplane.h"

#include "core/GridMapRender.h"
#include "main/MainScene.h"
#include "util/Chance.h"

using engine::Vec2;

namespace {

constexpr float kPauseSpread = 3;
/// How far beyond its attack range, from the patrol's centre, the plane notices attackers.
constexpr float kLookout = 12;

}  // namespace

bool PatrolAirplane::init() {
    setMainState(ObjectMainState::None);
    return Aircraft::init();
}

void PatrolAirplane::update(float dt) {
    // Unlike other soldiers it also moves while it is not fighting.
    Player::update(dt);
    // None is the state that init leaves, so the first update sets the patrol going.
    if (getMainState() == ObjectMainState::None) return startPatrol();
    if (getMainState() != ObjectMainState::Patrolling || getState() != UnitState::Stand) return;

    pausedSeconds_ += dt;
    if (pausedSeconds_ > pauseSeconds_) startPatrol();
}

void PatrolAirplane::startPatrol() {
    setEnemyID("");
    setMainState(ObjectMainState::Patrolling);
    if (randomCoin()) return setState(UnitState::FindPath);

    pausedSeconds_ = 0;
    // A pause lasts from 3 to 6 seconds; a fraction of 0.5 gives 4.5.
    pauseSeconds_ = kShortestPause + kPauseSpread * static_cast<float>(randomFraction());
    setState(UnitState::Stand);
}

Vec2 PatrolAirplane::getRandomPatrolBorderPoint() const {
    // Each share runs from -1 to 1, so the point may lie anywhere in the square, not just on its
    // edge. With radius 200, fractions 0.75 and 0.25 give the offset (100, -100).
    const Vec2 share{2 * randomFraction() - 1, 2 * randomFraction() - 1};
    return patrolCentre_ + share * patrolRadius_;
}

bool PatrolAirplane::moveToTargetPoint(Vec2 point) {
    followPath({getPosition(), point});
    return true;
}

void PatrolAirplane::getMovePathPointList() {
    // The path is a straight line, so there is no search to wait for.
    setIsFinishSearchPath(true);
    const TileNode* enemy = getEnemy();
    if (getMainState() == ObjectMainState::Patrolling) {
        moveToTargetPoint(getRandomPatrolBorderPoint());
    } else if (getMainState() == ObjectMainState::Fighting && enemy) {
        // Going to tiles and back snaps the approach point to a tile's position.
        moveToTargetPoint(gridMap_->tileToPixel(gridMap_->pixelToTile(getApproachPoint(*enemy))));
    }
}

void PatrolAirplane::moveFinish() {
    if (getMainState() == ObjectMainState::Patrolling) {
        setState(UnitState::Stand);
        startPatrol();
    } else if (getMainState() == ObjectMainState::Fighting) {
        setState(UnitState::Attack);
    }
}

void PatrolAirplane::checkAttackStatus() {
    if (cannotAct()) return;
    if (getMainState() == ObjectMainState::Patrolling) return searchTarget();
    if (getMainState() != ObjectMainState::Fighting) return;

    const TileNode* enemy = getEnemy();
    if (!isAttackable(enemy)) return startPatrol();

    const bool attacking = getState() == UnitState::Attack;
    const bool inRange = isInAttackRange(enemy);
    if (inRange && !attacking) setState(UnitState::Attack);
    if (attacking && !inRange) searchTarget();
}

void PatrolAirplane::searchTarget() {
    chaseNearest(getBaseAttackRange() + kLookout);
}

void PatrolAirplane::changeTarget() {
    // The radius is in pixels, so that as a range it takes in the whole map.
    chaseNearest(patrolRadius_ + getBaseAttackRange());
}

void PatrolAirplane::chaseNearest(float range) {
    // The old target goes first, so a search that finds nobody does not keep it.
    dropTarget();
    if (!inBattle()) return;

    const TileNode* nearest = nullptr;
    // The search is centred on the patrol, but nearness is measured from the plane itself. With
    // radius 200 and range 5, attackers 410 pixels or more away are passed over.
    float limit = 2 * (patrolRadius_ + getBaseAttackRange());
    for (const TileNode* attacker : mapRender_->searchEnemyArrayWithPoint(OBJECT_CAMP_ATTACKER, getCurAttackType(),
                                                                          patrolCentre_, static_cast<int>(range))) {
        const float distance = getPosition().distanceTo(attacker->getPosition());
        if (distance >= limit) continue;
        nearest = attacker;
        limit = distance;
    }
    if (nearest) engage(*nearest);
}
