/*
 * Draws one troop row from values that its owner has set beforehand. initData loads the layout and
 * has to come first; setData then writes the name and switches button, veil and notes to suit the
 * state.
 */
#include "ui/army/SoldierItemUI.h"

void SoldierItemUI::initData() {
    layout_ = readLayout("wbk/ui/ui_soldierItem.json");
    addChild(layout_);
    // The row takes its layout's size, so that whoever places it can measure it.
    setContentSize(layout_->getContentSize());
}

void SoldierItemUI::setData(SoldierItemState state) {
    layout_.label("Label_name").showText(name_);
    const ButtonHandle button = layout_.button("Button");
    const auto marks = [this](bool red, bool grey) {
        layout_.image("ImageView_red")->setVisible(red);
        layout_.image("ImageView_gray")->setVisible(grey);
    };
    switch (state) {
        case SoldierItemState::Locked:
            layout_.label("Label_noteInfo").showText(noteInfo_);
            layout_.label("Label_noteLevel").showNumber(noteLevel_);
            layout_.label("Label_noteInfo")->setVisible(true);
            layout_.label("Label_noteLevel")->setVisible(true);
            layout_.image("ImageView_describle")->setVisible(true);
            // A locked row is the quiet locked row with its unlock note added, so it goes on into
            // that case.
            [[fallthrough]];
        case SoldierItemState::LockedQuiet:
            button->setVisible(false);
            button->setTouchEnabled(false);
            marks(false, true);
            layout_.label("Label_level").showText("");
            break;
        case SoldierItemState::Available:
        case SoldierItemState::Chosen:
            button->setVisible(true);
            button->setTouchEnabled(true);
            marks(false, false);
            layout_.label("Label_level").showNumber(level_);
            break;
        case SoldierItemState::Short:
            // The button is hidden but keeps its touch, unlike in the locked states, which turn
            // both off.
            button->setVisible(false);
            button->setTouchEnabled(true);
            marks(true, false);
            layout_.label("Label_level").showNumber(level_);
            break;
    }
}
