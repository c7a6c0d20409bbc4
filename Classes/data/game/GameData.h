#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/game/SetData.h"
#include "data/record/BuildingRecords.h"
#include "data/record/Kinds.h"
#include "data/record/MapRecords.h"
#include "data/record/ProgressRecords.h"
#include "data/record/RewardRecords.h"
#include "data/record/SocialRecords.h"
#include "data/table/GameTables.h"
#include "engine/core/Object.h"
#include "net/data/MessageTraits.h"

class AchievementData;
class Building;
class BuildingData;
class BulletData;
class ChatData;
class DailyTaskData;
class FightData;
class HumanData;
class ItemData;
class LegionData;
class MailData;
class NoticeData;
class PlayerData;
class RankingData;
class ReciveListData;
class StageData;
class StoreData;
class WantedData;
struct BulletDataItem;

namespace VQNet {
class GCAllBulletData;
}  // namespace VQNet

/// Everything from the server that more than one screen reads. Reply handlers pass their message to a setter; screens
/// read through the getters. Each feature has a store of its own, whose header its users include.
class GameData : public KindMaps, public GameTables {
public:
    GameData();
    ~GameData();

    /// The first call reads the unit and store tables.
    static GameData* shareInstance();
    static void releaseInstance();

    /// Forgets what belongs to the login. The flags, the viewed base, the will-gain record, the battle tally and the
    /// stores that a reply replaces whole stay.
    void clearAllData();

    // The feature stores. They are never null, and live as long as this one, unless noted.
    PlayerData* getPlayerData() const { return player_.get(); }
    HumanData* getHumanData() const { return ownProperties_.get(); }
    /// The viewed player's.
    HumanData* getPlayerHumanData() const { return viewedProperties_.get(); }
    HumanData* getCommanderHumanData() const { return commanderProperties_.get(); }
    /// The player's bag, with the mecha skills and buffs.
    ItemData* getAllItemData() const { return bag_.get(); }
    /// The viewed player's.
    ItemData* getPlayerItemData() const { return viewedItems_.get(); }
    ItemData* getTemplateItemData() const { return templateItems_.get(); }
    /// The first-purchase reward: null until its message arrives, and replaced by each.
    ItemData* getRewardItem() const { return rewardItems_.get(); }
    ChatData* getChatData();
    MailData* getMailData() const { return mail_.get(); }
    LegionData* getLegionData() const { return legion_.get(); }
    StageData* getStageData() const { return stages_.get(); }
    StoreData* getStoreData() const { return store_.get(); }
    AchievementData* getAllAchievementData() const { return achievements_.get(); }
    FightData* getFightData() const { return fight_.get(); }
    /// Null after releaseWantedData.
    WantedData* getWantedData() const { return wanted_.get(); }
    void releaseWantedData();
    NoticeData* getNoticeData() const { return notices_.get(); }
    DailyTaskData* getDailyTaskData() const { return dailyTasks_.get(); }
    /// Holds the building last given to setBuildingData; null before that.
    BuildingData* getBuildingData() const { return lastBuilding_.get(); }
    /// Null until a bullet is first looked up.
    BulletData* getBulletData() const { return bullets_.get(); }

    // The player, the army and the bag.
    /// Also passes the tutorial and bounty properties on to the stores that act on them.
    void setHumanData(const VQNet::GCCharacterPropertiesData& push);
    void setOpenCommanderData(const VQNet::GCOpenCommanderPannelData& push);
    void updateCharacterPanelData(const VQNet::GCOpenCharacterPanelData& push);
    void updateTroopTemplateData(const VQNet::GCAllTemplateTroopsData& push);
    void updateTroopBuildedBaseData(const VQNet::GCAllBuildedTroopsData& push);
    void setItemInfoData(const VQNet::GCAllItemData& push);
    void setCellNum(const VQNet::GCAllItemData& push);
    void setLocalCellNum(int usedCells, int maxCells);
    void setItemTemplateData(const VQNet::GCALLMaterialTemplateData& push);
    void setUpdateItemInfoData(const VQNet::GCItemUpdateData& push);
    void setDestoryItemInfoData(const VQNet::GCDestroyItemData& push);
    void setMechaSkillData(const VQNet::GCAllMechaSkillData& push);
    void setMechaBuffData(const VQNet::GCAllMechaBuffData& push);
    void updateFirstRechargeAwardData(const VQNet::GCFirstRechargeAwardData& reply);
    /// Raises the item by a level. The list shares its records with the bag.
    static void setIntensifyItemData(const ItemList& items, const std::string& uuid);
    /// Puts on or takes off each of the two items.
    static void setDressItemData(const ItemList& items, const std::string& uuid, const std::string& otherUuid);
    /// The equipment worn by the player's commander, and by the viewed player's.
    std::vector<ItemRef> getAttackCommanderEquip() const;
    std::vector<ItemRef> getDefenseCommanderEquip() const;

