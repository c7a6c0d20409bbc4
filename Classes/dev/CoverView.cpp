/*
 * Moves a row of cards under a window and styles each one by its distance from the window's
 * centre. During a drag the cards keep their places in the strip and only the strip's offset
 * changes, so distances are worked out anew from both. A release picks the nearest card, then
 * animates the strip and the scales to where they stand once that card is centred. initData has to
 * build the scroll view before a card is added or a touch is handled.
 */
#include "dev/CoverView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr float kCameraDepth = 10;
constexpr float kCameraReach = 6;
// The eye stops here before a card reaches the window's edge: with half a window of 400, a card
// 340 points off gives 6 x 340 / 400 = 5.1, cut to 5.
constexpr float kCameraLimit = 5;
constexpr float kDepthPerPoint = 0.1f;
constexpr int kOpaque = 255;

// Rounds toward zero, so a card less than one point off on either side counts as centred.
int truncated(float value) {
    return static_cast<int>(value);
}

}  // namespace

// SwBox_, the area where a drag counts, starts as the window but is a separate copy: setSwPosition
// and setSwSize leave it as it is.
CoverView::CoverView(const engine::Rect& window, engine::Size stripSize, float distance, float scaleStep)
    : SwPosition_(window.origin),
      SwSize_(window.size),
      SlSize_(stripSize),
      DisDistance_(distance),
      DisScale_(scaleStep),
      SwBox_(window) {}

bool CoverView::init() {
    initData();
    return true;
}

void CoverView::initData() {
    windowSize_ = engine::windowSize();
    cards_.clear();
    CardNum_ = 0;
    offsetPosition_ = {SwSize_.width / 2, SwSize_.height / 2};

    scrollLayer_ = engine::Layer::create();
    scrollLayer_->setAnchorPoint({0, 0});
    scrollLayer_->setPosition(0, 0);
    scrollLayer_->setContentSize(SlSize_);

    scrollView_ = engine::ScrollView::create(SwSize_);
    scrollView_->setName("CoverStrip");
    scrollView_->setInnerSize(SlSize_);
    scrollView_->addChild(scrollLayer_);
    scrollView_->setAnchorPoint({0, 0});
    scrollView_->setPosition(SwPosition_);
    scrollView_->setOffset({0, 0});
    // The touch handlers below move the strip themselves.
    scrollView_->setTouchEnabled(false);
    scrollView_->setDirection(engine::ScrollView::Direction::Horizontal);
    addChild(scrollView_, 1);
}

void CoverView::addCard(engine::Node* card, int z, int tag) {
    const auto n = static_cast<float>(CardNum_);
    card->setPosition(n * DisDistance_ + offsetPosition_.x, offsetPosition_.y);
    // With card 0 centred this equals scaleAt at n spacings: with a step of 0.1, card 2 starts at
    // 0.8.
    card->setScale(1 - n * DisScale_);
    cards_.emplace_back(card);
    scrollLayer_->addChild(card, z, tag);
    ++CardNum_;
}

void CoverView::setOffsetPosition(Vec2 position) {
    offsetPosition_ = position;
    CardNum_ = 0;
    for (const auto& card : cards_) {
        card->setPosition(static_cast<float>(CardNum_) * DisDistance_ + position.x, position.y);
        ++CardNum_;
    }
    // Reads the card positions, so it has to follow the loop.
    adjustCardScale();
}

float CoverView::contentOffsetX() const {
    return scrollView_->getOffset().x;
}

// Positive for a card left of the centre, so the result is also the shift that would centre it:
// window 800 wide, card at 300, offset 0 gives 100.
float CoverView::distanceFromCentre(const engine::Node& card) const {
    return SwSize_.width / 2 - (card.getPositionX() + contentOffsetX());
}

float CoverView::scaleAt(float distance) const {
    return 1 - (distance / DisDistance_) * DisScale_;
}

void CoverView::adjustCardScale() {
    for (const auto& card : cards_) {
        const int h = std::abs(truncated(distanceFromCentre(*card)));
        card->setScale(scaleAt(static_cast<float>(h)));
        // Nearer cards get the higher order; 25 points off gives 997.5, so 997.
        card->setZOrder(truncated(kTopZ - kDepthPerPoint * static_cast<float>(h)));
    }
}

// The 5 points of slack absorb a strip that stops just short. With card 0 centred at offset 0 and
// a spacing of 160, offset -316 gives 321 / 160, so 2, where 316 / 160 would give 1.
int CoverView::getCurCardIndex() const {
    return truncated((SwSize_.width / 2 - offsetPosition_.x - contentOffsetX() + 5) / DisDistance_);
}

void CoverView::cardViewEnd_callBack(engine::Node* /*node*/) {
    getCurCardIndex();
}

bool CoverView::handleTouchBegan(const engine::Touch& /*touch*/) {
    return true;
}

void CoverView::handleTouchMoved(const engine::Touch& touch) {
    if (!SwBox_.contains(touch.location)) return;
    // Ends a snap that is still moving the strip, which would otherwise pull against the finger.
    scrollView_->stopScrolling();
    scrollView_->stopAllActions();
    scrollView_->getInnerContainer()->stopAllActions();
    scrollView_->setOffset({contentOffsetX() + touch.delta().x, scrollView_->getOffset().y});

    const float half = SwSize_.width / 2;
    const float centre = half + SwPosition_.x;
    for (const auto& card : cards_) {
        const Vec2 world = card->getParent()->convertToWorldSpace(card->getPosition());
        const float e = centre - convertToNodeSpace(world).x;
        const float cameraX = std::clamp(kCameraReach * e / half, -kCameraLimit, kCameraLimit);
        card->setCameraEye(cameraX, kCameraDepth);
        // Half way to the edge leaves 127 of 255; past the edge the sum turns negative, hence the
        // floor of 0.
        card->setOpacity(std::max(0, truncated(kOpaque - (std::abs(e) / half) * kOpaque)));
        engine::log("offsetX:%f camaraX:%f Opacity:%d", e, cameraX, card->getOpacity());
    }
    adjustCardScale();
}

void CoverView::handleTouchEnded(const engine::Touch& /*touch*/) {
    float nearest = windowSize_.height;
    for (const auto& card : cards_) {
        const float d = distanceFromCentre(*card);
        // The signed distance is kept because it becomes the strip's shift; on a tie the earlier
        // card stays.
        if (std::abs(truncated(d)) < std::abs(truncated(nearest))) nearest = d;
    }
    for (const auto& card : cards_) {
        // The distance after the snap: cards at 40 and -120 give a shift of 40, and end 0 and 160
        // points off.
        const int h = std::abs(truncated(distanceFromCentre(*card) - nearest));
        card->runAction(act::scaleTo(kSnapSeconds, scaleAt(static_cast<float>(h))));
        card->setZOrder(truncated(kTopZ - kDepthPerPoint * static_cast<float>(h)));
    }
    scrollView_->getInnerContainer()->runAction(act::moveBy(kSnapSeconds, {nearest, 0}));
}

void CoverView::onEnter() {
    Node::onEnter();
    listenForTouches(0, engine::Swallow::No);
}

void CoverView::onExit() {
    stopListeningForTouches();
    removeAllChildren();
    Node::onExit();
}
