// Private and system mail and battle reports, kept per player. Every newcomer finds a welcome in the inbox.
#include <utf8.h>

#include <set>
#include <string>
#include <tuple>

#include "net/data/Mail.pb.h"
#include "server/core/Rules.h"
#include "server/features/MailBag.pb.h"
#include "server/services/Legions.h"
#include "server/services/Mailbox.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

// Handles what a player can do with the mailbox and lets other code file legion mail and battle
// reports. Mail lives in the player's MailBag state as one list in filing order, and fileMail is
// where each new entry gets its id, kind, time and unread state. The other functions then fill
// that entry in place, and the request handlers find it again by id. Kinds are stored as plain
// numbers, so they decide which tab shows a mail, whether it can pay out rewards and whether it
// can be deleted. defineMail at the end connects the handlers to requests, game start and login.
enum MailKind { kPrivate = 0, kSystem = 1, kDefenceReport = 2, kAttackReport = 3, kLegionMail = 4 };
/// What push 3610 says arrived.
enum NoticeKind { kNoticeSystem = 0, kNoticePlayer = 1, kNoticeDefence = 2, kNoticeAttack = 3 };
enum ReadState { kUnread = 0, kRead = 1 };

constexpr size_t kLongestMail = 100;  // bytes, as the client counts them

/// Cut between characters, and mended where the bytes are not UTF-8.
std::string cleanMail(const std::string& text) {
    // Mending comes before measuring because the replacement character takes three bytes, so
    // mended text can be longer than the input. It also guarantees valid UTF-8 for utf8::next
    // below, which throws on broken sequences.
    std::string mended;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
    if (mended.size() <= kLongestMail) return mended;
    auto end = mended.begin();
    while (end != mended.end()) {
        auto next = end;
        utf8::next(next, mended.end());
        // Stops at the last whole character that fits: with 34 characters of three bytes each (102
        // bytes), the 34th would end at 102, so 33 characters and 99 bytes are kept.
        if (static_cast<size_t>(next - mended.begin()) > kLongestMail) break;
        end = next;
    }
    return std::string(mended.begin(), end);
}

bool inInbox(int kind) {
    return kind == kPrivate || kind == kSystem || kind == kLegionMail;
}

// Unset amounts read as zero, so one nonzero amount or a single item entry is enough.
bool hasRewards(const VQNet::MailData& mail) {
    return mail.crystal() || mail.gas() || mail.ti() || mail.money() || mail.atom() || mail.honor() ||
           mail.item_size() > 0;
}

// Scans the player's own bag only, so an id from someone else's mail finds nothing. The pointer
// leads into the stored state, so changes through it stay; it is null when no id matches.
VQNet::MailData* findMail(Player player, const std::string& id) {
    for (VQNet::MailData& mail : *player.state<MailBag>().mutable_mails()) {
        if (mail.id() == id) return &mail;
    }
    return nullptr;
}

// Appends at the end, which keeps the bag oldest first; listRecipients relies on that. The
// reference points into the bag, so callers complete the stored mail itself.
VQNet::MailData& fileMail(Player player, int kind) {
    VQNet::MailData& mail = *player.state<MailBag>().add_mails();
    mail.set_id(player.world().newUuid("mail"));
    mail.set_mailtype(kind);
    mail.set_sendtime(player.now());
    mail.set_state(kUnread);
    return mail;
}

// Takes a NoticeKind because its numbers differ from MailKind's: 0 is private mail in the bag but
// system mail in the notice.
void notify(Player player, NoticeKind kind) {
    VQNet::GCMailNoticeData notice;
    notice.set_mailtype(kind);
    player.send(notice);
}

}  // namespace

// The sender's name, level and legion are copied into the mail, so it keeps showing them as they
// were when it was filed.
void fileLegionMail(Player reader, Player sender, const VQNet::LegionInfoData& legion, const std::string& content) {
    VQNet::MailData& mail = fileMail(reader, kLegionMail);
    mail.set_fromuuid(sender.id());
    mail.set_name(sender.name());
    mail.set_level(sender.get(Property::Level));
    mail.set_content(content);
    *mail.mutable_legion() = legion;
    notify(reader, kNoticePlayer);
}

namespace {

void fileReport(Player player, MailKind kind, VQNet::MailData report) {
    VQNet::MailData& mail = fileMail(player, kind);
    // The assignment below replaces the whole entry, so the id, kind, time and state that fileMail
    // set are first carried over into the report. Without this the mail would lose its new id and
    // could not be found by it.
    report.set_id(mail.id());
    report.set_mailtype(mail.mailtype());
    report.set_sendtime(mail.sendtime());
    report.set_state(mail.state());
    mail = std::move(report);
    notify(player, kind == kAttackReport ? kNoticeAttack : kNoticeDefence);
}

}  // namespace

void fileAttackReport(Player player, VQNet::MailData report) {
    fileReport(player, kAttackReport, std::move(report));
}

void fileDefenceReport(Player player, VQNet::MailData report) {
    fileReport(player, kDefenceReport, std::move(report));
}

