#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Controls.h"

namespace engine {

/// A clipping, touchable window onto a larger inner container, in which its children live. A drag cancels the press of
/// the child under the finger.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal, Both };
    /// The `Reached` events fire whenever a drag or a glide pushes against that end.
    enum class Event { Scrolled, ReachedTop, ReachedBottom, ReachedLeft, ReachedRight };

    static ScrollView* create(Size size = {});
    ScrollView();

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool bounce) { bounce_ = bounce; }
    void onScroll(std::function<void(Event)> callback) { scrolled_ = std::move(callback); }

    void setContentSize(Size size) override;
    /// Never smaller than the view. The top edge stays where it is.
    void setInnerSize(Size size);
    Size getInnerSize() const { return inner_->getContentSize(); }
    Panel* getInnerContainer() const { return inner_; }

    /// The container's position: from (0, view - inner height) at the top left to (view - inner width, 0). Not clamped.
    void setOffset(Vec2 offset);
    Vec2 getOffset() const { return inner_->getPosition(); }
    Vec2 getMinOffset() const;
    /// Glides to an offset within the limits; at once for 0 seconds.
    void scrollTo(Vec2 offset, float seconds = 0);
    void scrollToTop(float seconds = 0) { scrollTo({getOffset().x, getMinOffset().y}, seconds); }
    void scrollToBottom(float seconds = 0) { scrollTo({getOffset().x, 0}, seconds); }
    void scrollToLeft(float seconds = 0) { scrollTo({0, getOffset().y}, seconds); }
    void scrollToRight(float seconds = 0) { scrollTo({getMinOffset().x, getOffset().y}, seconds); }
    /// 0 is the top or left end, 100 the other.
    void scrollToPercent(float percent, float seconds = 0);
    void stopScrolling();
    bool isDragging() const { return dragging_; }

    void update(float dt) override;
    void onEnter() override;

protected:
    void trackTouch(TouchEvent event, const Touch& touch) override;
    bool interceptTouch(TouchEvent event, const Touch& touch) override;
    /// The finger has left after a drag.
    virtual void finishDrag(const Touch& touch);

private:
    struct Glide {
        Vec2 from, to;
        float seconds;
        float elapsed = 0;
    };

    bool followFinger(TouchEvent event, const Touch& touch);
    Vec2 alongAxes(Vec2 movement) const;
    Vec2 clamped(Vec2 offset) const;
    void push(Vec2 movement);
    void coast(float dt);
    void notify(Event event);

    Ref<Panel> inner_;
    std::function<void(Event)> scrolled_;
    Direction direction_ = Direction::Vertical;
    std::optional<Glide> glide_;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    bool bounce_ = false;
    bool held_ = false;
    bool dragging_ = false;
    bool coasting_ = false;
};

/// A scroll view that lines its child widgets up, from the top or from the left, and sizes itself to them.
class ListView : public ScrollView {
public:
    static ListView* create(Size size = {});

    void addItem(Widget* item);
    void insertItem(Widget* item, int index);
    void removeItem(int index);
    void removeAllItems();
    /// Null outside the list.
    Widget* getItem(int index) const;
    /// -1 for a stranger.
    int getIndex(const Widget* item) const;
    int getItemCount() const { return static_cast<int>(items_.size()); }
    void setItemGap(float gap) { gap_ = gap; }
    /// Lines the items up again after one changed its size.
    void refresh();

private:
    std::vector<Weak<Widget>> items_;
    float gap_ = 0;
};

/// A row of pages, each the size of the view, that snaps to one after a drag.
class PageView : public ScrollView {
public:
    static PageView* create(Size size = {});

    void addPage(Widget* page);
    void removeAllPages();
    int getPageCount() const { return static_cast<int>(getWidgets().size()); }
    int getCurrentPage() const { return current_; }
    void scrollToPage(int index, float seconds = 0.25f);
    void onPageTurned(std::function<void(int page)> callback) { turned_ = std::move(callback); }

protected:
    void finishDrag(const Touch& touch) override;

private:
    std::function<void(int)> turned_;
    int current_ = 0;
};

}  // namespace engine
