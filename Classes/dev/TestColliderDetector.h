#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Armature;
class Sprite;
}  // namespace engine

/// An ion emitter and a bullet that follows the finger; every frame tells whether the bullet touches the emitter's
/// collision outlines, which are drawn over it.
class TestColliderDetector : public engine::Layer {
public:
    static TestColliderDetector* create() { return engine::make<TestColliderDetector>(); }
    bool init() override;
    void onEnter() override;

    bool handleTouchBegan(const engine::Touch& touch) override;
    void handleTouchMoved(const engine::Touch& touch) override;
    void update(float dt) override;

    bool isHit() const { return hit_; }

protected:
    void draw(engine::Canvas& canvas) override;

private:
    engine::Armature* armature_ = nullptr;
    engine::Sprite* bullet_ = nullptr;
    bool hit_ = false;
};
