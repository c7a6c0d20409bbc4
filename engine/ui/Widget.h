#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

enum class TouchEvent { Pressed = 0, Moved = 1, Released = 2, Cancelled = 3 };

/// A node of a screen's layout. It anchors at its centre, and its children count from its anchor point.
///
/// Visible, touchable and enabled are separate: **a hidden widget whose touches are on still takes taps**, a disabled
/// one is neither drawn nor hit, and an untouchable one does not block its children. Touches reach a widget only
/// through an unbroken line of widgets from a `TouchGroup`; elsewhere it is just drawn.
class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget* sender, TouchEvent event)>;

    static Widget* create() { return make<Widget>(); }
    Widget();

    void setTouchEnabled(bool touchable) { touchable_ = touchable; }
    bool isTouchEnabled() const { return touchable_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// A button that is not bright shows its disabled face; it still takes touches.
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    /// A highlighted button shows its pressed face. A finger on it sets and clears this.
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_; }

    /// The names of the widgets that this one overlaps on purpose, as a layout states them; they cover its descendants
    /// too.
    void setMeantOverlaps(std::vector<std::string> names) { meantOverlaps_ = std::move(names); }
    const std::vector<std::string>& getMeantOverlaps() const { return meantOverlaps_; }

    /// Replaces the one listener.
    void setTouchListener(TouchListener listener) { listener_ = std::move(listener); }
    bool hasTouchListener() const { return listener_ != nullptr; }
    /// Where the latest finger came down, moved to and left, in the window.
    Vec2 getTouchStartPos() const { return touchStart_; }
    Vec2 getTouchMovePos() const { return touchMove_; }
    Vec2 getTouchEndPos() const { return touchEnd_; }

    /// This widget or its first descendant widget of that name, depth first; null when there is none.
    Widget* findWidget(std::string_view name);
    /// Child widgets and attached plain nodes share `addChild`; these look at one kind only, among the direct children.
    std::vector<Widget*> getWidgets() const;
    Widget* getWidgetByTag(int tag) const;
    Node* getNodeByTag(int tag) const;
    void removeAllWidgets();
    void removeAllNodes();

    /// The frontmost touchable widget at a point of the window, among this one and its descendants.
    Widget* hitTest(Vec2 location);
    void visit(Canvas& canvas) override;

protected:
    friend class TouchGroup;

    /// A finger on this widget. Overrides call this.
    virtual void trackTouch(TouchEvent event, const Touch& touch);
    /// A finger on a descendant, before that hears of it. True takes the press away: the descendant still hears the
    /// moves, but its touch ends as cancelled.
    virtual bool interceptTouch(TouchEvent event, const Touch& touch);

private:
    TouchListener listener_;
    std::vector<std::string> meantOverlaps_;
    Vec2 touchStart_, touchMove_, touchEnd_;
    bool touchable_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
};

/// The layer that hands touches to its child widgets. It swallows those that hit one; its priority starts at 0.
class TouchGroup : public Layer {
public:
    static TouchGroup* create() { return make<TouchGroup>(); }
    TouchGroup();

    /// Switching touches off and on keeps the group's place among the delegates of its priority, so that a screen
    /// opened meanwhile stays in front of it.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

private:
    void forward(TouchEvent event, const Touch& touch);

    struct Grip {
        int finger;
        Weak<Widget> widget;
        std::vector<Weak<Widget>> ancestors;
        bool takenAway = false;
    };
    std::vector<Grip> grips_;
    bool touchEnabled_ = true;
};

}  // namespace engine
