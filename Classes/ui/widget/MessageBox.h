#pragma once

#include <functional>
#include <string_view>

#include "ui/BaseUI.h"

namespace VQUI {

/// A modal box with a title, a text, an OK button and a close button. It fits itself to the window.
class MessageBox : public BaseUI {
public:
    static MessageBox* create() { return engine::make<MessageBox>(); }
    bool init() override;
    void onEnter() override;

    /// Takes finished texts.
    void initData(std::string_view title, std::string_view text);
    /// A button without a handler closes the box; one with a handler leaves that to the handler.
    void setBtnTouchEvent(std::function<void()> ok = {}, std::function<void()> close = {});
    void closeSelf() { removeFromParent(); }

    int getState() const { return state_; }
    void setState(int state) { state_ = state; }

private:
    Layout layout_;
    int state_ = 0;
};

}  // namespace VQUI
