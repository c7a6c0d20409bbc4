#include "ui/army/MechaImproveResultUI.h"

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
    if (outcome < Failure || outcome > Lucky) return;
    layout_.label("title").show(titles[outcome]);
    layout_.label("content").show(contents[outcome]);
}

void MechaImproveResultUI::setRemoveCallback(std::function<void()> removed) {
    layout_.button("Touch").onTap(Sound::Close, std::move(removed));
}
