#pragma once

#include "engine/scene/Layer.h"

/// An invisible layer that lets touches through one or two windows and swallows the rest.
class TouchShield : public engine::Layer {
public:
    static TouchShield* create() { return engine::make<TouchShield>(); }
    bool init() override;

    /// The answer to every touch while there is no first window.
    bool getSwallowsTouchEvent() const { return swallow_; }
    void setSwallowsTouchEvent(bool swallow) { swallow_ = swallow; }
    /// The windows, in the shield's own space; the zero rectangle is none.
    engine::Rect getSwallowRect() const { return window_; }
    void setSwallowRect(const engine::Rect& window);
    engine::Rect getSwallowRect2() const { return window2_; }
    void setSwallowRect2(const engine::Rect& window);
    /// Shuts the windows while an arrow slides.
    bool getDelayLockTouch() const { return locked_; }
    void setDelayLockTouch(bool locked) { locked_ = locked; }

    bool handleTouchBegan(const engine::Touch& touch) override;

private:
    /// Follows a window's place and size. Nothing shows it; it marks the window for whoever debugs the shield.
    static void fitMarker(engine::Node* marker, const engine::Rect& window);

    engine::Node* marker_ = nullptr;
    engine::Node* marker2_ = nullptr;
    engine::Rect window_;
    engine::Rect window2_;
    bool swallow_ = false;
    bool locked_ = false;
};
