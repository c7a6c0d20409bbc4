/*
 * Keeps the own legion's row apart from the boards, and empties the three boards together.
 */
#include "data/game/RankingData.h"

void RankingData::addMyArmyRankingMessageInfo(const VQNet::ArmyRankingData& row) {
    ownLegion_ = ArmyRankingMessage::fromWire(row);
    // Assigning through the base resets the badge part alone; the other converted fields stay.
    static_cast<LegionBadge&>(ownLegion_) = {};
}

void RankingData::clearAllRankData() {
    levels_.clear();
    legions_.clear();
    reputations_.clear();
}
