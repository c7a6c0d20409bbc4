#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

TableView* TableView::create(Size view, Size cell, Source source, ScrollView::Direction direction) {
    return make<TableView>(view, cell, std::move(source), direction);
}

TableView::TableView(Size view, Size cell, Source source, ScrollView::Direction direction)
    : scroll_(ScrollView::create(view)), cellSize_(cell), source_(std::move(source)) {
    Node::setContentSize(view);
    setAnchorPoint({0, 0});
    scroll_->setDirection(direction);
    scroll_->setBounceEnabled(true);
    scroll_->onScroll([this](ScrollView::Event event) {
        if (event != ScrollView::Event::Scrolled) return;
        showVisibleCells();
        if (const auto scrolled = scrolled_) scrolled();
    });
    addChild(scroll_);
}

bool TableView::handleTouchBegan(const Touch& touch) {
    return isShown() && TouchGroup::handleTouchBegan(touch);
}

void TableView::reloadData() {
    recycleCellsOutside(0, -1);
    count_ = std::max(0, source_.count());
    const Size total = cellSize_ * static_cast<float>(count_);
    scroll_->setInnerSize(isVertical() ? Size(0, total.height) : Size(total.width, 0));
    showVisibleCells();
}

Panel* TableView::getCell(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

void TableView::showVisibleCells() {
    if (cellSize_.empty()) return;
    const float passed = isVertical() ? getOffset().y - scroll_->getMinOffset().y : -getOffset().x;
    const float step = isVertical() ? cellSize_.height : cellSize_.width;
    const float view = isVertical() ? getContentSize().height : getContentSize().width;
    const int first = std::max(0, static_cast<int>(passed / step));
    const int last = static_cast<int>(std::ceil((passed + view) / step)) - 1;

    recycleCellsOutside(first, last);
    for (int index = first; index <= last && index < count_; ++index) {
        if (!cells_.contains(index)) showCell(index);
    }
}

void TableView::recycleCellsOutside(int first, int last) {
    std::erase_if(cells_, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index <= last) return false;
        spareCells_.push_back(cell);
        cell->detachFromParent();
        return true;
    });
}

void TableView::showCell(int index) {
    if (spareCells_.empty()) spareCells_.emplace_back(Panel::create(cellSize_));
    Panel* cell = cells_[index] = std::move(spareCells_.back());
    spareCells_.pop_back();

    const float top = scroll_->getInnerSize().height;
    cell->setPosition(isVertical() ? Vec2(0, top - cellSize_.height * (index + 1)) : Vec2(cellSize_.width * index, 0));
    cell->setTouchEnabled(true);
    cell->setTouchListener([this, cell, index](Widget*, TouchEvent event) {
        if (const auto highlighted = highlighted_; highlighted && event != TouchEvent::Moved) {
            highlighted(*cell, index, event == TouchEvent::Pressed);
        }
        if (const auto touched = touched_; touched && event == TouchEvent::Released) touched(*cell, index);
    });
    scroll_->addChild(cell);
    source_.fill(*cell, index);
}

}  // namespace engine
