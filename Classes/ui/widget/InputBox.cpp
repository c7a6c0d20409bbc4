/*
 * Builds a form's edit box at window resolution and shrinks it back, and empties it on request.
 */
#include "ui/widget/InputBox.h"

#include "util/FontName.h"

namespace {

constexpr float kFontSize = 20;
constexpr int kTouchPriority = -1;

}  // namespace

engine::EditBox* makeInputBox(std::string name, const InputBoxStyle& style, float screenScale) {
    auto* box = engine::EditBox::create(style.size * screenScale, style.background);
    box->setName(std::move(name));
    // With a screenScale of 1.5, a width of 200 is built as 300 and shown as 200 again; the scale
    // must not be 0.
    box->setScale(1 / screenScale);
    box->setTouchPriority(kTouchPriority);
    box->field().setFontName(FontName::getTextFont());
    box->field().setFontSize(std::trunc(kFontSize * screenScale));
    box->field().setMaxLength(style.maxLength);
    box->field().setPassword(style.masked);
    return box;
}

void resetInputBox(engine::EditBox& box) {
    box.setText("");
    box.field().detachKeyboard();
}
