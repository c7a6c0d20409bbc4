#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "engine/scene/Layer.h"

/// Hears of each touch after the camera has handled it.
class CZoomObject {
public:
    /// True keeps the camera from claiming the touch.
    virtual bool czTouchBegan(const engine::Touch&) { return false; }
    virtual void czTouchMoved(const engine::Touch&) {}
    virtual void czTouchEnded(const engine::Touch&) {}
    virtual void czTouchCancelled(const engine::Touch&) {}

protected:
    ~CZoomObject() = default;
};

/// Pans and pinch-zooms one node so that it always covers the window.
///
/// The node is anchored and placed under the fingers whenever their number changes, so it never jumps. It needs its
/// content size before the camera is made, and must live as long as the camera is in the scene.
class CZoom : public engine::Layer {
public:
    using Touches = std::span<const engine::Touch>;

    struct Circle {
        engine::Vec2 centre;
        /// The whole distance between two fingers.
        float radius = -1;
    };

    static CZoom* create(engine::Node* node) { return engine::make<CZoom>(node); }
    explicit CZoom(engine::Node* node) : node_(node) {}
    ~CZoom() override;
    bool init() override;
    void onExit() override;

    void enableTouch() { enableTouchWithPriority(1, false, false); }
    /// With `standard`, touches arrive through the `touches...` handlers and are never swallowed.
    void enableTouchWithPriority(int priority, bool swallow, bool standard);
    void disableTouch() { stopListeningForTouches(); }

    /// The position nearest to `point` at which the node covers the window at that scale. The zero point stands for the
    /// node's own position.
    engine::Vec2 getFixPosition(float scale, engine::Vec2 point = {}) const;
    void fixPosition();

    /// The zoomed node's scale.
    float getScale() const { return node_->getScale(); }
    int getZoomTouchNum() const;
    bool getIsMultiEnd() const { return isMultiEnd_; }
    float getMinScale() const { return minScale_; }
    void setMinScale(float scale) { minScale_ = scale; }
    float getMaxScale() const { return maxScale_; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    CZoomObject* getZoomObject() const { return zoomObject_; }
    void setZoomObject(CZoomObject* object) { zoomObject_ = object; }
    int getAllTouchCount() const { return allTouchCount_; }
    void setAllTouchCount(int count) { allTouchCount_ = count; }

    bool handleTouchBegan(const engine::Touch& touch) final;
    void handleTouchMoved(const engine::Touch& touch) final;
    void handleTouchEnded(const engine::Touch& touch) final;
    void handleTouchCancelled(const engine::Touch& touch) final;

    // Touches that arrive together.
    virtual void touchesBegan(Touches touches);
    virtual void touchesMoved(Touches touches);
    virtual void touchesEnded(Touches touches);

protected:
    virtual bool touchBegan(const engine::Touch& touch);
    virtual void touchMoved(const engine::Touch& touch);
    virtual void touchEnded(const engine::Touch& touch) { liftFinger(touch); }
    virtual void touchCancelled(const engine::Touch& touch) { liftFinger(touch); }
    /// Ends a touch, and with `allowInertia` lets a flick of the only finger glide on.
    void touchEndedWithInertia(const engine::Touch& touch, bool allowInertia);

private:
    static Circle circleOf(engine::Vec2 a, engine::Vec2 b) { return {(a + b) / 2, a.distanceTo(b)}; }
    static Circle circleOf(Touches touches);
    /// Of the two fingers with the lowest ids, or of the only one.
    Circle circleOfFingers() const;

    void liftFinger(const engine::Touch& touch);
    void onTouchesCountChange();
    void anchorAt(const Circle& circle);
    void pinchTo(float radius);
    void easeBack();
    void beginScroll(engine::Vec2 point);
    void endScroll(engine::Vec2 endPoint, bool skip);

    engine::Node* node_;
    CZoomObject* zoomObject_ = nullptr;
    float minScale_ = 1;
    float maxScale_ = 2;
    int allTouchCount_ = 0;
    bool standardTouches_ = false;

    /// Where each finger is, by id.
    std::map<int, engine::Vec2> fingers_;
    /// The scale and the fingers' distance when their number last changed.
    float baseScale_ = 1;
    float startRadius_ = -1;
    engine::Vec2 startTouchPoint_;
    int64_t scrollStartMs_ = 0;
    engine::ActionPtr glide_;
    bool isMultiEnd_ = false;
    int touchMoveIndex_ = 0;
};
