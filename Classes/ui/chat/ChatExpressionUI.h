#pragma once

#include <functional>

#include "ui/BaseUI.h"

/// The emoticon picker of the chat window: ten emoticons in rows of five. A tap hands the emoticon's index to the
/// callback that the window gave.
class ChatExpressionUI : public BaseUI {
public:
    using Picked = std::function<void(engine::Widget* emoticon)>;
    static constexpr int kColumns = 5;

    static ChatExpressionUI* create() { return engine::make<ChatExpressionUI>(); }

    void initData();
    void setInputExpressionButton(Picked picked) { picked_ = std::move(picked); }
    /// One button an emoticon, tagged with its index in the emoticon table.
    void setExpressionPanel();

private:
    Layout layout_;
    Picked picked_;
};
