/*
 * Drives the mailbox: each tab's mails are requested from the server, put into the game's mail
 * store by the reply, and then drawn from the store as rows of one shared list. The chosen tab
 * decides which mail type is asked for, which titles stand over the columns and which records fill
 * the rows. A tap on a row opens a panel above the list and remembers the row and the mail's id,
 * and the read and delete replies work with those two values. The reply handlers are registered in
 * init, while the layout is loaded in initLayer, which has to run before anything that looks up a
 * widget.
 */
#include "ui/mail/EmailUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "main/MainScene.h"
#include "net/data/Mail.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatText.h"
#include "ui/host/GameUI.h"
#include "ui/mail/EmailItemRewardUI.h"
#include "ui/mail/EmailReportUI.h"
#include "ui/mail/EmailSendUI.h"

namespace {

// Seconds that shift a UTC time to the UTC+8 clock, 28800 in all; added before the time is split
// into its parts.
constexpr int64_t kChinaOffset = 8 * 3600;
// Together with the unread state this is one of two values that pick a row's icon; a mail in
// another state keeps the picture of the row's layout.
constexpr int kReadState = 1;
/// Inbox mail types as the server sends them.
enum InboxType { kPrivateMail = 0, kSystemMail = 1, kLegionMail = 4 };
// Opening a mail in this state is what sends the read request.
constexpr int kUnreadState = 0;
/// The mail type that each tab asks for.
constexpr int kTabMailType[] = {0, 3, 2};
// Indexed by the tab's number, as are the mail types, the hotspots and the column titles, so the
// order of all four has to follow the values of MailList.
constexpr const char* kTabButtons[] = {"Inbox", "Front_Situation", "Defensive_Report"};
// A second touch area for each tab, with the same handler as the button; it gets no caption and no
// change of picture.
constexpr const char* kTabHotspots[] = {"Button_1324", "Button_1325", "Button_1326"};

// Fetches the store afresh at each use and dereferences it unchecked, so the game data has to hold
// a mail store before the mailbox runs.
MailData& store() {
    return *GameData::shareInstance()->getMailData();
}

}  // namespace

// Registers the three replies that can come at any time while the mailbox is open. The reward
// reply is absent because RecieveCallback registers it for a single request.
bool EmailUI::init() {
    makeModal();
    onReply(MessageId::OpenMailPannelReply, this, &EmailUI::openEmailUIHandleCallback);
    onReply(MessageId::ReadMailReply, this, &EmailUI::checkMailCallBack);
    onReply(MessageId::DeleteMailReply, this, &EmailUI::deleteMailCallBack);
    return true;
}

// Builds the window and sends the inbox request. The layout comes first since each lookup below
// goes through it. The rows appear later, when openEmailUIHandleCallback gets the answer.
void EmailUI::initLayer() {
    layout_ = loadFitted("wbk/ui/ui_emailUI.json");
    dimBackground();
    layout_.widget("ScrollView_Email")->setVisible(false);
    layout_.label("TitleLbl").show("STR_BUTTON_EMAIL");
    layout_.label("NoMailLbl").show("STR_NO_MAIL");
    // Without an armature the background simply stays as the layout drew it.
    if (engine::Armature* backdrop = EffectFactory::shareInstance()->getSpecialBgArmature()) {
        layout_.widget("BackGround")->addChild(backdrop);
    }
    layout_.button("Inbox").show("STR_BUTTON_INBOX");
    layout_.button("Defensive_Report").show("STR_BUTTON_DEFENSIVE_REPORT");
    layout_.button("Front_Situation").show("STR_BUTTON_FRONT_SITUATION");
    for (int tab = 0; tab < 3; ++tab) {
        for (const char* name : {kTabButtons[tab], kTabHotspots[tab]}) {
            // The tab is captured by value, because the loop variable has moved on by the time of
            // the tap.
            layout_.button(name).onTap(Sound::Tab, [this, tab] { enterCallback(static_cast<MailList>(tab)); });
        }
    }
    layout_.button("Send").show("STR_BUTTON_SEND_EMAIL");
    for (const char* name : {"Send", "Button_1327"})
        layout_.button(name).onTap(Sound::Tab, [this] { SendMailBtnClk(); });
    for (const char* name : {"Button_Exit", "Button_1322"})
        layout_.button(name).onTap(Sound::Close, [this] { closeCallback(); });

    // The tab is set before initData, which reads it to choose the mail type. Marking the inbox as
    // requested keeps a later return to this tab from asking again.
    tab_ = MailList::Inbox;
    initData();
    requested_[0] = true;
    setScrollTitleText(tab_);
    updateEmailButton();
    // updateEmailButton has just cleared the inbox tip alone, so the dots of the two report tabs
    // still show what the store says.
    layout_.widget("Defensive_Report").widget("Point")->setVisible(store().getIsShowAttackTip());
    layout_.widget("Front_Situation").widget("Point")->setVisible(store().getIsShowFrontTip());
}

