#include "ui/widget/TipDialogUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "util/FontName.h"

namespace {

constexpr float kFontSize = 20;
constexpr float kLineHeight = 40;
constexpr float kGap = 2;
/// Between two words that meet with no blank of their own, such as a figure and the text after it.
constexpr float kWordGap = 6;

bool lists(const std::vector<int>& indices, int index) {
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\t';
}

/// Whether two texts set side by side would run together as one word: neither brings a blank, and the second does
/// not open with punctuation that belongs to the first.
bool runTogether(std::string_view before, std::string_view after) {
    if (before.empty() || after.empty() || isBlank(before.back()) || isBlank(after.front())) return false;
    return std::string_view(".,;:!?%)").find(after.front()) == std::string_view::npos;
}

}  // namespace

bool TipDialogUI::init() {
    makeModal();
    dimBackground();
    layout_ = loadLayout("wbk/ui/ui_tipDialogUI.json");
    engine::softAssert(layout_.has("TipFrameImg"), "m_pWidget !!!");
    frame_ = layout_.image("TipFrameImg");
    sureBtn_ = layout_.button("sureBtn");
    closeBtn_ = layout_.button("closeBtn");
    closeSmallBtn_ = layout_.button("closeSmallBtn");
    sureBtn_.show("STR_BUTTON_DETERMINE");
    closeBtn_.show("STR_BUTTON_CANCEL");
    return true;
}

void TipDialogUI::onEnter() {
    BaseUI::onEnter();
    centreInWindow(layout_);
}

void TipDialogUI::setContent(std::string_view text) {
    auto* label = engine::Label::create(text, FontName::getTextFont(), kFontSize);
    label->setTextArea({-2 * kFirstLine.x, 0});
    label->setAlignment(engine::Align::Center);
    label->setPosition(0, cursor_.y);
    frame_->addChild(label);
}

void TipDialogUI::setContent(const std::vector<std::string>& texts, const std::vector<int>& images,
                             const std::vector<int>& numbers, const std::vector<int>& lineBreaks) {
    // The text that the line last ended with, none after a picture or at a line's start.
    std::string_view last;
    for (int i = 0; i < std::ssize(texts); ++i) {
        for (const int lineBreak : lineBreaks) {
            if (lineBreak == i) {
                startLine();
                last = {};
            }
        }
        for (const int image : images) {
            if (image == i) append(engine::ImageView::create(texts[i]));
        }
        if (lists(images, i)) {
            last = {};
            continue;
        }
        if (runTogether(last, texts[i])) cursor_.x += kWordGap;
        const char* font = lists(numbers, i) ? FontName::getNumberFont() : FontName::getTextFont();
        append(engine::Label::create(texts[i], font, kFontSize));
        last = texts[i];
    }
}

void TipDialogUI::startLine() {
    cursor_ = {kFirstLine.x, cursor_.y - kLineHeight};
    // Lines run down from the first one; the frame rises half a line for each, so that the message stays centred
    // between the title bar and the buttons, where a single line stands.
    frame_->setPositionY(frame_->getPositionY() + kLineHeight / 2);
}

void TipDialogUI::append(engine::Widget* piece) {
    piece->setAnchorPoint({0, 0.5f});
    piece->setPosition(cursor_);
    frame_->addChild(piece);
    cursor_.x += piece->getContentSize().width + kGap;
}
