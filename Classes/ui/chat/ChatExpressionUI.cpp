/*
 * Lays out a grid of emoticon buttons in the scroll view of a loaded layout. initData has to run
 * before setExpressionPanel, which looks that scroll view up. The callback is read at tap time and
 * may be unset.
 */
#include "ui/chat/ChatExpressionUI.h"

#include <fmt/format.h>

#include "data/game/ChatData.h"

namespace {

constexpr float kColumnStep = 80;
constexpr float kRowStep = 90;
constexpr float kLeft = 10;

}  // namespace

void ChatExpressionUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_chatExpression.json");
}

void ChatExpressionUI::setExpressionPanel() {
    const ScrollHandle panel = layout_.scroll("ScrollView_Expression");
    const float top = panel->getInnerSize().height;
    const std::vector<ExpressionInfo>& emoticons = ChatData::getExpressionVector();
    for (size_t index = 0; index < emoticons.size(); ++index) {
        const int column = static_cast<int>(index) % kColumns;
        const int row = static_cast<int>(index) / kColumns;
        auto* button = engine::Button::create(emoticons[index].normalImage, emoticons[index].selectedImage);
        button->setName(fmt::format("Emoticon{}", index));
        button->setTag(static_cast<int>(index));
        button->setAnchorPoint({0, 0});
        // With y growing upward and the anchor at the lower left corner, even row 0 sits one step
        // below the top. Index 7 is column 2, row 1: x = 10 + 160 = 170, y = top - 180.
        button->setPosition(
            {kLeft + kColumnStep * static_cast<float>(column), top - kRowStep - kRowStep * static_cast<float>(row)});
        Layout(button).onTap(Sound::Selected, [this, button] {
            if (picked_) picked_(button);
        });
        panel->addChild(button);
    }
}
