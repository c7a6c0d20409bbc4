/*
 * Turns the engine's touch callbacks into events for one listener, keeping the latest positions
 * and staying dimmed from press until release or cancellation.
 */
#include "ui/widget/WidgetSprite.h"

namespace {

constexpr int kPressedOpacity = 128;
constexpr int kOpaque = 255;

}  // namespace

WidgetSprite* WidgetSprite::create(std::string_view file) {
    auto* sprite = engine::make<WidgetSprite>();
    if (!sprite->setFile(file)) return nullptr;
    sprite->listenForTouches(0, engine::Swallow::No);
    return sprite;
}

bool WidgetSprite::handleTouchBegan(const engine::Touch& touch) {
    // The start is stored before the hit test, so a touch that misses the picture changes it too.
    start_ = touch.location;
    if (!getLocalBounds().contains(convertToNodeSpace(touch.location))) return false;
    setOpacity(kPressedOpacity);
    report(engine::TouchEvent::Pressed);
    return true;
}

void WidgetSprite::handleTouchMoved(const engine::Touch& touch) {
    move_ = touch.location;
    delta_ = touch.delta();
    report(engine::TouchEvent::Moved);
}

void WidgetSprite::handleTouchEnded(const engine::Touch& touch) {
    end_ = touch.location;
    setOpacity(kOpaque);
    report(engine::TouchEvent::Released);
}

void WidgetSprite::handleTouchCancelled(const engine::Touch& /*touch*/) {
    setOpacity(kOpaque);
}

void WidgetSprite::report(engine::TouchEvent event) {
    // The copy keeps the running function alive if the listener replaces itself during the call.
    if (const Listener listener = listener_) listener(this, event);
}
