/*
 * Puts up a screen's short prompts: toasts that fade by themselves, and dialogs that ask before
 * something is done. Callers give a text id or a finished text, which is resolved before it is
 * shown. Weak handles in the screen hold the prompt on show, and while one is set a second request
 * of that kind returns without effect. Both kinds of dialog end in the same step, which wires the
 * confirming button, makes the dialog modal and adds it to the screen.
 */
#include <algorithm>
#include <cctype>

#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "ui/BaseUI.h"
#include "ui/widget/TipDialogUI.h"
#include "ui/widget/ToastWidget.h"
#include "ui/widget/UseStarDialog.h"

namespace {

constexpr int kDialogDepth = 1000;
// One above the dialogs, so a toast shown while a dialog is up is drawn over it.
constexpr int kToastDepth = 1001;

// Capitals, digits and underscores only: "SHOP_FULL" passes, "Shop full" fails at its first small
// letter. The unsigned char keeps bytes of UTF-8 text from reaching isupper as negative values,
// which is undefined.
bool looksLikeTextId(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
}

/// The text of a text id; a finished text stands as it is. An id without a text is reported.
std::string textOrItself(std::string_view textOrId) {
    TextReader& texts = *TextReader::shareInstance();
    if (texts.hasText(textOrId) || looksLikeTextId(textOrId)) return texts.getText(textOrId);
    return std::string(textOrId);
}

}  // namespace

void BaseUI::showToast(std::string_view textId) {
    showToastAt(textId, engine::windowCentre());
}

void BaseUI::showToastAt(std::string_view textId, engine::Vec2 windowPoint) {
    if (toast_) return;
    toast_ = ToastWidget::create();
    toast_->initToast(textOrItself(textId), [this] { onShowTipeDone(); });
    // The toast becomes a child of this screen, which may be scaled, so the window point has to be
    // turned into the screen's own space.
    toast_->setPosition(convertToNodeSpace(windowPoint));
    addChild(toast_, kToastDepth);
}

void BaseUI::replaceToast(std::string_view textId) {
    if (ToastWidget* shown = toast_.get()) shown->removeFromParent();
    // showToastAt returns early while this handle is set, so it is cleared before the next toast
    // is asked for.
    toast_ = nullptr;
    showToast(textId);
}

TipDialogUI* BaseUI::confirm(std::string_view textId, std::function<void()> confirmed) {
    return confirm(textId, Sound::Action, std::move(confirmed));
}

TipDialogUI* BaseUI::confirm(std::string_view textId, Sound okSound, std::function<void()> confirmed) {
    if (tipDialog_) return nullptr;
    TipDialogUI* dialog = TipDialogUI::create();
    tipDialog_ = dialog;
    if (!textId.empty()) dialog->setContent(textOrItself(textId));
    for (const ButtonHandle& cancel : {dialog->getCloseBtn(), dialog->getCloseSmallBtn()}) {
        cancel.onTap(Sound::Close, [dialog] { dialog->removeFromParent(); });
    }
    addDialog(dialog, dialog->getSureBtn(), std::move(confirmed), okSound);
    return dialog;
}

UseStarDialog* BaseUI::confirmStarUse(UseStarType type, int price, std::function<void()> confirmed, int secondAmount) {
    return openStarDialog(type, price, Sound::Action, std::move(confirmed), secondAmount);
}

UseStarDialog* BaseUI::confirmStarUse(UseStarType type, int price, Sound sureSound, std::function<void()> confirmed) {
    return openStarDialog(type, price, sureSound, std::move(confirmed), 0);
}

UseStarDialog* BaseUI::openStarDialog(UseStarType type, int price, Sound sureSound, std::function<void()> confirmed,
                                      int secondAmount) {
    if (starDialog_) return nullptr;
    UseStarDialog* dialog = UseStarDialog::create();
    starDialog_ = dialog;
    dialog->setDlgType(type);
    // The second argument marks a price beyond the player's means: with 50 stones, a price of 50
    // is not marked and 51 is.
    dialog->setText(price, price > UserData::shareInstance()->getStarNum(), secondAmount);
    dialog->alertPosition();
    dialog->getCloseBtn().onTap(Sound::Close, [dialog] { dialog->removeFromParent(); });
    addDialog(dialog, dialog->getSureBtn(), std::move(confirmed), sureSound);
    return dialog;
}

// The dialog leaves the screen before `confirmed` runs, and an empty `confirmed` just closes it.
void BaseUI::addDialog(BaseUI* dialog, ButtonHandle sure, std::function<void()> confirmed, Sound sound) {
    sure.onTap(sound, [dialog, confirmed = std::move(confirmed)] {
        dialog->removeFromParent();
        if (confirmed) confirmed();
    });
    // Edit boxes are asked one step before their screen, and the dialog must come before them too.
    dialog->makeModal(getTouchPriority() - 1);
    addChild(dialog, kDialogDepth);
}

void BaseUI::centreInWindow(Layout layout) {
    // Takes half the design size, (480, 320), off the window's centre: a centre at (568, 320) in
    // the group's space puts the layout at (88, 0).
    layout->setPosition(getTouchGroup()->convertToNodeSpace(engine::windowCentre()) - kDesignSize.centre());
}
