#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextInput.h"

/// A one-line input with a blinking cursor, anchored at its left edge. A tap inside takes the keyboard and a tap
/// outside gives it back; of a text that is too wide, the end is shown.
class CursorTextField : public engine::Label, public engine::KeyboardReceiver {
public:
    static CursorTextField* textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontName,
                                                     float fontSize);

    const std::string& getInputText() const { return input_; }
    /// Empties the input and displays a text that is no part of it.
    void setInpuntText(std::string_view text);
    void setInputWidth(float width) { inputWidth_ = width; }
    /// In characters. An insert that starts below the limit is taken whole.
    void setInputMaxLength(int length) { maxLength_ = length; }

    engine::Rect getRect() const;
    bool isInTextField(const engine::Touch& touch) const;
    void openIME();
    void closeIME();

    /// Converts the characters of up to three bytes and yields their number, or -1 when they do not fit.
    static int Utf82Unicode(std::span<char16_t> output, std::string_view text);

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void keyboardDetached() override { cursor_->setVisible(false); }
    void handleTouchEnded(const engine::Touch& touch) override;

private:
    void initCursorSprite(float height);
    void showLongestTail();

    engine::Node* cursor_ = nullptr;
    float inputWidth_ = 400;
    int maxLength_ = 200;
    std::string placeholder_;
    std::string input_;
    /// Where each inserted piece begins; the display scrolls by whole pieces.
    std::vector<size_t> pieceStarts_;
};