// Asks for the current tab's mails; tab 1 asks for type 3 and tab 2 for type 2. The loading sign
// started here is stopped by openEmailUIHandleCallback.
void EmailUI::initData() {
    MainScene::shareInstance()->startLoginLoading();
    VQNet::CGOpenMailPannelData request;
    request.set_mailtype(kTabMailType[static_cast<int>(tab_)]);
    send(request);
}

// Switches the tab. A tap on the tab already shown ends after the titles. The member has to change
// before the calls below, since all of them read it.
void EmailUI::enterCallback(MailList tab) {
    setScrollTitleText(tab);
    if (tab == tab_) return;
    tab_ = tab;
    updateEmailButton();
    // A tab is requested at its first visit; later visits draw what the store holds.
    if (!requested_[static_cast<int>(tab)]) {
        initData();
        requested_[static_cast<int>(tab)] = true;
    }
    // Runs even when a request has just gone out, so the rows of the previous tab disappear at
    // once and the list is drawn a second time when the answer arrives.
    loadDataForTableView();
}

// Paints the chosen tab green and the others blue. It also counts the chosen tab as seen: its tip
// flag in the store is cleared and, for the two report tabs, the dot on the button is hidden.
void EmailUI::updateEmailButton() {
    for (int tab = 0; tab < 3; ++tab) {
        const bool chosen = tab == static_cast<int>(tab_);
        const char* face =
            tab == 0
                ? (chosen ? "wbk/ui/common/ui_btn_green_normal01.png" : "wbk/ui/common/ui_btn_blue_selected01.png")
                : (chosen ? "wbk/ui/common/ui_btn_green_normal02.png" : "wbk/ui/common/ui_btn_blue_selected02.png");
        layout_.button(kTabButtons[tab])->loadTextureNormal(face);
    }
    switch (tab_) {
        case MailList::Inbox: store().setIsShowInboxTip(false); break;
        case MailList::BattleReports:
            store().setIsShowFrontTip(false);
            layout_.widget("Front_Situation").widget("Point")->setVisible(false);
            break;
        case MailList::DefenceReports:
            store().setIsShowAttackTip(false);
            layout_.widget("Defensive_Report").widget("Point")->setVisible(false);
            break;
    }
}

void EmailUI::setScrollTitleText(MailList tab) {
    static constexpr const char* kTitles[3][4] = {
        {"STR_SENDER_TITLE", "STR_CONTENT", "STR_TYPE", "STR_GET_EAMIL_TIME"},
        {"STR_WAR_INFO", "STR_OPPONENT_NAME", "STR_HINT_BATTLE_COUNTDOWN", "STR_POPUP_DETAILED_INFORMATION"},
        {"STR_WAR_INFO", "STR_ENEMY_NAME", "STR_HINT_BATTLE_COUNTDOWN", "STR_POPUP_DETAILED_INFORMATION"}};
    // The widgets count from 1 and the table from 0, so column 0 fills title_1.
    for (int column = 0; column < 4; ++column) {
        layout_.label(fmt::format("title_{}", column + 1)).show(kTitles[static_cast<int>(tab)][column]);
    }
}

