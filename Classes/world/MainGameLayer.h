#pragma once

#include <string>
#include <vector>

#include "net/data/MessageTraits.h"
#include "world/GameLayer.h"

class CollectionWorker;
class Lander;
class MechanicalWorker;
class ResourceStorage;
class TroopsBuilding;
struct RemainsInfoData;
struct ResourceInfoData;
struct TroopBuildedBaseInfo;
struct WorkerInfo;

namespace VQNet {
class WorkerBuildingData;
}

/// The player's own base. After a login it is built from the server's pushes, and after a battle from the stores. When
/// it finds the connection gone it logs in again by itself.
class MainGameLayer : public GameLayer {
public:
    static MainGameLayer* create() { return engine::make<MainGameLayer>(); }
    ~MainGameLayer() override;
    bool init() override;
    void continueInit() override;

    /// Null when no building on the map has that uuid.
    Building* findBuilding(const std::string& uuid) const;
    Lander* getLander() const { return lander_; }
    /// Hides a building's menu and its markers, so that the tutorial can go on elsewhere.
    static void putMenuAway(Building& building);

    /// Lets the stored troops walk about their buildings.
    void refreshAllTroopInfo(bool countPopulation);
    /// Sends the collectors to the deposits, if there are any.
    void refreshWorker();
    void sendBuilderHome(const VQNet::WorkerBuildingData& entry);
    void sendBuilderToSite(const VQNet::WorkerBuildingData& entry);
    void upDateAllCharacterUi();
    /// Yields the building whose yard the troop walks in; null for one that is stationed elsewhere.
    TroopsBuilding* addWalkingTroop(const TroopBuildedBaseInfo& troop);

private:
    // Building the base.
    void rebuildFromStores();
    /// Null for a type id that names no building.
    Building* addOwnBuilding(const CommonBuildingDetailInfo& record);
    void addLandingPads();
    ResourceStorage* addDeposit(const ResourceInfoData& record);
    Building* addHiddenGasCollector(const ResourceStorage& deposit);
    void rebuildDeposits();
    void addRemains(const RemainsInfoData& record);

    // Workers and troops.
    void rebuildWorkers();
    CollectionWorker* addCollector(const WorkerInfo& record);
    /// `idleCount` is how many builders stand by the base centre, this one included.
    MechanicalWorker* addBuilder(const WorkerInfo& record, int idleCount);
    MechanicalWorker* findBuilder(const std::string& uuid) const;
    void updateIdleWorkerNotices();

    // Logging in.
    static void sendLogin();
    void playerLoginHandleCallback(const VQNet::GCPlayerLoginData& reply);
    void showUpdateNeeded();
    void loginFinishCallback(const VQNet::GCLoginFinishData& push);

    // The server's pushes.
    void subscribeToReplies();
    void allBuildingHandleCallback(const VQNet::GCAllBuildingData& push);
    void characterHandleCallback();
    void itemHandleCallback(const VQNet::GCAllItemData& push);
    void buildingNumHandleCallback(const VQNet::GCCanBuildingBuildingNumData& push);
    void refreshResourceHandleCallback(const VQNet::GCAllResourceInfoData& push);
    void refreshRemainsHandleCallback(const VQNet::GCAllRemainsInfoData& push);
    void refreshCollectionWorkHandleCallback(const VQNet::GCAllCollectionWorkerData& push);
    void changeAllResourcePahthInfoHandleCallback();
    void updateResourceStoreHandleCallback(const VQNet::GCResourceStoreData& push);
    void refreshWorkerHandleCallback(const VQNet::GCAllWorkerInfoData& push);
    void addCollectionWorkerHandleCallback(const VQNet::GCAddCollectionWorkerInfoData& push);
    void finishBuildingHandleCallback(const VQNet::GCFinishBuildingData& push);
    void showFinishedKind(Building& building);
    void refreshChatInfoHandleCallback(const VQNet::GCOpenChatPanelData& push);
    void updateMailNumHandleCallback(const VQNet::GCUncheckMailNumData& push);
    void updateAllScienceInfoHandleCallBack(const VQNet::GCAllScienceInfoData& push);
    void allTroopBuildedHandleCallback(const VQNet::GCAllBuildedTroopsData& push);
    void finishMakeSoldierHandleCallBack(const VQNet::GCFinishBuildTroopsData& push);
    void unlockTroopHandleCallback(const VQNet::GCUnlockTroopData& push);
    void mechaSkillHandleCallback(const VQNet::GCAllMechaSkillData& push);
    void updateTroopsTemplateHandleCallback(const VQNet::GCAllTemplateTroopsData& push);
    void updateMechaBuffHandleCallback(const VQNet::GCAllMechaBuffData& push);
    void updateMaterialItemHandleCallback(const VQNet::GCALLMaterialTemplateData& push);
    /// The ladder's opening, which the base takes and leaves to the ladder's screens.
    void openMatchHandleCallback(const VQNet::GCMatchOpenData& reply);
    void updateBuildingStateCallback(const VQNet::GCBuildingBuildStatusData& push);
    void updateFirstRechargeAwardCallback(const VQNet::GCFirstRechargeAwardData& reply);
    void legionTemplatesCallback(const VQNet::GCAllLegionTemplatesData& push);
    void moveFinishCallback(const VQNet::GCMoveBuildingData& reply);

    /// Null while the map world has none.
    GameUI* host() const;

    engine::Weak<Lander> lander_;
    int landerCount_ = 0;
};
