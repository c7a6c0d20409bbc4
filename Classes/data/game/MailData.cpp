/*
 * Sorts incoming mail by type into an inbox or one of two report lists, and finds, marks and
 * deletes it there by id. The lists hold shared pointers, so a change made here also shows in a
 * mail that a caller still holds. A new report also replaces the troop lists kept for the latest
 * report.
 */
#include "data/game/MailData.h"

#include "data/Lookup.h"
#include "net/data/Mail.pb.h"

namespace {

// The const covers only the container; the mails behind the pointers can still be changed. It goes
// on after a match, so duplicates of an id are all marked.
template <class Mails>
void setStateOfAll(const Mails& mails, const std::string& id, int state) {
    for (const auto& mail : mails) {
        if (mail->id == id) mail->state = state;
    }
}

}  // namespace

void MailData::addMailMessageInfo(const VQNet::MailData& mail) {
    switch (mail.mailtype()) {
        case MailType::System:
        case MailType::Personal:
        // Pushing to the front keeps the newest mail first.
        case MailType::Legion: inbox_.push_front(std::make_shared<InBoxEmail>(InBoxEmail::fromWire(mail))); break;
        case MailType::DefenceReport: addReport(defenceReports_, mail); break;
        case MailType::BattleReport: addReport(battleReports_, mail); break;
        default: break;
    }
}

void MailData::addReport(Reports& reports, const VQNet::MailData& mail) {
    // The reference stays valid because nothing is added to the list before the last use of it.
    const auto& report = reports.emplace_back(std::make_shared<MailMessage>(MailMessage::fromWire(mail)));
    lastSent_ = report->fight;
    lastLost_ = report->failed;
}

void MailData::clearAllMessage() {
    inbox_.clear();
    battleReports_.clear();
    defenceReports_.clear();
}

std::shared_ptr<InBoxEmail> MailData::findCommonMail(MailList list, const std::string& id) const {
    // findFirst gives a pointer to the list's shared pointer, or null; copyOrEmpty turns that into
    // a share of the mail or an empty pointer.
    return list == MailList::Inbox ? copyOrEmpty(findFirst(inbox_, id, &InBoxEmail::id)) : nullptr;
}

void MailData::updateMailState(MailList list, const std::string& id, int state) {
    switch (list) {
        case MailList::Inbox: return setStateOfAll(inbox_, id, state);
        case MailList::BattleReports: return setStateOfAll(battleReports_, id, state);
        case MailList::DefenceReports: return setStateOfAll(defenceReports_, id, state);
    }
}

void MailData::updataMailReceiveState(MailList list, const std::string& id, bool received) {
    if (const auto mail = findCommonMail(list, id)) mail->isReceived = received;
}

void MailData::deleteMail(int mailType, const std::string& id) {
    switch (mailType) {
        case MailType::System:
        case MailType::Personal: return eraseFirst(inbox_, id, &InBoxEmail::id);
        case MailType::DefenceReport: return eraseFirst(defenceReports_, id, &MailMessage::id);
        case MailType::BattleReport: return eraseFirst(battleReports_, id, &MailMessage::id);
        default: return;
    }
}
