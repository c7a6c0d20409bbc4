/*
 * Drives widgets, tables, text fields and labels with taps, drags and typed text. Layout tests
 * write a JSON file into the test's package, load it under a touch group and compare the names
 * that the widgets sign. Tables and labels are built in code, with sizes chosen so that offsets
 * and rows can be worked out by hand.
 */
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public EngineTest {
protected:
    /// Loads a layout whose touchable widgets sign their name and the event that ends a touch.
    Widget* load(const std::string& json) {
        // Each load writes the same file name, so a layout kept from an earlier load must be
        // dropped first.
        purgeLayouts();
        package_.write("layout.json", json);
        Widget* root = readLayout("layout.json");
        // Every layout gets a group of its own, which makes the root's parent a TouchGroup.
        add(TouchGroup::create())->addChild(root);
        listen(*root);
        return root;
    }

    // Walks the whole tree, so nested widgets sign as well. Other touch events leave no trace.
    void listen(Widget& widget) {
        widget.setTouchListener([this](Widget* sender, TouchEvent event) {
            if (event == TouchEvent::Released) calls_.push_back(sender->getName());
            if (event == TouchEvent::Cancelled) calls_.push_back(sender->getName() + " cancelled");
        });
        for (Widget* child : widget.getWidgets()) listen(*child);
    }
};

// An invisible button still takes the first tap. Disabling its holder takes the button out as
// well, so the next tap reaches the one below, and a release outside that button cancels its
// press.
TEST_F(WidgetTest, VisibleTouchableAndEnabledAreSeparate) {
    Widget* root = load(R"({"type": "panel", "children": [
        {"type": "button", "name": "below", "at": [50, 50], "size": [40, 40]},
        {"type": "image", "name": "holder", "at": [50, 50], "size": [90, 90], "children": [
            {"type": "button", "name": "hidden", "size": [40, 40], "visible": false}]}]})");
    tap({50, 50});
    root->findWidget("holder")->setEnabled(false);
    tap({50, 50});
    drag({50, 50}, {150, 50});
    EXPECT_THAT(calls(), ElementsAre("hidden", "below", "below cancelled"));
}

TEST_F(WidgetTest, AGroupSwitchedOffAndOnStaysBehindAGroupAddedMeanwhile) {
    const auto button = [](std::string_view name) {
        return fmt::format(R"({{"type": "button", "name": "{}", "at": [50, 50], "size": [40, 40]}})", name);
    };
    Widget* below = load(button("below"));
    auto* belowGroup = static_cast<TouchGroup*>(below->getParent());
    belowGroup->setTouchEnabled(false);
    load(button("above"));
    tap({50, 50});
    // The group returns to its old place in the touch order, so the group loaded meanwhile still
    // gets the tap.
    belowGroup->setTouchEnabled(true);
    tap({50, 50});
    EXPECT_THAT(calls(), ElementsAre("above", "above"));
}

TEST_F(WidgetTest, AScrollViewClipsHitsStaysTopAlignedAndCancelsPressesWhenDragged) {
    auto* view =
        static_cast<ScrollView*>(load(R"({"type": "scroll", "size": [100, 50], "inner": [10, 150], "children": [
        {"type": "button", "name": "row", "at": [50, 130], "size": [100, 40]}]})"));
    // An inner width of 10 is raised to the view's 100. The offset 50 - 150 = -100 puts the top of
    // the content at the top of the view.
    EXPECT_EQ(view->getInnerSize(), Size(100, 150));
    EXPECT_EQ(view->getOffset(), Vec2(0, -100));

    tap({50, 20});
    // Moving up by 30 scrolls from -100 to -70 and cancels the row's press.
    drag({50, 15}, {50, 45});
    EXPECT_EQ(view->getOffset(), Vec2(0, -70));
    // The row now spans 40 to 80 on screen, but the view ends at 50, so this tap hits nothing.
    tap({50, 70});
    EXPECT_THAT(calls(), ElementsAre("row", "row cancelled"));

    // The distance from the top is kept: 100 more in height moves the offset from -70 to -170.
    view->setInnerSize({0, 250});
    EXPECT_EQ(view->getOffset(), Vec2(0, -170));
}

