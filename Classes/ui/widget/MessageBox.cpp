/*
 * Loads the box, gives both buttons closing as their default action, and bounces the frame in on
 * entering the scene.
 */
#include "ui/widget/MessageBox.h"

#include "engine/scene/Actions.h"

namespace act = engine::act;

namespace VQUI {

bool MessageBox::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ui_messageBox_1.json");
    setBtnTouchEvent();
    return true;
}

void MessageBox::onEnter() {
    BaseUI::onEnter();
    const Layout frame = layout_.widget("Frame");
    frame->setScale(0);
    // Overshoots to 105 percent, dips to 95 and settles at full size, 0.38 seconds in all.
    frame->runAction(act::sequence({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.1f, 0.95f), act::scaleTo(0.08f, 1)}));
}

void MessageBox::initData(std::string_view title, std::string_view text) {
    layout_.label("title").showText(title);
    layout_.label("text").showText(text);
}

// Each call sets both buttons, so a handler left out means closing again.
void MessageBox::setBtnTouchEvent(std::function<void()> ok, std::function<void()> close) {
    const std::function<void()> dismiss = [this] { closeSelf(); };
    layout_.button("okBtn").show("STR_BUTTON_DETERMINE");
    layout_.button("okBtn").onTap(ok ? ok : dismiss);
    layout_.button("closeBtn").onTap(close ? close : dismiss);
}

}  // namespace VQUI
