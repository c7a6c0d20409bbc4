// The global handlers that keep the home base current: finished buildings, builders and trained troops.

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "engine/core/Clock.h"
#include "main/BaseTotals.h"
#include "main/GlobalReplies.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/data/Troops.pb.h"
#include "net/data/Worker.pb.h"
#include "tile/building/Building.h"
#include "tutorial/TutorialController.h"
#include "ui/building/BuildingUI.h"
#include "ui/host/GameUI.h"
#include "util/GlobalUtils.h"
#include "world/MainGameLayer.h"

namespace {

enum UpgradeBanner { kUpgradedBanner = 2, kNewBuildingBanner = 3 };

/// The tutorial's training steps end with an army of this size.
constexpr size_t kFirstArmySize = 10;

PlayerData& playerData() {
    return *GameData::shareInstance()->getPlayerData();
}

// Gives 0 when the player owns no building of this id, so a first one at level 1 already counts as
// higher.
int highestLevelOf(int buildingId) {
    int highest = 0;
    for (const CommonBuildingDetailInfo& building : GameData::shareInstance()->getOwnBuildingData()) {
        if (building.buildingId == buildingId) highest = std::max(highest, building.level);
    }
    return highest;
}

void storeFinishedBuilding(const VQNet::GCFinishBuildingData& push) {
    GameData* game = GameData::shareInstance();
    CommonBuildingDetailInfo* stored = game->findOwnBuilding(push.buildinguuid());
    if (!stored) return;

    // A copy, not a reference: the update overwrites the stored record, and countFinishedBuilding
    // needs the old figures to work out the gain. The pointer is used again after the update, so
    // updateOwnBuildingData must leave the record where it is.
    const CommonBuildingDetailInfo before = *stored;
    game->updateOwnBuildingData(push.commonbuildinginfodata());
    stored->leftLevelUpTime = 0;
    countFinishedBuilding(before, *stored);
}

}  // namespace

void GlobalReplies::upgradeHandleCallback(const VQNet::GCUpgradeBuildingData& reply) {
    if (CommonBuildingDetailInfo* stored = GameData::shareInstance()->findOwnBuilding(reply.buildinguuid())) {
        stored->leftLevelUpTime = reply.leveltime();
        // The time left is counted from this moment, so the stamp has to be renewed with it.
        stored->timeStampMs = engine::nowMs();
    }
}

// The banner is decided before the push is stored; afterwards the list would hold the new level
// and the comparison would fail. With buildings of one kind at levels 3 and 5, going from 3 to 4
// shows no banner, while going from 5 to 6 does. The totals are brought up to date even when the
// base is not loaded.
void GlobalReplies::finishBuildingHandleCallback(const VQNet::GCFinishBuildingData& push) {
    const VQNet::CommonBuildingDetailInfoData& record = push.commonbuildinginfodata();
    MainGameLayer* base = scene_.getMainGameLayer();
    if (base && record.level() > highestLevelOf(record.buildingid())) {
        GlobalUtils::AddUpgradeEffect(record.level() == 1 ? kNewBuildingBanner : kUpgradedBanner);
    }

    storeFinishedBuilding(push);
    if (GameUI* host = scene_.getGameUI()) host->updatePersonLoadingOnMainLayer();
    if (!base) return;

    if (Building* building = base->findBuilding(push.buildinguuid())) building->updateCommonBuildingInfo(record);
    GlobalUtils::playEffect(Sound::BuildComplete);
}

// The free count rises once by the size of the list, whereas busyWorkerHandleCallback takes off
// one per builder in its loop. Three builders change it by 3 either way. Only the walk home needs
// the base layer.
void GlobalReplies::freeWorkerHandleCallback(const VQNet::GCFreeWorkerInfoData& push) {
    UserData::shareInstance()->addWorkerNum(push.worker_size());
    for (const VQNet::WorkerBuildingData& worker : push.worker()) {
        playerData().updateWorkerBuildingUUID(worker);
        if (MainGameLayer* base = scene_.getMainGameLayer()) base->sendBuilderHome(worker);
    }
}

void GlobalReplies::busyWorkerHandleCallback(const VQNet::GCBusyWorkerInfoData& push) {
    for (const VQNet::WorkerBuildingData& worker : push.worker()) {
        playerData().updateWorkerBuildingUUID(worker);
        UserData::shareInstance()->subWorkerNum(1);
        if (MainGameLayer* base = scene_.getMainGameLayer()) base->sendBuilderToSite(worker);
    }
}

// Each troop is stored and its population counted even away from the base. The continue skips just
// the displays, which have nothing to show without the base layer.
void GlobalReplies::finishMakeSoldierHandleCallBack(const VQNet::GCFinishBuildTroopsData& push) {
    for (const VQNet::TroopBuildedBaseInfoData& troop : push.troopinfodata()) {
        const int population = playerData().getTroopTemplateFromMap(troop.type()).provideSpace;
        playerData().addBuiltTroop(TroopBuildedBaseInfo::fromWire(troop));
        UserData::shareInstance()->addPerson(population);
        if (!scene_.getMainGameLayer()) continue;

        if (GameUI* host = scene_.getGameUI()) host->updatePersonLoadingOnMainLayer();
        if (BuildingUI* menus = scene_.getBuildingUI()) menus->updateBuildingNum(population);
    }

    // Tested once after the loop and with >=, because one push can bring several troops: 9 and 3
    // more make 12, which still passes. The group test keeps later training from moving the
    // tutorial.
    const bool armyReady = playerData().getTroopBuildedVector().size() >= kFirstArmySize;
    if (armyReady && isTutorialInGroup(TutorialGroup::TrainTroops)) leaveTrainingSteps();
}

// Without a base, or without barracks on it, there is no menu to put away, but the tutorial moves
// on all the same.
void GlobalReplies::leaveTrainingSteps() {
    const GridMapRender* world = scene_.getBaseMapRender();
    if (Building* barracks = world ? world->getBuilding(BuildingEum::BARRACKS) : nullptr) {
        MainGameLayer::putMenuAway(*barracks);
    }
    TutorialController::shareInstance()->jumpTo(TutorialStep::OpenLander);
}
