/*
 * Takes in what the server sends about the player: properties, commander, troops, bag, skills,
 * buffs and rewards. Whole lists are emptied and refilled, while item updates and removals change
 * the bag piece by piece. Properties are stored first, and a few then go on to UserData and the
 * bounty store. Equipment changes work on item records shared with the bag, so they need no
 * copying back.
 */
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/game/WantedData.h"
#include "net/data/Activity.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Skill.pb.h"
#include "net/data/Troops.pb.h"

void GameData::setHumanData(const VQNet::GCCharacterPropertiesData& push) {
    for (const auto& property : push.property()) {
        ownProperties_->updateKeyAndValue(property);
        passOnProperty(property.key(), property.value());
    }
}

void GameData::passOnProperty(int key, int value) {
    UserData* user = UserData::shareInstance();
    switch (key) {
        case PropertyKey::FinishedTutorialGroup:
            // Only a group beyond the one noted at login is taken: with 5 at login, 5 or 3 changes
            // nothing and 6 is passed on.
            if (value > user->getLoginTutorialGroupID()) user->setFinishTutorialGroupID(value);
            break;
        case PropertyKey::FinishedTutorialStep: user->setFinishTutorialGroupSubID(value); break;
        case PropertyKey::FinishedGuideMask: user->setNFTutorialMask(value); break;
        case PropertyKey::CommentReward: user->setReceiveCommentReward(value); break;
        case PropertyKey::BountyUnlocked: user->setIsWantedUnlock(value != 0); break;
        case PropertyKey::BountyChallenges: user->setWantedChallengeTime(value); break;
        case PropertyKey::BountyState:
            // The bounty store may be gone after releaseWantedData; the value is then still kept
            // in the player's own properties.
            if (wanted_) wanted_->getWantedItem().state = value;
            break;
        // Every other key is kept in the player's own properties and goes no further.
        default: break;
    }
}

void GameData::setOpenCommanderData(const VQNet::GCOpenCommanderPannelData& push) {
    commanderProperties_->updateCommanderData(push);
}

void GameData::updateCharacterPanelData(const VQNet::GCOpenCharacterPanelData& push) {
    player_->updateCharacterData(push.characterdata());
    player_->updateCharacterRankData(push.characterrankdata());
    // Only the rank list needs emptying, because its rows are added one by one.
    player_->clearCharacterVector();
    for (const auto& rank : push.characterranklistdata()) player_->addCharacterRankToVector(rank);
}

void GameData::updateTroopTemplateData(const VQNet::GCAllTemplateTroopsData& push) {
    // The list and the map hold the same troops, so both are emptied together and filled from the
    // same record to keep them in step.
    player_->clearTroopTemplates();
    player_->clearTroopTemplateMap();
    for (const auto& wire : push.troopinfodata()) {
        const TroopInfo troop = TroopInfo::fromWire(wire);
        player_->addTroopTemplate(troop);
        player_->addTroopTemplateToMap(troop);
    }
}

void GameData::updateTroopBuildedBaseData(const VQNet::GCAllBuildedTroopsData& push) {
    player_->clearTroopBuilderVector();
    player_->clearTroopBuildedMap();
    for (const auto& wire : push.troopinfodata()) player_->addBuiltTroop(TroopBuildedBaseInfo::fromWire(wire));
}

void GameData::setItemInfoData(const VQNet::GCAllItemData& push) {
    bag_->clearDeque();
    bag_->clearMap();
    for (const auto& item : push.iteminfodata()) {
        // The two calls after this take no argument and file the item just read, so this one has
        // to come first for each item.
        bag_->updateItemInfo(item);
        bag_->putItemToMap();
        bag_->putItemToDeque();
    }
}

void GameData::setCellNum(const VQNet::GCAllItemData& push) {
    // setItemInfoData takes the items from the same message but not these counts, so a handler
    // that wants both must call both.
    setLocalCellNum(push.cell(), push.maxcellnum());
}

void GameData::setLocalCellNum(int usedCells, int maxCells) {
    // Both numbers are overwritten, so to change one, pass the other's present value along.
    bag_->setCellNum(usedCells);
    bag_->setMaxCellNum(maxCells);
}

void GameData::setItemTemplateData(const VQNet::GCALLMaterialTemplateData& push) {
    templateItems_->replaceCells(push.material());
}

void GameData::setUpdateItemInfoData(const VQNet::GCItemUpdateData& push) {
    // The bag is not emptied here; items that the message doesn't name are left alone.
    for (const auto& item : push.iteminfodata()) bag_->updateGetItem(item);
}

void GameData::setDestoryItemInfoData(const VQNet::GCDestroyItemData& push) {
    for (const auto& item : push.itemdata()) bag_->updateDestoryItem(item.itemuuid(), item.num());
}

// The map keeps the first definition of an id for the whole run; only the list follows a re-sent push.
void GameData::setMechaSkillData(const VQNet::GCAllMechaSkillData& push) {
    bag_->clearVector();
    for (const auto& skill : push.mechaskilldata()) {
        bag_->updateMechaSkillData(skill);
        bag_->putSkillToVector();
        bag_->putSkillToMap();
    }
}

void GameData::setMechaBuffData(const VQNet::GCAllMechaBuffData& push) {
    bag_->clearBuffVector();
    for (const auto& buff : push.mechabuffdata()) {
        bag_->updateMechaBuffData(buff);
        bag_->putBuffToVector();
        bag_->putBuffToMap();
    }
}

void GameData::updateFirstRechargeAwardData(const VQNet::GCFirstRechargeAwardData& reply) {
    // A new store for each reply, so a pointer from an earlier getRewardItem call is no longer
    // valid.
    rewardItems_ = std::make_unique<ItemData>();
    rewardItems_->replaceCells(reply.items());
}

void GameData::setIntensifyItemData(const ItemList& items, const std::string& uuid) {
    for (const ItemRef& item : items) {
        // The record is changed in place, so an item at level 4 shows 5 in the bag as well. An
        // unknown uuid changes nothing.
        if (item->itemUUID == uuid) ++item->level;
    }
}

void GameData::setDressItemData(const ItemList& items, const std::string& uuid, const std::string& otherUuid) {
    for (const ItemRef& item : items) {
        if (item->itemUUID != uuid && item->itemUUID != otherUuid) continue;
        // Each flag is flipped, not set. Swapping a worn item for a spare one takes off the first
        // and puts on the second in one call, and a repeated call undoes it. If both uuids are the
        // same, the item is still flipped just once.
        item->isInDress = !item->isInDress;
        item->isEquiped = !item->isEquiped;
    }
}

std::vector<ItemRef> GameData::getAttackCommanderEquip() const {
    return bag_->getEquipVec();
}

std::vector<ItemRef> GameData::getDefenseCommanderEquip() const {
    // Reads the items last stored by setViewCommanderData or setBattleTarget, so it describes
    // whichever base or stage was loaded last.
    return viewedItems_->getEquipVec();
}
