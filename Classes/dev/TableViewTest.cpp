/*
 * Shows a table of 10000 numbered rows whose cells are filled once and then reused. init gives the
 * table a row count, a cell size and a fill callback, and the table asks for a cell's contents by
 * index. The fill callback builds a row, an icon and a label in a new cell, and only rewrites the
 * label in one it has filled before. Taps and scrolling are just logged.
 */
#include "dev/TableViewTest.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/TableView.h"
#include "ui/host/GameUI.h"
#include "ui/rank/RankMainUI.h"

namespace {

constexpr engine::Size kTableSize{822, 440};
// At 44 high, exactly ten rows fit into the table's 440.
constexpr engine::Size kCellSize{822, 44};
constexpr int kRowCount = 10000;
constexpr float kRowTextSize = 20;
constexpr float kTextGap = 8;

// Works down the whole widget tree, because a child keeps a touch setting of its own.
void untouchable(engine::Widget& widget) {
    widget.setTouchEnabled(false);
    for (engine::Widget* child : widget.getWidgets()) untouchable(*child);
}

}  // namespace

engine::Scene* TableViewTest::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool TableViewTest::init() {
    engine::TableView::Source source{
        [this] { return numberOfCellsInTableView(); },
        [this](engine::Panel& cell, int index) { tableCellAtIndex(cell, index); },
    };
    engine::TableView* table = engine::TableView::create(kTableSize, cellSizeForTable(), std::move(source));
    table->setName("TableView");
    table->setPosition(0, 0);
    table->onCellTouched([this](engine::Panel&, int index) { tableCellTouched(index); });
    table->onScroll([this] { scrollViewDidScroll(); });
    addChild(table);
    table->reloadData();
    return true;
}

int TableViewTest::numberOfCellsInTableView() const {
    return kRowCount;
}

engine::Size TableViewTest::cellSizeForTable() const {
    return kCellSize;
}

void TableViewTest::tableCellAtIndex(engine::Panel& cell, int index) {
    const std::string text = fmt::format("{}", index);
    // A cell that already holds the tagged label was filled earlier: if it showed 3 and comes back
    // for row 13, only its text changes to "13".
    if (auto* reused = cell.getChildByTag<engine::Label>(kRowTextTag)) {
        reused->setText(text);
        return;
    }
    // The row is only a backdrop here: it holds no ranking, and leaves the taps to the table.
    const Layout row = LevelRankingItemUI::create();
    row->setPosition(0, 0);
    row.atlas("RankInfoLbl")->setVisible(false);
    untouchable(*row);
    cell.addChild(row);

    engine::Sprite* icon = engine::Sprite::create("wbk/ui/common/ui_icon_add.png");
    icon->setAnchorPoint({0, 0});
    icon->setPosition(0, 0);
    cell.addChild(icon);

    engine::Label* label = engine::Label::create(text, "Helvetica", kRowTextSize);
    label->setName("RowText");
    // From the lower left corner, half of the spare height centres the text: a label 24 high gets
    // y = (44 - 24) / 2 = 10.
    label->setAnchorPoint({0, 0});
    // Beside the icon, which it would otherwise cover.
    label->setPosition(icon->getContentSize().width + kTextGap,
                       (kCellSize.height - label->getContentSize().height) / 2);
    // The tag marks the cell as filled. Without it each reuse would stack another row, icon and
    // label on the old ones.
    label->setTag(kRowTextTag);
    cell.addChild(label);
    engine::log("new --------- cell :%i", index);
}

void TableViewTest::tableCellTouched(int index) {
    engine::log("cell touched at index :%i", index);
}

void TableViewTest::scrollViewDidScroll() {
    engine::log("did scroll");
}

void TableViewTest::scrollViewDidZoom() {
    engine::log("did zoom");
}