namespace {

void openMailbox(Player player, const VQNet::CGOpenMailPannelData& request) {
    VQNet::GCOpenMailPannelData reply;
    for (const VQNet::MailData& mail : player.state<MailBag>().mails()) {
        // Type 0 stands for the whole inbox: private, system and legion mail together. Other
        // values match exactly, so 2 lists only defence reports and 3 only attack reports.
        const bool wanted =
            request.mailtype() == kPrivate ? inInbox(mail.mailtype()) : mail.mailtype() == request.mailtype();
        if (wanted) *reply.add_mails() = mail;
    }
    player.send(reply);
}

void sendMail(Player player, const VQNet::CGSendMailData& request) {
    const auto recipient = player.world().findPlayerNamed(request.toname());
    require(recipient.has_value(), "Nobody goes by that name.");
    const std::string content = cleanMail(request.content());
    // Checked on the cleaned text and before anything is filed, so a refused message leaves no
    // entry in the recipient's bag.
    require(!content.empty(), "Write something first.");

    VQNet::MailData& mail = fileMail(*recipient, kPrivate);
    mail.set_fromuuid(player.id());
    mail.set_name(player.name());
    mail.set_level(player.get(Property::Level));
    mail.set_content(content);
    // A sender without a legion leaves the field unset.
    if (const LegionRecord* legion = legionOf(player)) *mail.mutable_legion() = summaryOf(*legion);
    notify(*recipient, kNoticePlayer);

    VQNet::GCSendMailData reply;
    reply.set_issuccessed(true);
    player.send(reply);
}

/// Suggests as recipients the players who have written to this one, each once, the latest first.
void listRecipients(Player player, const VQNet::CGClickMailButtonData& /*request*/) {
    VQNet::GCClickMailButtonData reply;
    std::set<int64_t> listed;
    const auto& mails = player.state<MailBag>().mails();
    // Walks backwards because new mail is appended at the end. With mail from A, then B, then A
    // again, the list reads A, B.
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        const bool written = mail->mailtype() == kPrivate || mail->mailtype() == kLegionMail;
        if (!written || mail->name().empty() || mail->fromuuid() == player.id()) continue;
        // insert reports false for a sender already listed. As the newest mail comes first, the
        // name shown is the one from that sender's latest mail.
        if (!listed.insert(mail->fromuuid()).second) continue;
        VQNet::ReciveListData& entry = *reply.add_recivelist();
        entry.set_uuid(mail->fromuuid());
        entry.set_name(mail->name());
    }
    player.send(reply);
}

void readMail(Player player, const VQNet::CGReadMailData& request) {
    VQNet::MailData& mail = required(findMail(player, request.id()), "That mail is gone.");
    mail.set_state(kRead);
    VQNet::GCReadMailData reply;
    reply.set_id(mail.id());
    player.send(reply);
}

void receiveReward(Player player, const VQNet::CGReceiveRewardData& request) {
    VQNet::MailData& mail = required(findMail(player, request.uuid()), "That mail is gone.");
    // Only system mail pays out, whatever amounts another kind may hold; battle reports and player
    // mail are turned away here.
    require(mail.mailtype() == kSystem && hasRewards(mail), "That mail carries nothing.");
    require(!mail.isreceived(), "You have taken that already.");
    Goods goods;
    goods.set_crystal(mail.crystal());
    goods.set_gas(mail.gas());
    goods.set_titanium(mail.ti());
    goods.set_stars(mail.money());
    goods.set_atoms(mail.atom());
    goods.set_honor(mail.honor());
    grant(player, goods);
    // This mark makes a second claim fail the check above, and it also lets deleteMail remove the
    // mail.
    mail.set_isreceived(true);

    VQNet::GCReceiveRewardData reply;
    reply.set_success(true);
    player.send(reply);
}

void deleteMail(Player player, const VQNet::CGDeleteMailData& request) {
    auto& mails = *player.state<MailBag>().mutable_mails();
    const auto found = std::find_if(mails.begin(), mails.end(),
                                    [&](const VQNet::MailData& mail) { return mail.id() == request.id(); });
    require(found != mails.end(), "That mail is gone.");
    // Only system mail with unclaimed rewards is held back. Other kinds, and system mail that
    // carries nothing, can go at once.
    require(found->mailtype() != kSystem || found->isreceived() || !hasRewards(*found), "Take the rewards first.");
    // Erasing keeps the order of the remaining mail, but found is no longer valid afterwards.
    mails.erase(found);

    VQNet::GCDeleteMailData reply;
    reply.set_success(true);
    player.send(reply);
}

