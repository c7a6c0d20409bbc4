#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/record/RewardRecords.h"

namespace VQNet {
class ActivityNoticeGCData;
class BuyItemData;
class ConditionsData;
class RollNoticeData;
class WelfareData;
}  // namespace VQNet

enum class NoticeTimeState { Over = 0, Running = 1, NotBegun = 2 };

/// A notice that scrolls over the top of the screen.
struct RollNoticeData {
    std::string uuid;
    std::string content;
    int rollCycle = 0;      ///< minutes
    int64_t beginTime = 0;  ///< milliseconds
    int64_t endTime = 0;
    NoticeTimeState timeState = NoticeTimeState::Over;  ///< when the store received it

    static RollNoticeData fromWire(const VQNet::RollNoticeData& wire);
};

/// One goal of an activity notice.
struct ConditionsData {
    int id = 0;
    std::string conditionTitle;
    int rmbAmount = 0;  ///< amount to recharge
    int moneyAmount = 0;
    int fixedValue = 0;
    ResourceData resourceData;
    int isOpen = 0;
    int isReceived = 0;

    static ConditionsData fromWire(const VQNet::ConditionsData& wire);
};

struct BuyItemData {
    int price = 0;
    ResourceData resourceData;
    int isBuy = 0;

    static BuyItemData fromWire(const VQNet::BuyItemData& wire);
};

struct WelfareData {
    ResourceData resourceData;
    int isReceived = 0;

    static WelfareData fromWire(const VQNet::WelfareData& wire);
};

/// A page of the notice board.
struct ActivityNoticeData {
    std::string uuid;
    std::string title;
    std::string image;
    std::string timeTitle;
    std::string content;
    int isFresh = 0;
    int noticeType = 0;     ///< 1 free reward, 2 offer, 3 goals
    int64_t startTime = 0;  ///< milliseconds
    int64_t endTime = 0;
    std::string serverIds;
    WelfareData welfare;
    BuyItemData buyItem;
    std::vector<ConditionsData> conditions;
    int open = 0;
    int conditionType = 0;  ///< 0 counts `money`, 1 counts `cost`
    int money = 0;
    int cost = 0;
    NoticeTimeState timeState = NoticeTimeState::Over;  ///< when the store received it

    static ActivityNoticeData fromWire(const VQNet::ActivityNoticeGCData& wire);
};
