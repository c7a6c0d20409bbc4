/*
 * Shows a text in a layout; initData must load that layout before setData fills it.
 */
#include "ui/widget/IntroduceUI.h"

void IntroduceUI::initData() {
    layout_ = readLayout("wbk/ui/ui_describe.json");
    addChild(layout_);
}

void IntroduceUI::setData(std::string_view text) {
    layout_.label("Describe").showText(text);
    layout_.image("BackGround").onTap([this] { removeUICallback(); });
}
