#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

/// A long list of equal cells of which only the visible ones exist; cell 0 is at the top or left. It takes its own
/// touches, so it can be added anywhere, and the widgets in its cells get theirs through it.
class TableView : public TouchGroup {
public:
    struct Source {
        std::function<int()> count;
        /// Fills a cell for a row. A reused cell still holds the children that it had before.
        std::function<void(Panel& cell, int index)> fill;
    };

    /// The table is empty until `reloadData`.
    static TableView* create(Size view, Size cell, Source source,
                             ScrollView::Direction direction = ScrollView::Direction::Vertical);
    TableView(Size view, Size cell, Source source, ScrollView::Direction direction);

    /// Fills the visible cells anew, keeping the distance from the top. It may be called from any callback.
    void reloadData();
    /// Null while the row is out of sight.
    Panel* getCell(int index) const;

    /// A tap on a cell that none of its widgets took.
    void onCellTouched(std::function<void(Panel& cell, int index)> callback) { touched_ = std::move(callback); }
    /// A finger came down on a cell (true), or lifted, slid off into a drag or was cancelled (false).
    void onCellHighlighted(std::function<void(Panel& cell, int index, bool highlighted)> callback) {
        highlighted_ = std::move(callback);
    }
    /// Also fires for offsets set by code.
    void onScroll(std::function<void()> callback) { scrolled_ = std::move(callback); }

    /// y runs from (view - content) at the top to 0 at the end.
    Vec2 getOffset() const { return scroll_->getOffset(); }
    void setOffset(Vec2 offset) { scroll_->setOffset(offset); }
    ScrollView& getScrollView() const { return *scroll_; }

    /// Unlike other widgets, a hidden table takes no touches.
    bool handleTouchBegan(const Touch& touch) override;

private:
    bool isVertical() const { return scroll_->getDirection() != ScrollView::Direction::Horizontal; }
    void showVisibleCells();
    void showCell(int index);
    void recycleCellsOutside(int first, int last);

    Ref<ScrollView> scroll_;
    Size cellSize_;
    Source source_;
    int count_ = 0;
    std::map<int, Ref<Panel>> cells_;
    std::vector<Ref<Panel>> spareCells_;
    std::function<void(Panel&, int)> touched_;
    std::function<void(Panel&, int, bool)> highlighted_;
    std::function<void()> scrolled_;
};

}  // namespace engine
