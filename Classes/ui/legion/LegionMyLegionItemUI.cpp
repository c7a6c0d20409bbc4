/*
 * Builds one log line from its layout file, failing before anything is attached if a needed widget
 * is missing; setActivity can fill the labels only after that.
 */
#include "ui/legion/LegionMyLegionItemUI.h"

bool LegionMyLegionItemUI::init() {
    layout_ = readLayout("wbk/ui/ui_legionMyLegionItemUI.json");
    for (const char* name : {"ActivityItemBtn", "TitleInfoLbl", "TimeInfoLbl", "BgImg"}) {
        if (!layout_.has(name)) return false;
    }
    addChild(layout_);
    setContentSize(kSize);
    return true;
}

void LegionMyLegionItemUI::setActivity(std::string_view title, std::string_view time) {
    layout_.label("TitleInfoLbl").showText(title);
    layout_.label("TimeInfoLbl").showNumber(time);
}
