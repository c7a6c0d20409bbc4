/*
 * Turns touches on a workshop icon into presses, double clicks, sideways drags and releases. A
 * press inside the icon sets the flags, moves decide whether it becomes a drag, and the listener
 * hears of drags and the release. The listener reads the public fields of the icon to know what
 * was touched.
 */
#include "ui/workshop/DoctorSprite.h"

#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"

namespace {

// Milliseconds between two presses that count as a double click, both ends included: 200 does, 30
// and 400 do not.
constexpr int64_t kDoubleClickFrom = 51;
constexpr int64_t kDoubleClickTo = 299;
constexpr float kDragDistance = 35;
constexpr int kPressedOpacity = 128;

/// Whole degrees clockwise from straight up.
int direction(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 d = to - from;
    if (d.x == 0 && d.y == 0) return 0;
    // The arguments are swapped so that 0 is up and angles grow clockwise: a move of (10, 0) gives
    // 90, and (-10, 0) gives -90, turned into 270.
    const double degrees = std::atan2(d.x, d.y) * 180 / std::numbers::pi;
    return static_cast<int>(degrees < 0 ? degrees + 360 : degrees);
}

bool sideways(int degrees) {
    return (degrees >= 31 && degrees <= 149) || (degrees >= 211 && degrees <= 329);
}

}  // namespace

DoctorSprite* DoctorSprite::create(std::string_view file) {
    DoctorSprite* icon = engine::make<DoctorSprite>();
    icon->setFile(file);
    return icon;
}

void DoctorSprite::onEnter() {
    engine::Sprite::onEnter();
    listenForTouches(0, engine::Swallow::No);
}

void DoctorSprite::onExit() {
    stopListeningForTouches();
    engine::Sprite::onExit();
}

// Clears the item's data and gesture flags for reuse; the listener, the touch area and the last
// press time stay.
void DoctorSprite::reSetProperty() {
    icon.clear();
    uuid.clear();
    usePart.clear();
    sockets.clear();
    templateId = listIndex = itemType = level = quality = 0;
    inDress = touchable = doubleClick = false;
    canDrag_ = showDetail_ = swallow_ = dragLocked_ = false;
}

int64_t DoctorSprite::GetMillSecondNow() {
    return engine::nowMs();
}

bool DoctorSprite::handleTouchBegan(const engine::Touch& touch) {
    if (!touchable || !isVisible()) return false;
    // touchArea_ is in the parent's coordinates and replaces the icon's own bounds once it has a
    // width.
    const bool inside = touchArea_.size.width > 0 && getParent()
                            ? touchArea_.contains(getParent()->convertToNodeSpace(touch.location))
                            : getLocalBounds().contains(convertToNodeSpace(touch.location));
    const int64_t now = GetMillSecondNow();
    const int64_t since = now - lastPressMs_;
    doubleClick = since >= kDoubleClickFrom && since <= kDoubleClickTo;
    if (inside) {
        setOpacity(doubleClick ? 0 : kPressedOpacity);
        if (!doubleClick) showDetail_ = true;
    }
    start_ = move_ = previous_ = touch.location;
    // Presses outside the icon are timed too, so the interval runs from the last press seen while
    // the icon was touchable.
    lastPressMs_ = now;
    return inside;
}

void DoctorSprite::handleTouchMoved(const engine::Touch& touch) {
    previous_ = move_;
    move_ = touch.location;
    if (!canDrag_ || !listener_) return;
    // Once locked, the drag goes on in any direction, even back to its start.
    if (dragLocked_) return listener_(*this, Event::Dragged);
    const int degrees = direction(start_, move_);
    // A move 40 to the right starts a drag, 20 does not yet.
    if (sideways(degrees) && std::abs(move_.x - start_.x) > kDragDistance) {
        swallow_ = dragLocked_ = true;
        listener_(*this, Event::Dragged);
    } else if (!sideways(degrees)) {
        showDetail_ = swallow_ = false;
    }
}

void DoctorSprite::handleTouchEnded(const engine::Touch& /*touch*/) {
    setOpacity(255);
    swallow_ = dragLocked_ = false;
    // The listener may empty or hide this icon; the flags are cleared before it runs.
    if (listener_) listener_(*this, Event::Released);
}

// The listener is not told, so a cancelled touch does not count as a release.
void DoctorSprite::handleTouchCancelled(const engine::Touch& /*touch*/) {
    setOpacity(255);
    swallow_ = dragLocked_ = false;
}