// Rebuilds the list from the store for the current tab. Row n of the widget stands for element n
// of inbox_ or reports_; the tap handlers and checkMailCallBack rely on that, so the vector and
// the rows have to be rebuilt together.
void EmailUI::loadDataForTableView() {
    engine::ListView* list = layout_.list("EmailList");
    list->removeAllItems();
    int count = 0;
    if (tab_ == MailList::Inbox) {
        inbox_.assign(store().getInBoxDeque().begin(), store().getInBoxDeque().end());
        // Sorts this window's own vector; the order in the store is untouched.
        sortInBoxMail(inbox_);
        for (int row = 0; row < static_cast<int>(inbox_.size()); ++row)
            addInboxRow(*inbox_[static_cast<size_t>(row)], row);
        count = static_cast<int>(inbox_.size());
    } else {
        // Both report lists are refreshed whichever report tab is shown, so the two getters agree
        // with the store afterwards.
        front_.assign(store().getFrontVector().begin(), store().getFrontVector().end());
        defence_.assign(store().getDefenseVector().begin(), store().getDefenseVector().end());
        const auto& reports = tab_ == MailList::BattleReports ? front_ : defence_;
        // The last stored report becomes the top row: A, B, C is shown as C, B, A.
        reports_.assign(reports.rbegin(), reports.rend());
        for (int row = 0; row < static_cast<int>(reports_.size()); ++row)
            addReportRow(*reports_[static_cast<size_t>(row)], row);
        count = static_cast<int>(reports_.size());
    }
    layout_.label("NoMailLbl")->setVisible(count == 0);
    list->scrollToTop();
}

void EmailUI::sortInBoxMail(std::vector<std::shared_ptr<InBoxEmail>>& mails) {
    // The comparison has to stay strict. With >= two mails of the same time would each come before
    // the other, which the sort does not allow.
    std::stable_sort(mails.begin(), mails.end(),
                     [](const auto& a, const auto& b) { return a->sendTime > b->sendTime; });
}

bool EmailUI::hasAttachment(const InBoxEmail& mail) {
    // Any amount other than 0 counts, and so does a non-empty item field.
    return mail.crystal || mail.gas || mail.ti || mail.atom || mail.money || mail.honor || !mail.item.empty();
}

bool EmailUI::mayDelete(const InBoxEmail& mail) {
    // A system mail with 50 gas that was not taken yet gives false, and true once it is received.
    // A private mail gives true whatever it carries.
    return mail.mailType != kSystemMail || mail.isReceived || !hasAttachment(mail);
}

std::string EmailUI::getEmailTimeString(int64_t milliseconds) {
    // Milliseconds are cut to whole seconds before the shift, so 0 gives 08:00 on the first day of
    // the epoch.
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000 + kChinaOffset);
    std::tm parts{};
    // Splitting the shifted value as if it were UTC keeps the device's own time zone out of the
    // result. The year counts from 1900 and the month from 0, hence the additions below.
    gmtime_r(&seconds, &parts);
    return fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min);
}

namespace {

// Picks the row's picture from three facts. Without an attachment only read or unread matters.
// With one, an unread mail shows the full picture, a read one shows the goods until they are taken
// and the open letter afterwards.
const char* inboxIcon(const InBoxEmail& mail) {
    const bool read = mail.state == kReadState;
    if (!EmailUI::hasAttachment(mail))
        return read ? "wbk/ui/common/ui_pic_email_open.png" : "wbk/ui/common/ui_pic_email_none.png";
    if (!read) return "wbk/ui/common/ui_pic_email_all.png";
    return mail.isReceived ? "wbk/ui/common/ui_pic_email_open.png" : "wbk/ui/common/ui_pic_email_goods.png";
}

}  // namespace

void EmailUI::addInboxRow(const InBoxEmail& mail, int row) {
    const Layout item = readLayout("wbk/ui/EmailItemUI_1.json");
    item->setName(fmt::format("MailRow{}", row));
    if (mail.state == kReadState || mail.state == kUnreadState) item.image("Icon")->loadTexture(inboxIcon(mail));
    // For a system mail this name is replaced by a fixed caption in the switch below, so the
    // switch has to come later.
    item.label("TitleLbl").showText(chattext::shown(mail.name));
    item.label("ContentLbl").showText(chattext::firstCharacters(chattext::shown(mail.title), 24));
    switch (mail.mailType) {
        case kSystemMail:
            item.label("TypeAndDate").show("STR_SYSTEM_EMAIL");
            item.label("TitleLbl").show("STR_SYSTEM");
            break;
        case kLegionMail: item.label("TypeAndDate").show("STR_LEGION_EMAIL"); break;
        default: item.label("TypeAndDate").show("STR_PRIVATE_EMAIL"); break;
    }
    // Inbox and report rows share one layout, and these widgets belong to the report rows.
    for (const char* name : {"LvLbl", "LvNum", "Name", "DetailImg"}) item.widget(name)->setVisible(false);
    item.label("Date").showNumber(getEmailTimeString(mail.sendTime));
    // The handler keeps the row number, not the mail; openInboxMail looks the number up in inbox_
    // when the tap comes.
    item.onTap(Sound::Selected, [this, row] { openInboxMail(row); });
    layout_.list("EmailList")->addItem(item);
}

