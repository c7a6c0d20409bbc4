/*
 * Keeps the typed text in input_ and shows as much of its end as fits the width. Insertions and
 * deletions change input_ and pieceStarts_ together and then call showLongestTail, which sets the
 * label and moves the cursor behind it. The label's own text is just a view and may be the
 * placeholder or a foreign text, so the input has to be read from input_ and not from the label.
 */
#include "ui/widget/CursorTextField.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Controls.h"
#include "util/StringTransfer.h"

namespace act = engine::act;

namespace {

constexpr float kCursorWidth = 2;

}  // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontName,
                                                           float fontSize) {
    auto* field = engine::make<CursorTextField>();
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setAnchorPoint({0, 0.5f});
    // showLongestTail moves the cursor and falls back on the placeholder, so both must be in place
    // before it runs.
    field->placeholder_ = placeholder;
    field->initCursorSprite(fontSize);
    field->showLongestTail();
    field->listenForTouches(0, engine::Swallow::No);
    return field;
}

void CursorTextField::initCursorSprite(float height) {
    auto* bar = engine::Panel::create({kCursorWidth, height});
    bar->setFill(engine::colors::white);
    bar->setPosition(0, -height / 2);
    bar->setVisible(false);
    bar->runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(0.25f)})));
    addChild(bar);
    cursor_ = bar;
}

void CursorTextField::setInpuntText(std::string_view text) {
    input_.clear();
    pieceStarts_.clear();
    showLongestTail();
    // Goes to the label alone, so the next typed piece replaces it.
    if (!text.empty()) setText(text);
}

engine::Rect CursorTextField::getRect() const {
    const float height = getContentSize().height;
    return {0, -height / 2, inputWidth_, height};
}

bool CursorTextField::isInTextField(const engine::Touch& touch) const {
    return getRect().contains(convertToNodeSpace(touch.location));
}

void CursorTextField::openIME() {
    engine::keyboard::attach(this, this);
    cursor_->setVisible(true);
}

void CursorTextField::closeIME() {
    cursor_->setVisible(false);
    engine::keyboard::detach(this);
}

void CursorTextField::handleTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 way = touch.location - touch.startLocation;
    // A finger that moved by 1 or more on either axis was dragging, and leaves the keyboard as it
    // is.
    if (std::abs(way.x) >= 1 || std::abs(way.y) >= 1) return;
    isInTextField(touch) ? openIME() : closeIME();
}

int CursorTextField::Utf82Unicode(std::span<char16_t> output, std::string_view text) {
    const std::u32string characters = StringTransfer::stringToWchar(text);
    if (characters.size() > output.size()) return -1;
    std::copy(characters.begin(), characters.end(), output.begin());
    return static_cast<int>(characters.size());
}

void CursorTextField::insertText(std::string_view text) {
    if (text.empty() || text.front() == '\n') return;
    if (std::ssize(StringTransfer::stringToWchar(input_)) >= maxLength_) return;

    engine::log("any code length---%f", engine::Label::create(text, "Verdana-Bold", 26)->getContentSize().width);
    pieceStarts_.push_back(input_.size());
    input_ += text;
    showLongestTail();
}

void CursorTextField::deleteBackward() {
    if (input_.empty()) return;
    // Steps back over UTF-8 continuation bytes, so that a whole character goes: with one letter
    // and a three-byte character, end moves from 3 to 1.
    size_t end = input_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(input_[end]) & 0xC0) == 0x80) --end;
    input_.resize(end);
    // Pieces that began in the removed part go too; a start left past the end would make substr
    // throw.
    std::erase_if(pieceStarts_, [end](size_t start) { return start >= end; });
    showLongestTail();
}

void CursorTextField::showLongestTail() {
    if (input_.empty()) setText(placeholder_);
    // Tries the tails from the longest to the shortest and stops at the first that fits; if none
    // does, the last piece stays shown though it is too wide.
    for (const size_t start : pieceStarts_) {
        setText(std::string_view(input_).substr(start));
        if (getContentSize().width <= inputWidth_) break;
    }
    cursor_->setPositionX(input_.empty() ? 0 : getContentSize().width);
}
