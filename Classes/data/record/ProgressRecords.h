/*
 * Declares the records for the player's progress: achievements, activities, daily tasks and the
 * bounty. Each is a plain value type with a static fromWire that builds it from the matching
 * protobuf message, and item lists are held by value, so copying a record copies its rewards too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/record/RewardRecords.h"

namespace VQNet {
// Forward declarations are enough because the messages appear only as reference parameters. They
// keep the generated protobuf headers out of every file that includes this one; code that calls
// fromWire with a real message needs those headers itself.
class AchievementInfoData;
class ActivityData;
class DayTaskInfo;
class TaskAwardInfo;
class WantedInfoData;
}  // namespace VQNet

struct AchievementInfoMessage {
    int id = 0;
    std::string name;
    std::string description;
    int crystal = 0;
    int gas = 0;
    int money = 0;
    int exp = 0;
    std::vector<PropItemData> items;
    int ti = 0;
    int honor = 0;
    int atom = 0;
    int goalValue = 0;
    int currentValue = 0;
    bool isReceived = false;
    bool isOpen = false;
    int type = 0;
    std::string icon;
    int numericalDisplay = 0;
    int quickguide = 0;

    static AchievementInfoMessage fromWire(const VQNet::AchievementInfoData& wire);
};

struct ActivityDetailData {
    int uuid = 0;
    std::string name;
    int type = 0;  ///< 5 login days, 6 levels, 7 sign-in days
    int64_t beginTime = 0;
    int64_t endTime = 0;
    float discount = 0;
    AwardData award;
    bool isReceived = false;
    bool isOpen = false;
    int64_t receivedTime = 0;

    static ActivityDetailData fromWire(const VQNet::ActivityData& wire);
};

struct DayTaskInfo {
    int id = 0;
    std::string name;
    std::string describe;
    std::string icon;
    int taskType = 0;
    int totle = 0;  ///< goal
    int quickguide = 0;
    int num = 0;  ///< progress
    bool isFinish = false;

    // The namespace is needed: inside this struct a bare DayTaskInfo means the record, not the
    // message of the same name.
    static DayTaskInfo fromWire(const VQNet::DayTaskInfo& wire);
};

/// A reward box of the daily tasks.
struct TaskAwardInfo {
    int id = 0;
    std::string icon;
    int missionComplete = 0;  ///< finished tasks needed
    int money = 0;
    int crystal = 0;
    std::vector<ItemInfomation> items;
    bool isAward = false;  ///< claimed

    static TaskAwardInfo fromWire(const VQNet::TaskAwardInfo& wire);
};

/// The bounty on offer. The defaults stand in until the server names one.
struct WantedTargetInfo {
    // Not 0, so a default-constructed bounty looks like a real one. Comparing this id with 0 does
    // not tell whether the server has named a target.
    int64_t humanUUID = 123456789;
    int leftTimes = 5;
    int prestige = 199;
    int TI = 299;
    std::string name = "humanUName";
    std::string icon = "xxxx_icon_01";
    int star = 3;
    int refreshTime = 3;
    bool hasItemReward = true;
    int state = 1;
    int costMoney = 0;
    int level = 1;
    int buyTimes = 0;
    int buyMax = 0;
    int buyCost = 0;

    static WantedTargetInfo fromWire(const VQNet::WantedInfoData& wire);
};