    // Chat, mail, legions and the panels.
    void setChatData(const VQNet::GCOpenChatPanelData& push);
    /// A line that comes before anybody asked for the chat is dropped.
    void addChatMessageToChatData(const VQNet::GCChatMsgData& line);
    /// Adds to the mails already held.
    void setMailData(const VQNet::GCOpenMailPannelData& reply);
    void setReciveListData(const VQNet::GCClickMailButtonData& reply);
    const std::vector<ReciveMessage>& getReciveListData() const;
    /// Adds a page to the legions already listed.
    void setLegionData(const VQNet::GCShowLegionsData& reply);
    void setSearchLegionData(const VQNet::GCSearchLegionsData& reply);
    void setViewLegionData(const VQNet::GCViewLegionData& reply);
    const std::vector<LegionInfoMessage>& getLegionInfoData(bool isSearch) const;
    const std::vector<ViewLegionMessage>& getViewLegionInfoData() const;
    /// Adds to the rows already held.
    void setRankingData(const VQNet::GCOpenRankingPannelData& reply);
    void clearRankData();
    const std::vector<LevelRankingMessage>& getLevelRankingData() const;
    const std::vector<ArmyRankingMessage>& getArmyRankingData() const;
    const std::vector<ReputationMessage>& getReputationRankingData() const;
    const ArmyRankingMessage& getMyArmyRankingData() const;
    void setStageData(const VQNet::GCOpenStageMapData& reply);
    const std::vector<StageInfoMessage>& getStageInfoData() const;
    void setAchievementData(const VQNet::GCOpenAchievementPannelData& reply);
    const std::deque<AchievementInfoMessage>& getAchievementData() const;
    void setSetData(const VQNet::GCOpenSetPanelData& reply);
    bool GetMusicOn() const { return settings_.musicOn; }
    bool GetSoundOn() const { return settings_.soundOn; }
    int GetAlterNameCost() const { return settings_.alterNameCost; }
    int GetLeftSuggestNum() const { return settings_.leftSuggestNum; }

    // The player's own buildings, found by uuid.
    std::vector<CommonBuildingDetailInfo>& getOwnBuildingData() { return ownBuildings_; }
    /// Null when the player has no such building.
    CommonBuildingDetailInfo* findOwnBuilding(const std::string& uuid);
    void addOwnBuildingData(const VQNet::CommonBuildingDetailInfoData& wire);
    void setBuildingData(const VQNet::CommonBuildingDetailInfoData& wire);
    /// False when the player has no such building.
    bool updateOwnBuildingData(const VQNet::CommonBuildingDetailInfoData& wire);
    /// A building that was never finished goes; any other stays at its level.
    void cancelOwnBuildingData(const VQNet::GCCancelUpgradeBuildingData& reply);
    void updateBuildingTime(const std::string& uuid, int64_t leftLevelUpTime, int64_t leftSpeedUpTime);
    void updateBuildingEnergyState(const std::string& uuid, int state);
    void updateBuildingPosition(const std::string& uuid, int x, int y);
    bool isHaveBuildBuilding(BuildingEum kind) const;
    void clearOwnBuildingData() { ownBuildings_.clear(); }
    static CommonBuildingInfo getCommonBuildingInfo(const VQNet::CommonBuildingInfoData& wire);
    static void getCommonBuildingDetailInfo(CommonBuildingDetailInfo& record,
                                            const VQNet::CommonBuildingDetailInfoData& wire);
    static void getCommonBuildingDetailInfo(CommonBuildingDetailInfo& record, const CommonBuildingDetailInfo& other);

