/*
 * Converts scrolling notices and notice-board pages, building each page from the inside out. A
 * page converts its free reward, its offer and its goals, and each of those converts its own
 * ResourceData. The time state of a notice is not worked out here, because it depends on when the
 * notice is received.
 */
#include "data/record/NoticeRecords.h"

#include "data/record/Convert.h"
#include "net/data/Notice.pb.h"

// Leaves timeState at Over, even for a notice whose period is running; the store has to set it
// after this call.
RollNoticeData RollNoticeData::fromWire(const VQNet::RollNoticeData& wire) {
    RollNoticeData record;
    record.uuid = wire.uuid();
    record.content = wire.content();
    record.rollCycle = wire.rollcycle();
    record.beginTime = wire.begintime();
    record.endTime = wire.endtime();
    return record;
}

ConditionsData ConditionsData::fromWire(const VQNet::ConditionsData& wire) {
    ConditionsData record;
    record.id = wire.id();
    record.conditionTitle = wire.conditiontitle();
    record.rmbAmount = wire.rmbamount();
    record.moneyAmount = wire.moneyamount();
    record.fixedValue = wire.fixedvalue();
    record.isOpen = wire.isopen();
    record.isReceived = wire.isreceived();
    // A protobuf getter for an unset submessage returns a default instance, so this needs no
    // presence check: a goal without a reward gets the message's default amounts and no items.
    record.resourceData = ResourceData::fromWire(wire.resourcedata());
    return record;
}

BuyItemData BuyItemData::fromWire(const VQNet::BuyItemData& wire) {
    BuyItemData record;
    record.price = wire.price();
    record.isBuy = wire.isbuy();
    record.resourceData = ResourceData::fromWire(wire.resourcedata());
    return record;
}

WelfareData WelfareData::fromWire(const VQNet::WelfareData& wire) {
    WelfareData record;
    record.isReceived = wire.isreceived();
    record.resourceData = ResourceData::fromWire(wire.resourcedata());
    return record;
}

ActivityNoticeData ActivityNoticeData::fromWire(const VQNet::ActivityNoticeGCData& wire) {
    ActivityNoticeData record;
    record.uuid = wire.uuid();
    record.title = wire.title();
    record.image = wire.image();
    record.timeTitle = wire.timetitle();
    record.content = wire.content();
    record.isFresh = wire.isfresh();
    record.noticeType = wire.noticetype();
    record.startTime = wire.starttime();
    record.endTime = wire.endtime();
    record.serverIds = wire.serverids();
    record.open = wire.open();
    record.conditionType = wire.conditiontype();
    record.money = wire.money();
    record.cost = wire.cost();
    // All three parts are filled whatever noticeType says. For a page of type 3, which shows
    // goals, welfare and buyItem still hold what the message carried or plain defaults, so readers
    // must choose the part by noticeType and not by looking for content.
    record.welfare = WelfareData::fromWire(wire.welfare());
    record.buyItem = BuyItemData::fromWire(wire.buyitem());
    record.conditions = allFromWire<ConditionsData>(wire.conditions());
    return record;
}
