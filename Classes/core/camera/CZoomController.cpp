/*
 * Pans, pinches, flicks and double-tap zooms a node while keeping its bounding rectangle over a
 * window rectangle. One finger moves the node and records points, from which the lift works out a
 * glide; two fingers scale it about a point that stays put. Position changes go through boundPos,
 * which reads the node's current scale, so a new scale has to be set before the position is
 * bounded. A double tap runs CZoomControllerScale, which does the same step by step through the
 * controller.
 */
#include "core/camera/CZoomController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

using engine::Rect;
using engine::Size;
using engine::Touch;
using engine::Vec2;
namespace act = engine::act;

namespace {

/// Two taps closer than this make a double tap.
constexpr int64_t kDoubleTapMs = 250;
/// A pause longer than this between two points ends the stroke that a flick measures.
constexpr int64_t kStrokeGapMs = 250;
/// After so many points, a turn back also ends it.
constexpr size_t kPointsBeforeTurnsCount = 4;

/// The range that keeps [low, low + extent] over [windowLow, windowHigh]; centred when the extent is too short.
float clampEdge(float low, float lowest, float highest) {
    // Also needed because std::clamp requires its bounds in order. For a window of 800 and an
    // extent of 600, lowest is 200 and highest 0, so the low edge goes to 100 and leaves 100 free
    // on each side.
    if (lowest > highest) return (lowest + highest) / 2;
    return std::clamp(low, lowest, highest);
}

}  // namespace

bool CZoomController::init() {
    const Size window = engine::windowSize();
    windowRect_ = Rect(Vec2(), window);
    // The content size is read once, here; if it changes later, setBoundingRect has to be called.
    boundingRect_ = Rect(Vec2(), node_->getContentSize());
    return true;
}

void CZoomController::onExit() {
    stopListeningForTouches();
    Layer::onExit();
}

void CZoomController::setBoundingRect(const Rect& rect) {
    boundingRect_ = rect;
    updatePosition(node_->getPosition());
}

void CZoomController::setWindowRect(const Rect& rect) {
    windowRect_ = rect;
    updatePosition(node_->getPosition());
}

Vec2 CZoomController::boundPos(Vec2 position) const {
    const float scale = node_->getScale();
    const Size extent = node_->getContentSize() * scale;
    const Vec2 anchorOffset(extent.width * node_->getAnchorPoint().x, extent.height * node_->getAnchorPoint().y);
    // The bounds are worked out for the lower-left corner, and the anchor offset is added back at
    // the end, so any anchor works. The bounding rectangle is in the node's unscaled units, hence
    // the factor on its edges.
    const Vec2 lowerLeft = position - anchorOffset;
    const float x = clampEdge(lowerLeft.x, windowRect_.maxX() - boundingRect_.maxX() * scale,
                              windowRect_.minX() - boundingRect_.minX() * scale);
    const float y = clampEdge(lowerLeft.y, windowRect_.maxY() - boundingRect_.maxY() * scale,
                              windowRect_.minY() - boundingRect_.minY() * scale);
    return Vec2(x, y) + anchorOffset;
}

void CZoomController::updatePosition(Vec2 position) {
    node_->setPosition(boundPos(position));
}

void CZoomController::centerOnPoint(Vec2 point, float seconds) {
    const float scale = node_->getScale();
    const Size content = node_->getContentSize();
    const Vec2 anchored(content.width * node_->getAnchorPoint().x, content.height * node_->getAnchorPoint().y);
    const Vec2 middle(windowRect_.origin.x + windowRect_.size.width / 2,
                      windowRect_.origin.y + windowRect_.size.height / 2);
    // The point is in the node's own unscaled units. With a middle of 400, an anchor at 500, a
    // scale of 2 and a point at 600, the node goes to 400 - 100 * 2 = 200. Near an edge, boundPos
    // stops it before the point reaches the middle.
    const Vec2 target = boundPos(middle - (point - anchored) * scale);
    node_->stopAllActions();
    node_->runAction(act::exponential(engine::Ease::Out, act::moveTo(seconds, target)));
}

