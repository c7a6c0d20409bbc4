/*
 * Converts each wire row into a record and appends it to its board, while the own legion's row
 * sits in a single slot that the next one overwrites. Adding neither sorts nor drops duplicates,
 * so a reload from the first page needs clearAllRankData first, or the old rows stay in front of
 * the new ones.
 */
#pragma once

#include <vector>

#include "data/record/SocialRecords.h"

/// The three leaderboards. Replies append, so that a board can be loaded page by page.
class RankingData {
public:
    void addLevelRankingMessageInfo(const VQNet::LevelRankingData& row) {
        levels_.push_back(LevelRankingMessage::fromWire(row));
    }
    void addArmyRankingMessageInfo(const VQNet::ArmyRankingData& row) {
        legions_.push_back(ArmyRankingMessage::fromWire(row));
    }
    void addReputationRankingMessageInfo(const VQNet::ReputationData& row) {
        reputations_.push_back(ReputationMessage::fromWire(row));
    }
    /// Keeps the row, without its badge, as that of the player's own legion.
    void addMyArmyRankingMessageInfo(const VQNet::ArmyRankingData& row);
    /// The own legion's row stays.
    void clearAllRankData();

    // These return references to the live vectors: a later append may reallocate and invalidate
    // references to single rows.
    const std::vector<LevelRankingMessage>& getLevelRankingVector() const { return levels_; }
    const std::vector<ArmyRankingMessage>& getArmyRankingVector() const { return legions_; }
    const std::vector<ReputationMessage>& getReputationVector() const { return reputations_; }
    const ArmyRankingMessage& getMyArmyRankingMessage() const { return ownLegion_; }

    const std::vector<LevelRankingMessage>& getlevelRankingMessageVector() const { return levels_; }
    // Replaces the whole board, unlike the add methods, which extend it.
    void setlevelRankingMessageVector(std::vector<LevelRankingMessage> value) { levels_ = std::move(value); }
    const std::vector<ArmyRankingMessage>& getarmyRankingMessageVector() const { return legions_; }
    void setarmyRankingMessageVector(std::vector<ArmyRankingMessage> value) { legions_ = std::move(value); }
    const std::vector<ReputationMessage>& getreputationRankingMessageVector() const { return reputations_; }
    void setreputationRankingMessageVector(std::vector<ReputationMessage> value) { reputations_ = std::move(value); }

private:
    // Default-constructed until the first own row arrives, and not looked up in legions_.
    ArmyRankingMessage ownLegion_;
    std::vector<LevelRankingMessage> levels_;
    std::vector<ArmyRankingMessage> legions_;
    std::vector<ReputationMessage> reputations_;
};
