/*
 * Loads an opponent card from one of two layouts and switches it between rest and chosen by
 * showing or hiding the frame around its view button.
 */
#include "ui/ladder/OpponentItemUI.h"

bool OpponentItemUI::init() {
    layout_ =
        readLayout(type_ == PlayerItemType::Right ? "wbk/ui/OpponentItemUI_2.json" : "wbk/ui/OpponentItemUI_1.json");
    addChild(layout_);
    checkBtn_ = layout_.widget("TipKuang").button("CheckBtn");
    setContentSize(kSize);
    // setItemState uses checkBtn_, so the button must be bound by now.
    setItemState(PlayerItemState::Normal);
    return true;
}

void OpponentItemUI::updateUIDisplay() {
    layout_.label("Name").showText(name_);
    layout_.image("Icon")->loadTexture(iconPath_);
    getCheckBtn()->setName(fmt::format("{}", uuid_));
}

void OpponentItemUI::setItemState(PlayerItemState state) {
    state_ = state;
    // Another value is stored but leaves the widgets unchanged.
    if (state != PlayerItemState::Normal && state != PlayerItemState::Selected) return;
    const bool selected = state == PlayerItemState::Selected;
    layout_.image("TipKuang")->setVisible(selected);
    getCheckBtn()->setTouchEnabled(selected);
}
