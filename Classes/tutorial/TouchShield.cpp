#include "tutorial/TouchShield.h"

#include "engine/core/Log.h"

namespace {
constexpr int kTouchPriority = -255;
}

bool TouchShield::init() {
    listenForTouches(kTouchPriority, engine::Swallow::Yes);
    return true;
}

bool TouchShield::handleTouchBegan(const engine::Touch& touch) {
    if (window_ == engine::Rect()) return swallow_;

    const engine::Vec2 point = convertToNodeSpace(touch.location);
    engine::log("Rect:(%f, %f, %f, %f) point:(%f, %f)", window_.origin.x, window_.origin.y, window_.size.width,
                window_.size.height, point.x, point.y);
    return locked_ || !(window_.contains(point) || window2_.contains(point));
}
