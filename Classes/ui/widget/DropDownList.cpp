/*
 * Builds a list whose rows hang below the control in a menu that is attached only while the list
 * is open. A touch on the closed control paints the rows and attaches the menu; a row's callback
 * copies its text to the shown label and detaches the menu again. Labels, row layers and item tags
 * share one order, so a single index serves for all three.
 */
#include "ui/widget/DropDownList.h"

#include <fmt/format.h>

#include <memory>

#include "data/table/TextReader.h"
#include "util/FontName.h"

namespace CustomDropDownListBox {
namespace {

constexpr engine::Color kRow{90, 90, 90, 255};
constexpr engine::Color kPressedRow{200, 200, 200, 255};
constexpr engine::Color kChosenRow{0, 0, 255, 255};
constexpr engine::Color kOtherRow{128, 128, 128, 255};
constexpr engine::Color kShownColour{15, 222, 248, 255};
constexpr float kTextSize = 22;

}  // namespace

DropDownList::DropDownList(engine::Label* label, engine::Size size) : mainMenu_(engine::Menu::create()) {
    mainMenu_->setPosition({0, size.height / 2});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({0, size.height / 2});
    addChild(label);
    showLabel_ = label;
    setContentSize(size);
}

DropDownList::~DropDownList() = default;

void DropDownList::onEnter() {
    engine::Layer::onEnter();
    listenForTouches(engine::Menu::kTouchPriority, engine::Swallow::Yes);
}

void DropDownList::addLabel(engine::Label* label) {
    const engine::Size size = getContentSize();
    auto* normal = engine::ColorLayer::create(kRow, size);
    auto* pressed = engine::ColorLayer::create(kPressedRow, size);
    bgLayers_.emplace_back(normal);
    selectLabels_.emplace_back(label);
    const int count = static_cast<int>(selectLabels_.size());
    // The callback is needed before the item exists, so it finds the item through a holder that is
    // filled just after. The holder is weak because the item keeps the callback, and a strong
    // reference there would make the item own itself.
    auto self = std::make_shared<engine::Weak<engine::MenuItem>>();
    engine::MenuItem* item = engine::MenuItem::create(normal, pressed, nullptr, [this, self] { onSelected(*self); });
    *self = item;
    // A colour layer is placed by its lower left corner, so the faces go to the item's.
    normal->setPosition({0, 0});
    pressed->setPosition({0, 0});
    item->setName(fmt::format("JoinOption{}", count));
    item->setTag(count - 1);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({0, size.height / 2});
    item->addChild(label);
    // With a height of 30 the menu sits at 15, so the first row's -30 puts its centre at -15 and
    // the row fills -30 to 0, right under the control.
    item->setPosition({size.width / 2, -static_cast<float>(count) * size.height});
    mainMenu_->addChild(item);
}

bool DropDownList::handleTouchBegan(const engine::Touch& touch) {
    // An open list declines the touch, which leaves it to the rows.
    if (isShowing_ || !touchEnabled_) return false;
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;  // a hidden page's list takes no touch
    }
    const engine::Vec2 point = convertToNodeSpace(touch.location);
    if (!engine::Rect(engine::Vec2{}, getContentSize()).contains(point)) return false;
    isShowing_ = true;
    addChild(mainMenu_);
    // Choosing a row does not repaint, so the colours are brought up to date at each opening.
    paintRows();
    return true;
}

void DropDownList::onSelected(engine::MenuItem* sender) {
    // Without a sender the choice and the shown text stay as they are, and the list just closes.
    if (sender) {
        selectedIndex_ = sender->getTag();
        if (selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(selectLabels_.size()) && showLabel_) {
            showLabel_->setText(selectLabels_[static_cast<size_t>(selectedIndex_)]->getText());
        }
    }
    // The Ref in mainMenu_ keeps the menu and its rows alive for the next opening.
    mainMenu_->removeFromParent();
    isShowing_ = false;
}

/// The chosen row is blue, the others grey; an index that names no row (a join type the server made up) reads no
/// row and leaves the shown text as it is.
void DropDownList::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(selectLabels_.size())) return;
    selectedIndex_ = index;
    paintRows();
    if (showLabel_) showLabel_->setText(selectLabels_[static_cast<size_t>(index)]->getText());
}

DropDownList* DropDownList::joinConditions() {
    const auto label = [](std::string_view textId) {
        return engine::Label::create(TextReader::shareInstance()->getText(textId), FontName::getTextFont(), kTextSize);
    };
    // A node has one parent, so this label is separate from the first row's; its text agrees with
    // the initial index 0.
    engine::Label* shown = label("STR_LEGION_RESTRICTIVE_CONDITIONS_1");
    shown->setColor(kShownColour);
    DropDownList* list = create(shown, {200, 30});
    list->setName("JoinConditionBtn");
    for (const char* textId : {"STR_LEGION_RESTRICTIVE_CONDITIONS_1", "STR_LEGION_RESTRICTIVE_CONDITIONS_2",
                               "STR_LEGION_RESTRICTIVE_CONDITIONS_3"}) {
        list->addLabel(label(textId));
    }
    return list;
}

void DropDownList::paintRows() {
    for (size_t row = 0; row < bgLayers_.size(); ++row) {
        bgLayers_[row]->setFill(static_cast<int>(row) == selectedIndex_ ? kChosenRow : kOtherRow);
    }
}

}  // namespace CustomDropDownListBox
