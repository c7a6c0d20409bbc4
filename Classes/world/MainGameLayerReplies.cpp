// What the home base does with the server's pushes. They only store and show; one alone is answered.

#include "main/BaseTotals.h"
#include "ui/host/GameUI.h"
#include "world/MainGameLayer.h"

#include <utility>
#include <vector>

#include "core/BuildingFactory.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/LegionData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Activity.pb.h"
#include "net/data/Building.pb.h"
#include "net/data/Chat.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Legion.pb.h"
#include "net/data/Mail.pb.h"
#include "net/data/Match.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Resource.pb.h"
#include "net/data/Skill.pb.h"
#include "net/data/Store.pb.h"
#include "net/data/Troops.pb.h"
#include "net/data/Worker.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/PatrolAircraft.h"
#include "tile/building/ResourceStorage.h"
#include "tile/building/StorageBuilding.h"
#include "tile/building/TroopsBuilding.h"
#include "tutorial/TutorialStep.h"
#include "ui/building/BuildingUI.h"
#include "util/GlobalUtils.h"
#include "util/path/ResourcePath.h"

namespace {

constexpr const char* kWorkMovement = "work_01";
constexpr const char* kIdleMovement = "idle_01";

ResourcePath* resourcePathOf(GridMapRender* world) {
    ResourcePath* path = ResourcePath::create();
    path->setGridMapRender(world);
    path->setMyGridMap(world->getGridMap());
    return path;
}

/// A higher base centre may house more builders; the new ones start idle.
void hireNewBuilders(int builders) {
    // Works on the difference between the allowed and the known number of builders. With 2 known
    // and 3 allowed, addWorkerNum gets 3 - 2 = 1 and the total becomes 3. The total has to be
    // overwritten last; the other way round the difference would be 3 - 3 = 0 and the new builder
    // would not be added.
    UserData* user = UserData::shareInstance();
    // An equal or lower figure changes nothing, so the same base centre reported twice adds no
    // second builder.
    if (builders <= user->getAllWorkerNumber()) return;
    user->addWorkerNum(builders - user->getAllWorkerNumber());
    user->setAllWorkerNumber(builders);
}

// The work movement is started once, and the listener then hands over to the idle one. The plane
// number is refreshed even for a roost that has no armature.
void launchPlanes(PatrolAircraft& roost) {
    if (engine::Armature* armature = roost.getArmature()) {
        armature->play(kWorkMovement);
        // The name is checked as well as the event: without it, a completed idle movement would
        // start itself again from here.
        armature->setMovementListener([armature](engine::MovementEvent event, const std::string& movement) {
            if (event == engine::MovementEvent::Complete && movement == kWorkMovement) armature->play(kIdleMovement);
        });
    }
    roost.updatePlaneNum();
}

// The kind is tested before completeTutorialStep is called, so finishing a building of another
// kind leaves both tutorial steps alone.
bool completesTutorialStep(const Building& building) {
    return (building.isKind(BuildingEum::BUNKER) && completeTutorialStep(TutorialStep::FinishBunker)) ||
           (building.isKind(BuildingEum::BASCE_CENTER) && completeTutorialStep(TutorialStep::FinishBaseCenter));
}

// Reads the reward that GameData holds at the moment of the call, one line per item in the deque's
// order, so the answer depends on when it is called. With no reward held the list is empty, which
// updateFirstRechargeAwardCallback takes as nothing to show.
std::vector<GetItemData> firstPurchaseRewardLines() {
    std::vector<GetItemData> lines;
    if (const ItemData* reward = GameData::shareInstance()->getRewardItem()) {
        for (const ItemRef& item : reward->getItemDeque()) lines.push_back(GetItemData::ofItem(*item));
    }
    return lines;
}

}  // namespace