float CZoomController::optimalZoomOutLimit() const {
    if (boundingRect_.size.empty()) return zoomOutLimit_;
    // The smallest scale at which the rectangle covers the window both ways: 800 x 600 over 1600 x
    // 800 gives 0.5 and 0.75, so 0.75.
    return std::max(windowRect_.size.width / boundingRect_.size.width,
                    windowRect_.size.height / boundingRect_.size.height);
}

void CZoomController::handleDoubleTapAt(Vec2 point) {
    const float middle = (zoomInLimit_ + zoomOutLimit_) / 2;
    // Goes to the limit on the far side of the halfway scale. With limits of 1 and 3, a scale of
    // 1.5 zooms in to 3, while 2 or more zooms out to 1.
    const float target = node_->getScale() < middle ? zoomInLimit_ : zoomOutLimit_;
    node_->stopAllActions();
    node_->runAction(CZoomControllerScale::create(doubleTapZoomDuration_, this, point, target));
}

void CZoomController::beginZoom(Vec2 first, Vec2 second) {
    pinchDistance_ = first.distanceTo(second);
}

void CZoomController::moveZoom(Vec2 first, Vec2 second) {
    const float distance = first.distanceTo(second);
    const float change = distance - pinchDistance_;
    // Returns without storing the distance, so small changes add up until they pass the threshold
    // and a slow pinch still zooms.
    if (std::abs(change) < pinchDistanceThreshold_) return;

    const float scale =
        std::clamp(node_->getScale() * (1 + change * zoomRate_ * pinchDamping_), zoomOutLimit_, zoomInLimit_);
    const Vec2 about = isCenterOnPinch_ ? (first + second) / 2
                                        : Vec2(windowRect_.origin.x + windowRect_.size.width / 2,
                                               windowRect_.origin.y + windowRect_.size.height / 2);
    zoomAbout(scale, about);
    pinchDistance_ = distance;
}

void CZoomController::endZoom() {
    pinchDistance_ = 0;
    // Forgets the points from before the pinch, so the finger that stays down starts a new stroke.
    historyCount_ = 0;
}

void CZoomController::zoomAbout(float scale, Vec2 windowPoint) {
    const Vec2 inParent = node_->getParent() ? node_->getParent()->convertToNodeSpace(windowPoint) : windowPoint;
    const float before = node_->getScale();
    const Vec2 offset = inParent - node_->getPosition();
    node_->setScale(scale);
    // The distance from the fixed point grows with the scale. With the node at 100, the point at
    // 300 and the scale going from 1 to 2, the offset of 200 becomes 400 and the node moves to
    // -100. At the edges the bounds win, and the point may then shift.
    updatePosition(inParent - offset * (scale / before));
}

void CZoomController::recordScrollPoint(Vec2 point) {
    // Shifts the points one place down, so the newest is last and the valid ones are the final
    // historyCount_ entries. Setting the count to 0 is therefore enough to forget them all.
    std::move(history_.begin() + 1, history_.end(), history_.begin());
    history_.back() = {point, engine::nowMs()};
    historyCount_ = std::min(historyCount_ + 1, kHistory);
}

// Average speed of the latest stroke in pixels a second, found by walking back from the newest
// point until a pause or a turn. A stroke of 30 pixels in 60 ms gives 500.
Vec2 CZoomController::getHistoricSpeed() const {
    if (historyCount_ < 2) return {};
    const size_t first = kHistory - historyCount_;
    const ScrollPoint& newest = history_.back();
    const Vec2 firstStep = newest.point - history_[kHistory - 2].point;

    size_t oldest = kHistory - 1;
    for (size_t i = kHistory - 1; i > first; --i) {
        const ScrollPoint& later = history_[i];
        const ScrollPoint& earlier = history_[i - 1];
        if (later.ms - earlier.ms > kStrokeGapMs) break;
        const Vec2 step = later.point - earlier.point;
        // A negative dot product means the step points more than a quarter turn away from the
        // newest one.
        const bool turnsBack = step.x * firstStep.x + step.y * firstStep.y < 0;
        // The three newest steps are exempt, so a little jitter just before the lift does not cut
        // the stroke short.
        if (kHistory - i >= kPointsBeforeTurnsCount && turnsBack) break;
        oldest = i - 1;
    }
    const int64_t elapsed = newest.ms - history_[oldest].ms;
    // Covers points that share one millisecond, and a pause right before the newest point, which
    // leaves oldest at the newest.
    if (elapsed <= 0) return {};
    return (newest.point - history_[oldest].point) * (1000.0f / static_cast<float>(elapsed));
}