/// A veteran's past: an earlier raid of a rival's that got through, and the latest one, which the base held; an earlier
/// raid of the veteran's that was beaten back, and the latest one, which came home with spoils. A newcomer's logs begin
/// empty, as the opening story has it.
void fileReports(Player player, const balance::Start& start) {
    constexpr int64_t kHour = 3600 * kSecond;
    constexpr int64_t kLootedHoursAgo = 26;
    constexpr int64_t kBeatenHoursAgo = 5;
    if (start.kind() != balance::Start::VETERAN) return;
    const std::vector<Player> rivals = player.world().rivals();
    // The picks below index into the list and call front and back, which need at least one rival.
    // With six rivals they take positions 2, 3, 0 and 5; with one, the same rival plays all four
    // parts.
    if (rivals.empty()) return;
    const Player looter = rivals[rivals.size() / 3];
    // Reports are filed oldest first to keep the bag in time order. They go through fileMail
    // directly, so no notice is pushed for them.
    VQNet::MailData& looted = fileMail(player, kDefenceReport);
    looted.set_name(looter.name());
    looted.set_level(looter.get(Property::Level));
    // Replaces the current time that fileMail stamped, placing the raid 26 hours back.
    looted.set_sendtime(player.now() - kLootedHoursAgo * kHour);
    // Success is told from the attacker's side: true in a defence report means the raider won,
    // true in an attack report means this player did.
    looted.set_success(true);
    looted.set_fightcrystal(900);
    looted.set_fightgas(300);
    // Each tuple is unit type, number sent and number lost: eight of type 3 went out and five
    // fell. The sent go into fight, the lost into failed.
    for (const auto& [type, sentCount, lostCount] : {std::tuple{3, 8, 5}, std::tuple{4, 2, 1}}) {
        VQNet::ArmyData& sent = *looted.add_fight();
        sent.set_type(type);
        sent.set_num(sentCount);
        VQNet::ArmyData& lost = *looted.add_failed();
        lost.set_type(type);
        lost.set_num(lostCount);
    }

    const Player holdout = rivals[rivals.size() / 2];
    VQNet::MailData& beaten = fileMail(player, kAttackReport);
    beaten.set_name(holdout.name());
    beaten.set_level(holdout.get(Property::Level));
    beaten.set_sendtime(player.now() - kBeatenHoursAgo * kHour);
    beaten.set_success(false);
    for (const auto& [type, sentCount, lostCount] : {std::tuple{1, 14, 14}, std::tuple{2, 4, 3}}) {
        VQNet::ArmyData& sent = *beaten.add_fight();
        sent.set_type(type);
        sent.set_num(sentCount);
        VQNet::ArmyData& lost = *beaten.add_failed();
        lost.set_type(type);
        lost.set_num(lostCount);
    }

    const Player raider = rivals.front();
    VQNet::MailData& defence = fileMail(player, kDefenceReport);
    defence.set_name(raider.name());
    defence.set_level(raider.get(Property::Level));
    defence.set_success(false);
    if (const LegionRecord* legion = legionOf(raider)) *defence.mutable_legion() = summaryOf(*legion);
    for (const auto& [type, count] : {std::pair{1, 12}, std::pair{2, 6}}) {
        VQNet::ArmyData& sent = *defence.add_fight();
        sent.set_type(type);
        sent.set_num(count);
        VQNet::ArmyData& lost = *defence.add_failed();
        lost.set_type(type);
        // Half of each group falls: 6 of 12 and 3 of 6.
        lost.set_num(count / 2);
    }

    const Player target = rivals.back();
    VQNet::MailData& attack = fileMail(player, kAttackReport);
    attack.set_name(target.name());
    attack.set_level(target.get(Property::Level));
    attack.set_success(true);
    attack.set_fightcrystal(1200);
    attack.set_fightgas(800);
    // No failed entry is added, so this raid shows no losses.
    VQNet::ArmyData& sent = *attack.add_fight();
    sent.set_type(1);
    sent.set_num(10);
    // The two raids of the veteran's own.
    player.recall(Deed::FoughtBattle, 2);
}

void welcome(Player player) {
    MailBag& bag = player.state<MailBag>();
    // Runs at login, so the flag in the bag keeps the gifts to one time. Because it is separate
    // from the mails, deleting them does not bring new ones.
    if (player.isRival() || bag.welcomed()) return;
    bag.set_welcomed(true);

    VQNet::MailData& supplies = fileMail(player, kSystem);
    supplies.set_title("Welcome, Commander");
    supplies.set_content("Command sends these supplies for your first days on the frontier.\nUse them well.");
    supplies.set_crystal(500);
    supplies.set_gas(500);
    supplies.set_honor(20);

    VQNet::MailData& atoms = fileMail(player, kSystem);
    atoms.set_title("Workshop stock");
    atoms.set_content("The workshop sets these atoms aside for you.");
    atoms.set_atom(30);

    // One notice covers both mails.
    notify(player, kNoticeSystem);
}

}  // namespace

// Handlers are registered without naming a message, so the request type in each signature decides
// what it answers.
void defineMail(Rules& rules) {
    rules.on(openMailbox);
    rules.on(sendMail).orReply<VQNet::GCSendMailData>();
    rules.on(listRecipients);
    rules.on(readMail);
    rules.on(receiveReward).orReply<VQNet::GCReceiveRewardData>();
    rules.on(deleteMail).orReply<VQNet::GCDeleteMailData>();
    rules.onStart(fileReports);
    rules.onLogin(welcome);
}

}  // namespace standin
