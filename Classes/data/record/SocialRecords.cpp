/*
 * Converts chat, mail and ranking messages into plain records. One mail message type feeds two
 * records: MailMessage takes the fight data and InBoxEmail takes the text and attached rewards, so
 * the caller chooses which view it needs. Ranking entries keep the index they arrive with, and
 * nothing here sorts them.
 */
#include "data/record/SocialRecords.h"

#include "data/record/Convert.h"
#include "net/data/Chat.pb.h"
#include "net/data/Mail.pb.h"
#include "net/data/Ranking.pb.h"

ChatMessage ChatMessage::fromWire(const VQNet::GCChatMsgData& wire) {
    ChatMessage record;
    record.chatType = wire.chattype();
    record.content = wire.content();
    record.destPassportId = wire.destpassportid();
    record.destRoleName = wire.destrolename();
    record.fromPassportId = wire.frompassportid();
    record.fromRoleName = wire.fromrolename();
    record.lastChatTime = wire.lastchattime();
    record.level = wire.level();
    record.modType = wire.modtype();
    // Converted whether or not the sender has a legion; an unset submessage reads as a default
    // instance, so the record then holds a legion built from default values.
    record.legion = LegionInfoMessage::fromWire(wire.legion());
    return record;
}

ArmyData ArmyData::fromWire(const VQNet::ArmyData& wire) {
    ArmyData record;
    record.type = wire.type();
    record.num = wire.num();
    record.icon = wire.icon();
    record.level = wire.level();
    return record;
}

// Reads only the fight side of the mail. Title, content and attached items are left out, and
// InBoxEmail::fromWire picks those up from the same message type.
MailMessage MailMessage::fromWire(const VQNet::MailData& wire) {
    MailMessage record;
    record.mailType = wire.mailtype();
    record.fightGas = wire.fightgas();
    record.fightCrystal = wire.fightcrystal();
    record.isReceived = wire.isreceived();
    record.sendTime = wire.sendtime();
    record.rankExperience = wire.rankexperience();
    record.level = wire.level();
    record.name = wire.name();
    record.id = wire.id();
    record.state = wire.state();
    record.success = wire.success();
    record.legion = LegionInfoMessage::fromWire(wire.legion());
    // Has to follow the assignment above, which would otherwise fill the list again. A legion
    // taken from a MailMessage therefore never has technologies, and an empty list here does not
    // mean that the legion has none.
    record.legion.technologies.clear();
    // Stores whether the field is present, not what it contains: the result is true as soon as the
    // message carries it, even with a default value inside.
    record.hasHelp = wire.has_hashelp();
    record.fight = allFromWire<ArmyData>(wire.fight());
    record.failed = allFromWire<ArmyData>(wire.failed());
    return record;
}

// The amounts and items are copied whether or not the mail has been claimed, so readers must check
// isReceived before offering them.
InBoxEmail InBoxEmail::fromWire(const VQNet::MailData& wire) {
    InBoxEmail record;
    record.mailType = wire.mailtype();
    record.id = wire.id();
    record.name = wire.name();
    record.title = wire.title();
    record.content = wire.content();
    record.sendTime = wire.sendtime();
    record.isReceived = wire.isreceived();
    record.crystal = wire.crystal();
    record.gas = wire.gas();
    record.ti = wire.ti();
    record.atom = wire.atom();
    record.money = wire.money();
    record.honor = wire.honor();
    record.state = wire.state();
    record.item = allFromWire<PropItemData>(wire.item());
    return record;
}

ReciveMessage ReciveMessage::fromWire(const VQNet::ReciveListData& wire) {
    ReciveMessage record;
    record.name = wire.name();
    // The message holds a number and the record holds text, so 42 becomes "42". Comparing it with
    // a numeric id needs a conversion first.
    record.uuid = std::to_string(wire.uuid());
    return record;
}

LevelRankingMessage LevelRankingMessage::fromWire(const VQNet::LevelRankingData& wire) {
    LevelRankingMessage record;
    record.uuid = wire.uuid();
    record.index = wire.index();
    record.level = wire.level();
    record.name = wire.name();
    record.reputation = wire.reputation();
    return record;
}

// Copies the same fields as LevelRankingMessage, but the message types are unrelated, so a field
// added to both rankings has to be added in both functions.
ReputationMessage ReputationMessage::fromWire(const VQNet::ReputationData& wire) {
    ReputationMessage record;
    record.uuid = wire.uuid();
    record.index = wire.index();
    record.level = wire.level();
    record.name = wire.name();
    record.reputation = wire.reputation();
    return record;
}

ArmyRankingMessage ArmyRankingMessage::fromWire(const VQNet::ArmyRankingData& wire) {
    ArmyRankingMessage record;
    record.uuid = wire.uuid();
    record.index = wire.index();
    record.level = wire.level();
    record.name = wire.name();
    record.prestige = wire.prestige();
    record.currentNum = wire.currentnum();
    record.maxNum = wire.maxnum();
    // Goes through the setter instead of assigning a member, so whatever setBadge does with the
    // value also applies to entries from the server.
    record.setBadge(wire.badge());
    return record;
}