void MainGameLayer::subscribeToReplies() {
    using Id = MessageId;
    using Self = MainGameLayer;
    onReply(Id::PlayerLoginReply, this, &Self::playerLoginHandleCallback);
    onReply(Id::LoginFinish, this, &Self::loginFinishCallback);
    onReply(Id::AllBuilding, this, &Self::allBuildingHandleCallback);
    onReply(Id::CharacterProperties, this, &Self::characterHandleCallback);
    onReply(Id::AllMechaSkill, this, &Self::mechaSkillHandleCallback);
    onReply(Id::AllItem, this, &Self::itemHandleCallback);
    onReply(Id::CanBuildingBuildingNum, this, &Self::buildingNumHandleCallback);
    onReply(Id::AllResourceInfo, this, &Self::refreshResourceHandleCallback);
    onReply(Id::AllRemainsInfo, this, &Self::refreshRemainsHandleCallback);
    onReply(Id::AllCollectionWorker, this, &Self::refreshCollectionWorkHandleCallback);
    onReply(Id::ChangeAllResourcePathInfoReply, this, &Self::changeAllResourcePahthInfoHandleCallback);
    onReply(Id::ResourceStore, this, &Self::updateResourceStoreHandleCallback);
    onReply(Id::AllWorkerInfo, this, &Self::refreshWorkerHandleCallback);
    onReply(Id::AddCollectionWorkerInfo, this, &Self::addCollectionWorkerHandleCallback);
    onReply(Id::FinishBuildingReply, this, &Self::finishBuildingHandleCallback);
    onReply(Id::OpenChatPanel, this, &Self::refreshChatInfoHandleCallback);
    onReply(Id::UncheckMailNum, this, &Self::updateMailNumHandleCallback);
    onReply(Id::AllScienceInfo, this, &Self::updateAllScienceInfoHandleCallBack);
    onReply(Id::AllTemplateTroops, this, &Self::updateTroopsTemplateHandleCallback);
    onReply(Id::AllBuildedTroops, this, &Self::allTroopBuildedHandleCallback);
    onReply(Id::AllMechaBuff, this, &Self::updateMechaBuffHandleCallback);
    onReply(Id::AllMaterialTemplate, this, &Self::updateMaterialItemHandleCallback);
    onReply(Id::FinishBuildTroopsReply, this, &Self::finishMakeSoldierHandleCallBack);
    onReply(Id::UnlockTroop, this, &Self::unlockTroopHandleCallback);
    onReply(Id::BuildingBuildStatus, this, &Self::updateBuildingStateCallback);
    onReply(Id::FirstRechargeAward, this, &Self::updateFirstRechargeAwardCallback);
    onReply(Id::AllLegionTemplates, this, &Self::legionTemplatesCallback);
    onReply(Id::MoveBuildingReply, this, &Self::moveFinishCallback);
    onReply(Id::MatchOpen, this, &Self::openMatchHandleCallback);
}

void MainGameLayer::mechaSkillHandleCallback(const VQNet::GCAllMechaSkillData& push) {
    GameData::shareInstance()->setMechaSkillData(push);
}

void MainGameLayer::updateTroopsTemplateHandleCallback(const VQNet::GCAllTemplateTroopsData& push) {
    GameData::shareInstance()->updateTroopTemplateData(push);
}

void MainGameLayer::updateMechaBuffHandleCallback(const VQNet::GCAllMechaBuffData& push) {
    GameData::shareInstance()->setMechaBuffData(push);
}

void MainGameLayer::updateMaterialItemHandleCallback(const VQNet::GCALLMaterialTemplateData& push) {
    GameData::shareInstance()->setItemTemplateData(push);
}

void MainGameLayer::openMatchHandleCallback(const VQNet::GCMatchOpenData&) {}

// Builds the base in two passes over the same push: the first gathers the kinds and levels whose
// art is needed, the second stores, places and counts each building. The HUD figures, the marks,
// the landing pads and the camera follow once, after the last building.
void MainGameLayer::allBuildingHandleCallback(const VQNet::GCAllBuildingData& push) {
    GameData* game = GameData::shareInstance();
    UserData::shareInstance()->setIsOwnBaseCenter(true);
    std::vector<std::pair<uint32_t, int>> kinds;
    for (const VQNet::CommonBuildingDetailInfoData& wire : push.commonbuildingdetailinfodata())
        kinds.emplace_back(wire.buildingid(), wire.level());
    BuildingFactory::shareInstance()->prepareArt(kinds);
    for (const VQNet::CommonBuildingDetailInfoData& wire : push.commonbuildingdetailinfodata()) {
        game->addOwnBuildingData(wire);
        game->setBuildingData(wire);
        // The stored record is used from here on, not the wire's. back() stands for the building
        // just added, so nothing may be put into that store between addOwnBuildingData and this
        // line.
        const CommonBuildingDetailInfo& record = game->getOwnBuildingData().back();
        addOwnBuilding(record);
        countBuilding(record);
    }
    if (host()) {
        host()->updateCrystalLoadingOnMainLayer();
        host()->updateGasLoadingOnMainLayer();
        host()->updateEnergyLoadingOnMainLayer();
    }
    markBuildings();
    addLandingPads();
    world_->focusBaseCenter();
}

/// The main scene has stored the properties already, and celebrated a new level.
void MainGameLayer::characterHandleCallback() {
    upDateAllCharacterUi();
    for (Building* building : world_->getBuildinges()) {
        if (auto* storage = dynamic_cast<StorageBuilding*>(building)) storage->showFill();
    }
}

