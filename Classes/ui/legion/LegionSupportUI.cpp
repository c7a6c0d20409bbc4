#include "ui/legion/LegionSupportUI.h"

#include "MainScene.h"
#include "data/table/TextReader.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"

namespace {

void tip(std::string_view textId) {
    MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText(textId));
}

}  // namespace

bool LegionSupportUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ui_legionSupportUI.json");
    dimBackground();
    layout_.textField("ContentTxtFild")->onEvent([this](engine::TextField::Event) { textNameFieldEvent(); });
    layout_.button("SendBtn").show("STR_BUTTON_SEND");
    layout_.button("SendBtn").onTap(Sound::Selected, [this] { send(); });
    setCloseHandler([this] { removeFromParent(); });
    onReply(MessageId::LegionHelpReply, this, &LegionSupportUI::supportLegionsHandleCallback);
    onReply(MessageId::SendLegionEmailReply, this, &LegionSupportUI::emailLegionsHandleCallback);
    onReply(MessageId::ApplyLegionReply, this, &LegionSupportUI::joinLegionsHandleCallback);
    return true;
}

void LegionSupportUI::SetSupportTypeInfo(Mode mode) {
    mode_ = mode;
    switch (mode) {
        case Mode::Support: layout_.label("TitleLbl").showText("Support"); break;
        case Mode::LegionMail: layout_.label("TitleLbl").showText("Email"); break;
        case Mode::JoinById: layout_.label("TitleLbl").show("STR_HINT_JOIN_LEGION"); break;
    }
}

void LegionSupportUI::setCloseHandler(std::function<void()> handler) {
    close_ = std::move(handler);
    for (const char* name : {"CloseBtn", "clkBtn"}) {
        layout_.button(name).onTap(Sound::Close, [this] {
            if (const std::function<void()> close = close_) close();
        });
    }
}

/// The label takes the text while it fits, and it is what is sent.
void LegionSupportUI::textNameFieldEvent() {
    const std::string& text = layout_.textField("ContentTxtFild")->getText();
    if (text.size() <= kLongestText) layout_.label("ContentInfoLbl").showText(text);
}

void LegionSupportUI::send() {
    const std::string content = layout_.label("ContentInfoLbl")->getText();
    switch (mode_) {
        case Mode::Support: {
            VQNet::CGLegionHelpData request;
            request.set_content(content);
            return ::send(request);
        }
        case Mode::LegionMail: {
            if (content.empty()) return;
            VQNet::CGSendLegionEmailData request;
            request.set_content(content);
            return ::send(request);
        }
        case Mode::JoinById: {
            VQNet::CGApplyLegionData request;
            request.set_legionuuid(layout_.label("LegionUUIDInfoLbl")->getText());
            return ::send(request);
        }
    }
}

void LegionSupportUI::supportLegionsHandleCallback(const VQNet::GCLegionHelpData&) {
    if (mode_ == Mode::Support) tip("STR_EMAIL_SEND_SUCCESS");
}

void LegionSupportUI::emailLegionsHandleCallback(const VQNet::GCSendLegionEmailData&) {
    if (mode_ != Mode::LegionMail) return;
    tip("STR_EMAIL_SEND_SUCCESS");
    if (const std::function<void()> close = close_) close();
}

void LegionSupportUI::joinLegionsHandleCallback(const VQNet::GCApplyLegionData&) {
    if (mode_ == Mode::JoinById) showToast("STR_HINT_NO_ONE_JOIN");
}
