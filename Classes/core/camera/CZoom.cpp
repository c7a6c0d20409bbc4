/*
 * Turns touches into panning and pinch-zooming of one node, and keeps that node over the window.
 * The handle methods route each touch either to the single-touch handlers, which track the fingers
 * in a map, or in standard mode to the batch handlers. Both anchor the node under the fingers when
 * a touch begins, scale it by the ratio of the present finger distance to the starting one, and
 * ease it back within its limits at the end. A quick flick can add a glide, which the next scroll
 * stops.
 */
#include "core/camera/CZoom.h"

#include <algorithm>

#include "data/game/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

using engine::Size;
using engine::Touch;
using engine::Vec2;
namespace act = engine::act;

namespace {

/// So many fingers can only be ones whose end never arrived.
constexpr size_t kStuckFingerCount = 5;
/// The share of a pinch beyond the maximum scale that the node still follows.
constexpr double kOverzoomGive = 0.15;
constexpr float kEaseBackSeconds = 0.4f;

/// Flick speeds are in pixels a tenth of a second.
constexpr float kTenthsPerMs = 0.01f;
// Equal to 800 pixels a second; a flick at exactly this speed does not glide.
constexpr float kSlowestFlick = 80;
// Also sets how far a glide goes, since endScroll multiplies the speed by it.
constexpr float kGlideSeconds = 0.8f;

/// The lower bound wins for a node that is smaller than the window.
float clampToCover(float position, float window, float extent, float anchor) {
    // The position is that of the anchor, so both bounds depend on it. With a window of 800, an
    // extent of 2000 and an anchor of 0.5, the position may run from -200 to 1000.
    const float lower = window - extent * (1 - anchor);
    return position < lower ? lower : std::min(position, extent * anchor);
}

}  // namespace

CZoom::~CZoom() {
    engine::log("CZoom release!");
}

bool CZoom::init() {
    const Size content = node_->getContentSize();
    if (!content.empty()) {
        const float ratioX = engine::windowSize().width / content.width;
        const float ratioY = engine::windowSize().height / content.height;
        // The larger ratio is the smallest scale that covers the window both ways. A 1000 x 500
        // window over 2000 x 2000 content gives 0.5 and 0.25, and only 0.5 fills the width.
        minScale_ = std::max(ratioX, ratioY);
        engine::log("ratioX:%f ratioY:%f\n bgSize:(%f, %f)", ratioX, ratioY, content.width, content.height);
    }
    baseScale_ = minScale_;
    node_->setScale(minScale_);
    return true;
}

void CZoom::onExit() {
    disableTouch();
    Layer::onExit();
}

void CZoom::enableTouchWithPriority(int priority, bool swallow, bool standard) {
    standardTouches_ = standard;
    listenForTouches(priority, swallow && !standard ? engine::Swallow::Yes : engine::Swallow::No);
}

Vec2 CZoom::getFixPosition(float scale, Vec2 point) const {
    const Vec2 wanted = point == Vec2() ? node_->getPosition() : point;
    const Size window = engine::windowSize();
    // Uses the scale passed in, not the node's own, so easeBack can ask for the position that will
    // fit once its scaling is done.
    const Size extent = node_->getContentSize() * scale;
    const Vec2 anchor = node_->getAnchorPoint();
    return {clampToCover(wanted.x, window.width, extent.width, anchor.x),
            clampToCover(wanted.y, window.height, extent.height, anchor.y)};
}

void CZoom::fixPosition() {
    node_->setPosition(getFixPosition(getScale()));
}

int CZoom::getZoomTouchNum() const {
    const int count = static_cast<int>(fingers_.size());
    engine::log("[CZoom MultiTouchesNum:%d]", count);
    return count;
}

bool CZoom::handleTouchBegan(const Touch& touch) {
    if (!standardTouches_) return touchBegan(touch);
    // A single touch travels as a batch of one.
    touchesBegan({&touch, 1});
    return true;
}

