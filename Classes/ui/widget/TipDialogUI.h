#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/BaseUI.h"

/// The general confirmation: a framed message with OK, cancel and a close cross. It is modal, centres itself in the
/// window wherever it is added, and decides nothing. Most screens only need `BaseUI::confirm`.
class TipDialogUI : public BaseUI {
public:
    static TipDialogUI* create() { return engine::make<TipDialogUI>(); }
    bool init() override;
    void onEnter() override;

    /// One finished text, centred.
    void setContent(std::string_view text);
    /// Pieces from left to right, going on where the last call ended. The lists hold indices into `texts`: those that
    /// name a picture, those set in the number font, and those that begin a new line.
    void setContent(const std::vector<std::string>& texts, const std::vector<int>& images,
                    const std::vector<int>& numbers, const std::vector<int>& lineBreaks);

    ButtonHandle getSureBtn() const { return sureBtn_; }
    void setSureBtn(ButtonHandle button) { sureBtn_ = std::move(button); }
    ButtonHandle getCloseBtn() const { return closeBtn_; }
    void setCloseBtn(ButtonHandle button) { closeBtn_ = std::move(button); }
    ButtonHandle getCloseSmallBtn() const { return closeSmallBtn_; }
    void setCloseSmallBtn(ButtonHandle button) { closeSmallBtn_ = std::move(button); }

private:
    static constexpr engine::Vec2 kFirstLine{-217, 33};

    void startLine();
    void append(engine::Widget* piece);

    Layout layout_;
    ImageHandle frame_;
    ButtonHandle sureBtn_;
    ButtonHandle closeBtn_;
    ButtonHandle closeSmallBtn_;
    engine::Vec2 cursor_ = kFirstLine;
};
