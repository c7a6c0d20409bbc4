/*
 * Keeps achievement records in one deque, which can be added to, thinned out, emptied or replaced
 * as a whole. The getters lend that deque by reference, so a caller sees later changes.
 */
#pragma once

#include <deque>

#include "data/record/ProgressRecords.h"

class AchievementData {
public:
    // Only converts; the list stays as it is.
    static AchievementInfoMessage createAchievementInfoMsg(const VQNet::AchievementInfoData& wire);
    void addAhievementInfoMsg(const VQNet::AchievementInfoData& wire);
    void removeAchieveItem(int id);
    void clearAchievement() { achievements_.clear(); }

    const std::deque<AchievementInfoMessage>& getAchievementInfoDeque() const { return achievements_; }
    /// The last achievement with that id, or an empty record.
    AchievementInfoMessage getAchievementInfo(int id) const;

    const std::deque<AchievementInfoMessage>& getAchieves() const { return achievements_; }
    void setAchieves(std::deque<AchievementInfoMessage> value) { achievements_ = std::move(value); }

private:
    std::deque<AchievementInfoMessage> achievements_;
};
