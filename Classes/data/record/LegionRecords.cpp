/*
 * Copies the server's legion messages into client records, covering legions, members,
 * applications, tasks and rule templates. The larger records are composed: a viewed legion
 * converts its legion and every member through their own `fromWire`, and an application does so
 * for its applicant. Values are stored as sent, with no scaling or limiting on the way.
 */
#include "data/record/LegionRecords.h"

#include "net/data/Legion.pb.h"

// Inherited by the records that show an emblem, so one conversion serves them. It overwrites all
// three fields, so it can also refresh a badge already held.
void LegionBadge::setBadge(const VQNet::BadgeInfoData& wire) {
    badgeFloor = wire.badgefloor();
    badgeGlyph = wire.badgeglyph();
    badgeDesc = wire.badgedesc();
}

LegionInfoMessage LegionInfoMessage::fromWire(const VQNet::LegionInfoData& wire) {
    LegionInfoMessage record;
    record.legionUUID = wire.legionuuid();
    record.name = wire.name();
    record.level = wire.level();
    record.prestige = wire.prestige();
    record.money = wire.money();
    record.pupulation = wire.pupulation();
    record.applyLimit = wire.applylimit();
    record.prestigeLimit = wire.prestigelimit();
    record.desc = wire.desc();
    record.setBadge(wire.badgeinfodata());
    // These are ids only; the level, cost and bonuses belong to the `LegionTechnologyTemplateData`
    // with the same `id`.
    record.technologies.assign(wire.technologies().begin(), wire.technologies().end());
    return record;
}

// Message and record share a name here and in several conversions below, so the `VQNet::` prefix
// is what tells them apart; the bare name means the record.
LegionMemberInfoData LegionMemberInfoData::fromWire(const VQNet::LegionMemberInfoData& wire) {
    LegionMemberInfoData record;
    record.humanUUID = wire.humanuuid();
    record.name = wire.name();
    record.level = wire.level();
    record.position = wire.position();
    record.prestige = wire.prestige();
    record.contributeTotal = wire.contributetotal();
    record.joinTime = wire.jointime();
    return record;
}

ViewLegionMessage ViewLegionMessage::fromWire(const VQNet::GCViewLegionData& wire) {
    ViewLegionMessage record;
    record.canContribute = wire.cancontribute();
    record.canReceive = wire.canreceive();
    // If the sub-message is unset, protobuf hands out its default instance, so `legion` is still
    // filled, with defaults.
    record.legion = LegionInfoMessage::fromWire(wire.legioninfodata());
    // The members live in a deque while `allFromWire` returns a vector, hence the loop, which
    // keeps the message's order.
    for (const auto& member : wire.legionmemberinfodata()) {
        record.members.push_back(LegionMemberInfoData::fromWire(member));
    }
    return record;
}

LegionApplyData LegionApplyData::fromWire(const VQNet::LegionApplyData& wire) {
    LegionApplyData record;
    record.applyTime = wire.applytime();
    record.member = LegionMemberInfoData::fromWire(wire.legionmemberinfodata());
    return record;
}

LegionTaskData LegionTaskData::fromWire(const VQNet::LegionTaskData& wire) {
    LegionTaskData record;
    record.position = wire.position();
    record.name = wire.name();
    record.stringId = wire.stringid();
    record.star = wire.star();
    record.type = wire.type();
    record.rewardType = wire.rewardtype();
    record.num = wire.num();
    record.finishTime = wire.finishtime();
    // No clock reading is stored beside it, so the record alone cannot tell how much time has
    // passed since it was made.
    record.leftTime = wire.lefttime();
    // Not limited to the four `LegionTaskState` values: a 4 stays 4, so a test for done has to be
    // `>= Done`.
    record.state = wire.state();
    record.contribution = wire.contribution();
    record.prestigeRewards = wire.prestigerewards();
    record.moneyRewards = wire.moneyrewards();
    record.titaniumAlloyRewards = wire.titaniumalloyrewards();
    record.crystalRewards = wire.crystalrewards();
    record.gasRewards = wire.gasrewards();
    record.finishCost = wire.finishcost();
    return record;
}

LegionLevelTemplateData LegionLevelTemplateData::fromWire(const VQNet::LegionLevelTemplateData& wire) {
    LegionLevelTemplateData record;
    record.level = wire.level();
    record.population = wire.population();
    record.prestigeLimit = wire.prestigelimit();
    record.costMoney = wire.costmoney();
    return record;
}

LegionPositionTemplateData LegionPositionTemplateData::fromWire(const VQNet::LegionPositionTemplateData& wire) {
    LegionPositionTemplateData record;
    record.position = wire.position();
    record.numberOfPositions = wire.numberofpositions();
    record.flags = wire.flags();
    record.disband = wire.disband();
    record.upgrade = wire.upgrade();
    record.fired = wire.fired();
    record.announce = wire.announce();
    record.accept = wire.accept();
    record.invite = wire.invite();
    record.mail = wire.mail();
    record.restrictive = wire.restrictive();
    // A permission flag here, unlike the amounts of the same name in the legion and member
    // records.
    record.prestige = wire.prestige();
    // An empty list means that the holders may appoint nobody.
    record.appoint.assign(wire.appoint().begin(), wire.appoint().end());
    return record;
}

LegionContributeTemplateData LegionContributeTemplateData::fromWire(const VQNet::LegionContributeTemplateData& wire) {
    LegionContributeTemplateData record;
    record.level = wire.level();
    record.crystal = wire.crystal();
    record.diamond = wire.diamond();
    record.count = wire.count();
    record.money = wire.money();
    record.contribution = wire.contribution();
    // The second pair of money and contribution is kept apart from the first, not added to it.
    record.money2 = wire.money2();
    record.contribution2 = wire.contribution2();
    return record;
}

LegionGiftTemplateData LegionGiftTemplateData::fromWire(const VQNet::LegionGiftTemplateData& wire) {
    LegionGiftTemplateData record;
    record.commanderLevel = wire.commanderlevel();
    record.costContribution = wire.costcontribution();
    return record;
}

LegionTechnologyTemplateData LegionTechnologyTemplateData::fromWire(const VQNet::LegionTechnologyTemplateData& wire) {
    LegionTechnologyTemplateData record;
    record.id = wire.id();
    record.stringID = wire.stringid();
    record.describeStringID = wire.describestringid();
    record.type = wire.type();
    record.level = wire.level();
    record.levelLimit = wire.levellimit();
    record.cost = wire.cost();
    // Both bonuses are copied as floats, with no conversion to a percentage.
    record.atkAdd = wire.atkadd();
    record.hpAdd = wire.hpadd();
    return record;
}
