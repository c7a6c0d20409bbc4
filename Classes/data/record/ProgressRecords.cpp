/*
 * Converts achievements, activities, daily tasks with their reward boxes, and the bounty from
 * protobuf messages to plain records. Progress, goals and the finished or claimed flags are copied
 * side by side as the server sent them; none is derived from another. Nested rewards and item
 * lists are converted along with their owner, so a returned record holds its own copies.
 */
#include "data/record/ProgressRecords.h"

#include "data/record/Convert.h"
#include "net/data/Achievement.pb.h"
#include "net/data/Activity.pb.h"
#include "net/data/DayTask.pb.h"
#include "net/data/Wanted.pb.h"
#include "util/TypeCast.h"

// Does not compare currentValue with goalValue. Code that changes the progress locally must keep
// the flags in step itself.
AchievementInfoMessage AchievementInfoMessage::fromWire(const VQNet::AchievementInfoData& wire) {
    AchievementInfoMessage record;
    record.id = wire.id();
    record.name = wire.name();
    record.description = wire.description();
    record.crystal = wire.crystal();
    record.gas = wire.gas();
    record.money = wire.money();
    record.exp = wire.exp();
    record.ti = wire.ti();
    record.honor = wire.honor();
    record.atom = wire.atom();
    record.goalValue = wire.goalvalue();
    record.currentValue = wire.currentvalue();
    record.isReceived = wire.isreceived();
    record.isOpen = wire.isopen();
    record.type = wire.type();
    record.icon = wire.icon();
    record.numericalDisplay = wire.numericaldisplay();
    record.quickguide = wire.quickguide();
    record.items = allFromWire<PropItemData>(wire.items());
    return record;
}

ActivityDetailData ActivityDetailData::fromWire(const VQNet::ActivityData& wire) {
    ActivityDetailData record;
    record.name = wire.name();
    record.type = wire.type();
    record.beginTime = wire.begintime();
    record.endTime = wire.endtime();
    record.discount = wire.discount();
    record.isReceived = wire.isreceived();
    record.isOpen = wire.isopen();
    record.receivedTime = wire.receivedtime();
    // The one field here that is not stored as it comes: the record keys activities by int, so the
    // message's uuid goes through TypeCast::toInt first.
    record.uuid = TypeCast::toInt(wire.uuid());
    // An activity without an award still gets an AwardData, with the message's default amounts and
    // an empty item list.
    record.award = AwardData::fromWire(wire.award());
    return record;
}

DayTaskInfo DayTaskInfo::fromWire(const VQNet::DayTaskInfo& wire) {
    DayTaskInfo record;
    record.id = wire.id();
    record.name = wire.name();
    record.describe = wire.describe();
    record.icon = wire.icon();
    record.taskType = wire.tasktype();
    record.totle = wire.totle();
    record.quickguide = wire.quickguide();
    record.num = wire.num();
    // Taken from the message, not computed as num >= totle, so the two can disagree if num is
    // changed later without updating this flag.
    record.isFinish = wire.isfinish();
    return record;
}

TaskAwardInfo TaskAwardInfo::fromWire(const VQNet::TaskAwardInfo& wire) {
    TaskAwardInfo record;
    record.id = wire.id();
    record.icon = wire.icon();
    record.missionComplete = wire.missioncomplete();
    record.money = wire.money();
    record.crystal = wire.crystal();
    record.isAward = wire.isaward();
    // Reward boxes hold ItemInfomation, while achievements hold the smaller PropItemData. The
    // element type decides which GetItemData::ofItem overload a popup line is built with.
    record.items = allFromWire<ItemInfomation>(wire.items());
    return record;
}

WantedTargetInfo WantedTargetInfo::fromWire(const VQNet::WantedInfoData& wire) {
    WantedTargetInfo record;
    record.humanUUID = wire.humanuuid();
    record.leftTimes = wire.lefttimes();
    record.prestige = wire.prestige();
    record.TI = wire.ti();
    record.name = wire.name();
    record.icon = wire.icon();
    record.star = wire.star();
    record.refreshTime = wire.refreshtime();
    record.hasItemReward = wire.hasitemreward();
    record.state = wire.state();
    record.costMoney = wire.costmoney();
    record.level = wire.level();
    record.buyTimes = wire.buytimes();
    record.buyMax = wire.buymax();
    record.buyCost = wire.buycost();
    return record;
}