TEST_F(WidgetTest, ATableReusesCellsAndMayBeReloadedInItsTouchCallback) {
    int rows = 10000;
    std::set<Panel*> cells;
    TableView* table = add(TableView::create({100, 100}, {100, 25},
                                             {[&] { return rows; }, [&](Panel& cell, int) { cells.insert(&cell); }}));
    table->onCellTouched([&](Panel&, int index) {
        calls_.push_back(std::to_string(index));
        rows = 2;
        table->reloadData();
    });
    table->reloadData();
    // 10000 rows of 25 make 250000, and the view shows 100 of it.
    EXPECT_EQ(table->getOffset().y, 100 - 250000);

    // Offset 0 shows the end of the list, so the tap near the bottom hits row 9999. Its callback
    // reloads the table with 2 rows, and row 0 then lies at the top, from 75 to 100.
    table->setOffset({0, 0});
    tap({50, 10});
    tap({50, 90});
    EXPECT_THAT(calls(), ElementsAre("9999", "0"));
    // Four rows fill the view, and one more may show in part, so five cells serve all 10000 rows.
    EXPECT_LE(cells.size(), 5u);
}

TEST_F(WidgetTest, ATableLightsACellWhileItIsPressedAndNotWhenADragTakesTheTouch) {
    TableView* table = add(TableView::create({100, 100}, {100, 25}, {[] { return 8; }, [](Panel&, int) {}}));
    table->onCellHighlighted(
        [&](Panel&, int index, bool lit) { calls_.push_back(fmt::format("{} {}", index, lit ? "lit" : "dark")); });
    table->onCellTouched([&](Panel&, int index) { calls_.push_back(std::to_string(index)); });
    table->reloadData();
    tap({50, 90});
    // The press at y = 40 is 60 below the top, in row 2. It goes dark when the drag takes over,
    // and the row is not reported as touched.
    drag({50, 40}, {50, 80});
    EXPECT_THAT(calls(), ElementsAre("0 lit", "0 dark", "0", "2 lit", "2 dark"));
}

TEST_F(WidgetTest, ATextFieldCountsCharactersAndReportsOnlyTyping) {
    auto* field =
        static_cast<TextField*>(load(R"({"type": "textField", "at": [50, 50], "size": [80, 30], "maxLength": 3})"));
    field->onEvent([&](TextField::Event event) {
        calls_.push_back(fmt::format("{} {}", static_cast<int>(event), field->getText()));
    });
    // Keeps the release of the tap out of the list.
    field->setTouchListener(nullptr);
    // Set after the listener is in place, so the absence of an entry shows that only typing is
    // reported.
    field->setText("a");
    tap({50, 50});
    // One character is there already, so two of the three fit the limit of 3. Deleting then
    // removes a whole character, though 星 takes three bytes in UTF-8. The line break ends the
    // input, and the last text goes nowhere.
    keyboard::insertText("é星x");
    keyboard::deleteBackward();
    keyboard::insertText("\n");
    keyboard::insertText("lost");
    EXPECT_THAT(calls(), ElementsAre("0 a", "2 aé星", "3 aé", "1 aé"));
}

TEST_F(WidgetTest, ALabelIsMeasuredAtOnceWrapsAtWordsAndShrinksToFit) {
    Label* label = Label::create("word", "no such font", 20);
    const Size word = label->getContentSize();
    // The last byte is not valid UTF-8 and must not stop the measuring.
    label->setText("word word \xFF");
    EXPECT_GT(label->getContentSize().width, 2 * word.width);
    label->setMaxWidth(word.width);
    EXPECT_NEAR(label->getContentSize().width, word.width, 1);
    label->setMaxWidth(0);
    // The width holds one word and the height is left open, so the two words and the odd byte take
    // three lines.
    label->setTextArea({word.width + 3, 0});
    EXPECT_EQ(label->getContentSize().height, 3 * word.height);
}

TEST_F(WidgetTest, OddlyTypedLayoutKeysAreTolerated) {
    // Even the child that is a plain number becomes a widget, so two are counted.
    Widget* root = load(
        R"({"type": 3, "at": "left", "size": [1], "color": "#zz", "children": [7, {"type": "atlas", "text": "1"}]})");
    EXPECT_EQ(root->getWidgets().size(), 2u);
    EXPECT_EQ(root->findWidget("absent"), nullptr);
    // Recording a frame makes the widgets ask for what they draw, so missing content would be
    // noted by now.
    Director::instance().record();
    EXPECT_THAT(problems().missingContent, IsEmpty());
}

}  // namespace
}  // namespace engine
