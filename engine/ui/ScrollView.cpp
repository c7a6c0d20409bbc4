#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

/// How far a finger moves before it drags, in window pixels.
constexpr float kDragThreshold = 8;
/// The share of its speed that a released view keeps after one second.
constexpr float kFriction = 0.04f;
constexpr float kSlowestCoast = 20;
constexpr float kFastestCoast = 3000;
constexpr float kOverscrollGive = 0.4f;
constexpr float kBounceBackSeconds = 0.25f;

}  // namespace

ScrollView* ScrollView::create(Size size) {
    auto* view = make<ScrollView>();
    view->setContentSize(size);
    return view;
}

ScrollView::ScrollView() : inner_(Panel::create()) {
    setOrigin(Origin::Corner);
    setClipping(true);
    setTouchEnabled(true);
    addChild(inner_);
    setContainer(inner_);
}

void ScrollView::onEnter() {
    Panel::onEnter();
    held_ = dragging_ = false;
    scheduleUpdate();
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    setInnerSize(getInnerSize());
    inner_->setPositionY(getMinOffset().y);
}

void ScrollView::setInnerSize(Size size) {
    const float top = getOffset().y + getInnerSize().height;
    inner_->setContentSize(
        {std::max(size.width, getContentSize().width), std::max(size.height, getContentSize().height)});
    inner_->setPosition(clamped({getOffset().x, top - getInnerSize().height}));
    glide_.reset();
}

Vec2 ScrollView::getMinOffset() const {
    return {std::min(0.0f, getContentSize().width - getInnerSize().width),
            std::min(0.0f, getContentSize().height - getInnerSize().height)};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    return {std::clamp(offset.x, getMinOffset().x, 0.0f), std::clamp(offset.y, getMinOffset().y, 0.0f)};
}

Vec2 ScrollView::alongAxes(Vec2 movement) const {
    return {direction_ == Direction::Vertical ? 0 : movement.x, direction_ == Direction::Horizontal ? 0 : movement.y};
}

void ScrollView::setOffset(Vec2 offset) {
    inner_->setPosition(offset);
    notify(Event::Scrolled);
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    stopScrolling();
    if (seconds <= 0) return setOffset(clamped(offset));
    glide_ = Glide{getOffset(), clamped(offset), seconds};
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    const Vec2 goal(getMinOffset().x * percent / 100, getMinOffset().y * (1 - percent / 100));
    scrollTo(getOffset() + alongAxes(goal - getOffset()), seconds);
}

void ScrollView::stopScrolling() {
    glide_.reset();
    coasting_ = false;
    velocity_ = {};
}

void ScrollView::notify(Event event) {
    if (const auto scrolled = scrolled_; scrolled && !isRetired()) scrolled(event);
}

void ScrollView::trackTouch(TouchEvent event, const Touch& touch) {
    followFinger(event, touch);
    Panel::trackTouch(event, touch);
}

bool ScrollView::interceptTouch(TouchEvent event, const Touch& touch) {
    return (held_ || isTouchEnabled()) && followFinger(event, touch);
}

bool ScrollView::followFinger(TouchEvent event, const Touch& touch) {
    if (event == TouchEvent::Pressed) {
        stopScrolling();
        held_ = true;
        dragging_ = false;
        return false;
    }
    if (event != TouchEvent::Moved) {
        const bool dragged = std::exchange(dragging_, false);
        held_ = false;
        finishDrag(touch);
        return dragged;
    }
    if (!isTouchEnabled()) return dragging_;
    if (alongAxes(touch.location - touch.startLocation).length() > kDragThreshold) dragging_ = true;
    if (dragging_) {
        const Vec2 movement =
            alongAxes(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation));
        draggedThisFrame_ += movement;
        push(movement);
    }
    return dragging_;
}

void ScrollView::finishDrag(const Touch&) {
    if (velocity_.length() > kFastestCoast) velocity_ = velocity_.normalized() * kFastestCoast;
    coasting_ = true;
}

