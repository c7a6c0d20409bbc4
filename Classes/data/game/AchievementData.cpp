/*
 * Appends achievements in order of arrival without looking for a repeated id. Lookup searches from
 * the back and removal from the front, so of two records with one id the later is returned and the
 * earlier erased.
 */
#include "data/game/AchievementData.h"

#include "data/Lookup.h"

AchievementInfoMessage AchievementData::createAchievementInfoMsg(const VQNet::AchievementInfoData& wire) {
    return AchievementInfoMessage::fromWire(wire);
}

void AchievementData::addAhievementInfoMsg(const VQNet::AchievementInfoData& wire) {
    achievements_.push_back(createAchievementInfoMsg(wire));
}

void AchievementData::removeAchieveItem(int id) {
    eraseFirst(achievements_, id, &AchievementInfoMessage::id);
}

AchievementInfoMessage AchievementData::getAchievementInfo(int id) const {
    return copyOrEmpty(findLast(achievements_, id, &AchievementInfoMessage::id));
}
