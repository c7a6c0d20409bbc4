#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    /// Takes the start time.
    virtual void StartSkill();
    /// Completes the skill once its duration is over.
    virtual void UpDate(float dt);
    virtual void StopSkill() { started_ = false; }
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
    int64_t elapsedMs() const;
    void restartClock();
    /// True once a second, when the whole seconds since the start have changed.
    bool isNewSecond();
    /// The objects of the owner's side, or of the other, round a point.
    std::vector<TileNode*> search(bool friends, engine::Vec2 point) const;
    void hitEnemiesAt(engine::Vec2 point, double damage) const;
    void showEffect(const std::string& name, int layer, engine::Vec2 point, float seconds, bool follow) const;
    void applyBuff() const;

    Commander* owner_ = nullptr;
    MechaSkill record_;
    engine::Vec2 point_;
    engine::Weak<TileNode> target_;
    bool complete_ = false;
    bool holding_ = false;
    bool started_ = false;
    int64_t startMs_ = 0;
    int64_t lastSecond_ = 0;
};
