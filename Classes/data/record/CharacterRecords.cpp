/*
 * Turns protobuf messages about characters, ranks and players into plain client structs. Each
 * `fromWire` starts from a default record, copies the fields one by one and returns the record by
 * value, so the result does not depend on the message afterwards. The header only forward-declares
 * the messages; their full definitions come in here.
 */
#include "data/record/CharacterRecords.h"

#include "data/record/Convert.h"
#include "net/data/Commander.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Radar.pb.h"

Character Character::fromWire(const VQNet::CharacterData& wire) {
    Character record;
    record.uuid = wire.uuid();
    record.nameStringId = wire.namestringid();
    record.level = wire.level();
    record.leader = wire.leader();
    record.combatValues = wire.combatvalues();
    return record;
}

// The three bonuses are copied as sent, with no scaling: a fraction of 0.05 stays 0.05.
CharacterRank CharacterRank::fromWire(const VQNet::CharacterRankData& wire) {
    CharacterRank record;
    record.id = wire.id();
    record.type = wire.type();
    record.nameStringId = wire.namestringid();
    record.prestige = wire.prestige();
    record.addATK = wire.addatk();
    record.addHP = wire.addhp();
    record.resourcePlundering = wire.resourceplundering();
    return record;
}

HumanBaseInfo HumanBaseInfo::fromWire(const VQNet::HumanBaseInfoData& wire) {
    HumanBaseInfo record;
    // A 64-bit number here, whereas `ViewHumanInfoData` keeps its `uuid` as text; comparing the
    // two takes a conversion.
    record.humanUUID = wire.humanuuid();
    record.level = wire.level();
    record.name = wire.name();
    return record;
}

CommanderData CommanderData::fromWire(const VQNet::GCOpenCommanderPannelData& wire) {
    CommanderData record;
    record.name = wire.name();
    record.nameStringId = wire.namestringid();
    record.describe = wire.describe();
    record.describeStringID = wire.describestringid();
    record.attackType = wire.attacktype();
    return record;
}

ViewHumanInfoData ViewHumanInfoData::fromWire(const VQNet::GCViewHumanInfoData& wire) {
    ViewHumanInfoData record;
    record.uuid = wire.uuid();
    record.name = wire.name();
    record.level = wire.level();
    record.exp = wire.exp();
    record.expMax = wire.expmax();
    record.score = wire.score();
    record.matchGroup = wire.matchgroup();
    record.matchRank = wire.matchrank();
    record.matchScore = wire.matchscore();
    record.matchPoints = wire.matchpoints();
    record.matchWin = wire.matchwin();
    record.matchWinTotal = wire.matchwintotal();
    record.matchScoreBest = wire.matchscorebest();
    // Each piece passes through `ItemInfomation::fromWire`, so it arrives marked as seen and with
    // its property stores built.
    record.equipments = allFromWire<ItemInfomation>(wire.equipments());
    // Plain integers have no `fromWire`, so `allFromWire` cannot convert this list.
    record.matchCups.assign(wire.matchcups().begin(), wire.matchcups().end());
    return record;
}
