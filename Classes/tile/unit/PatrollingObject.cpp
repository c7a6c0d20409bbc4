/*
 * Decides at intervals whether a patroller walks or idles, and leaves the acts themselves to the
 * derived class. updatePatrol gathers time until the drawn interval is over, then setPatrolState
 * acts and draws the next one; initPatrolData must come first to set the bounds and the ratio.
 */
#include "tile/unit/PatrollingObject.h"

#include "util/GlobalUtils.h"

bool PatrollingObject::initPatrolData() {
    constexpr int kLeastSeconds = 4;
    constexpr int kMostSeconds = 7;
    constexpr int kMovePercent = 70;
    constexpr int kIdlePercent = 30;
    judgementMinTime_ = kLeastSeconds;
    judgementMaxTime_ = kMostSeconds;
    judgementTime_ = randomJudgementTime();
    moveRatio_ = kMovePercent;
    idleRatio_ = kIdlePercent;
    return true;
}

int PatrollingObject::randomPatrolState() const {
    return static_cast<int>(GlobalUtils::getRandom01() * 100) < moveRatio_ ? PatrolMove : PatrolIdle;
}

float PatrollingObject::randomJudgementTime() const {
    const float span = static_cast<float>(judgementMaxTime_ - judgementMinTime_);
    // The cast drops the fraction: with bounds 4 and 7, a roll of 0.5 gives 5.5 and so 5 seconds.
    return static_cast<float>(
        static_cast<int>(GlobalUtils::getRandom01() * span + static_cast<float>(judgementMinTime_)));
}

void PatrollingObject::calculatePatrolData() {
    judgementTime_ = randomJudgementTime();
    elapsed_ = 0;
}

void PatrollingObject::updatePatrol(float dt) {
    if (patrolState_ != PatrolMove && patrolState_ != PatrolIdle) return;
    elapsed_ += dt;
    if (judgementTime_ <= elapsed_) setPatrolState(randomPatrolState());
}

void PatrollingObject::setPatrolState(int state) {
    previousPatrolState_ = patrolState_;
    // Switches on the old state. From PatrolNone, nothing is executed and the new state is merely
    // stored for the next decision.
    switch (patrolState_) {
        case PatrolMove:
            stopPatrolIdle();
            calculatePatrolData();
            executePatrolMove();
            break;
        case PatrolIdle:
            stopPatrolMove();
            calculatePatrolData();
            executePatrolIdle();
            break;
        default: stopPatrol(); break;
    }
    patrolState_ = state;
}
