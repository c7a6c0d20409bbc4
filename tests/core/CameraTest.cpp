/*
 * Drives the two map cameras with hand-made touches on a simulated clock, so that pinches, taps
 * and glides come out the same on every run. The fixture puts a 2000 x 750 map into a 1000 x 500
 * window. Tests pass touches straight to a camera's handlers, then run frames wherever an
 * animation has to play out, and read the result from the map's scale and position.
 */
#include <gtest/gtest.h>

#include "core/camera/CZoom.h"
#include "core/camera/CZoomController.h"
#include "data/game/GameData.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

using engine::Size;
using engine::Touch;
using engine::Vec2;

namespace {

/// A map twice the window wide and one and a half times as high, under a camera, on a clock that we advance.
class Camera : public testing::Test {
protected:
    Camera() {
        engine::setClock(&clock_);
        engine::Director::instance().setWindowSize({1000, 500});
        engine::Director::instance().runScene(scene_);
        map_->setContentSize(Size(2000, 750));
        scene_->addChild(map_);
        frames(1);
    }
    // The clock is a member and dies after this body, so the engine must let go of it last; the
    // frame before that still runs on it.
    ~Camera() override {
        scene_->removeAllChildren();
        frames(1);
        engine::setClock(nullptr);
    }

    // The clock moves by the same dt as the step, so code reading either sees the same time pass.
    // At the default dt, 30 frames are half a second.
    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            clock_.advance(dt);
            engine::Director::instance().step(dt);
        }
    }
    // All three positions are the same point, so a touch carries no travel of its own; a camera
    // has to remember where each id was before.
    static Touch finger(int id, Vec2 at) { return Touch{id, at, at, at}; }

    engine::SimulatedClock clock_;
    engine::Ref<engine::Scene> scene_ = engine::Scene::create();
    engine::Node* map_ = engine::Node::create();
};

TEST_F(Camera, TheSmallestScaleJustCoversTheWindow) {
    // Width needs 1000 / 2000 = 0.5 and height 500 / 750 = 0.6667; the larger one wins, or a strip
    // above or below the map would stay empty.
    CZoom* camera = CZoom::create(map_);
    EXPECT_NEAR(camera->getMinScale(), 0.6667f, 1e-3);
    EXPECT_EQ(camera->getMaxScale(), 2.0f);
    EXPECT_NEAR(map_->getScale(), camera->getMinScale(), 1e-6);

    // A node narrower than the window is pinned to the lower bound.
    EXPECT_EQ(camera->getFixPosition(0.25f, Vec2(300, 0)).x, 1000 - 2000 * 0.25f);
}

TEST_F(Camera, APinchGivesAtTheTopAndStopsAtTheBottom) {
    CZoom* camera = CZoom::create(map_);
    map_->addChild(camera);
    camera->setMaxScale(1.5f);
    map_->setScale(1.0f);

    camera->handleTouchBegan(finger(1, {400, 250}));
    camera->handleTouchBegan(finger(2, {500, 250}));
    EXPECT_TRUE(GameData::shareInstance()->getIsTouchTwo());
    camera->handleTouchMoved(finger(2, {600, 250}));  // twice the distance
    // Doubling the distance asks for scale 2.0, which is 0.5 past the maximum of 1.5. Only 15% of
    // the excess is let through, giving 1.575.
    EXPECT_NEAR(map_->getScale(), 1.5f + 0.15f * 0.5f, 1e-5);

    camera->handleTouchEnded(finger(2, {600, 250}));
    EXPECT_TRUE(GameData::shareInstance()->getIsTouchTwo()) << "one of two fingers lifted";
    // Once the pinch is over, the excess springs back to the maximum within these frames.
    frames(30);
    EXPECT_NEAR(map_->getScale(), 1.5f, 1e-4);

    camera->handleTouchBegan(finger(2, {500, 250}));
    // Finger 1 is still down at 400, so the distance falls from 100 to 1. That asks for about
    // 0.015, and the scale stops exactly at the minimum, with no give.
    camera->handleTouchMoved(finger(2, {401, 250}));
    EXPECT_EQ(map_->getScale(), camera->getMinScale());
}

TEST_F(Camera, PinchingFromOnePointKeepsTheScale) {
    CZoom* camera = CZoom::create(map_);
    map_->addChild(camera);
    map_->setScale(1.0f);
    camera->handleTouchBegan(finger(1, {400, 250}));
    // The starting distance is 0, so a plain ratio of distances would be 100 / 0 and spoil the
    // scale for good.
    camera->handleTouchBegan(finger(2, {400, 250}));
    camera->handleTouchMoved(finger(2, {500, 250}));
    EXPECT_TRUE(std::isfinite(map_->getScale()));
}

TEST_F(Camera, AFifthFingerEmptiesTheTable) {
    CZoom* camera = CZoom::create(map_);
    map_->addChild(camera);
    for (int id = 1; id <= 5; ++id) camera->handleTouchBegan(finger(id, {100.0f * id, 250}));
    EXPECT_EQ(camera->getZoomTouchNum(), 0);
    const Vec2 before = map_->getPosition();
    // Finger 1 was forgotten with the rest, so its move must not drag the map.
    camera->handleTouchMoved(finger(1, {50, 50}));
    EXPECT_EQ(map_->getPosition(), before);
}

TEST_F(Camera, TheGeneralControllerStaysInsideItsBoundsAndZoomsOnADoubleTap) {
    map_->setScale(1.0f);
    CZoomController* camera = CZoomController::create(map_);
    map_->addChild(camera);
    camera->setBoundingRect(engine::Rect(0, 0, 2000, 750));

    camera->updatePosition({500, 0});
    EXPECT_EQ(map_->getPosition(), Vec2(0, 0)) << "no empty space left of the map";
    // At scale 1 the position may run from 1000 - 2000 = -1000 to 0 across and from 500 - 750 =
    // -250 to 0 upwards.
    camera->updatePosition({-5000, -5000});
    EXPECT_EQ(map_->getPosition(), Vec2(-1000, -250));
    EXPECT_NEAR(camera->optimalZoomOutLimit(), 0.6667f, 1e-3);

    camera->handleTouchBegan(finger(1, {500, 250}));
    camera->handleTouchEnded(finger(1, {500, 250}));
    // Three frames, or 50 ms, part the two taps, which land on the same point.
    frames(3);
    camera->handleTouchBegan(finger(1, {500, 250}));
    camera->handleTouchEnded(finger(1, {500, 250}));
    frames(30);
    EXPECT_NEAR(map_->getScale(), camera->getZoomOutLimit(), 1e-4) << "at the zoom-in limit a double tap zooms out";
}

TEST_F(Camera, AFlickOfTheGeneralControllerGlidesInItsDirection) {
    map_->setScale(1.0f);
    map_->setPosition(-500, -100);
    CZoomController* camera = CZoomController::create(map_);
    map_->addChild(camera);

    camera->handleTouchBegan(finger(1, {600, 250}));
    for (int step = 1; step <= 5; ++step) {
        // Time has to pass between moves for the finger to have a speed: 20 px a frame to the
        // left.
        frames(1);
        camera->handleTouchMoved(finger(1, {600.0f - 20 * step, 250}));
    }
    // Read before the finger lifts, so that only the glide counts and not the drag.
    const float released = map_->getPosition().x;
    camera->handleTouchEnded(finger(1, {500, 250}));
    frames(30);
    EXPECT_LT(map_->getPosition().x, released);
    EXPECT_GE(map_->getPosition().x, -1000);
}

}  // namespace
