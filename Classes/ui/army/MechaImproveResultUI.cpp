/*
 * Shows one of three outcome texts in a modal popup and leaves its removal to a callback.
 */
#include "ui/army/MechaImproveResultUI.h"

#include "util/GlobalUtils.h"

bool MechaImproveResultUI::init() {
    makeModal();
    dimBackground();
    layout_ = loadFitted("wbk/ui/ui_mechaImproveResultUI.json");
    return true;
}

void MechaImproveResultUI::setResultType(int outcome) {
    const char* const titles[] = {"STR_MECHA_IMPROVE_FAILURE_TITLE", "STR_MECHA_IMPROVE_SUCCESS_TITLE",
                                  "STR_MECHA_IMPROVE_LUCKY_TITLE"};
    const char* const contents[] = {"STR_MECHA_IMPROVE_FAILURE_CONTENT", "STR_MECHA_IMPROVE_SUCCESS_CONTENT",
                                    "STR_MECHA_IMPROVE_LUCKY_CONTENT"};
    // The outcome indexes both arrays, so their order must follow the enum's 0, 1, 2; another
    // value leaves the labels unchanged.
    if (outcome < Failure || outcome > Lucky) return;
    layout_.label("title").show(titles[outcome]);
    layout_.label("content").show(contents[outcome]);
}

// Runs a copy of the callback, since removing the popup can destroy the member during the call.
bool MechaImproveResultUI::handleTouchBegan(const engine::Touch& /*touch*/) {
    GlobalUtils::playEffect(Sound::Close);
    // The opener removes the popup in it, so it is the last thing done here.
    if (const auto removed = removed_) removed();
    return true;
}
