#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

/// Fixed figures that stand in for a battle's gain; the real one is GameData::getWillGain.
struct FightGain {
    int crystal = 0;
    int gas = 0;
    int prestige = 0;
    std::vector<int> items;
    float rate = 0;
};

/// The tally of the battle in progress, which is all that the client reports of it.
class FightData {
public:
    FightData() { addFightGain(); }
    ~FightData();

    /// Starts a new tally. The two flags stay; the retreat mark goes.
    void clear();

    bool getIsFightSuccess() const { return success_; }
    void setIsFightSuccess(bool value) { success_ = value; }
    bool getIsDestroyedAllBuilding() const { return destroyedAll_; }
    void setIsDestroyedAllBuilding(bool value) { destroyedAll_ = value; }
    /// Whether the player called the troops back, which the result screen says.
    bool getIsRetreated() const { return retreated_; }
    void setIsRetreated(bool value) { retreated_ = value; }

    /// The commander is no troop: both ignore his uuid.
    void addSendTroop(const std::string& uuid);
    void addLostTroop(const std::string& uuid);
    const std::set<std::string>& getSendToopUUID() const { return sent_; }
    const std::set<std::string>& getLostToopUUID() const { return lost_; }

    void destroyBuilding() { ++destroyedBuildings_; }
    int getDestroyedBuildingNum() const { return destroyedBuildings_; }

    /// Counts the lost troops by troop type.
    void caculateLostTroop();
    void addLostTroopCount(int troopType, int count) { lostByType_[troopType] += count; }
    const std::map<int, int>& getLostTroopCount() const;
    int getLostTroopTotalNum() const;
    /// Ask before removeDieSoldier, which deletes the troops that this looks up.
    int getLostPopulationTotalNum() const;
    /// Takes the lost troops out of the player's army and landers.
    void removeDieSoldier();

    void addFightGain();
    const FightGain& getFightGain() const { return gain_; }

private:
    bool success_ = false;
    bool destroyedAll_ = false;
    bool retreated_ = false;
    FightGain gain_;
    int destroyedBuildings_ = 0;
    std::set<std::string> sent_;
    std::set<std::string> lost_;
    std::map<int, int> lostByType_;
};
