/*
 * Shows a turret by playing one of sixteen facings, taken from the ground or the air table
 * according to the record's attackState. initProperty fills the tables, and show() plays their
 * entries. At rest one schedule picks a random target direction and a second one steps direction_
 * towards it, looking for enemies on the way. An attack stops both schedules and takes its
 * direction from setCurrentDirection, which turns the enemy's position into targetDirection_.
 */
#include "tile/building/Cannon.h"

#include <algorithm>

#include "data/table/AnimationData.h"
#include "util/GameMath.h"
#include "util/Time.h"

namespace {

constexpr float kIdleSeconds = 5;
constexpr float kTurnStepSeconds = 0.15f;
constexpr int kHalfTurn = Cannon::kDirections / 2;
// 22.5 degrees.
constexpr double kDegreesPerDirection = 360.0 / Cannon::kDirections;

}  // namespace

// With 9 names, directions 0 to 8 use them as they are and 9 to 15 use names 7 down to 1 mirrored;
// the first and the last name have no mirror image. With 5 names, directions 8 to 15 stay empty.
Cannon::Facings Cannon::fullTurn(const std::vector<std::string>& halfTurn) {
    Facings facings;
    const size_t count = halfTurn.size();
    for (size_t i = 0; i < facings.size(); ++i) {
        if (i < count) {
            // Written as a sum on both sides because the numbers are unsigned: with no names at
            // all, 2 * count - 2 would wrap round.
            facings[i] = {halfTurn[i], false};
        } else if (i + 2 < 2 * count) {
            facings[i] = {halfTurn[2 * count - 2 - i], true};
        }
    }
    return facings;
}

bool Cannon::initProperty() {
    DefenseBuilding::initProperty();
    initAnimationList();
    direction_ = 0;
    loadAmmunition();
    // Needs the tables that initAnimationList has just filled.
    setUIAnimationName(facings().idle[1].movement);
    return true;
}

void Cannon::initAnimationList() {
    const auto turn = [this](AllAnimationState state, AnimationSubState mode) {
        return fullTurn(AnimationData::shareInstance()->getAnimationName(record_.buildingId, AllAnimationType::Building,
                                                                         state, mode));
    };
    ground_ = {turn(AllAnimationState::Idle, AnimationSubState::Ground),
               turn(AllAnimationState::Attack, AnimationSubState::Ground)};
    air_ = {turn(AllAnimationState::Idle, AnimationSubState::Air),
            turn(AllAnimationState::Attack, AnimationSubState::Air)};
    deathName_ = animationName(BuildingAnimation::Death);
    debrisName_ = animationName(BuildingAnimation::Debris);
}

void Cannon::loadAmmunition() {
    setCurAttackType(aimsAtAir() ? AttackType::Air : AttackType::Ground);
    setCurBulletId(static_cast<uint32_t>(aimsAtAir() ? record_.skyBulletIndex : record_.groundBulletIndex));
}

void Cannon::onExit() {
    stopScheduleAllAnimation();
    DefenseBuilding::onExit();
}

void Cannon::setAttackState(int state) {
    DefenseBuilding::setAttackState(state);
    loadAmmunition();
    // direction_ is kept, so the turret faces the same way in the art of the new mode.
    show(facings().idle[direction_]);
    scheduleIdleAnimation();
}

void Cannon::show(const Facing& facing) {
    // A direction without art leaves the present animation running.
    if (facing.movement.empty()) return;
    setActionName(facing.movement);
    if (armature_) armature_->setScaleX(facing.mirrored ? -1 : 1);
    playMovement(facing.movement);
}

void Cannon::setAnimation(int index) {
    // Outside the Ruin state the request is dropped, because show() picks the turret's animations.
    if (getState() == BuildingState::Ruin) Building::setAnimation(index);
}

void Cannon::updateLevel() {
    DefenseBuilding::updateLevel();
    scheduleIdleAnimation();
}

void Cannon::destroy() {
    DefenseBuilding::destroy();
    showDeathAnimation();
}

void Cannon::showDeathAnimation() {
    // A pending idle step would otherwise replace the death animation.
    stopScheduleAllAnimation();
    show({deathName_});
}

void Cannon::attack() {
    stopScheduleAllAnimation();
    DefenseBuilding::attack();
    // Read after the base attack, which updates targetDirection_ through setCurrentDirection. The
    // next idle turn then starts from where the turret aimed.
    direction_ = targetDirection_;
}

void Cannon::showAttackAnimation() {
    show(facings().attack[targetDirection_]);
}

void Cannon::setCurrentDirection(engine::Vec2 point) {
    const int angle = GameMath::PointPointToAngle(getPosition(), point);
    // An angle of 90 gives 4 + 8 = 12; an angle of 200 gives 8.9 + 8, cut to 16, which wraps to 0.
    targetDirection_ = static_cast<int>(angle / kDegreesPerDirection + kHalfTurn) % kDirections;
    const int ahead = direction_ - targetDirection_;
    // Chooses the shorter way round. From 2 to 15 ahead is -13, so the turret turns down through 1
    // and 0 in three steps instead of up in thirteen.
    rotateDown_ = (ahead >= 1 && ahead <= kHalfTurn) || ahead < -kHalfTurn;
}

void Cannon::scheduleIdleAnimation() {
    stopScheduleAllAnimation();
    schedule(&Cannon::ShowIdleAnimation, kIdleSeconds);
}

void Cannon::stopScheduleAllAnimation() {
    unschedule(&Cannon::ShowIdleAnimation);
    unschedule(&Cannon::roation);
}

void Cannon::ShowIdleAnimation() {
    rotateDown_ = Time::getRand(0, 1) == 1;
    targetDirection_ = static_cast<int>(Time::getRand(0, kDirections - 1));
    startIdleAnimation();
}

void Cannon::startIdleAnimation() {
    if (targetDirection_ == direction_) return;
    turn_ = getAnimationIndexs();
    turnStep_ = 0;
    schedule(&Cannon::roation, kTurnStepSeconds);
}

// Adding 15 modulo 16 is one step down without a negative number. Down from 2 to 15 gives 1, 0,
// 15; up from 14 to 1 gives 14, 15, 0, 1. The loop ends only if targetDirection_ lies within 0 to
// 15.
std::vector<int> Cannon::getAnimationIndexs() const {
    const int step = rotateDown_ ? kDirections - 1 : 1;
    std::vector<int> turn{rotateDown_ ? (direction_ + step) % kDirections : direction_};
    while (turn.back() != targetDirection_) turn.push_back((turn.back() + step) % kDirections);
    return turn;
}

/// A fruitless search restarts the idle cycle, so in effect the turret takes one step every five seconds.
void Cannon::roation() {
    if (!armature_) return;
    searchTarget();
    // With an enemy found the idle turn must not go on, or it would show an idle facing over the
    // attack.
    if (!getEnemyID().empty()) return;
    if (turnStep_ < turn_.size()) {
        direction_ = turn_[turnStep_++];
        show(facings().idle[direction_]);
    }
    if (turnStep_ == turn_.size()) unschedule(&Cannon::roation);
}
