/*
 * Gives dialogs a centred, modal layout and popups their tagged buttons. `loadFrame` has to run
 * before the button methods, which look their widgets up in `layout_`.
 */
#include "ui/building/BuildingDialog.h"

bool BuildingDialog::init() {
    makeModal();
    return true;
}

void BuildingDialog::onEnter() {
    BaseUI::onEnter();
    // Only now is it known how the opener is placed and scaled.
    centreInWindow(layout_);
}

void BuildingDialog::loadFrame(std::string_view path, Frame frame) {
    if (frame != Frame::Nested) fitToWindow();
    if (frame == Frame::Dimmed) dimBackground();
    layout_ = loadLayout(path);
    // A first placing; `onEnter` repeats it once the parent is known.
    centreInWindow(layout_);
}

void BuildingDialog::bindClose(std::initializer_list<std::string_view> buttons, const Handler& close) {
    for (const std::string_view name : buttons) layout_.button(name).onTap(Sound::Close, close);
}

ButtonHandle QuestionPopup::prepareOk(std::string_view name) {
    const ButtonHandle ok = layout_.button(name);
    ok.show("STR_BUTTON_DETERMINE");
    ok->setTag(buttonTag_);
    return ok;
}

void QuestionPopup::bindTaggedClose(std::initializer_list<std::string_view> buttons, const Handler& close) {
    bindClose(buttons, close);
    // The tag is copied now, so `setButtonTag` has to come before this call.
    for (const std::string_view name : buttons) layout_.button(name)->setTag(buttonTag_);
}
