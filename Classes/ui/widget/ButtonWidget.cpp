/*
 * Builds buttons from parts: two blue faces, an icon above the middle, a caption below it and the
 * cost near the upper right. setButtonPanel puts one such button, with the information icon, into
 * a red panel and adds that to the caller's touch group. A button takes the cost held when it is
 * built, so setCostString must come first.
 */
#include "ui/widget/ButtonWidget.h"

#include "data/table/TextReader.h"
#include "engine/ui/Label.h"

namespace {

constexpr engine::Color kCaptionColor{0, 191, 225};
constexpr engine::Color kCostColor{218, 165, 32};
constexpr engine::Size kPanelSize{450, 90};
constexpr int kPanelDepth = 5;

}  // namespace

engine::Button* ButtonWidget::setButton(std::string_view icon, std::string_view caption) const {
    auto* button =
        engine::Button::create("wbk/ui/common/ui_btn_blue_normal.png", "wbk/ui/common/ui_btn_blue_selected.png");

    auto* picture = engine::ImageView::create(icon);
    picture->setPosition(0, 10);
    button->addChild(picture);

    auto* captionLabel = engine::Label::create(caption, "arial", 22);
    captionLabel->setColor(kCaptionColor);
    captionLabel->setPosition(0, -20);
    button->addChild(captionLabel);

    auto* costLabel = engine::Label::create(cost_, "arial", 18);
    costLabel->setColor(kCostColor);
    // Anchored by its top right corner, so a longer cost grows to the left.
    costLabel->setAnchorPoint({1, 1});
    costLabel->setPosition(40, 43);
    button->addChild(costLabel);
    return button;
}

void ButtonWidget::setButtonPanel(engine::Vec2 position, engine::TouchGroup* group) const {
    auto* panel = engine::Panel::create(kPanelSize);
    panel->setPosition(position);
    panel->setFill(engine::colors::red);

    engine::Button* button = setButton("wbk/ui/common/ui_icon_information.png", text("STR_BUTTON_INFOMATION"));
    button->setPosition(50, kPanelSize.height / 2);
    panel->addChild(button);
    group->addChild(panel, kPanelDepth);
}