// The success flag is told from the attacker's side: true reads as a win among the player's own
// attacks and as a loss among the attacks on the base.
void EmailUI::addReportRow(const MailMessage& report, int row) {
    const Layout item = readLayout("wbk/ui/EmailItemUI_1.json");
    item->setName(fmt::format("MailRow{}", row));
    const bool defence = tab_ == MailList::DefenceReports;
    const char* title = defence ? (report.success ? "STR_DEFENSE_LOSE" : "STR_DEFENSE_WIN")
                                : (report.success ? "STR_FIGHT_WIN" : "STR_FIGHT_LOSE");
    const char* icon =
        defence ? (report.success ? "wbk/ui/common/ui_pic_defense_lose.png" : "wbk/ui/common/ui_pic_defense_win.png")
                : (report.success ? "wbk/ui/common/ui_pic_attack_win.png" : "wbk/ui/common/ui_pic_attack_lose.png");
    item.label("TitleLbl").show(title);
    item.image("Icon")->loadTexture(icon);
    item.widget("ContentLbl")->setVisible(false);
    item.label("LvLbl").showNumber("LV");
    item.label("LvNum").showNumber(report.level);
    item.label("Name").showText(chattext::shown(report.name));
    item.label("TypeAndDate").showNumber(getEmailTimeString(report.sendTime));
    // A report's time stands in the kind's column; it takes the inbox dates' colour, so one list shows one.
    item.label("TypeAndDate")->setColor(item.label("Date")->getColor());
    item.widget("Date")->setVisible(false);
    item.widget("DetailImg")->setVisible(true);
    item.onTap(Sound::Selected, [this, row] { openReport(row); });
    layout_.list("EmailList")->addItem(item);
}

// Replaces whichever detail panel is open. The row is checked against the current vector because
// the handler carries a bare number.
void EmailUI::openReport(int row) {
    if (row < 0 || row >= static_cast<int>(reports_.size())) return;
    removeChildItem();
    touchedRow_ = row;
    const MailMessage& report = *reports_[static_cast<size_t>(row)];
    EmailReportUI* panel = EmailReportUI::create();
    panel->fillReportData(report);
    currentMailId_ = report.id;
    panel->setCloseHandler([this] { removeChildItem(); });
    addChild(panel);
    report_ = panel;
}

void EmailUI::openInboxMail(int row) {
    if (row < 0 || row >= static_cast<int>(inbox_.size())) return;
    removeChildItem();
    touchedRow_ = row;
    // Holding a shared pointer keeps the record alive to the end of the method, independent of
    // inbox_.
    const std::shared_ptr<InBoxEmail> mail = inbox_[static_cast<size_t>(row)];
    EmailItemRewardUI* panel = EmailItemRewardUI::create();
    panel->setEmailUIDelegate(this);
    panel->setIndex(row);
    panel->fillItemData(*mail);
    currentMailId_ = mail->id;
    panel->setCloseHandler([this] { removeChildItem(); });
    panel->setDeleteHandler([this] { deleteMail(); });
    addChild(panel);
    detail_ = panel;
    // A mail already read sends nothing; the answer for an unread one changes the icon in
    // checkMailCallBack.
    if (mail->state == kUnreadState) sendCheckMailData(mail->id, tab_);
}

void EmailUI::sendCheckMailData(const std::string& mailId, MailList tab) {
    VQNet::CGReadMailData request;
    request.set_id(mailId);
    request.set_type(static_cast<int>(tab));
    send(request);
}

// Closes the mail panel and the report panel alike. Clearing both pointers makes a second call
// harmless, and the open methods count on that.
void EmailUI::removeChildItem() {
    if (detail_) detail_->removeFromParent();
    if (report_) report_->removeFromParent();
    detail_ = nullptr;
    report_ = nullptr;
}

