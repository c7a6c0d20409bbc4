#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/record/ItemInfomation.h"

namespace VQNet {
class CharacterData;
class CharacterRankData;
class GCOpenCommanderPannelData;
class GCViewHumanInfoData;
class HumanBaseInfoData;
}  // namespace VQNet

struct Character {
    std::string uuid;
    std::string nameStringId;
    int level = 0;
    int leader = 0;
    float combatValues = 0;

    static Character fromWire(const VQNet::CharacterData& wire);
};

/// One military rank. The three bonuses are fractions.
struct CharacterRank {
    int id = 0;
    int type = 0;  ///< selects the emblem
    std::string nameStringId;
    int prestige = 0;  ///< at which the rank begins
    float addATK = 0;
    float addHP = 0;
    float resourcePlundering = 0;

    static CharacterRank fromWire(const VQNet::CharacterRankData& wire);
};

/// One property, as the panels compute with it.
struct KeyValuesData {
    int key = 0;  ///< a PropertyKey
    float value = 0;
};

/// A player found by a search.
struct HumanBaseInfo {
    int64_t humanUUID = 0;
    int level = 0;
    std::string name;

    static HumanBaseInfo fromWire(const VQNet::HumanBaseInfoData& wire);
};

/// The texts of a commander.
struct CommanderData {
    std::string name;
    std::string nameStringId;
    std::string describe;
    std::string describeStringID;
    std::string attackType;

    static CommanderData fromWire(const VQNet::GCOpenCommanderPannelData& wire);
};

/// The profile of another player.
struct ViewHumanInfoData {
    std::string uuid;
    std::string name;
    int level = 0;
    int exp = 0;
    int expMax = 0;
    std::vector<ItemInfomation> equipments;
    int score = 0;
    int matchGroup = 0;
    int matchRank = 0;
    int matchScore = 0;
    int matchPoints = 0;
    int matchWin = 0;
    int matchWinTotal = 0;
    int matchScoreBest = 0;
    std::vector<int> matchCups;

    static ViewHumanInfoData fromWire(const VQNet::GCViewHumanInfoData& wire);
};
