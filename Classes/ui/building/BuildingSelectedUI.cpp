/*
 * Builds the bar for a selected building: a title on a background and one centred row of buttons.
 * initLayer loads the layout, initLayoutWithY makes the row, addButton fills it, and
 * setAllButtonPosition measures and places the buttons once all are in. Lengths are in the
 * 960-wide design space, which init scales to the window.
 */
#include "ui/building/BuildingSelectedUI.h"

#include <algorithm>

#include "core/EffectFactory.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "util/FontName.h"

using engine::Label;

namespace {

constexpr engine::Size kBarDesign{960, 282};
constexpr float kRowHeight = 110;
constexpr float kNarrowestRow = kBarDesign.width / 2;
constexpr float kWidestRow = 0.52f * kBarDesign.width;
constexpr engine::Color kCostColor{218, 165, 32};
constexpr int kTouchGroupTag = 100;

Label* addOutlinedLabel(engine::Node& parent, std::string_view text, std::string_view font, float size,
                        engine::Vec2 position) {
    Label* label = Label::create(text, font, size);
    label->setOutline(engine::colors::black, 1);
    label->setPosition(position);
    parent.addChild(label);
    return label;
}

}  // namespace

bool BuildingSelectedUI::init() {
    setScreenAdapter(kBarDesign, engine::windowSize(), BaseUIScaleMode::FitWidth);
    setScaleX(getTargetScale().x);
    setScaleY(getTargetScale().y);
    setAnchorPoint({0, 0});
    return true;
}

void BuildingSelectedUI::initLayer(std::string_view file) {
    // A second call leaves the loaded layout and its effect as they are.
    if (layout_.exists()) return;
    layout_ = loadLayout(file);
    getTouchGroup()->setTag(kTouchGroupTag);
    const ImageHandle background = layout_.image("Background");
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPositionX(kBarDesign.width / 2);
    backgroundSize_ = background->getContentSize();
    layout_.image("ImageView_55")->addChild(EffectFactory::shareInstance()->getWhitePointArmature());
}

void BuildingSelectedUI::initLayoutWithY(float y) {
    // An existing row is kept, and a new y is then ignored.
    if (row_.exists()) return;
    row_ = engine::Panel::create();
    row_->setPositionY(y);
    // The row takes a tap between two of its buttons, so that it does not reach the building behind the bar.
    row_->setTouchEnabled(true);
    getTouchGroup()->addChild(row_);
    buttons_.clear();
}

// The button pictures and the cost are taken from members as they stand at the call, so they have
// to be set before each button. The button gets its place in the row only when
// setAllButtonPosition runs.
ButtonHandle BuildingSelectedUI::addButton(std::string_view label, std::string_view icon) {
    engine::log("m_normalFileName:%s m_selectedFileName:%s", normalFile_, selectedFile_);
    engine::Button* button = engine::Button::create(normalFile_, selectedFile_);

    engine::ImageView* picture = engine::ImageView::create(icon);
    picture->setPosition(2, 12);
    button->addChild(picture, 0, kIconTag);
    addOutlinedLabel(*button, label, FontName::getTextFont(), 22, {0, -30});
    Label* cost = addOutlinedLabel(*button, cost_, FontName::getNumberFont(), 18, {40, 43});
    // Anchored at its top right corner, so a longer cost grows leftwards.
    cost->setAnchorPoint({1, 1});
    cost->setColor(kCostColor);

    row_->addChild(button);
    return buttons_.emplace_back(button);
}

// Returns the row's width and the margin on each side of a button. The count must not be zero, as
// the margin is divided by it. With 100-wide buttons, six fill 600 without margins; two want 360
// and get 480 with margins of 70; three want 540 and get 499.2 with margins of 33.2.
BuildingSelectedUI::RowMetrics BuildingSelectedUI::measureRow(size_t buttons, float buttonWidth) {
    const auto count = static_cast<float>(buttons);
    const float total = count * buttonWidth;
    if (total > kWidestRow) return {total, 0};
    const float roomy = total + 2 * count * (0.4f * buttonWidth);
    if (roomy < kNarrowestRow) return {kNarrowestRow, (kNarrowestRow - total) / count / 2};
    return {std::min(roomy, kWidestRow), (kWidestRow - total) / count / 2};
}

void BuildingSelectedUI::setAllButtonPosition() {
    if (buttons_.empty()) return;
    // The first button's size stands for all of them.
    const engine::Size button = buttons_.front()->getContentSize();
    const auto [width, margin] = measureRow(buttons_.size(), button.width);
    const float verticalMargin = 0.1f * button.height;
    rowRect_ = {(kBarDesign.width - width) / 2, verticalMargin, width, kRowHeight};
    row_->setPositionX(rowRect_.minX());
    row_->setContentSize(rowRect_.size);

    // Three 100-wide buttons with a margin of 33.2 stand at x 83.2, 249.6 and 416.
    engine::Vec2 place(margin + button.width / 2, kRowHeight - verticalMargin - button.height / 2);
    for (const ButtonHandle& each : buttons_) {
        each->setPosition(place);
        place.x += button.width + 2 * margin;
    }
}

// Needs the layout from initLayer, where the title label is found.
void BuildingSelectedUI::setData(std::string_view name) {
    const LabelHandle title = layout_.label("Title");
    title.showText(name);
    title->setOutline(engine::colors::black, 1);
}
