/*
 * Declares a layer that is both the data source of its table and the listener for its taps and
 * scrolling.
 */
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Panel;
class TableView;
}  // namespace engine

/// Ten thousand rows on a handful of reused cells.
class TableViewTest : public engine::Layer {
public:
    // Must be unique among a cell's children, since the label is looked up by it.
    static constexpr int kRowTextTag = 123;

    static engine::Scene* scene();
    static TableViewTest* create() { return engine::make<TableViewTest>(); }
    bool init() override;

    int numberOfCellsInTableView() const;
    engine::Size cellSizeForTable() const;
    void tableCellAtIndex(engine::Panel& cell, int index);
    void tableCellTouched(int index);
    void scrollViewDidScroll();
    void scrollViewDidZoom();
};
