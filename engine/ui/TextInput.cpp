#include "engine/ui/TextInput.h"

#include "engine/core/Clock.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace keyboard {
namespace {

Weak<Object> attachedOwner;
KeyboardReceiver* attached = nullptr;

}  // namespace

void attach(Object* owner, KeyboardReceiver* newReceiver) {
    if (receiver() != newReceiver) detach(receiver());
    attachedOwner = owner;
    attached = newReceiver;
}

void detach(KeyboardReceiver* leaving) {
    if (!leaving || leaving != receiver()) return;
    attachedOwner.reset();
    leaving->keyboardDetached();
}

KeyboardReceiver* receiver() {
    return attachedOwner ? attached : nullptr;
}

void insertText(std::string_view text) {
    if (KeyboardReceiver* target = receiver()) target->insertText(text);
}

void deleteBackward() {
    if (KeyboardReceiver* target = receiver()) target->deleteBackward();
}

}  // namespace keyboard

TextField::TextField() {
    setTouchEnabled(true);
    setVerticalAlignment(VerticalAlign::Center);
}

void TextField::setContentSize(Size size) {
    setTextArea(size);
}

void TextField::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    layOut();
}

void TextField::setPassword(bool masked) {
    masked_ = masked;
    layOut();
}

std::string TextField::shownText() const {
    if (getText().empty()) return placeholder_;
    return masked_ ? std::string(decodeUtf8(getText()).size(), '*') : getText();
}

TextStyle TextField::shownStyle() const {
    TextStyle style = getStyle();
    style.wrap = style.box.height == 0 || style.box.height >= 2.4f * style.fontSize;
    return style;
}

void TextField::attachKeyboard() {
    if (hasKeyboard()) return;
    keyboard::attach(this, this);
    notify(Event::Attached);
}

void TextField::insertText(std::string_view text) {
    const size_t lineEnd = text.find('\n');
    std::u32string characters = decodeUtf8(getText());
    const size_t before = characters.size();
    for (const char32_t typed : decodeUtf8(text.substr(0, lineEnd))) {
        const bool hasRoom = maxLength_ <= 0 || std::ssize(characters) < maxLength_;
        if (hasRoom && typed >= U' ') characters += typed;
    }
    if (characters.size() > before) {
        setText(encodeUtf8(characters));
        notify(Event::Inserted);
    }
    if (lineEnd != std::string_view::npos) detachKeyboard();
}

void TextField::deleteBackward() {
    std::u32string characters = decodeUtf8(getText());
    if (characters.empty()) return;
    characters.pop_back();
    setText(encodeUtf8(characters));
    notify(Event::Deleted);
}

void TextField::notify(Event event) {
    if (const auto listener = listener_) listener(event);
}

void TextField::onExit() {
    detachKeyboard();
    Label::onExit();
}

void TextField::trackTouch(TouchEvent event, const Touch& touch) {
    if (event == TouchEvent::Released) attachKeyboard();
    Label::trackTouch(event, touch);
}

void TextField::draw(Canvas& canvas) {
    constexpr int64_t kBlinkMs = 500;
    constexpr float kCursorWidth = 2;
    const Rect bounds = getLocalBounds();
    const bool empty = getText().empty();
    const Color color = getStyle().color * getColor();
    const Vec2 end = empty ? Vec2(0, block().getEnd().y) : block().getEnd();
    const Vec2 origin =
        bounds.origin + Vec2(std::min(0.0f, bounds.size.width - kCursorWidth - end.x), std::max(0.0f, -end.y));

    canvas.clipToRect(bounds, [&] {
        if (!empty || !hasKeyboard())
            block().draw(canvas, origin, empty ? placeholderColor_ : color, getStyle().outline);
        if (hasKeyboard() && nowMs() / kBlinkMs % 2 == 0) {
            canvas.fillRect({origin + end, {kCursorWidth, getStyle().fontSize * 1.15f}}, color);
        }
    });
}

EditBox::EditBox(Size size, std::string_view background) : field_(TextField::create()) {
    constexpr float kPadding = 10;
    setOrigin(Origin::Corner);
    Node::setContentSize(size);

    NineSlice* frame = NineSlice::create(background);
    frame->setContentSize(size);
    frame->setPosition(size.centre());
    addChild(frame);

    field_->setContentSize({size.width - 2 * kPadding, size.height});
    field_->setPosition(size.centre());
    addChild(field_);
}

bool EditBox::handleTouchBegan(const Touch& touch) {
    if (isShown() && TouchGroup::handleTouchBegan(touch)) return true;
    field_->detachKeyboard();
    return false;
}

}  // namespace engine
