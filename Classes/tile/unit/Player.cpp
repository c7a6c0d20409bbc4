/*
 * Drives a unit through its states and walks it along a list of points. setState runs a state's
 * entry action at once, and these actions call setState again, so one call can run from FollowPath
 * to Moving, or through Arrived to Stand. update adds what needs time: it takes up a finished
 * search and moves the unit during Moving. A leg ends by the clock, when walkedSeconds_ reaches
 * segmentSeconds_, and FollowPath then picks the next point. Damage enters through hurt and leads
 * to Dead, which setState never leaves.
 */
#include "tile/unit/Player.h"

#include <cmath>

#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "engine/scene/Actions.h"
#include "ui/widget/HPUI.h"
#include "util/GameMath.h"
#include "util/path/AStarSearch.h"

using engine::Rect;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr Rect kTouchRect{-16.5f, -8.5f, 44, 51};
constexpr int kHitEffectDepth = 100;
constexpr float kHitEffectSeconds = 1;
constexpr float kHpBarSeconds = 3;

// Sideways facings cover just 76 to 104 and 256 to 284 degrees; the four diagonals share the rest.
// So 75 gives UpRight, 76 gives Right, and straight up, 0, counts as UpRight. A bearing outside 0
// to 359 gives None.
Facing facingOf(int bearing) {
    if (bearing < 0 || bearing >= 360) return Facing::None;
    if (bearing <= 75) return Facing::UpRight;
    if (bearing < 105) return Facing::Right;
    if (bearing <= 180) return Facing::DownRight;
    if (bearing <= 255) return Facing::DownLeft;
    if (bearing < 285) return Facing::Left;
    return Facing::UpLeft;
}

void showFor(engine::Node& node, float seconds) {
    // Drops the hide still pending from an earlier call, which would otherwise cut the new showing
    // short.
    node.stopAllActions();
    node.setVisible(true);
    node.runAction(act::sequence({act::delay(seconds), act::hide()}));
}

}  // namespace

void Player::onEnter() {
    TileNode::onEnter();
    scheduleUpdate();
}

void Player::onExit() {
    unscheduleUpdate();
    TileNode::onExit();
}

void Player::update(float dt) {
    if (getStopEffect() || getIsDie() || updateDefault(dt)) return;

    if (unitState_ == UnitState::FindPath && isFinishSearchPath_) {
        // The entry action has normally reached Moving when this returns, so the first step is
        // taken in the same frame.
        setState(UnitState::FollowPath);
        isFinishSearchPath_ = false;
    }
    if (unitState_ == UnitState::Moving) moveWithDt(dt);
}

void Player::setState(UnitState state) {
    // Lets hurt and upDateHpUi both ask for Dead while die runs for the first of them alone.
    if (unitState_ == UnitState::Dead) return;

    // Both states are stored before the entry action, which may change them again: a FollowPath
    // with points left ends with Moving as the state and FollowPath as the previous one.
    previousState_ = std::exchange(unitState_, state);
    switch (state) {
        case UnitState::Stand: return stand();
        case UnitState::FindPath: clearPathPoint(); return getMovePathPointList();
        case UnitState::FollowPath: return setCurPathPoint();
        case UnitState::Moving: return move();
        case UnitState::Arrived: return moveFinish();
        case UnitState::Dead: return die();
        default: return excuteDefault();
    }
}

Vec2 Player::getTile() const {
    return gridMap_->pixelToTile(getPosition());
}

void Player::clearPathPoint() {
    pathPoints_.clear();
    pathIndex_ = 1;
}

void Player::manualaddPathPoint(Vec2 point) {
    pathPoints_.push_back(point);
}

void Player::beginPathSearch() {
    clearPathPoint();
    // A unit left in FindPath without a route is released by the next update: FollowPath finds
    // index 1 past an empty list and goes on to Arrived.
    isFinishSearchPath_ = true;
}

bool Player::moveToTargetPoint(Vec2 point) {
    beginPathSearch();
    const Vec2 start = getTile();
    const Vec2 target = gridMap_->pixelToTile(point);
    const auto path = AStarSearch::findPath(*gridMap_, static_cast<int>(start.x), static_cast<int>(start.y),
                                            static_cast<int>(target.x), static_cast<int>(target.y));
    if (!path) {
        setState(UnitState::Stand);
        return false;
    }

    std::vector<Vec2> points;
    for (const PackedTile tile : *path) points.push_back(gridMap_->tileToPixel({tileX(tile), tileY(tile)}));
    // Tiles give only coarse positions, so the ends are replaced by where the unit really is and
    // the exact point asked for.
    points.front() = getPosition();
    points.back() = point;
    followPath(std::move(points));
    return true;
}

void Player::followPath(std::vector<Vec2> points) {
    pathPoints_ = std::move(points);
    pathIndex_ = 1;
    setState(UnitState::FollowPath);
    // Cleared so that update does not start the same route a second time.
    isFinishSearchPath_ = false;
}