void MainGameLayer::upDateAllCharacterUi() {
    if (!host()) return;
    host()->updateResourceBarsOnMainLayer();
    host()->updateMainLoadingOnMainLayer();
    host()->updateTaiNumberOnCommanderLayer();
    host()->updateStarNumberOnStoreLayer();
}

void MainGameLayer::itemHandleCallback(const VQNet::GCAllItemData& push) {
    GameData::shareInstance()->setItemInfoData(push);
    GameData::shareInstance()->setCellNum(push);
}

void MainGameLayer::buildingNumHandleCallback(const VQNet::GCCanBuildingBuildingNumData& push) {
    if (host()) host()->updateShopNumberOnMainLayer(push.num());
    UserData::shareInstance()->setBuildingNumber(push.num());
}

// A push replaces all deposits and does not add to them: the map and the stored list are both
// emptied first, so a repeated push leaves no doubles and an empty one leaves no deposits.
void MainGameLayer::refreshResourceHandleCallback(const VQNet::GCAllResourceInfoData& push) {
    GameData* game = GameData::shareInstance();
    world_->removeResource();
    game->clearOwnAllResourceInfo();

    int gasDeposits = 0;
    for (int index = 0; const VQNet::ResourceInfoData& wire : push.resourceinfodata()) {
        engine::log("[resourceStorage idx:%d m_resourceId:%d]", index++, wire.resourceid());
        ResourceStorage* deposit = addDeposit(ResourceInfoData::fromWire(wire));
        // Gas deposits are numbered 1, 2, 3 in the order of the push, and that number is set as
        // the id, not the wire's resourceid. The store gets the running count with every entry:
        // for crystal, gas, crystal, gas it is given 0, 1, 1, 2. Reordering the entries would
        // therefore renumber the gas.
        if (deposit->isGas()) {
            deposit->setResourceId(++gasDeposits);
            addHiddenGasCollector(*deposit);
        }
        game->addOwnResourceInfo(wire, gasDeposits);
    }
    engine::log("[resourceStorage count number:%d]", push.resourceinfodata_size());
    refreshWorker();
}

void MainGameLayer::refreshRemainsHandleCallback(const VQNet::GCAllRemainsInfoData& push) {
    world_->removeRemains();
    GameData::shareInstance()->clearOwnAllRemainInfo();
    for (const VQNet::RemainsInfoData& wire : push.remainsinfodata()) {
        // An entry without a picture is left out of the map and of the stored list alike, which
        // keeps the two in step.
        if (wire.indexpicture().empty()) continue;
        addRemains(RemainsInfoData::fromWire(wire));
        GameData::shareInstance()->addOwnRemainInfo(wire);
    }
}

void MainGameLayer::changeAllResourcePahthInfoHandleCallback() {
    send(MessageId::ChangeAllResourcePathInfo, resourcePathOf(world_)->getPathInfos());
}

void MainGameLayer::updateResourceStoreHandleCallback(const VQNet::GCResourceStoreData& push) {
    const ResourcePath* path = resourcePathOf(world_);
    for (const VQNet::ResourceStoreInfo& store : push.resourcestoreinfo()) path->updateResourceStoreResourceNum(store);
}

/// The main scene has stored the record already, and counted it towards the base's totals.
void MainGameLayer::finishBuildingHandleCallback(const VQNet::GCFinishBuildingData& push) {
    const VQNet::CommonBuildingDetailInfoData& record = push.commonbuildinginfodata();
    UserData* user = UserData::shareInstance();
    if (record.level() == 1) user->setUpgradeAddEnergy(record.energy());
    // A flag that works once: it is cleared here even when no menu is there to be updated, and
    // before the building is looked up, so an unknown uuid clears it too.
    if (user->getIsRefreshWorker()) {
        if (BuildingUI* menus = world_->getBuildingUIDelegate()) menus->updateWorkerInfor(push.buildinguuid());
        user->setIsRefreshWorker(false);
    }

    Building* building = findBuilding(push.buildinguuid());
    if (!building) return;

    building->refreshViewSelfInfo();
    // An open menu is closed and opened again so that it is built for the finished building. A
    // finish that was not clicked, or a building no longer selected, leaves the menus as they are.
    if (GameData::shareInstance()->getIsClickFinish() && building->getIsSelected()) {
        building->closeBuildingUI(false);
        building->openBuildingUI();
        building->setArrowHintVisible(true);
    }
    building->endTimerUpgrade(true);
    showFinishedKind(*building);
    // Has to follow the reopening above: done earlier, the menu put away for the tutorial would be
    // opened again.
    if (completesTutorialStep(*building)) putMenuAway(*building);
    building->setState(BuildingState::Normal);
}

