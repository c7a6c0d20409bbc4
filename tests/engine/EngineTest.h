/*
 * Gives each test a running scene on the shared Director, which moves only when the test calls
 * frames, and lets callbacks and touches leave a trace to compare.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tests/support/Package.h"

namespace engine {

/// A running empty scene, a packaged folder of its own, and a list for callbacks to sign.
class EngineTest : public testing::Test {
protected:
    // Members are set up before this body, so scene_ exists here. Tests rely on the 200 by 100
    // window for their coordinates.
    EngineTest() {
        Director::instance().setWindowSize({200, 100});
        Director::instance().runScene(scene_);
        frames(1);
        // Cleared after the first step, so that a test sees only its own problems.
        problems() = {};
    }
    // The Director outlives the fixture, and callbacks from sign point into it, so the nodes
    // holding them go first.
    ~EngineTest() override { scene_->removeAllChildren(); }

    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) Director::instance().step(dt);
    }
    static void tap(Vec2 point) {
        touches::begin(0, point);
        touches::end(0, point);
    }
    static void drag(Vec2 from, Vec2 to) {
        touches::begin(0, from);
        touches::move(0, to);
        touches::end(0, to);
    }

    template <class T>
    T* add(T* node) {
        scene_->addChild(node);
        return node;
    }
    auto sign(std::string name) {
        return [this, name] { calls_.push_back(name); };
    }
    /// The calls since the last look.
    std::vector<std::string> calls() { return std::exchange(calls_, {}); }

    Package package_;
    Ref<Scene> scene_ = Scene::create();
    std::vector<std::string> calls_;
};

}  // namespace engine
