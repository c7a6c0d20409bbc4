#pragma once

#include <map>
#include <vector>

#include "data/record/ProgressRecords.h"

namespace VQNet {
class GCOpenActivityPannelData;
}  // namespace VQNet

/// Turns the activity panel's messages into records and reward lists. It keeps nothing.
class ActivityData {
public:
    static std::vector<ActivityDetailData> updateActivityPanelData(const VQNet::GCOpenActivityPannelData& reply);
    /// The same by id; of equal ids the first is kept.
    static std::map<int, ActivityDetailData> getActivityPanelData(const VQNet::GCOpenActivityPannelData& reply);

    static ActivityDetailData getActivityData(const VQNet::ActivityData& wire) {
        return ActivityDetailData::fromWire(wire);
    }
    static AwardData getAwardData(const VQNet::Award& wire) { return AwardData::fromWire(wire); }
    static ItemInfomation getItemInfo(const VQNet::ItemInfoData& wire) { return ItemInfomation::rewardFromWire(wire); }

    /// The icons of a reward strip. Items with the same picture share one.
    static std::vector<RewardItemData> getRewardItemData(const AwardData& award);
    /// The lines of the reward popup.
    static std::vector<GetItemData> getGetItemDatas(const ActivityDetailData& activity);
};
