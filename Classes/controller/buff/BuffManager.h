#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Schedulable.h"
#include "tile/ObjectTypes.h"

class TileNode;

/// A debuff on the objects round a point. It keeps its targets weakly: one that leaves the map is left alone.
class BaseBuff {
public:
    static constexpr int kEffectTag = 11000;

    virtual ~BaseBuff();
    /// False once the buff has ended.
    virtual bool cycle(float dt) = 0;

    int buffId = 0;
    std::string effectName;
    float duration = 0;
    float coefficient = 0;
    float sp = 0;
    int64_t startMs = 0;
    std::vector<engine::Weak<TileNode>> targets;

protected:
    /// The coefficient's share of the skill power.
    double power() const;
    /// duration x 1000 + SP^0.9 x coefficient.
    double lifetimeMs() const;
    int64_t elapsedMs() const;
};

/// Freezes its targets for its lifetime.
class DebuffStop : public BaseBuff {
public:
    bool cycle(float dt) override;
};

/// Hurts its targets once a second.
class DebuffHurt : public BaseBuff {
public:
    bool cycle(float dt) override;

    int damage = 0;

private:
    int64_t lastSecond_ = 0;
};

/// The active debuffs. They run every frame, and wall time decides their ends.
class BuffManager : public engine::Schedulable {
public:
    static BuffManager* shareInstance();

    /// Applies a buff to the objects of `camp` within `range` range units of `point`. An unknown id does nothing.
    void AddBuffToPosition(int buffId, float sp, engine::Vec2 point, float range, ObjectCampType camp);
    void cycle(float dt);
    void remvoeAllBuff();
    size_t getBuffCount() const { return buffs_.size(); }

private:
    std::vector<std::unique_ptr<BaseBuff>> buffs_;
};
