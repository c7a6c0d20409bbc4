#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/record/LegionRecords.h"
#include "data/record/RewardRecords.h"

namespace VQNet {
class ArmyData;
class ArmyRankingData;
class GCChatMsgData;
class LevelRankingData;
class MailData;
class ReciveListData;
class ReputationData;
}  // namespace VQNet

/// The values of a chat line's `chatType`.
namespace ChatChannel {
enum : int { World = 1, Legion = 3 };
}

struct ChatMessage {
    int chatType = 0;
    std::string content;
    int64_t destPassportId = 0;
    std::string destRoleName;
    int64_t fromPassportId = 0;
    std::string fromRoleName;
    int64_t lastChatTime = 0;  ///< seconds
    int level = 0;             ///< the sender's
    LegionInfoMessage legion;  ///< the sender's
    int modType = 0;

    static ChatMessage fromWire(const VQNet::GCChatMsgData& wire);
};

/// The player's own legion, as the chat window heads it.
struct ChatLegionInfo : LegionBadge {
    int legionLevel = 0;
    std::string legionName;
};

/// One emoticon.
struct ExpressionInfo {
    std::string code;
    std::string normalImage;
    std::string selectedImage;
};

/// The values of a mail's `mailType`.
namespace MailType {
enum : int {
    System = 0,
    Personal = 1,
    DefenceReport = 2,
    BattleReport = 3,
    Legion = 4,
};
}

/// The troops of one type in a report.
struct ArmyData {
    int type = 0;
    int num = 0;
    std::string icon;
    int level = 0;

    static ArmyData fromWire(const VQNet::ArmyData& wire);
};

/// A battle or defence report.
struct MailMessage {
    int mailType = 0;
    LegionInfoMessage legion;      ///< without its technologies
    bool hasHelp = false;          ///< the server sent the field at all
    std::vector<ArmyData> fight;   ///< troops sent
    std::vector<ArmyData> failed;  ///< troops lost
    int fightGas = 0;
    int fightCrystal = 0;
    bool isReceived = false;
    int64_t sendTime = 0;  ///< milliseconds
    int rankExperience = 0;
    int level = 0;
    std::string name;
    std::string id;
    int state = 0;
    bool success = false;  ///< the attacker won

    static MailMessage fromWire(const VQNet::MailData& wire);
};

struct InBoxEmail {
    int mailType = 0;
    std::string id;
    std::string name;  ///< the sender's
    std::string title;
    std::string content;
    int64_t sendTime = 0;  ///< milliseconds
    bool isReceived = false;
    int crystal = 0;
    int gas = 0;
    int ti = 0;
    int atom = 0;
    int money = 0;
    int honor = 0;
    std::vector<PropItemData> item;
    int state = 0;

    static InBoxEmail fromWire(const VQNet::MailData& wire);
};

/// Somebody that a mail can be addressed to.
struct ReciveMessage {
    std::string uuid;  ///< the player's 64-bit id in decimal
    std::string name;

    static ReciveMessage fromWire(const VQNet::ReciveListData& wire);
};

struct LevelRankingMessage {
    std::string uuid;
    int index = 0;  ///< rank
    int level = 0;
    std::string name;
    int reputation = 0;

    static LevelRankingMessage fromWire(const VQNet::LevelRankingData& wire);
};

struct ReputationMessage {
    std::string uuid;
    int index = 0;  ///< rank
    int level = 0;
    std::string name;
    int reputation = 0;

    static ReputationMessage fromWire(const VQNet::ReputationData& wire);
};

/// One row of the legion ranking.
struct ArmyRankingMessage : LegionBadge {
    std::string uuid;
    int index = 0;  ///< rank
    int level = 0;
    std::string name;
    int prestige = 0;
    int currentNum = 0;  ///< members
    int maxNum = 0;

    static ArmyRankingMessage fromWire(const VQNet::ArmyRankingData& wire);
};