    // The deposits and remains of the player's map.
    void addOwnResourceInfo(const VQNet::ResourceInfoData& wire, int ordinal);
    const std::vector<ResourceInfoData>& getOwnAllResourceInfo() const { return ownDeposits_; }
    void clearOwnResourceInfo(int resourceId);
    void clearOwnAllResourceInfo() { ownDeposits_.clear(); }
    void addOwnRemainInfo(const VQNet::RemainsInfoData& wire);
    const std::vector<RemainsInfoData>& getOwnAllRemainInfo() const { return ownRemains_; }
    void clearOwnRemainInfo(int remainsId);
    void clearOwnAllRemainInfo() { ownRemains_.clear(); }
    /// Neither is kept by index: these always give null.
    static const ResourceInfoData* getOwnResourceInfo(int /*index*/) { return nullptr; }
    static const RemainsInfoData* getOwnRemainInfo(int /*index*/) { return nullptr; }

    // The base or stage being viewed or attacked. Each reply replaces the parts that it carries.
    void setViewOtherBaseCenter(const VQNet::GCViewOtherBaseCenterData& reply);
    void setViewCommanderData(const VQNet::GCViewCommanderData& reply);
    void setVisitHumanData(const VQNet::GCVisitHumanData& reply);
    void setStageDetailData(const VQNet::GCStageDetailInfoData& reply);
    void setWillGainData(const VQNet::WillGainData& gain) { willGain_ = WillGain::fromWire(gain); }
    std::vector<CommonBuildingDetailInfo>& getViewedPlayerBuildingInfo() { return viewed_.buildings; }
    std::vector<StationTroopInfo>& getViewedPlayerStationTroopInfo() { return viewed_.stationedTroops; }
    std::vector<TroopInfo>& getViewedPlayerTroopInfo() { return viewed_.troops; }
    std::vector<ScienceInfoData>& getViewedPlayerScienceInfo() { return viewed_.science; }
    std::vector<MapRemainData>& getViewdPlayerMapRemain() { return viewed_.remains; }
    WillGain& getWillGain() { return willGain_; }
    const TreasureBox& getTreasureBox() const { return treasureBox_; }

    // Bullets.
    void readBulletData();
    /// Takes the server's list in place of the packaged table, unless that was read already.
    void setBulletData(const VQNet::GCAllBulletData& push);
    /// Null for an id that the table lacks.
    const BulletDataItem* getBulletData(int id);

    /// Notes that troop production ends in so many seconds.
    void recordAllSoldierMakeTime(int seconds);
    /// The seconds left of that, negative once it is over; -1 when none was noted.
    int getAllSoldierMakeTime() const;

    // What the screens tell each other.
    /// The building last tapped; null once it has left the map.
    Building* getClickBuilding() const { return clickedBuilding_; }
    void setClickBuilding(engine::Weak<Building> building) { clickedBuilding_ = std::move(building); }
    bool getIsClickFinish() const { return isClickFinish_; }
    void setIsClickFinish(bool value) { isClickFinish_ = value; }
    int64_t getLeftLevelTime() const { return leftLevelTime_; }
    void setLeftLevelTime(int64_t value) { leftLevelTime_ = value; }
    bool getIsLackStar() const { return isLackStar_; }
    void setIsLackStar(bool value) { isLackStar_ = value; }
    const std::string& getCurStageName() const { return stageName_; }
    void setCurStageName(std::string value) { stageName_ = std::move(value); }
    int getCurStageLevel() const { return stageLevel_; }
    void setCurStageLevel(int value) { stageLevel_ = value; }
    int getAchieveFinishNum() const { return achievementsToCollect_; }
    void setAchieveFinishNum(int value) { achievementsToCollect_ = value; }
    bool getIsShowMailTip() const { return showMailTip_; }
    void setIsShowMailTip(bool value) { showMailTip_ = value; }
    bool getIsShowAttackTip() const { return showAttackTip_; }
    void setIsShowAttackTip(bool value) { showAttackTip_ = value; }
    const ChatMessage& getLastChatMessage() const { return lastChatMessage_; }
    void setLastChatMessage(ChatMessage value) { lastChatMessage_ = std::move(value); }
    bool getIsShowGainPanel() const { return showGainPanel_; }
    void setIsShowGainPanel(bool value) { showGainPanel_ = value; }
    bool getIsLadderPromote() const { return isLadderPromote_; }
    void setIsLadderPromote(bool value) { isLadderPromote_ = value; }
    int getLadderGroupID() const { return ladderGroup_; }
    void setLadderGroupID(int value) { ladderGroup_ = value; }
    bool getIsShowMailArmatureTip() const { return showMailAnimation_; }
    void setIsShowMailArmatureTip(bool value) { showMailAnimation_ = value; }
    bool getHasMatchAttackTime() const { return hasLadderAttacks_; }
    void setHasMatchAttackTime(bool value) { hasLadderAttacks_ = value; }
    bool getIsShowDailyTaskTip() const { return showDailyTaskTip_; }
    void setIsShowDailyTaskTip(bool value) { showDailyTaskTip_ = value; }
    bool getIsShowRollNotice() const { return showRollNotice_; }
    void setIsShowRollNotice(bool value) { showRollNotice_ = value; }
    bool getIsTouchTwo() const { return isTouchTwo_; }
    void setIsTouchTwo(bool value) { isTouchTwo_ = value; }
    int getScrollNoticeId() const { return scrollNoticeId_; }
    void setScrollNoticeId(int value) { scrollNoticeId_ = value; }
    bool getIsShowNoticeTip() const { return showNoticeTip_; }
    void setIsShowNoticeTip(bool value) { showNoticeTip_ = value; }

private:
    struct ViewedBase {
        std::vector<CommonBuildingDetailInfo> buildings;
        std::vector<StationTroopInfo> stationedTroops;
        std::vector<TroopInfo> troops;
        std::vector<ScienceInfoData> science;
        std::vector<MapRemainData> remains;
    };

