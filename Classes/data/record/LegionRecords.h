#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace VQNet {
class BadgeInfoData;
class GCViewLegionData;
class LegionApplyData;
class LegionContributeTemplateData;
class LegionGiftTemplateData;
class LegionInfoData;
class LegionLevelTemplateData;
class LegionMemberInfoData;
class LegionPositionTemplateData;
class LegionTaskData;
class LegionTechnologyTemplateData;
}  // namespace VQNet

/// A legion's emblem; the records that show one derive from it.
struct LegionBadge {
    int badgeFloor = 0;  ///< background picture
    int badgeGlyph = 0;
    std::string badgeDesc;

    void setBadge(const VQNet::BadgeInfoData& wire);
};

struct LegionInfoMessage : LegionBadge {
    std::string legionUUID;
    std::string name;
    int level = 0;
    int prestige = 0;
    int money = 0;
    int pupulation = 0;  ///< members
    int applyLimit = 0;  ///< 1 free to join, 2 by application, 3 closed
    int prestigeLimit = 0;
    std::string desc;
    std::vector<int> technologies;  ///< technology template ids

    static LegionInfoMessage fromWire(const VQNet::LegionInfoData& wire);
};

struct LegionMemberInfoData {
    int64_t humanUUID = 0;
    std::string name;
    int level = 0;
    int position = 0;  ///< 1 to 5
    int prestige = 0;
    int contributeTotal = 0;
    int64_t joinTime = 0;

    static LegionMemberInfoData fromWire(const VQNet::LegionMemberInfoData& wire);
};

/// A legion with its members.
struct ViewLegionMessage {
    LegionInfoMessage legion;
    std::deque<LegionMemberInfoData> members;
    bool canContribute = false;
    bool canReceive = false;

    static ViewLegionMessage fromWire(const VQNet::GCViewLegionData& wire);
};

struct LegionApplyData {
    LegionMemberInfoData member;
    int64_t applyTime = 0;

    static LegionApplyData fromWire(const VQNet::LegionApplyData& wire);
};

/// The values of a legion task's `state`. Anything above Done counts as done too.
namespace LegionTaskState {
enum : int { NotStarted = 0, Running = 1, Finished = 2, Done = 3 };
}

struct LegionTaskData {
    int position = 0;  ///< slot on the board
    std::string name;
    std::string stringId;
    int star = 0;
    int type = 0;
    int rewardType = 0;      ///< 1 prestige, 2 legion funds
    int num = 0;             ///< amount of that reward
    int64_t finishTime = 0;  ///< duration in seconds
    int64_t leftTime = 0;
    int state = 0;
    int contribution = 0;
    int prestigeRewards = 0;
    int moneyRewards = 0;
    int titaniumAlloyRewards = 0;
    int crystalRewards = 0;
    int gasRewards = 0;
    int finishCost = 0;

    static LegionTaskData fromWire(const VQNet::LegionTaskData& wire);
};

struct LegionLevelTemplateData {
    int level = 0;
    int population = 0;  ///< member limit
    int prestigeLimit = 0;
    int costMoney = 0;

    static LegionLevelTemplateData fromWire(const VQNet::LegionLevelTemplateData& wire);
};

/// What the holders of a position may do.
struct LegionPositionTemplateData {
    int position = 0;
    int numberOfPositions = 0;
    std::vector<int> appoint;  ///< the positions they may give
    bool flags = false;
    bool disband = false;
    bool upgrade = false;
    bool fired = false;
    bool announce = false;
    bool accept = false;
    bool invite = false;
    bool mail = false;
    bool restrictive = false;
    bool prestige = false;

    static LegionPositionTemplateData fromWire(const VQNet::LegionPositionTemplateData& wire);
};

struct LegionContributeTemplateData {
    int level = 0;  ///< serves the player levels above this one
    int crystal = 0;
    int diamond = 0;
    int count = 0;
    int money = 0;
    int contribution = 0;
    int money2 = 0;
    int contribution2 = 0;

    static LegionContributeTemplateData fromWire(const VQNet::LegionContributeTemplateData& wire);
};

struct LegionGiftTemplateData {
    int commanderLevel = 0;
    int costContribution = 0;

    static LegionGiftTemplateData fromWire(const VQNet::LegionGiftTemplateData& wire);
};

/// One level of one legion technology.
struct LegionTechnologyTemplateData {
    int id = 0;
    std::string stringID;
    std::string describeStringID;
    int type = 0;
    int level = 0;
    int levelLimit = 0;
    int cost = 0;
    float atkAdd = 0;
    float hpAdd = 0;

    static LegionTechnologyTemplateData fromWire(const VQNet::LegionTechnologyTemplateData& wire);
};
