/*
 * Keeps the scene tree: who owns whom, where each node lies, and when it runs, draws and hears
 * touches. Adding a child links it, revives it and, under a running parent, enters it; removing
 * exits it, unlinks it and retires its whole subtree. Drawing walks down from a node, combining
 * transform, opacity and greyness on the way. Nodes with actions share one list, which is stepped
 * once per frame.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Actions.h"

namespace engine {
namespace {

int liveNodes = 0;
uint64_t lastArrival = 0;

// Allocated once and not destroyed, so that the list is still there for code that runs while the
// program exits.
std::vector<Weak<Node>>& actingNodes() {
    static auto* nodes = new std::vector<Weak<Node>>();
    return *nodes;
}

/// For walks whose callbacks may change the list. Plain pointers do, since nothing is freed before the frame's end.
std::vector<Node*> snapshot(const std::vector<Ref<Node>>& nodes) {
    return {nodes.begin(), nodes.end()};
}

}  // namespace

Node::Node() {
    ++liveNodes;
    setPaused(true);
}

Node::~Node() {
    --liveNodes;
    // A child may outlive its parent through another `Ref`, and must not keep a dangling pointer.
    for (Node* child : children_) child->parent_ = nullptr;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
}

void Node::setScale(float scale) {
    scale_ = {scale, scale};
}

void Node::setScaleX(float scale) {
    scale_.x = scale;
}

void Node::setScaleY(float scale) {
    scale_.y = scale;
}

void Node::setCameraEye(float x, float z) {
    // An eye straight ahead gives 0 degrees, one at (1, 1) gives 45.
    rotationY_ = toDegrees(std::atan2(x, z));
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    // The container must therefore be added before it is set; afterwards it would be handed to
    // itself and refused.
    if (container_) return container_->addChild(child, z, tag);
    if (!child || !softAssert(child != this, "a node cannot be its own child")) return;

    // Leaving first also covers a child that is already here: it moves to the end instead of being
    // listed twice.
    child->detachFromParent();
    children_.emplace_back(child);
    child->parent_ = this;
    child->tag_ = tag;
    child->setZOrder(z);
    // A retired parent retires what it is given. Otherwise entering comes last, when the child is
    // linked, ordered and revived.
    if (isRetired()) return child->cleanup();
    child->revive();
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child) {
    if (child && child->parent_ == &contentNode()) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    removeChild(getChildByTag(tag));
}

void Node::removeAllChildren() {
    for (Node* child : snapshot(getChildren())) removeChild(child);
}

void Node::removeFromParent() {
    if (!parent_) return;
    detachFromParent();
    cleanup();
}

void Node::detachFromParent() {
    // The parent is still set during `onExit`. It is read again afterwards, so an override that
    // detaches the node itself does no harm.
    if (parent_ && running_) onExit();
    if (Node* parent = std::exchange(parent_, nullptr)) {
        parent->children_.erase(std::ranges::find(parent->children_, this, &Ref<Node>::get));
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    setRetired(true);
    // The children stay linked, so adding the node again can revive the whole subtree.
    for (Node* child : snapshot(children_)) child->cleanup();
}

void Node::revive() {
    setRetired(false);
    for (Node* child : children_) {
        if (child->isRetired()) child->revive();
    }
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(getChildren(), tag, [](Node* child) { return child->tag_; });
    return found == getChildren().end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(getChildren(), [&](Node* child) { return child->name_ == name; });
    return found == getChildren().end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    z_ = z;
    arrival_ = ++lastArrival;
    // Only marks the parent; the sorting waits until the children are next drawn.
    if (parent_) parent_->unsorted_ = true;
}

void Node::sortAllChildren() {
    if (!std::exchange(unsorted_, false)) return;
    // Arrival numbers are unique, so the order is total and an unstable sort will do.
    const auto depth = [](const Ref<Node>& node) { return std::pair(node->z_, node->arrival_); };
    if (!std::ranges::is_sorted(children_, {}, depth)) std::ranges::sort(children_, {}, depth);
}

Affine Node::getTransform() const {
    const Vec2 anchor(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    // Turning about the upright axis is drawn as narrowing: 60 degrees halves the width, and
    // beyond 90 the picture is mirrored.
    const Vec2 scale(rotationY_ == 0 ? scale_.x : scale_.x * std::cos(toRadians(rotationY_)), scale_.y);
    Affine transform = Affine::from(origin_ == Origin::Layer ? position_ + anchor : position_, rotation_, scale);
    if (origin_ != Origin::Anchor) {
        // Moves the origin from the anchor to the lower left corner. With content of 40 by 20
        // anchored at its centre, position (100, 100) and scale 2, the corner lands at (60, 80)
        // for `Corner` and (80, 90) for `Layer`.
        const Vec2 corner = transform.apply(-anchor);
        transform.tx = corner.x;
        transform.ty = corner.y;
    }
    return transform;
}

Affine Node::getWorldTransform() const {
    return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

Rect Node::getLocalBounds() const {
    if (origin_ != Origin::Anchor) return {{}, contentSize_};
    return {{-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height}, contentSize_};
}

bool Node::containsWorldPoint(Vec2 world) const {
    const Rect bounds = getLocalBounds();
    if (bounds.size.empty() || !bounds.contains(convertToNodeSpace(world))) return false;
    // Begins at the parent: a node's own clipping hides its descendants, not itself.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->clipsAt(ancestor->convertToNodeSpace(world))) return false;
    }
    return true;
}

bool Node::clipsAt(Vec2) const {
    return false;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::onEnter() {
    running_ = true;
    setPaused(false);
    if (listening_) touches::addDelegate(this, this, touchPriority_, swallow_);
    for (Node* child : snapshot(children_)) {
        // An override may have taken this node out, moved the child away or entered it already, so
        // each is checked anew.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    setPaused(true);
    if (listening_) touches::removeDelegate(this);
    for (Node* child : snapshot(children_)) {
        if (child->running_) child->onExit();
    }
}

ActionPtr Node::runAction(ActionPtr action, int tag) {
    if (!action) return nullptr;
    // An action already running here is taken out first, so it is not listed twice.
    stopAction(action);
    actions_.push_back({action, tag});
    if (!std::exchange(inActionList_, true)) actingNodes().emplace_back(this);
    action->start(*this);
    return action;
}

void Node::stopAction(const ActionPtr& action) {
    const auto found = std::ranges::find(actions_, action, &RunningAction::action);
    if (found == actions_.end()) return;
    // `stepActions` may be walking a copy that still holds the action; the flag makes it skip it.
    found->action->setStopped(true);
    actions_.erase(found);
}

void Node::stopActionByTag(int tag) {
    const auto found = std::ranges::find(actions_, tag, &RunningAction::tag);
    if (found != actions_.end()) stopAction(found->action);
}

void Node::stopAllActions() {
    for (const RunningAction& running : actions_) running.action->setStopped(true);
    actions_.clear();
}

bool Node::hasAction(int tag) const {
    return std::ranges::find(actions_, tag, &RunningAction::tag) != actions_.end();
}

bool Node::hasOnlyEndingActions() const {
    return !actions_.empty() &&
           std::ranges::none_of(actions_, [](const RunningAction& running) { return running.action->isEndless(); });
}

void Node::stepActions(float dt) {
    static std::vector<RunningAction> due;
    // Steps may start or stop actions, so a copy is walked, and actions started now wait for the
    // next frame. All nodes share the copy, so a step must not call `runAllActions`.
    due = actions_;
    for (const RunningAction& running : due) {
        if (!running.action->isStopped() && running.action->step(*this, dt)) stopAction(running.action);
    }
    due.clear();
}

void Node::runAllActions(float dt) {
    auto& nodes = actingNodes();
    std::erase_if(nodes, [](const Weak<Node>& weak) {
        // Retired nodes are looked up too. Their flag must be cleared on leaving the list, or
        // `runAction` would not list them again after a revival.
        Node* node = weak.getEvenIfRetired();
        if (node) node->inActionList_ = !node->actions_.empty();
        return !node || !node->inActionList_;
    });
    // The count is fixed and the list indexed because steps may append nodes, which moves the
    // storage. Newcomers start next frame.
    for (size_t i = 0, count = nodes.size(); i < count; ++i) {
        Node* node = nodes[i];
        if (node && !node->isPaused()) node->stepActions(dt);
    }
}

void Node::listenForTouches(int priority, Swallow swallow) {
    listening_ = true;
    swallow_ = swallow;
    setTouchPriority(priority);
}

void Node::stopListeningForTouches() {
    listening_ = false;
    touches::removeDelegate(this);
}

void Node::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (listening_ && running_) touches::addDelegate(this, this, priority, swallow_);
}

void Node::visit(Canvas& canvas) {
    if (!visible_) return;
    const Canvas::State outer = canvas.state();
    // Opacities multiply: 200 outside and an alpha of 51 give 40. A descendant cannot undo an
    // ancestor's grey.
    canvas.state() = {outer.transform * getTransform(), outer.opacity * color_.a / 255, outer.grey || grey_};
    drawWithChildren(canvas);
    canvas.state() = outer;
}

void Node::drawWithChildren(Canvas& canvas) {
    sortAllChildren();
    size_t next = 0;
    while (next < children_.size() && children_[next]->z_ < 0) children_[next++]->visit(canvas);
    // Set only now, since the children behind have just named themselves as drawers.
    canvas.setDrawer(this);
    draw(canvas);
    while (next < children_.size()) children_[next++]->visit(canvas);
}

void Node::draw(Canvas&) {}

}  // namespace engine
