#pragma once

#include "engine/core/Geometry.h"

/// The timing of a patrol: every few seconds the patroller decides anew whether to walk or to idle. The action taken
/// at a decision is the one chosen at the one before.
class PatrollingObject {
public:
    enum PatrolState : int { PatrolNone = 0, PatrolMove = 1, PatrolIdle = 2 };

    virtual ~PatrollingObject() = default;

    virtual bool initPatrolData();
    virtual void setPatrolState(int state);
    virtual void updatePatrol(float dt);
    virtual void startPatrol() { setPatrolState(randomPatrolState()); }
    virtual void stopPatrol() {}

    // What a patroller does.
    virtual void executePatrolMove() = 0;
    virtual void stopPatrolMove() = 0;
    virtual void executePatrolIdle() = 0;
    virtual void stopPatrolIdle() = 0;
    virtual void calculatePatrolRange() = 0;
    virtual engine::Vec2 getRandomPatrolBorderPoint() = 0;

    engine::Rect getPatrolRange() const { return patrolRange_; }
    void setPatrolRange(engine::Rect range) { patrolRange_ = range; }
    engine::Rect getViewRect() const { return viewRect_; }
    void setViewRect(engine::Rect rect) { viewRect_ = rect; }
    int getJudgementMinTime() const { return judgementMinTime_; }
    void setJudgementMinTime(int seconds) { judgementMinTime_ = seconds; }
    int getJudgementMaxTime() const { return judgementMaxTime_; }
    void setJudgementMaxTime(int seconds) { judgementMaxTime_ = seconds; }
    int getMoveRatio() const { return moveRatio_; }
    void setMoveRatio(int percent) { moveRatio_ = percent; }
    int getIdleRatio() const { return idleRatio_; }
    void setIdleRatio(int percent) { idleRatio_ = percent; }
    int getPatrolState() const { return patrolState_; }

    /// 1 (move) at the move ratio's chance, otherwise 2 (idle).
    int randomPatrolState() const;
    /// Whole seconds from the least up to, not including, the most.
    float randomJudgementTime() const;
    void calculatePatrolData();

private:
    engine::Rect patrolRange_;
    engine::Rect viewRect_;
    int judgementMinTime_ = 0;
    int judgementMaxTime_ = 0;
    int moveRatio_ = 0;
    int idleRatio_ = 0;
    float judgementTime_ = 0;
    float elapsed_ = 0;
    int previousPatrolState_ = PatrolNone;
    int patrolState_ = PatrolNone;
};
