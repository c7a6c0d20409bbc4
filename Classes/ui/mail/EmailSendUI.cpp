/*
 * Runs the popup for writing a mail. Two text fields take the input and two labels mirror it; the
 * recipient is sent from its field, but the content is sent from its label, which accepts text
 * only up to the limit. Each request registers its reply handler just before sending, and the
 * handler takes itself off again when the reply arrives. A successful send and the close buttons
 * both end in removeCallback(), which detaches the keyboard and then calls the owner's callback.
 */
#include "ui/mail/EmailSendUI.h"

#include <fmt/format.h>

#include <charconv>

#include "data/game/GameData.h"
#include "data/table/TextReader.h"
#include "engine/ui/TableView.h"
#include "main/MainScene.h"
#include "net/data/Mail.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/mail/EmailUI.h"
#include "util/FontName.h"

namespace {

// Marks the name label inside a table cell, so that a reused cell can be told from a new one.
constexpr int kNameTag = 123;
constexpr float kFontSize = 20;
constexpr float kRaised = 20;

void tip(std::string_view textId) {
    MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText(textId));
}

}  // namespace

bool EmailSendUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ui_emailSendUI.json");
    // The popup sits 20 px above the window's centre.
    layout_->setPositionY(layout_->getPositionY() + kRaised);
    // The popup's backdrop is clear: what it was opened over stays in view around it.
    LoadEmailSendPanel();
    return true;
}

void EmailSendUI::LoadEmailSendPanel() {
    layout_.label("ToInfoLbl").show("STR_BUTTON_ADDRESSEE");
    layout_.label("RemainInfoLbl").showNumber("0/100");
    layout_.textField("ToWhoTxtField")->setText("");
    layout_.textField("ToWhoTxtField")->onEvent([this](engine::TextField::Event) { ToWhoEvent(); });
    layout_.textField("ContentField")->setText("");
    layout_.textField("ContentField")->onEvent([this](engine::TextField::Event) { WriteContentEvent(); });
    for (const char* name : {"CloseBtn", "clkBtn"}) layout_.button(name).onTap(Sound::Close, [this] { CloseClk(); });
    layout_.button("SendEmailBtn").show("STR_BUTTON_SEND_EMAIL");
    layout_.button("SendEmailBtn").onTap(Sound::SendMail, [this] { SendEmailClk(); });
    layout_.widget("NameScrollView").setActive(false);
    // The recipient list is built, but its button is bound to nothing.
    layout_.button("NameListBtn")->setVisible(false);
}

void EmailSendUI::CloseClk() {
    removeCallback();
}

void EmailSendUI::setAddress(int64_t id, const std::string& name) {
    // An empty name or a negative id changes nothing. The id 0 is accepted, which a reply to a
    // mail relies on.
    if (name.empty() || id < 0) return;
    toHumanUUID_ = id;
    layout_.label("NameLbl").showText(chattext::shown(name));
    // The field keeps the raw name, since that is what gets sent; the label above shows the
    // display form.
    layout_.textField("ToWhoTxtField")->setText(name);
}

void EmailSendUI::Clear() {
    layout_.label("RemainInfoLbl").showNumber("0/100");
    layout_.label("SendContentLbl").showText("");
    layout_.textField("ToWhoTxtField")->setText("");
    layout_.textField("ContentField")->setText("");
}

void EmailSendUI::SetSubNodeTouchEnbled(bool touchable) {
    for (const char* name : {"NameListBtn", "ToWhoTxtField", "ContentField", "CloseBtn", "SendEmailBtn", "clkBtn"}) {
        layout_.widget(name)->setTouchEnabled(touchable);
    }
}

void EmailSendUI::ToWhoEvent() {
    const std::string& name = layout_.textField("ToWhoTxtField")->getText();
    // The length is counted in bytes. A longer name leaves the label at the last one that fitted,
    // while the field, from which the mail is sent, keeps the whole name.
    if (name.size() <= kMirroredName) layout_.label("NameLbl").showText(chattext::shown(name));
}

/// The mirror takes the text only while it fits, so what is sent is always whole characters within the limit.
void EmailSendUI::WriteContentEvent() {
    layout_.widget("NameScrollView").setActive(false);
    const std::string& content = layout_.textField("ContentField")->getText();
    if (content.size() > kLongestContent) return;
    layout_.label("SendContentLbl").showText(content);
    // The counter shows bytes, not characters, so a character of several bytes raises it by more
    // than one.
    layout_.label("RemainInfoLbl").showNumber(fmt::format("{}/{}", content.size(), kLongestContent));
}

void EmailSendUI::SendEmailClk() {
    const std::string recipient = layout_.textField("ToWhoTxtField")->getText();
    // Taken from the label, not from the field: text beyond the limit never reached the label, so
    // the mail carries the last version that fitted.
    const std::string content = layout_.label("SendContentLbl")->getText();
    if (recipient.empty() || content.empty()) return tip("STR_ADDRESS_CONTENT_IS_NULL");
    SendEmail(fromUUID_, recipient, 0);
}

