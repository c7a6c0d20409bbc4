/*
 * Decides for each touch whether the shield keeps it or lets it through to what lies below. The
 * layer listens for touches with swallowing on, so a true result from handleTouchBegan keeps the
 * touch. Setting a window also moves its hidden marker.
 */
#include "tutorial/TouchShield.h"

#include "engine/core/Log.h"

namespace {
constexpr int kTouchPriority = -255;
constexpr engine::Color kMarkerColor{128, 0, 0, 128};
}  // namespace

bool TouchShield::init() {
    for (engine::Node** marker : {&marker_, &marker2_}) {
        *marker = engine::ColorLayer::create(kMarkerColor);
        (*marker)->setVisible(false);
        addChild(*marker);
    }
    listenForTouches(kTouchPriority, engine::Swallow::Yes);
    return true;
}

void TouchShield::setSwallowRect(const engine::Rect& window) {
    window_ = window;
    fitMarker(marker_, window);
}

void TouchShield::setSwallowRect2(const engine::Rect& window) {
    window2_ = window;
    fitMarker(marker2_, window);
}

void TouchShield::fitMarker(engine::Node* marker, const engine::Rect& window) {
    if (window == engine::Rect()) return marker->setVisible(false);
    marker->setPosition(window.origin);
    marker->setContentSize(window.size);
}

// Without a first window the second one and the lock are not consulted, and swallow_ alone
// decides. Otherwise a touch passes only if the shield is unlocked and the point lies in either
// window.
bool TouchShield::handleTouchBegan(const engine::Touch& touch) {
    if (window_ == engine::Rect()) return swallow_;

    const engine::Vec2 point = convertToNodeSpace(touch.location);
    engine::log("Rect:(%f, %f, %f, %f) point:(%f, %f)", window_.origin.x, window_.origin.y, window_.size.width,
                window_.size.height, point.x, point.y);
    return locked_ || !(window_.contains(point) || window2_.contains(point));
}