// One branch at most runs. The storage and the roost are told apart by their class, the base
// centre by its kind, and a building of another sort changes nothing here.
void MainGameLayer::showFinishedKind(Building& building) {
    const CommonBuildingDetailInfo& record = building.getCommonBuildingDetailInfo();
    if (auto* storage = dynamic_cast<StorageBuilding*>(&building)) {
        // The new capacity is set before the bars and the fill are refreshed, since those calls
        // are given no figures and would otherwise run against the former capacity.
        setStorageCapacity(building, record);
        if (host()) host()->updateResourceBarsOnMainLayer();
        storage->showFill();
    } else if (auto* roost = dynamic_cast<PatrolAircraft*>(&building)) {
        launchPlanes(*roost);
    } else if (building.isKind(BuildingEum::BASCE_CENTER)) {
        hireNewBuilders(record.haveWorkers);
    }
}

// Corrects the stored position only; the building on the map is not moved here.
void MainGameLayer::moveFinishCallback(const VQNet::GCMoveBuildingData& reply) {
    GameData::shareInstance()->updateBuildingPosition(reply.buildinguuid(), reply.x(), reply.y());
}

void MainGameLayer::updateBuildingStateCallback(const VQNet::GCBuildingBuildStatusData& push) {
    // The cast of a null pointer is null, so the single check below covers an unknown uuid as well
    // as a building that is not a TroopsBuilding.
    auto* building = dynamic_cast<TroopsBuilding*>(findBuilding(push.buildinguuid()));
    if (!building) return;

    const char* movement = push.buildstatus() ? kWorkMovement : kIdleMovement;
    if (engine::Armature* armature = building->getArmature()) {
        // Work goes on until a push with a false status arrives, so it loops forever; the idle
        // movement keeps the loop setting of its data.
        armature->play(movement, push.buildstatus() ? engine::Loop::Forever : engine::Loop::AsData);
    } else {
        // Without an armature there is nothing to play, so the name of the movement is left with
        // the building.
        building->setActionName(movement);
    }
}

void MainGameLayer::refreshChatInfoHandleCallback(const VQNet::GCOpenChatPanelData& push) {
    GameData::shareInstance()->setChatData(push);
    if (host()) host()->updateChatOnMainLayer();
}

void MainGameLayer::updateMailNumHandleCallback(const VQNet::GCUncheckMailNumData& push) {
    if (host()) host()->updateMailNumOnMainLayer(push.num());
}

void MainGameLayer::updateAllScienceInfoHandleCallBack(const VQNet::GCAllScienceInfoData& push) {
    PlayerData* player = GameData::shareInstance()->getPlayerData();
    // The sciences are added one by one; nothing is cleared first, unlike the deposits and the
    // remains.
    for (const VQNet::ScienceInfoData& science : push.science())
        player->addScience(PlayerData::getScienceData(science));
}

void MainGameLayer::unlockTroopHandleCallback(const VQNet::GCUnlockTroopData& push) {
    if (!MainScene::shareInstance()->getTopEffectLayer()) return;

    const TroopInfo troop = GameData::shareInstance()->getPlayerData()->getTroopTemplateFromMap(push.trooptype());
    // AddUnlockSoldierEffect takes no arguments, so picture and name must be set before it is
    // called.
    GlobalUtils::setSoldierInfo(PlayerFactory::getSoldierBigPath(push.trooptype()), text(troop.stringID));
    GlobalUtils::AddUnlockSoldierEffect();
}

void MainGameLayer::updateFirstRechargeAwardCallback(const VQNet::GCFirstRechargeAwardData& reply) {
    // Both flags and the reward data are stored whatever the reply says. With recharge true and
    // award false, for example, the stores change and the method then ends before the button and
    // the list of items.
    UserData::shareInstance()->setIsGetAward(reply.isgetaward());
    UserData::shareInstance()->setIsRecharge(reply.isrecharge());

    // What was claimed is the reward held before this message.
    const std::vector<GetItemData> claimed = firstPurchaseRewardLines();
    GameData::shareInstance()->updateFirstRechargeAwardData(reply);
    if (!reply.isgetaward() || !host()) return;

    host()->updateRechargeButtonOnMainLayer();
    if (!claimed.empty()) host()->addGetItemUI(claimed);
}

void MainGameLayer::legionTemplatesCallback(const VQNet::GCAllLegionTemplatesData& push) {
    GameData::shareInstance()->getLegionData()->setLegionTemplatesData(push);
}
