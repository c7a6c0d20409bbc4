#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine {
namespace {

Widget* frontmostHit(Node& parent, Vec2 location) {
    parent.sortAllChildren();
    const auto& children = parent.getOwnChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* widget = dynamic_cast<Widget*>(child->get());
        if (Widget* hit = widget ? widget->hitTest(location) : nullptr) return hit;
    }
    return nullptr;
}

bool isWidget(const Node* node) {
    return dynamic_cast<const Widget*>(node) != nullptr;
}

}  // namespace

Widget::Widget() {
    setOrigin(Origin::Anchor);
    setAnchorPoint({0.5f, 0.5f});
}

Widget* Widget::findWidget(std::string_view name) {
    if (getName() == name) return this;
    for (Node* child : getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (Widget* found = widget ? widget->findWidget(name) : nullptr) return found;
    }
    return nullptr;
}

std::vector<Widget*> Widget::getWidgets() const {
    std::vector<Widget*> widgets;
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) widgets.push_back(widget);
    }
    return widgets;
}

Widget* Widget::getWidgetByTag(int tag) const {
    for (Widget* widget : getWidgets()) {
        if (widget->getTag() == tag) return widget;
    }
    return nullptr;
}

Node* Widget::getNodeByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->getTag() == tag && !isWidget(child)) return child;
    }
    return nullptr;
}

void Widget::removeAllWidgets() {
    for (Widget* widget : getWidgets()) removeChild(widget);
}

void Widget::removeAllNodes() {
    for (Node* child : std::vector<Node*>(getChildren().begin(), getChildren().end())) {
        if (!isWidget(child)) removeChild(child);
    }
}

Widget* Widget::hitTest(Vec2 location) {
    if (!enabled_) return nullptr;
    if (Widget* hit = frontmostHit(*this, location)) return hit;
    return touchable_ && containsWorldPoint(location) ? this : nullptr;
}

void Widget::visit(Canvas& canvas) {
    if (enabled_) Node::visit(canvas);
}

void Widget::trackTouch(TouchEvent event, const Touch& touch) {
    (event == TouchEvent::Pressed ? touchStart_ : event == TouchEvent::Moved ? touchMove_ : touchEnd_) = touch.location;
    // A copy, because the listener may replace itself.
    if (const TouchListener listener = listener_) listener(this, event);
}

bool Widget::interceptTouch(TouchEvent, const Touch&) {
    return false;
}

TouchGroup::TouchGroup() {
    listenForTouches(0, Swallow::Yes);
}

bool TouchGroup::handleTouchBegan(const Touch& touch) {
    std::erase_if(grips_, [&](const Grip& grip) { return grip.finger == touch.id; });
    if (!touchEnabled_) return false;
    Widget* hit = frontmostHit(*this, touch.location);
    if (!hit) return false;

    Grip grip{touch.id, hit, {}};
    for (Node* node = hit->getParent(); node != this; node = node->getParent()) {
        grip.ancestors.emplace_back(static_cast<Widget*>(node));
    }
    grips_.push_back(std::move(grip));
    forward(TouchEvent::Pressed, touch);
    return true;
}

void TouchGroup::handleTouchMoved(const Touch& touch) {
    forward(TouchEvent::Moved, touch);
}

void TouchGroup::handleTouchEnded(const Touch& touch) {
    forward(TouchEvent::Released, touch);
}

void TouchGroup::handleTouchCancelled(const Touch& touch) {
    forward(TouchEvent::Cancelled, touch);
}

void TouchGroup::forward(TouchEvent event, const Touch& touch) {
    const auto found = std::ranges::find(grips_, touch.id, &Grip::finger);
    if (found == grips_.end()) return;
    Grip grip = std::move(*found);
    grips_.erase(found);

    for (const Weak<Widget>& ancestor : grip.ancestors) {
        if (ancestor && ancestor->interceptTouch(event, touch)) grip.takenAway = true;
    }
    const bool isDown = event == TouchEvent::Pressed || event == TouchEvent::Moved;
    if (isDown) grips_.push_back(grip);

    Widget* widget = grip.widget;
    if (!widget) return;
    const bool isOnWidget = !grip.takenAway && widget->containsWorldPoint(touch.location);
    widget->setHighlighted(isDown && isOnWidget);
    widget->trackTouch(event == TouchEvent::Released && !isOnWidget ? TouchEvent::Cancelled : event, touch);
}

}  // namespace engine