// Finds the open mail by its remembered id and does nothing if the store no longer has it. A
// system mail with untaken rewards gets a tip instead of a request. The mail stays listed until
// deleteMailCallBack hears of success.
void EmailUI::deleteMail() {
    const std::shared_ptr<InBoxEmail> mail = store().findCommonMail(MailList::Inbox, currentMailId_);
    if (!mail) return;
    if (!mayDelete(*mail)) {
        MainScene::shareInstance()->AddTipString(TextReader::shareInstance()->getText("STR_REWARD_NOT_GET"));
        return;
    }
    VQNet::CGDeleteMailData request;
    request.set_id(currentMailId_);
    request.set_type(kTabMailType[static_cast<int>(tab_)]);
    send(request);
}

EmailSendUI* EmailUI::SendMailBtnClk() {
    if (compose_) return compose_;
    EmailSendUI* popup = EmailSendUI::create();
    addChild(popup, 10);
    popup->setEmailUI(this);
    popup->Clear();
    popup->SetSubNodeTouchEnbled(true);
    // The popup closes itself through this callback, which also clears compose_; while that is
    // set, a new tap yields the old popup.
    popup->setRemoveCallback([this] { removeEmailSendUI(); });
    compose_ = popup;
    return popup;
}

void EmailUI::removeEmailSendUI() {
    if (compose_) compose_->removeFromParent();
    compose_ = nullptr;
}

// The button's name is the id of the mail. The handler is registered for this one request and
// RecieveHandleCallBack removes it again.
void EmailUI::RecieveCallback(const engine::Widget& button) {
    onReply(MessageId::ReceiveRewardReply, this, &EmailUI::RecieveHandleCallBack);
    VQNet::CGReceiveRewardData request;
    request.set_uuid(button.getName());
    send(request);
}

void EmailUI::RecieveHandleCallBack(const VQNet::GCReceiveRewardData& /*reply*/) {
    offReply(MessageId::ReceiveRewardReply, this);
}

void EmailUI::receiveBtnClk(const engine::Widget& button) {
    removeChildItem();
    // An id of 0 passes setAddress, which turns away negative ones. If a compose popup is already
    // open, its recipient is replaced.
    SendMailBtnClk()->setAddress(0, button.getName());
}

// Changes the picture of one row without rebuilding the list; a row outside the list is ignored.
void EmailUI::updateIconIfReceived(int row) {
    const engine::ListView* list = layout_.list("EmailList");
    if (row < 0 || row >= list->getItemCount()) return;
    Layout(list->getItem(row)).image("Icon")->loadTexture("wbk/ui/common/ui_pic_email_open.png");
}

void EmailUI::closeCallback() {
    // The store is emptied before the host is told, so nothing in this method touches the mailbox
    // after that call.
    store().clearAllMessage();
    if (host_) host_->closeEmail();
}

// Stores the mails before drawing, because the list is built from the store. It draws the tab
// shown now, which may differ from the one that was asked for if the player switched meanwhile.
void EmailUI::openEmailUIHandleCallback(const VQNet::GCOpenMailPannelData& reply) {
    GameData::shareInstance()->setMailData(reply);
    MainScene::shareInstance()->stopLoginLoading();
    for (const char* name : kTabButtons) layout_.widget(name).widget("Label_Num")->setVisible(false);
    loadDataForTableView();
}

void EmailUI::checkMailCallBack(const VQNet::GCReadMailData& reply) {
    store().updateMailState(tab_, reply.id(), kReadState);
    // The row is -1 until the first tap, and the report tabs have no read state to show, so both
    // cases stop after the store's update.
    if (touchedRow_ < 0 || touchedRow_ >= static_cast<int>(inbox_.size()) || tab_ != MailList::Inbox) return;
    // Gives the picture that inboxIcon would choose for a read mail whose goods are still there.
    // The list is not rebuilt, so it does not jump back to the top.
    const bool goods = hasAttachment(*inbox_[static_cast<size_t>(touchedRow_)]);
    const engine::ListView* list = layout_.list("EmailList");
    if (touchedRow_ < list->getItemCount()) {
        Layout(list->getItem(touchedRow_))
            .image("Icon")
            ->loadTexture(goods ? "wbk/ui/common/ui_pic_email_goods.png" : "wbk/ui/common/ui_pic_email_open.png");
    }
}

/// A refused delete leaves the mail listed.
void EmailUI::deleteMailCallBack(const VQNet::GCDeleteMailData& reply) {
    if (!reply.success()) return;
    // The store drops the mail first, so the rebuilt rows no longer contain it.
    store().deleteMail(kTabMailType[static_cast<int>(tab_)], currentMailId_);
    removeChildItem();
    loadDataForTableView();
}
