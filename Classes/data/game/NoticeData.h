#pragma once

#include <vector>

#include "data/record/NoticeRecords.h"

namespace VQNet {
class GCOpenActivityNoticePannelData;
class GCRollNoticeData;
}  // namespace VQNet

/// The scrolling notices and the pages of the notice board. Each list is replaced whole by its message.
class NoticeData {
public:
    void setRollNoticeData(const VQNet::GCRollNoticeData& push);
    const std::vector<RollNoticeData>& getRollNoticeData() const { return rollNotices_; }

    void setActivityNoticeData(const VQNet::GCOpenActivityNoticePannelData& reply);
    const std::vector<ActivityNoticeData>& getActivityNoticeData() const { return activityNotices_; }

    /// Where the server's clock stands in a period given in milliseconds. Its last second still counts as running.
    static NoticeTimeState calculateNoticeTime(int64_t beginTime, int64_t endTime);
    static std::vector<GetItemData> getGetItemDatas(const ResourceData& reward);

private:
    std::vector<RollNoticeData> rollNotices_;
    std::vector<ActivityNoticeData> activityNotices_;
};
