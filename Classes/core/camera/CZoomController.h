#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/core/Object.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"

/// A general camera over one node: it pans inside a bounding rectangle as seen through a window rectangle, glides on
/// after a flick, zooms with two fingers and on a double tap, and centres on a point. The game's maps use `CZoom`;
/// this one is kept for screens that need a bounded camera.
class CZoomController : public engine::Layer {
public:
    static CZoomController* create(engine::Node* node) { return engine::make<CZoomController>(node); }
    explicit CZoomController(engine::Node* node) : node_(node) {}
    bool init() override;
    void onExit() override;

    /// The area, in the node's parent, that the node's content may show; and the part of it that the player sees.
    void setBoundingRect(const engine::Rect& rect);
    void setWindowRect(const engine::Rect& rect);

    /// The nearest position at which the node still covers the window rectangle.
    engine::Vec2 boundPos(engine::Vec2 position) const;
    void updatePosition(engine::Vec2 position);

    /// Moves the node, easing out, so that `point` of its content shows in the middle of the window.
    void centerOnPoint(engine::Vec2 point, float seconds);
    /// The smallest scale at which the node still fills the window.
    float optimalZoomOutLimit() const;
    /// Zooms in about the point when the scale is below the middle of the two limits, else out.
    void handleDoubleTapAt(engine::Vec2 point);

    void beginZoom(engine::Vec2 first, engine::Vec2 second);
    void moveZoom(engine::Vec2 first, engine::Vec2 second);
    void endZoom();

    /// Keeps the last twelve touch points with their times, for the flick speed.
    void recordScrollPoint(engine::Vec2 point);
    /// Pixels a second, from the newest points that belong to one stroke.
    engine::Vec2 getHistoricSpeed() const;

    bool handleTouchBegan(const engine::Touch& touch) override;
    void handleTouchMoved(const engine::Touch& touch) override;
    void handleTouchEnded(const engine::Touch& touch) override;
    void handleTouchCancelled(const engine::Touch& touch) override { handleTouchEnded(touch); }

    bool getIsCenterOnPinch() const { return isCenterOnPinch_; }
    void setIsCenterOnPinch(bool on) { isCenterOnPinch_ = on; }
    bool getIsZoomOnDoubleTap() const { return isZoomOnDoubleTap_; }
    void setIsZoomOnDoubleTap(bool on) { isZoomOnDoubleTap_ = on; }
    float getZoomRate() const { return zoomRate_; }
    void setZoomRate(float rate) { zoomRate_ = rate; }
    float getZoomInLimit() const { return zoomInLimit_; }
    void setZoomInLimit(float limit) { zoomInLimit_ = limit; }
    float getZoomOutLimit() const { return zoomOutLimit_; }
    void setZoomOutLimit(float limit) { zoomOutLimit_ = limit; }
    float getSwipeVelocityMultiplier() const { return swipeVelocityMultiplier_; }
    void setSwipeVelocityMultiplier(float multiplier) { swipeVelocityMultiplier_ = multiplier; }
    float getScrollDuration() const { return scrollDuration_; }
    void setScrollDuration(float seconds) { scrollDuration_ = seconds; }
    float getScrollDamping() const { return scrollDamping_; }
    void setScrollDamping(float damping) { scrollDamping_ = damping; }
    float getPinchDamping() const { return pinchDamping_; }
    void setPinchDamping(float damping) { pinchDamping_ = damping; }
    float getPinchDistanceThreshold() const { return pinchDistanceThreshold_; }
    void setPinchDistanceThreshold(float pixels) { pinchDistanceThreshold_ = pixels; }
    float getDoubleTapZoomDuration() const { return doubleTapZoomDuration_; }
    void setDoubleTapZoomDuration(float seconds) { doubleTapZoomDuration_ = seconds; }

private:
    struct ScrollPoint {
        engine::Vec2 point;
        int64_t ms = 0;
    };
    static constexpr size_t kHistory = 12;

    /// Scales the node about a point of the window, keeping that point of the content under it.
    void zoomAbout(float scale, engine::Vec2 windowPoint);

    engine::Node* node_;
    engine::Rect boundingRect_;
    engine::Rect windowRect_;

    bool isCenterOnPinch_ = true;
    bool isZoomOnDoubleTap_ = true;
    float zoomRate_ = 0.002f;
    float zoomInLimit_ = 1.0f;
    float zoomOutLimit_ = 0.5f;
    float swipeVelocityMultiplier_ = 200.0f;
    float scrollDuration_ = 0.4f;
    float scrollDamping_ = 0.4f;
    float pinchDamping_ = 0.9f;
    float pinchDistanceThreshold_ = 3.0f;
    float doubleTapZoomDuration_ = 0.2f;

    std::map<int, engine::Vec2> fingers_;
    std::array<ScrollPoint, kHistory> history_{};
    size_t historyCount_ = 0;
    float pinchDistance_ = 0;
    int64_t lastTapMs_ = 0;
    bool moved_ = false;
};

/// Scales a `CZoomController`'s node to a target, keeping one window point steady at every step.
class CZoomControllerScale : public engine::Action {
public:
    static engine::ActionPtr create(float seconds, CZoomController* controller, engine::Vec2 point, float scale);
    CZoomControllerScale(float seconds, CZoomController* controller, engine::Vec2 point, float scale)
        : Action(seconds), controller_(controller), point_(point), scale_(scale) {}

    void start(engine::Node& target) override;
    void apply(engine::Node& target, float progress) override;

private:
    engine::Weak<CZoomController> controller_;
    engine::Vec2 point_;
    float scale_;
    float startScale_ = 1;
};
