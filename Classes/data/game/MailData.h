#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/record/SocialRecords.h"

/// The mail screen's tabs. Mind that MailType numbers the two kinds of report differently.
enum class MailList { Inbox = 0, BattleReports = 1, DefenceReports = 2 };

/// The inbox, newest first, and the reports in arrival order. Mails are shared, so an open one outlives its deletion.
class MailData {
public:
    using Inbox = std::deque<std::shared_ptr<InBoxEmail>>;
    using Reports = std::vector<std::shared_ptr<MailMessage>>;

    /// Files the mail by its type; one of an unknown type is dropped.
    void addMailMessageInfo(const VQNet::MailData& mail);
    void clearAllMessage();

    const Inbox& getInBoxDeque() const { return inbox_; }
    const Reports& getFrontVector() const { return battleReports_; }
    const Reports& getDefenseVector() const { return defenceReports_; }
    /// Null for an unknown id and for any list but the inbox.
    std::shared_ptr<InBoxEmail> findCommonMail(MailList list, const std::string& id) const;

    void updateMailState(MailList list, const std::string& id, int state);
    /// Only inbox mails carry a reward to receive.
    void updataMailReceiveState(MailList list, const std::string& id, bool received);
    /// Takes a MailType, not a MailList. The server names the inbox by 0 or 1.
    void deleteMail(int mailType, const std::string& id);

    // Which tabs have something new.
    bool getIsShowInboxTip() const { return newInInbox_; }
    void setIsShowInboxTip(bool value) { newInInbox_ = value; }
    bool getIsShowFrontTip() const { return newBattleReport_; }
    void setIsShowFrontTip(bool value) { newBattleReport_ = value; }
    bool getIsShowAttackTip() const { return newDefenceReport_; }
    void setIsShowAttackTip(bool value) { newDefenceReport_ = value; }

    // The troops sent and lost in the report that came last.
    const std::vector<ArmyData>& getmailFightVector() const { return lastSent_; }
    void setmailFightVector(std::vector<ArmyData> value) { lastSent_ = std::move(value); }
    const std::vector<ArmyData>& getmailFailedVector() const { return lastLost_; }
    void setmailFailedVector(std::vector<ArmyData> value) { lastLost_ = std::move(value); }
    static ArmyData createArmyInfo(const VQNet::ArmyData& wire) { return ArmyData::fromWire(wire); }

private:
    void addReport(Reports& reports, const VQNet::MailData& mail);

    Inbox inbox_;
    Reports battleReports_;
    Reports defenceReports_;
    std::vector<ArmyData> lastSent_;
    std::vector<ArmyData> lastLost_;
    bool newInInbox_ = false;
    bool newBattleReport_ = false;
    bool newDefenceReport_ = false;
};
