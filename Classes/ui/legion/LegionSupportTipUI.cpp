/*
 * Shows a tip with two buttons, both of which hide it and stop taking touches. The popup is
 * hidden, not removed, so it still exists afterwards.
 */
#include "ui/legion/LegionSupportTipUI.h"

bool LegionSupportTipUI::init() {
    layout_ = loadCentred("wbk/ui/ui_legionSupportTipUI.json", kLayoutSize);
    // Checked before either button is used below.
    if (!layout_.has("VisitBtn") || !layout_.has("ContectBtn")) return false;
    layout_.button("VisitBtn").show("STR_VISIT");
    layout_.button("VisitBtn").onTap(Sound::Selected, [this] { putAway(); });
    layout_.button("ContectBtn").show("STR_CONTACT");
    layout_.button("ContectBtn").onTap(Sound::Selected, [this] { putAway(); });
    return true;
}

void LegionSupportTipUI::putAway() {
    setVisible(false);
    layout_.button("VisitBtn")->setTouchEnabled(false);
    layout_.button("ContectBtn")->setTouchEnabled(false);
}