void CZoom::handleTouchMoved(const Touch& touch) {
    if (standardTouches_) return touchesMoved({&touch, 1});
    touchMoved(touch);
}

void CZoom::handleTouchEnded(const Touch& touch) {
    if (standardTouches_) return touchesEnded({&touch, 1});
    touchEnded(touch);
}

void CZoom::handleTouchCancelled(const Touch& touch) {
    if (!standardTouches_) touchCancelled(touch);
}

bool CZoom::touchBegan(const Touch& touch) {
    fingers_.emplace(touch.id, touch.location);
    onTouchesCountChange();
    beginScroll(touch.location);
    // Forgets the new finger too. With the map empty, moves and lifts do nothing to the node until
    // another finger comes down.
    if (fingers_.size() >= kStuckFingerCount) fingers_.clear();
    // Stays set until touchEndedWithInertia sees the last finger go, so the finger left over from
    // a pinch cannot start a glide.
    if (fingers_.size() > 1) GameData::shareInstance()->setIsTouchTwo(true);
    return !(zoomObject_ && zoomObject_->czTouchBegan(touch));
}

void CZoom::touchMoved(const Touch& touch) {
    engine::log("CZoom m_nTouchMoveIdx:%d", ++touchMoveIndex_);
    if (fingers_.empty()) return;

    if (const auto finger = fingers_.find(touch.id); finger != fingers_.end()) finger->second = touch.location;
    const Circle circle = circleOfFingers();
    if (fingers_.size() > 1) pinchTo(circle.radius);
    // anchorAt put the anchor under the fingers' centre, so placing the node there drags the same
    // spot along. The scale has to be set first, because the bounds in fixPosition depend on it.
    node_->setPosition(circle.centre);
    fixPosition();
    if (zoomObject_) zoomObject_->czTouchMoved(touch);
}

void CZoom::touchEndedWithInertia(const Touch& touch, bool allowInertia) {
    if (fingers_.empty()) return;

    GameData* game = GameData::shareInstance();
    // Must come before liftFinger, while the count still includes the finger that is ending.
    if (allowInertia && !game->getIsTouchTwo()) endScroll(touch.location, fingers_.size() > 1);
    liftFinger(touch);
    if (fingers_.empty()) game->setIsTouchTwo(false);
}

void CZoom::liftFinger(const Touch& touch) {
    if (fingers_.empty()) return;

    isMultiEnd_ = isMultiEnd_ && fingers_.size() > 1;
    fingers_.erase(touch.id);
    // Anchors the node afresh under the fingers that remain; otherwise the next move would pull
    // the old anchor to their new centre.
    onTouchesCountChange();
    easeBack();
    if (zoomObject_) zoomObject_->czTouchEnded(touch);
}

void CZoom::touchesBegan(Touches touches) {
    if (touches.empty()) return;

    anchorAt(circleOf(touches));
    if (touches.size() > 1) return;
    beginScroll(touches[0].location);
    if (zoomObject_) zoomObject_->czTouchBegan(touches[0]);
}

void CZoom::touchesMoved(Touches touches) {
    engine::log("CZoom multi m_nTouchMoveIdx:%d", ++touchMoveIndex_);
    if (touches.empty()) return;

    if (touches.size() == 1) {
        node_->setPosition(touches[0].location);
        fixPosition();
    } else {
        pinchTo(circleOf(touches).radius);
        engine::log("scale:%f", getScale());
    }
    if (zoomObject_) zoomObject_->czTouchMoved(touches[0]);
}

void CZoom::touchesEnded(Touches touches) {
    isMultiEnd_ = touches.size() > 1;
    easeBack();
    if (zoomObject_ && touches.size() == 1) zoomObject_->czTouchEnded(touches[0]);
}

CZoom::Circle CZoom::circleOf(Touches touches) {
    // A lone touch is paired with itself, which gives its own location as the centre and a radius
    // of 0.
    return circleOf(touches[0].location, touches[touches.size() > 1 ? 1 : 0].location);
}

