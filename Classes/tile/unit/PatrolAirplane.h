#pragma once

#include "tile/unit/Aircraft.h"

/// Cruises round its building, pausing now and then, and chases the attackers that come near.
class PatrolAirplane : public Aircraft {
public:
    static PatrolAirplane* create(GridMapRender* render) { return engine::make<PatrolAirplane>(render); }
    using Aircraft::Aircraft;
    bool init() override;
    /// Always takes the template of its type.
    bool initData(const TroopInfo* /*record*/ = nullptr) override { return Aircraft::initData(nullptr); }

    using Aircraft::update;
    void update(float dt) override;

    /// The patrol covers the square that reaches `radius` pixels from the centre.
    void setPatrolCenter(engine::Vec2 centre) { patrolCentre_ = centre; }
    void setPatrolRadius(float radius) { patrolRadius_ = radius; }
    /// Gives up any chase, and either flies somewhere or pauses.
    void startPatrol();
    engine::Vec2 getRandomPatrolBorderPoint() const;
    bool moveToTargetPoint(engine::Vec2 point) override;

    void searchTarget() override;
    void changeTarget() override;
    void checkAttackStatus() override;

    bool getIsControled() const { return isControlled_; }
    void setIsControled(bool controlled) { isControlled_ = controlled; }

protected:
    void getMovePathPointList() override;
    void moveFinish() override;

private:
    static constexpr float kShortestPause = 3;

    /// Engages the nearest of the attackers within `range` of the patrol's centre.
    void chaseNearest(float range);

    engine::Vec2 patrolCentre_;
    float patrolRadius_ = 0;
    float pauseSeconds_ = kShortestPause;
    float pausedSeconds_ = 0;
    bool isControlled_ = false;
};
