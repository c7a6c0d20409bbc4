#pragma once

#include <string>

#include "data/record/MechaRecords.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class Commander;
class TileNode;

/// One cast of a commander skill, from `StartSkill` until it reports `IsComplete`. The commander updates its running
/// skills every 0.2 s and stops and deletes those that are complete, or all of them when it dies.
class SkillBase {
public:
    virtual ~SkillBase() = default;

    void setup(Commander* owner, const MechaSkill& record);
    virtual void StartSkill() = 0;
    virtual void UpDate(float dt) = 0;
    virtual void StopSkill() {}
    bool IsComplete() const { return complete_; }
    /// While set the commander stands still.
    bool isHolding() const { return holding_; }

    int getId() const { return record_.id; }
    const MechaSkill& getRecord() const { return record_; }
    void setSkillPoint(engine::Vec2 point) { point_ = point; }
    void setSkillTarget(TileNode* target) { target_ = target; }
    TileNode* getSkillTarget() const { return target_; }

protected:
    /// A value of the record scaled by the commander's skill power.
    double scaled(double value) const;
    Commander* owner() const { return owner_; }

    Commander* owner_ = nullptr;
    MechaSkill record_;
    engine::Vec2 point_;
    engine::Weak<TileNode> target_;
    bool complete_ = false;
    bool holding_ = false;
};
