#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Schedulable.h"
#include "engine/scene/Touch.h"

namespace engine {

class Action;
class Canvas;
using ActionPtr = std::shared_ptr<Action>;

/// An element of the scene tree: a transform, children, timers and actions. It anchors at (0, 0), and its children
/// count from its lower left corner.
class Node : public Schedulable, public TouchDelegate {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    /// How many nodes exist, for leak checks.
    static int liveCount();

    // Placement. Actions go through the virtual setters.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    /// Clockwise, in degrees.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    /// Turns the node about its upright axis, as a card flips.
    void setRotationY(float degrees) { rotationY_ = degrees; }
    float getRotationY() const { return rotationY_; }
    /// Shows the node as seen from an eye at (x, 0, z) before it.
    void setCameraEye(float x, float z);

    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    // Look.
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    /// 0 to 255; it reaches the descendants too.
    void setOpacity(int opacity);
    int getOpacity() const { return color_.a; }
    /// Tints this node alone; the colour's alpha is ignored.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    Color getColor() const { return {color_.r, color_.g, color_.b}; }
    /// Draws the node and its descendants without colour.
    void setGrey(bool grey) { grey_ = grey; }
    bool isGrey() const { return grey_; }

    // Identity.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // The tree. Children draw by z, then in the order of their last add or reorder; negative z lies behind the parent.
    /// Takes the child, from its former parent if it has one. A null child is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Retires the child and its descendants: their actions and timers end and `Weak`s to them read null. Null and
    /// strangers are ignored.
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();
    /// Leaves the parent with actions and timers only paused, to be added again later. Hold a `Ref` meanwhile.
    void detachFromParent();

    Node* getParent() const { return parent_; }
    const std::vector<Ref<Node>>& getChildren() const { return contentNode().children_; }
    /// The first direct child with that tag or name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// Also moves the node in front of its siblings of the same z.
    void setZOrder(int z);
    int getZOrder() const { return z_; }
    /// Runs before every drawing of the children. An override reorders them, then calls this.
    virtual void sortAllChildren();

    // Spaces. All of these work outside the scene too.
    Affine getTransform() const;
    Affine getWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldTransform().inverted().apply(world); }
    /// The content's rectangle in the space of the children.
    virtual Rect getLocalBounds() const;
    /// The content's rectangle in the parent's space.
    Rect getBoundingBox() const { return getTransform().apply(getLocalBounds()); }
    Rect getWorldBounds() const { return getWorldTransform().apply(getLocalBounds()); }
    /// Whether a point of the window lies on the content, and is not clipped away by an ancestor.
    bool containsWorldPoint(Vec2 world) const;
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;

    // Entering and leaving the scene. Overrides call these.
    virtual void onEnter();
    /// Pauses the node and its descendants and ends their touches. It may be called by hand, and twice.
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Actions; see Actions.h. They wait while the node is outside the scene.
    ActionPtr runAction(ActionPtr action, int tag = kNoTag);
    void stopAction(const ActionPtr& action);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int getActionCount() const { return static_cast<int>(actions_.size()); }
    /// Whether it runs actions, and each of them ends by itself.
    bool hasOnlyEndingActions() const;
    /// Advances the actions of all nodes by one frame.
    static void runAllActions(float dt);

    /// Has the `handleTouch...` methods called whenever the node is in the scene. A node registers before its children,
    /// so at equal priority they are asked first.
    void listenForTouches(int priority, Swallow swallow);
    void stopListeningForTouches();
    bool isListeningForTouches() const { return listening_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }

    /// Draws the node and its descendants.
    virtual void visit(Canvas& canvas);
    /// The children as they are stored, those that a container keeps for itself included.
    const std::vector<Ref<Node>>& getOwnChildren() const { return children_; }

protected:
    /// Which point of the content the node's position names, and which its children count from.
    enum class Origin {
        /// Placed by its anchor; children count from the lower left corner.
        Corner,
        /// Placed by its anchor; children count from the anchor too.
        Anchor,
        /// Placed by its lower left corner, but scaled and turned about its anchor.
        Layer,
    };
    void setOrigin(Origin origin) { origin_ = origin; }

    /// Draws the node's own content, between the children behind it and those before it.
    virtual void draw(Canvas& canvas);
    virtual void drawWithChildren(Canvas& canvas);
    /// Whether the node hides the parts of its descendants at that point of its own space.
    virtual bool clipsAt(Vec2 local) const;
    /// Runs when the node is removed, for it and each descendant. Overrides call this.
    virtual void cleanup();
    /// Makes one of the own children the keeper of all children added from now on.
    void setContainer(Node* container) { container_ = container; }

private:
    struct RunningAction {
        ActionPtr action;
        int tag;
    };

    Node& contentNode() { return container_ ? *container_ : *this; }
    const Node& contentNode() const { return container_ ? *container_ : *this; }
    void revive();
    void stepActions(float dt);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float rotationY_ = 0;
    Color color_;
    Origin origin_ = Origin::Corner;
    int z_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kNoTag;
    int touchPriority_ = 0;
    Swallow swallow_ = Swallow::Yes;
    bool visible_ = true;
    bool grey_ = false;
    bool running_ = false;
    bool listening_ = false;
    bool unsorted_ = false;
    bool inActionList_ = false;
    Node* parent_ = nullptr;
    Node* container_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<RunningAction> actions_;
    std::string name_;
};

}  // namespace engine
