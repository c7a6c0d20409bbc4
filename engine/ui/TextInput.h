#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"

namespace engine {

/// What the keyboard types into.
class KeyboardReceiver {
public:
    /// UTF-8; the return key is "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void keyboardDetached() {}

protected:
    ~KeyboardReceiver() = default;
};

/// Links the host's keyboard to one receiver at a time.
namespace keyboard {

/// Types into `receiver` until it is detached or `owner` is retired.
void attach(Object* owner, KeyboardReceiver* receiver);
/// Does nothing unless `receiver` has the keyboard.
void detach(KeyboardReceiver* receiver);
/// Null while nobody wants text; a host shows its keyboard otherwise.
KeyboardReceiver* receiver();

// What the host reports.
void insertText(std::string_view text);
void deleteBackward();

}  // namespace keyboard

/// A label that can be typed into; touchable from the start. A tap takes the keyboard, and the return key gives it
/// back. Its size is its text area. A field lower than two lines does not wrap, and shows the end of a long text.
class TextField : public Label, public KeyboardReceiver {
public:
    /// They fire after the change, and not for text set by code.
    enum class Event { Attached, Detached, Inserted, Deleted };

    static TextField* create() { return make<TextField>(); }
    TextField();

    void setContentSize(Size size) override;
    void setPlaceholder(std::string_view text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholderColor(Color color) { placeholderColor_ = color; }
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setPassword(bool masked);
    void onEvent(std::function<void(Event)> callback) { listener_ = std::move(callback); }

    void attachKeyboard();
    void detachKeyboard() { keyboard::detach(this); }
    bool hasKeyboard() const { return keyboard::receiver() == this; }

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void keyboardDetached() override { notify(Event::Detached); }
    void onExit() override;

protected:
    void draw(Canvas& canvas) override;
    std::string shownText() const override;
    TextStyle shownStyle() const override;
    void trackTouch(TouchEvent event, const Touch& touch) override;

private:
    void notify(Event event);

    std::function<void(Event)> listener_;
    std::string placeholder_;
    Color placeholderColor_{130, 145, 160};
    int maxLength_ = 0;
    bool masked_ = false;
};

/// A one-line text field on a nine-slice background, anchored at its centre. It takes its own touches, at its own
/// priority and only while it is shown, so it can be added anywhere.
class EditBox : public TouchGroup {
public:
    /// A blank `background` draws none.
    static EditBox* create(Size size, std::string_view background) { return make<EditBox>(size, background); }
    EditBox(Size size, std::string_view background);

    /// For the font, colours, placeholder, mask, limit and events.
    TextField& field() const { return *field_; }
    const std::string& getText() const { return field_->getText(); }
    void setText(std::string_view text) { field_->setText(text); }

    bool handleTouchBegan(const Touch& touch) override;

private:
    Ref<TextField> field_;
};

}  // namespace engine
