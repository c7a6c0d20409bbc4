/*
 * One popup for three tasks: a call for troops, a mail to the legion, and joining a legion by its
 * id. `SetSupportTypeInfo` picks the mode, which sets the title and decides where the send button
 * leads. The text typed into the field is mirrored into a label, and the first two tasks send the
 * label's text. Each send registers its reply handler just before the request, and that handler
 * unregisters itself when the answer comes.
 */
#include "ui/legion/LegionSupportUI.h"

#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"

namespace {

// Shown on the main scene and not on the popup, so it can be seen while the popup is hidden.
void tip(std::string_view textId) {
    MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText(textId));
}

}  // namespace

bool LegionSupportUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ui_legionSupportUI.json");
    dimBackground();
    layout_.textField("ContentTxtFild")->onEvent([this](engine::TextField::Event event) { textNameFieldEvent(event); });
    layout_.button("SendBtn").show("STR_BUTTON_SEND");
    SetSupportTypeInfo(Mode::Support);
    // Comes after the mode is set, because the last handler given wins. For the same reason,
    // switching to `JoinById` later replaces this one.
    setCloseHandler([this] { removeFromParent(); });
    return true;
}

/// Only the legion mail's send button sounds as it is pressed.
void LegionSupportUI::SetSupportTypeInfo(Mode mode) {
    mode_ = mode;
    if (mode == Mode::LegionMail) {
        layout_.button("SendBtn").onTap(Sound::Selected, [this] { sendByMode(); });
    } else {
        layout_.button("SendBtn").onTap([this] { sendByMode(); });
    }
    switch (mode) {
        case Mode::Support: layout_.label("TitleLbl").showText("Support"); break;
        case Mode::LegionMail: layout_.label("TitleLbl").showText("Email"); break;
        case Mode::JoinById:
            layout_.label("TitleLbl").show("STR_HINT_JOIN_LEGION");
            setCloseHandler([this] { CloseBtnClk(); });
            break;
    }
}

// The buttons look up `close_` at the moment of the tap, so a later handler takes effect on them
// too. An empty handler makes the tap do nothing.
void LegionSupportUI::setCloseHandler(std::function<void()> handler) {
    close_ = std::move(handler);
    for (const char* name : {"CloseBtn", "clkBtn"}) {
        layout_.button(name).onTap(Sound::Close, [this] {
            // Runs a copy, because the handler may remove the popup or set another handler, and
            // either could destroy the function while it is running.
            if (const std::function<void()> close = close_) close();
        });
    }
}

/// The label mirrors the field and is what is sent: it takes every insertion, and a deletion only once the text is
/// down to the longest that it keeps up with.
void LegionSupportUI::textNameFieldEvent(engine::TextField::Event event) {
    const std::string& text = layout_.textField("ContentTxtFild")->getText();
    const LabelHandle content = layout_.label("ContentInfoLbl");
    if (event == engine::TextField::Event::Inserted) return content.showText(text);
    // `size()` counts bytes, not characters, so text with multi-byte characters reaches the limit
    // after fewer of them.
    if (event == engine::TextField::Event::Deleted && text.size() <= kLongestText) content.showText(text);
}

// Reads the mode at the time of the tap; the button's callback is the same in all three modes.
void LegionSupportUI::sendByMode() {
    switch (mode_) {
        case Mode::Support: return SendSupportBtnClk();
        case Mode::LegionMail: return SendEmailBtnClk();
        case Mode::JoinById: return SendBtnClk();
    }
}

/// Sent even when empty; any answer counts as delivered.
void LegionSupportUI::SendSupportBtnClk() {
    onReply(MessageId::LegionHelpReply, this, &LegionSupportUI::supportLegionsHandleCallback);
    VQNet::CGLegionHelpData request;
    request.set_content(layout_.label("ContentInfoLbl")->getText());
    send(request);
}

void LegionSupportUI::SendEmailBtnClk() {
    const std::string content = layout_.label("ContentInfoLbl")->getText();
    // Unlike the call for troops, an empty mail is dropped without a message.
    if (content.empty()) return;
    onReply(MessageId::SendLegionEmailReply, this, &LegionSupportUI::emailLegionsHandleCallback);
    VQNet::CGSendLegionEmailData request;
    request.set_content(content);
    send(request);
}

// Hides the popup before the request goes out, so the answer normally finds it invisible. The id
// comes from a label of its own, not from the text field.
void LegionSupportUI::SendBtnClk() {
    CloseSupportBtnClk();
    onReply(MessageId::ApplyLegionReply, this, &LegionSupportUI::joinLegionsHandleCallback);
    VQNet::CGApplyLegionData request;
    request.set_legionuuid(layout_.label("LegionUUIDInfoLbl")->getText());
    send(request);
}

/// Puts the popup away without removing it.
void LegionSupportUI::CloseSupportBtnClk() {
    setVisible(false);
    SetSubNodeTouchEnable(false);
}

void LegionSupportUI::SetSubNodeTouchEnable(bool touchable) {
    for (const char* name : {"SendBtn", "ContentTxtFild", "CloseBtn"}) layout_.widget(name)->setTouchEnabled(touchable);
}

void LegionSupportUI::supportLegionsHandleCallback(const VQNet::GCLegionHelpData&) {
    // The next send registers the handler again, so one registration serves one answer.
    offReply(MessageId::LegionHelpReply, this);
    tip("STR_EMAIL_SEND_SUCCESS");
}

void LegionSupportUI::emailLegionsHandleCallback(const VQNet::GCSendLegionEmailData&) {
    offReply(MessageId::SendLegionEmailReply, this);
    // Closing is the last step and runs from a copy, since the handler set in `init` removes the
    // popup that owns `close_`.
    if (const std::function<void()> close = close_) close();
}

/// The popup put itself away on sending, so a toast of its own would not be seen.
void LegionSupportUI::joinLegionsHandleCallback(const VQNet::GCApplyLegionData&) {
    offReply(MessageId::ApplyLegionReply, this);
    // A popup that has been shown again by the time of the answer uses its own toast; otherwise
    // the main scene carries the message.
    if (!isVisible()) return tip("STR_HINT_NO_ONE_JOIN");
    showToast("STR_HINT_NO_ONE_JOIN");
}