/// The server finds the recipient by name; the id of a chosen recipient is not sent.
void EmailSendUI::SendEmail(int64_t from, const std::string& recipient, int type) {
    // Registered before the request goes out, so that the handler is in place when the answer
    // comes.
    onReply(MessageId::SendMailReply, this, &EmailSendUI::sendEmailUIHandleCallback);
    VQNet::CGSendMailData request;
    request.set_type(type);
    request.set_fromuuid(from);
    request.set_toname(recipient);
    request.set_content(chattext::firstBytes(layout_.label("SendContentLbl")->getText(), kLongestContent));
    send(request);
}

void EmailSendUI::sendEmailUIHandleCallback(const VQNet::GCSendMailData& reply) {
    offReply(MessageId::SendMailReply, this);
    // A refusal leaves the popup open with its text, so the name can be corrected and the mail
    // sent again.
    if (!reply.issuccessed()) return tip("STR_EMAIL_ERROR_ADDRESSER");
    tip("STR_EMAIL_SEND_SUCCESS");
    removeCallback();
}

void EmailSendUI::RequestReciveList() {
    onReply(MessageId::ClickMailButtonReply, this, &EmailSendUI::requestReceiveListHandle);
    send(VQNet::CGClickMailButtonData());
}

void EmailSendUI::requestReceiveListHandle(const VQNet::GCClickMailButtonData& reply) {
    offReply(MessageId::ClickMailButtonReply, this);
    GameData::shareInstance()->setReciveListData(reply);
    recipients_ = GameData::shareInstance()->getReciveListData();
    // The table's row count is the smaller of this number and the list's size, so both are set
    // before the reload.
    addressNum_ = static_cast<int>(recipients_.size());
    if (recipientTable_) recipientTable_->reloadData();
}

void EmailSendUI::NameListBtnClk() {
    // The table is built once; later calls reload it and undo the hiding done by
    // tableCellTouched().
    if (recipientTable_) {
        recipientTable_->reloadData();
        recipientTable_->setVisible(true);
        recipientTable_->setTouchEnabled(true);
        return;
    }
    auto* table =
        engine::TableView::create(kListSize, kListRow,
                                  {[this] { return std::min(addressNum_, static_cast<int>(recipients_.size())); },
                                   [this](engine::Panel& cell, int index) { tableCellAtIndex(cell, index); }});
    table->setName("RecipientTable");
    table->onCellTouched([this](engine::Panel&, int index) { tableCellTouched(index); });
    // The table is a child of the layout, not of the scroll view whose place it takes, so the
    // view's origin is converted to world space and from there into the layout's space.
    const engine::Vec2 corner = layout_.widget("NameScrollView")->convertToWorldSpace({});
    table->setPosition(layout_->convertToNodeSpace(corner));
    layout_->addChild(table);
    recipientTable_ = table;
    table->reloadData();
}

void EmailSendUI::tableCellAtIndex(engine::Panel& cell, int index) {
    // A reused cell still holds its label and just gets a new text; a new cell has none under the
    // tag, so one is created.
    auto* name = dynamic_cast<engine::Label*>(cell.getChildByTag(kNameTag));
    if (!name) {
        name = engine::Label::create("", FontName::getTextFont(), kFontSize);
        name->setAnchorPoint({0, 0});
        name->setPosition({15, 0});
        name->setTag(kNameTag);
        cell.addChild(name);
    }
    name->setText(chattext::shown(recipients_[static_cast<size_t>(index)].name));
}

/// The chosen name goes into the recipient field; an id that is no number leaves the kept id as it was.
void EmailSendUI::tableCellTouched(int index) {
    if (index < 0 || index >= static_cast<int>(recipients_.size())) return;
    const ReciveMessage& recipient = recipients_[static_cast<size_t>(index)];
    layout_.textField("ToWhoTxtField")->setText(recipient.name);
    // Called by hand so that the mirror label follows the chosen name.
    ToWhoEvent();
    int64_t id = 0;
    const char* end = recipient.uuid.data() + recipient.uuid.size();
    // The whole text must be digits, with an optional minus sign: "42" is taken, while "42x" stops
    // before the end and is not. An empty text would also stop at its end, hence the second test.
    if (std::from_chars(recipient.uuid.data(), end, id).ptr == end && !recipient.uuid.empty()) toHumanUUID_ = id;
    recipientTable_->setVisible(false);
    recipientTable_->setTouchEnabled(false);
}

void EmailSendUI::removeCallback() {
    layout_.textField("ToWhoTxtField")->detachKeyboard();
    layout_.textField("ContentField")->detachKeyboard();
    // Comes last, after both fields have let go of the keyboard, because the owner may take the
    // popup away here. Without a callback the popup stays.
    if (remove_) remove_();
}
