#include "ui/widget/TipDialogUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "util/FontName.h"

namespace {

constexpr float kFontSize = 20;
constexpr float kLineHeight = 40;
constexpr float kGap = 2;

bool lists(const std::vector<int>& indices, int index) {
    return std::find(indices.begin(), indices.end(), index) != indices.end();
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
    for (int i = 0; i < std::ssize(texts); ++i) {
        for (const int lineBreak : lineBreaks) {
            if (lineBreak == i) startLine();
        }
        for (const int image : images) {
            if (image == i) append(engine::ImageView::create(texts[i]));
        }
        if (lists(images, i)) continue;
        const char* font = lists(numbers, i) ? FontName::getNumberFont() : FontName::getTextFont();
        append(engine::Label::create(texts[i], font, kFontSize));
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