void ScrollView::push(Vec2 movement) {
    const Vec2 wanted = getOffset() + movement;
    const Vec2 excess = alongAxes(wanted - clamped(wanted));
    if (excess == Vec2()) return setOffset(wanted);

    setOffset(bounce_ && held_ ? getOffset() + movement * kOverscrollGive : clamped(wanted));
    if (excess.y != 0) notify(excess.y < 0 ? Event::ReachedTop : Event::ReachedBottom);
    if (excess.x != 0) notify(excess.x > 0 ? Event::ReachedLeft : Event::ReachedRight);
}

void ScrollView::coast(float dt) {
    if (getOffset() != clamped(getOffset())) return scrollTo(getOffset(), kBounceBackSeconds);
    if (velocity_.length() < kSlowestCoast) return stopScrolling();

    const Vec2 movement = velocity_ * dt;
    const Vec2 wanted = getOffset() + movement;
    const float kept = std::pow(kFriction, dt);
    velocity_ = {clamped(wanted).x == wanted.x ? velocity_.x * kept : 0,
                 clamped(wanted).y == wanted.y ? velocity_.y * kept : 0};
    push(movement);
}

void ScrollView::update(float dt) {
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (held_ && dt > 0) velocity_ = (velocity_ + dragged / dt) / 2;
    if (coasting_) coast(dt);
    if (!glide_) return;

    glide_->elapsed += dt;
    const float left = std::max(0.0f, 1 - glide_->elapsed / glide_->seconds);
    const Vec2 offset = glide_->to + (glide_->from - glide_->to) * (left * left);
    if (left == 0) glide_.reset();
    setOffset(offset);
}

ListView* ListView::create(Size size) {
    auto* view = make<ListView>();
    view->setContentSize(size);
    return view;
}

void ListView::addItem(Widget* item) {
    insertItem(item, getItemCount());
}

void ListView::insertItem(Widget* item, int index) {
    if (!item) return;
    addChild(item);
    items_.insert(items_.begin() + std::clamp(index, 0, getItemCount()), item);
    refresh();
}

void ListView::removeItem(int index) {
    removeChild(getItem(index));
    refresh();
}

void ListView::removeAllItems() {
    for (Widget* item : std::exchange(items_, {})) removeChild(item);
    refresh();
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[index].get() : nullptr;
}

int ListView::getIndex(const Widget* item) const {
    const auto found = std::ranges::find(items_, item, &Weak<Widget>::get);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListView::refresh() {
    std::erase_if(items_, [](const Weak<Widget>& item) { return !item; });
    Size total(-gap_, -gap_);
    for (Widget* item : items_) {
        const Size size = item->getBoundingBox().size;
        total = {total.width + size.width + gap_, total.height + size.height + gap_};
    }
    const bool horizontal = getDirection() == Direction::Horizontal;
    setInnerSize(horizontal ? Size(total.width, 0) : Size(0, total.height));
    lineUp({items_.begin(), items_.end()}, {0, getInnerSize().height}, horizontal ? Flow::Horizontal : Flow::Vertical,
           gap_);
}

PageView* PageView::create(Size size) {
    auto* view = make<PageView>();
    view->setContentSize(size);
    view->setDirection(Direction::Horizontal);
    view->setBounceEnabled(true);
    return view;
}

void PageView::addPage(Widget* page) {
    if (!page) return;
    const float left = getContentSize().width * static_cast<float>(getPageCount());
    page->setPosition(page->getPosition() + Vec2(left, 0) - page->getBoundingBox().origin);
    addChild(page);
    setInnerSize({left + getContentSize().width, 0});
}

void PageView::removeAllPages() {
    removeAllWidgets();
    setInnerSize({});
    current_ = 0;
}

void PageView::scrollToPage(int index, float seconds) {
    const int former = std::exchange(current_, std::clamp(index, 0, std::max(0, getPageCount() - 1)));
    scrollTo({-getContentSize().width * static_cast<float>(current_), 0}, seconds);
    if (const auto turned = turned_; turned && current_ != former) turned(current_);
}

void PageView::finishDrag(const Touch&) {
    constexpr float kShareThatTurns = 0.15f;
    const float beyond = -getOffset().x / std::max(1.0f, getContentSize().width) - static_cast<float>(current_);
    scrollToPage(current_ + (beyond > kShareThatTurns) - (beyond < -kShareThatTurns));
}

}  // namespace engine