    struct ProductionTime {
        int64_t notedAtMs;
        int seconds;
    };

    void passOnProperty(int key, int value);
    template <class Reply>
    void setBattleTarget(const Reply& reply);

    std::unique_ptr<PlayerData> player_;
    std::unique_ptr<HumanData> ownProperties_;
    std::unique_ptr<HumanData> viewedProperties_;
    std::unique_ptr<HumanData> commanderProperties_;
    std::unique_ptr<ItemData> bag_;
    std::unique_ptr<ItemData> viewedItems_;
    std::unique_ptr<ItemData> templateItems_;
    std::unique_ptr<ItemData> rewardItems_;
    std::unique_ptr<ChatData> chat_;
    std::unique_ptr<MailData> mail_;
    std::unique_ptr<ReciveListData> receivers_;
    std::unique_ptr<RankingData> rankings_;
    std::unique_ptr<LegionData> legion_;
    std::unique_ptr<StageData> stages_;
    std::unique_ptr<StoreData> store_;
    std::unique_ptr<AchievementData> achievements_;
    std::unique_ptr<FightData> fight_;
    std::unique_ptr<WantedData> wanted_;
    std::unique_ptr<NoticeData> notices_;
    std::unique_ptr<DailyTaskData> dailyTasks_;
    std::unique_ptr<BuildingData> lastBuilding_;
    std::unique_ptr<BulletData> bullets_;
    SetData settings_;

    std::vector<CommonBuildingDetailInfo> ownBuildings_;
    std::vector<ResourceInfoData> ownDeposits_;
    std::vector<RemainsInfoData> ownRemains_;
    ViewedBase viewed_;
    WillGain willGain_;
    TreasureBox treasureBox_;
    std::optional<ProductionTime> productionTime_;

    engine::Weak<Building> clickedBuilding_;
    ChatMessage lastChatMessage_;
    std::string stageName_;
    int64_t leftLevelTime_ = 0;  ///< of the building whose menu is open
    int stageLevel_ = 1;
    int achievementsToCollect_ = 0;
    int ladderGroup_ = 0;
    int scrollNoticeId_ = 0;
    bool isClickFinish_ = true;  ///< the last tap on the map has been dealt with
    bool isLackStar_ = false;
    bool isLadderPromote_ = false;
    bool isTouchTwo_ = false;
    bool hasLadderAttacks_ = false;
    bool showMailTip_ = false;
    bool showMailAnimation_ = false;
    bool showAttackTip_ = false;
    bool showGainPanel_ = false;
    bool showDailyTaskTip_ = false;
    bool showRollNotice_ = true;
    bool showNoticeTip_ = true;
};
