/*
 * Builds the strip in stages: initData loads the layout into a touch group of its own, initLayout
 * hangs an empty row in that same group, and setData writes the stored texts and pictures into the
 * layout's widgets.
 */
#include "ui/shop/SurfaceSelectedUI.h"

#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "util/StringTransfer.h"

namespace {

constexpr int kTouchGroupTag = 100;
constexpr float kButtonFontSize = 25;

}  // namespace

void SurfaceSelectedUI::initData(std::string_view path) {
    engine::TouchGroup* group = engine::TouchGroup::create();
    touchGroup_ = group;
    layout_ = readLayout(path);
    group->addChild(layout_);
    // The strip, not the window-wide group, is what goes to the middle of the bottom edge.
    layout_->setPosition((engine::windowSize().width - layout_->getContentSize().width) * 0.5f, 0);
    addChild(group, 0, kTouchGroupTag);
}

void SurfaceSelectedUI::initLayout(engine::Vec2 point) {
    // The row hangs in the touch group that initData makes, so before that call nothing is added.
    if (!touchGroup_) return;
    row_ = engine::Panel::create(sizes_);
    row_->setName("Row");
    row_->setFlow(engine::Panel::Flow::Horizontal);
    row_->setPosition(point);
    touchGroup_->addChild(row_);
}

void SurfaceSelectedUI::setData() {
    layout_.image("Building")->loadTexture(imageBuildingPath_);
    layout_.label("Title").showText(charConvert(titleName_));
    layout_.label("Describe").showText(charConvert(describeText_));
    layout_.image("Gas")->loadTexture(iconFilePath1_);
    layout_.image("Person")->loadTexture(iconFilePath2_);
    const ButtonHandle collect = layout_.button("AutoCollect");
    collect->setTitleFontSize(kButtonFontSize);
    // The handler is looked up at the tap, so one set after setData still works, and an empty one
    // makes the tap do nothing.
    collect.onTap(Sound::Button, [this] {
        if (selector_) selector_();
    });
}