CZoom::Circle CZoom::circleOfFingers() const {
    // The map must not be empty here. It is ordered by id, so the same two fingers are chosen for
    // as long as the set stays the same.
    const auto first = fingers_.begin();
    return circleOf(first->second, std::next(first, fingers_.size() > 1 ? 1 : 0)->second);
}

void CZoom::onTouchesCountChange() {
    if (!fingers_.empty()) anchorAt(circleOfFingers());
}

void CZoom::anchorAt(const Circle& circle) {
    startRadius_ = circle.radius;
    baseScale_ = getScale();

    const Size content = node_->getContentSize();
    if (content.empty()) return;
    const Vec2 local = node_->convertToNodeSpace(circle.centre);
    // The anchor is a share of the content size: a local x of 500 in a width of 2000 gives 0.25.
    // Changing the anchor alone would shift the picture, so the position moves to the same spot
    // right after.
    node_->setAnchorPoint({local.x / content.width, local.y / content.height});
    node_->setPosition(circle.centre);
}

void CZoom::pinchTo(float radius) {
    // Fingers that came down on one point give no ratio: the pinch starts where they first part.
    if (startRadius_ <= 0) {
        startRadius_ = radius;
        return;
    }

    // Measured from the start of the pinch, not from the last move: a base scale of 1 and a
    // distance grown from 100 to 150 give 1.5.
    float scale = baseScale_ * radius / startRadius_;
    if (scale < minScale_) {
        scale = minScale_;
    } else if (scale > maxScale_) {
        // With a maximum of 2, a pinch that asks for 3 gets 2 + 0.15 * 1 = 2.15, and easeBack
        // later returns it to 2. The minimum has no such give.
        scale = static_cast<float>(maxScale_ + kOverzoomGive * (scale - maxScale_));
    }
    node_->setScale(scale);
}

void CZoom::easeBack() {
    const float target = getScale() < minScale_ ? minScale_ : std::min(getScale(), maxScale_);
    // Scale and position run side by side for the same time, with the position worked out for the
    // final scale, so the node ends up covering the window.
    node_->runAction(act::parallel({act::exponential(engine::Ease::Out, act::scaleTo(kEaseBackSeconds, target)),
                                    act::moveTo(kEaseBackSeconds, getFixPosition(target))}));
    baseScale_ = target;
}

void CZoom::beginScroll(Vec2 point) {
    // Moves add up, so the rest of an earlier glide would carry this scroll past the node's edge.
    if (glide_) node_->stopAction(std::exchange(glide_, nullptr));
    scrollStartMs_ = engine::nowMs();
    startTouchPoint_ = point;
}

void CZoom::endScroll(Vec2 endPoint, bool skip) {
    const int64_t elapsedMs = engine::nowMs() - scrollStartMs_;
    // A start time of 0 means no scroll has begun, and an elapsed time of 0 would divide by zero
    // below.
    if (skip || scrollStartMs_ == 0 || elapsedMs == 0) return;

    const Vec2 velocity = (endPoint - startTouchPoint_) / static_cast<float>(elapsedMs) / kTenthsPerMs;
    engine::log("m_startTouchPoint:(%f, %f) endPoint:(%f, %f) timeOffset:%lld velocity:(%f, %f) totalV:%f\n",
                startTouchPoint_.x, startTouchPoint_.y, endPoint.x, endPoint.y, elapsedMs, velocity.x, velocity.y,
                velocity.length());
    if (velocity.length() <= kSlowestFlick) return;

    // The glide starts from the finger, where the anchor is. At scale 1, 200 pixels in 100 ms is a
    // speed of 200, which aims 160 pixels past the end point before the bounds cut it short.
    const Vec2 target = getFixPosition(getScale(), endPoint + velocity * kGlideSeconds * getScale());
    glide_ = node_->runAction(act::exponential(engine::Ease::Out, act::moveTo(kGlideSeconds, target)));
}
