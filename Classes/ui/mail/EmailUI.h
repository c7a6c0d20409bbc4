#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/game/MailData.h"
#include "ui/BaseUI.h"

class EmailItemRewardUI;
class EmailReportUI;
class EmailSendUI;
class GameUI;
namespace VQNet {
class GCDeleteMailData;
class GCOpenMailPannelData;
class GCReadMailData;
class GCReceiveRewardData;
}  // namespace VQNet

/// The mailbox: the inbox, the reports of the player's attacks and those of attacks on the base. Each tab asks for its
/// mail once an opening.
class EmailUI : public BaseUI {
public:
    static EmailUI* create() { return engine::make<EmailUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    void initLayer();

    /// Opens the compose popup, unless one is open; yields it.
    EmailSendUI* SendMailBtnClk();
    void removeEmailSendUI();
    void removeChildItem();
    void updateIconIfReceived(int row);
    /// Whether the inbox mail could go: one that is not a system mail, or has been taken from, or carries nothing.
    static bool mayDelete(const InBoxEmail& mail);
    /// Whether the mail carries any amount or item.
    static bool hasAttachment(const InBoxEmail& mail);
    /// The time on the UTC+8 clock, "2026-12-28 08:00".
    static std::string getEmailTimeString(int64_t milliseconds);
    /// Newest first; mails sent at the same time keep their order.
    static void sortInBoxMail(std::vector<std::shared_ptr<InBoxEmail>>& mails);

    const std::vector<std::shared_ptr<InBoxEmail>>& getInboxInfo() const { return inbox_; }
    void setInboxInfo(std::vector<std::shared_ptr<InBoxEmail>> mails) { inbox_ = std::move(mails); }
    const std::vector<std::shared_ptr<MailMessage>>& getFrontInfo() const { return front_; }
    void setFrontInfo(std::vector<std::shared_ptr<MailMessage>> reports) { front_ = std::move(reports); }
    const std::vector<std::shared_ptr<MailMessage>>& getDefenseInfo() const { return defence_; }
    void setDefenseInfo(std::vector<std::shared_ptr<MailMessage>> reports) { defence_ = std::move(reports); }

    /// Takes the rewards of the mail that `button` is named after, without waiting for an answer.
    void RecieveCallback(const engine::Widget& button);
    /// Closes the detail and writes to the player that `button` is named after.
    void receiveBtnClk(const engine::Widget& button);

private:
    void initData();
    void enterCallback(MailList tab);
    void updateEmailButton();
    void setScrollTitleText(MailList tab);
    void loadDataForTableView();
    void addInboxRow(const InBoxEmail& mail, int row);
    void addReportRow(const MailMessage& report, int row);
    void openInboxMail(int row);
    void sendCheckMailData(const std::string& mailId, MailList tab);
    void openReport(int row);
    void deleteMail();
    void closeCallback();
    void openEmailUIHandleCallback(const VQNet::GCOpenMailPannelData& reply);
    void checkMailCallBack(const VQNet::GCReadMailData& reply);
    void deleteMailCallBack(const VQNet::GCDeleteMailData& reply);
    void RecieveHandleCallBack(const VQNet::GCReceiveRewardData& reply);

    Layout layout_;
    MailList tab_ = MailList::Inbox;
    bool requested_[3] = {false, false, false};
    int touchedRow_ = -1;
    std::string currentMailId_;
    std::vector<std::shared_ptr<InBoxEmail>> inbox_;
    std::vector<std::shared_ptr<MailMessage>> reports_;  // the shown tab's, top row first
    std::vector<std::shared_ptr<MailMessage>> front_;
    std::vector<std::shared_ptr<MailMessage>> defence_;
    engine::Weak<EmailItemRewardUI> detail_;
    engine::Weak<EmailReportUI> report_;
    engine::Weak<EmailSendUI> compose_;
    GameUI* host_ = nullptr;
};
