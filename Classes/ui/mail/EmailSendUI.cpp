#include "ui/mail/EmailSendUI.h"

#include <fmt/format.h>

#include "MainScene.h"
#include "data/table/TextReader.h"
#include "net/data/Mail.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/mail/EmailUI.h"

namespace {

void tip(std::string_view textId) {
    MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText(textId));
}

}  // namespace

bool EmailSendUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ui_emailSendUI.json");
    dimBackground();
    layout_.label("ToInfoLbl").show("STR_BUTTON_ADDRESSEE");
    layout_.label("RemainInfoLbl").showNumber("0/100");
    layout_.textField("ToWhoTxtField")->setText("");
    layout_.textField("ToWhoTxtField")->onEvent([this](engine::TextField::Event) { ToWhoEvent(); });
    layout_.textField("ContentField")->setText("");
    layout_.textField("ContentField")->onEvent([this](engine::TextField::Event) { WriteContentEvent(); });
    for (const char* name : {"CloseBtn", "clkBtn"})
        layout_.button(name).onTap(Sound::Close, [this] { removeCallback(); });
    layout_.button("SendEmailBtn").show("STR_BUTTON_SEND_EMAIL");
    layout_.button("SendEmailBtn").onTap(Sound::SendMail, [this] { SendEmailClk(); });
    layout_.widget("NameScrollView").setActive(false);
    layout_.button("NameListBtn").setActive(false);
    return true;
}

void EmailSendUI::setAddress(int64_t id, const std::string& name) {
    if (name.empty() || id < 0) return;
    toHumanUUID_ = id;
    layout_.label("NameLbl").showText(chattext::shown(name));
    layout_.textField("ToWhoTxtField")->setText(name);
}

void EmailSendUI::Clear() {
    layout_.label("RemainInfoLbl").showNumber("0/100");
    layout_.label("SendContentLbl").showText("");
    layout_.textField("ToWhoTxtField")->setText("");
    layout_.textField("ContentField")->setText("");
}

void EmailSendUI::SetSubNodeTouchEnbled(bool touchable) {
    for (const char* name : {"ToWhoTxtField", "ContentField", "CloseBtn", "SendEmailBtn", "clkBtn"}) {
        layout_.widget(name)->setTouchEnabled(touchable);
    }
}

void EmailSendUI::ToWhoEvent() {
    const std::string& name = layout_.textField("ToWhoTxtField")->getText();
    if (name.size() <= kMirroredName) layout_.label("NameLbl").showText(chattext::shown(name));
}

/// The mirror takes the text only while it fits, so what is sent is always whole characters within the limit.
void EmailSendUI::WriteContentEvent() {
    const std::string& content = layout_.textField("ContentField")->getText();
    if (content.size() > kLongestContent) return;
    layout_.label("SendContentLbl").showText(content);
    layout_.label("RemainInfoLbl").showNumber(fmt::format("{}/{}", content.size(), kLongestContent));
}

void EmailSendUI::SendEmailClk() {
    const std::string recipient = layout_.textField("ToWhoTxtField")->getText();
    const std::string content = layout_.label("SendContentLbl")->getText();
    if (recipient.empty() || content.empty()) return tip("STR_ADDRESS_CONTENT_IS_NULL");

    onReply(MessageId::SendMailReply, this, &EmailSendUI::sendEmailUIHandleCallback);
    VQNet::CGSendMailData request;
    request.set_type(0);
    request.set_fromuuid(fromUUID_);
    request.set_toname(recipient);
    request.set_content(chattext::firstBytes(content, kLongestContent));
    send(request);
}

void EmailSendUI::sendEmailUIHandleCallback(const VQNet::GCSendMailData& reply) {
    offReply(MessageId::SendMailReply, this);
    if (!reply.issuccessed()) return tip("STR_EMAIL_ERROR_ADDRESSER");
    tip("STR_EMAIL_SEND_SUCCESS");
    removeCallback();
}

void EmailSendUI::removeCallback() {
    layout_.textField("ToWhoTxtField")->detachKeyboard();
    layout_.textField("ContentField")->detachKeyboard();
    if (remove_) remove_();
}
