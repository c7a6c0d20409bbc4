/*
 * Stores the notices from two server messages and marks each with its place in time. That mark is
 * worked out once, on arrival, against the server's clock; it doesn't move on by itself while a
 * notice is kept. A separate helper turns a reward into lines for display.
 */
#include "data/game/NoticeData.h"

#include "data/game/UserData.h"
#include "data/record/Convert.h"
#include "net/data/Notice.pb.h"

void NoticeData::setRollNoticeData(const VQNet::GCRollNoticeData& push) {
    rollNotices_ = allFromWire<RollNoticeData>(push.rollnoticedata());
    for (RollNoticeData& notice : rollNotices_)
        notice.timeState = calculateNoticeTime(notice.beginTime, notice.endTime);
}

void NoticeData::setActivityNoticeData(const VQNet::GCOpenActivityNoticePannelData& reply) {
    activityNotices_ = allFromWire<ActivityNoticeData>(reply.activitynoticegcdata());
    for (ActivityNoticeData& notice : activityNotices_) {
        notice.timeState = calculateNoticeTime(notice.startTime, notice.endTime);
    }
}

// The clock counts whole seconds, so both limits are divided down to seconds. For 5500 to 9999 ms
// the limits become 5 and 9: second 4 has not begun, 5 to 9 are running and 10 is over.
NoticeTimeState NoticeData::calculateNoticeTime(int64_t beginTime, int64_t endTime) {
    constexpr int64_t kMillisecondsPerSecond = 1000;
    const int64_t now = UserData::shareInstance()->getServerSeconds();
    if (now < beginTime / kMillisecondsPerSecond) return NoticeTimeState::NotBegun;
    return now <= endTime / kMillisecondsPerSecond ? NoticeTimeState::Running : NoticeTimeState::Over;
}

std::vector<GetItemData> NoticeData::getGetItemDatas(const ResourceData& reward) {
    using enum RewardResource;
    // Pairs each amount with the resource it is shown as; the money field appears as star stones.
    return rewardLines({{Crystal, reward.crystal},
                        {Gas, reward.gas},
                        {Titanium, reward.ti},
                        {Atom, reward.atom},
                        {StarStones, reward.money}},
                       reward.item);
}