bool CZoomController::handleTouchBegan(const Touch& touch) {
    fingers_[touch.id] = touch.location;
    // A finger coming down catches a node that is still gliding or zooming.
    node_->stopAllActions();
    if (fingers_.size() == 2) {
        beginZoom(fingers_.begin()->second, std::next(fingers_.begin())->second);
        return true;
    }
    if (fingers_.size() == 1) {
        const int64_t now = engine::nowMs();
        // Measured from touch-down to touch-down, so the zoom starts as the second tap lands.
        if (isZoomOnDoubleTap_ && now - lastTapMs_ < kDoubleTapMs) handleDoubleTapAt(touch.location);
        lastTapMs_ = now;
        moved_ = false;
        historyCount_ = 0;
        recordScrollPoint(touch.location);
    }
    return true;
}

void CZoomController::handleTouchMoved(const Touch& touch) {
    const auto finger = fingers_.find(touch.id);
    if (finger == fingers_.end()) return;
    const Vec2 before = finger->second;
    finger->second = touch.location;

    if (fingers_.size() >= 2) {
        moveZoom(fingers_.begin()->second, std::next(fingers_.begin())->second);
        return;
    }
    moved_ = true;
    // Moves by the finger's step and not to its location, so the node does not jump to the finger.
    updatePosition(node_->getPosition() + (touch.location - before));
    recordScrollPoint(touch.location);
}

void CZoomController::handleTouchEnded(const Touch& touch) {
    if (!fingers_.erase(touch.id)) return;
    if (!fingers_.empty()) {
        endZoom();
        return;
    }
    // A tap without a drag must not start a move, which would compete with a double-tap zoom begun
    // when the finger came down.
    if (!moved_) return;

    // Pixels a millisecond, carried on for as long as the multiplier says and slowed by the damping.
    const Vec2 speed = getHistoricSpeed() * 0.001f;
    // Bounding the target makes a hard flick end at the edge. The duration is the same for any
    // speed, so a faster flick covers more ground in equal time.
    const Vec2 target = boundPos(node_->getPosition() + speed * swipeVelocityMultiplier_ * scrollDamping_);
    node_->runAction(act::exponential(engine::Ease::Out, act::moveTo(scrollDuration_, target)));
}

engine::ActionPtr CZoomControllerScale::create(float seconds, CZoomController* controller, Vec2 point, float scale) {
    return std::make_shared<CZoomControllerScale>(seconds, controller, point, scale);
}

void CZoomControllerScale::start(engine::Node& target) {
    Action::start(target);
    // Read when the action starts, not when it is created, so the zoom sets out from the scale the
    // node has by then.
    startScale_ = target.getScale();
}

void CZoomControllerScale::apply(engine::Node& target, float progress) {
    const float scale = startScale_ + (scale_ - startScale_) * progress;
    const Vec2 inParent = target.getParent() ? target.getParent()->convertToNodeSpace(point_) : point_;
    // Offset and old scale are taken afresh at each step and before setScale, so the ratio below
    // covers just this step. From 1 to 3, progress 0.5 gives a scale of 2.
    const Vec2 offset = inParent - target.getPosition();
    const float before = target.getScale();
    target.setScale(scale);
    // The camera may leave before its zoom has ended; the node then keeps its scale unbounded.
    if (CZoomController* controller = controller_.get())
        controller->updatePosition(inParent - offset * (scale / before));
}