void Player::setCurPathPoint() {
    if (pathIndex_ >= pathPoints_.size()) {
        pathIndex_ = 1;
        return setState(UnitState::Arrived);
    }

    const Vec2 target = pathPoints_[pathIndex_++];
    // A leg of 120 at speed 60 lasts 2 seconds.
    segmentSeconds_ = getPosition().distanceTo(target) / GetSpeed();
    walkedSeconds_ = 0;
    // Must come before setAnimation below, which picks the animation by the current state.
    setState(UnitState::Moving);
    setVelocity(GetSpeed(), static_cast<float>(GameMath::PointPointToAngle(getPosition(), target)));
    setCurrentDirection(target);
    setAnimation(facing_);
}

void Player::moveWithDt(float dt) {
    // Tested before the step, so a leg may overshoot by part of a frame: with 1 second to walk and
    // frames of 0.3, the unit walks 1.2. The next leg is measured from the real position, so the
    // error does not add up.
    if (walkedSeconds_ >= segmentSeconds_) return setState(UnitState::FollowPath);

    walkedSeconds_ += dt;
    setPosition(getPosition() + velocity_ * dt);
}

void Player::moveFinish() {
    // Stand comes first, so that a walk started by the callback is not stopped again.
    setState(UnitState::Stand);
    notifyMoveFinished();
}

void Player::notifyMoveFinished() {
    // A copy, because the callback may set the next one.
    if (const MoveFinishCallback callback = moveFinished_) callback(this);
}

void Player::setVelocity(float speed, float bearing) {
    const float radians = GameMath::degreeToRadian(bearing);
    // Sine gives x and cosine y because the bearing runs clockwise from up: 90 yields (speed, 0),
    // 180 yields (0, -speed).
    velocity_ = Vec2(std::sin(radians), std::cos(radians)) * speed;
}

void Player::setCurrentDirection(Vec2 point) {
    facing_ = facingOf(GameMath::PointPointToAngle(getPosition(), point));
}

void Player::addArmature(std::string_view name, int z) {
    TileNode::addArmature(engine::Armature::create(name), z);
}

void Player::addNewArmature(int templateId, int level) {
    if (!armature_) return;

    engine::Armature* replacement = PlayerFactory::shareInstance()->createPlayerArmature(templateId, level);
    // The old armature goes only once its successor exists, so a failed creation leaves the unit
    // visible.
    if (!replacement) return;
    removeArmature();
    addArmature(replacement, kArmatureDepth);
}

void Player::setMirrored(bool mirrored) {
    if (mirrored) return armature_->setScaleX(-1);
    armature_->setScale(1);
}

float Player::getSortValue() const {
    return getPositionY() + sortPoint_.y + (armature_ ? armature_->getPositionY() : 0);
}

Rect Player::getTouchRect() const {
    return {getPosition() + kTouchRect.origin, kTouchRect.size};
}

Rect Player::getCollisionRect() const {
    const engine::Size core = armature_ ? armature_->getBoundingBox().size * 0.25f : engine::Size();
    return {getPosition() - core.centre(), core};
}

void Player::hurt(const std::string& attackerUID, uint32_t value) {
    if (getIsDie()) return;

    TileNode::hurt(attackerUID, value);
    if (getIsDie()) setState(UnitState::Dead);
    upDateHpUi();
}

void Player::upDateHpUi() {
    if (hpBar_) {
        hpBar_->updateHP(getBaseHp());
        showFor(*hpBar_, kHpBarSeconds);
    }
    if (getBaseHp() >= 1) return;

    setState(UnitState::Dead);
    if (hpBar_) {
        // Without this the bar's delayed hide would stay queued; a dead unit loses its bar at
        // once.
        hpBar_->stopAllActions();
        hpBar_->setVisible(false);
    }
}

void Player::die() {
    setIsDie(true);
    setAnimation(facing_, UnitState::Dead);
    dieNotify();
}

void Player::dieNotify() {
    setChanged(true);
    removeAllObserver();
}

void Player::AddHpObserver(const std::string& uid) {
    addObserver(findObject(uid));
}

void Player::setHitEffect(const std::string& name) {
    removeChild(hitEffect_);
    hitEffect_ = PlayerFactory::shareInstance()->createBulletHitEffectArmature(name);
    // The attack point is in map coordinates, but the effect is a child of the unit, so the
    // inverse transform brings it into the unit's own space.
    hitEffect_->setPosition(getTransform().inverted().apply(getAttackedPoint()));
    hitEffect_->setVisible(false);
    addChild(hitEffect_, kHitEffectDepth);
}

void Player::setHitEffectVisible(bool visible) {
    if (!hitEffect_) return;

    if (visible) {
        hitEffect_->playByIndex(0);
        showFor(*hitEffect_, kHitEffectSeconds);
    } else {
        hitEffect_->setVisible(false);
        hitEffect_->stop();
    }
}
