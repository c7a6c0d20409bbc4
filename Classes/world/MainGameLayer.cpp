/*
 * Builds the player's own base from the stored records and adds the scenery around it: landing
 * pads, resource deposits and remains. init() loads the map before continueInit(), which logs in
 * when the connection is gone, or rebuilds from the stores when they hold buildings. In a rebuild
 * the buildings come first, because the landing pads need the lander count, and troops and workers
 * look up the buildings they belong to. Pushes from the server are handled through the
 * subscriptions made at the end of continueInit().
 */
#include "world/MainGameLayer.h"

#include <fmt/format.h>

#include "core/BuildingFactory.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "data/table/BuildingDataParse.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "main/MainScene.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/Lander.h"
#include "tile/building/Remains.h"
#include "tile/building/ResourceStorage.h"
#include "tutorial/TutorialStep.h"

namespace {

constexpr int kFirstArtIndex = 1;

/// Takes the time that has passed since the record was last brought up to date off its running upgrade.
void catchUp(CommonBuildingDetailInfo& record) {
    // Without a running upgrade the record keeps its old time stamp. This also keeps zero out of
    // the division below.
    if (record.leftLevelUpTime <= 0) return;

    const int64_t now = engine::nowMs();
    // The exchange stores the new time stamp while yielding the old one, so the next call takes
    // off only the time that passes from here on.
    const int64_t elapsedMs = now - std::exchange(record.timeStampMs, now);
    // Must precede the next line, since it needs the remaining time as it was before the
    // deduction. With 200 and 100 seconds left and 10000 ms elapsed, 20 comes off the first and 10
    // off the second, leaving 180 and 90 in the same proportion.
    record.leftSpeedUpTime -= record.leftSpeedUpTime / record.leftLevelUpTime * elapsedMs / 1000;
    record.leftLevelUpTime -= elapsedMs / 1000;
}

/// Whether a collector was at work on the gas deposit when the base was last shown.
bool isBeingTapped(const Building& deposit) {
    // The deposit is recognised by its horizontal pixel position, so it must have been placed
    // before this is asked. Each of the two remembered positions counts only while its own flag is
    // false.
    const UserData* user = UserData::shareInstance();
    return (!user->getOneFirstCollectGas() && user->getFirstPosition() == deposit.getPositionX()) ||
           (!user->getTwoFirstCollectGas() && user->getTwoPosition() == deposit.getPositionX());
}

}  // namespace

MainGameLayer::~MainGameLayer() {
    postEvent(VarnokEventType::ScreenDestroyed, DestroyedKind::GameLayer);
}

bool MainGameLayer::init() {
    GameLayer::init();
    loadBaseMap();
    continueInit();
    world_->focusBaseCenter();
    return true;
}

void MainGameLayer::continueInit() {
    // When the connection is up but the store is empty, neither branch runs, and the buildings are
    // left to the server's pushes.
    if (!UserData::shareInstance()->getIsConnectNet()) {
        sendLogin();
    } else if (!GameData::shareInstance()->getOwnBuildingData().empty()) {
        rebuildFromStores();
    }
    markBuildings();
    subscribeToReplies();
}

GameUI* MainGameLayer::host() const {
    return world_->getGameUIDelegate();
}

Building* MainGameLayer::findBuilding(const std::string& uuid) const {
    // An empty id would otherwise match the first building whose own id is empty.
    if (uuid.empty()) return nullptr;
    for (Building* building : world_->getBuildinges()) {
        if (building->getCommonBuildingDetailInfo().buildingUUID == uuid) return building;
    }
    return nullptr;
}

void MainGameLayer::putMenuAway(Building& building) {
    building.closeBuildingUI(false);
    building.setHintPanelVisible(false, false);
    building.setArrowHintVisible(false);
}

void MainGameLayer::rebuildFromStores() {
    GameData* game = GameData::shareInstance();
    UserData::shareInstance()->setIsOwnBaseCenter(true);
    prepareArt(game->getOwnBuildingData());
    // Taken by reference, so that catchUp() changes the stored record itself and the building is
    // then made from the updated times.
    for (CommonBuildingDetailInfo& record : game->getOwnBuildingData()) {
        catchUp(record);
        // The cast also copes with the null that addOwnBuilding() returns for an unknown type.
        if (auto* centre = dynamic_cast<BaseCenter*>(addOwnBuilding(record))) centre->addIdleWorkerNotice();
    }
    rebuildDeposits();
    world_->removeRemains();
    for (const RemainsInfoData& record : game->getOwnAllRemainInfo()) {
        if (!record.indexPicture.empty()) addRemains(record);
    }
    addLandingPads();
    completeTutorialStep(TutorialStep::ArriveHome);
    refreshAllTroopInfo(false);
    rebuildWorkers();
    MainScene::shareInstance()->stopLoading();
}

Building* MainGameLayer::addOwnBuilding(const CommonBuildingDetailInfo& record) {
    Building* building = createBuilding(record);
    if (!building) return nullptr;

    world_->addAttacker(building);
    bindRecord(*building, record);
    // An upgrade that ran out while the base was not shown has been brought to zero or below by
    // catchUp(), so the building comes up as normal.
    building->setState(record.leftLevelUpTime > 0 ? BuildingState::Upgrading : BuildingState::Normal);
    if (record.energyState != EnergyState::Powered) building->powerOff();
    building->addFloor();
    building->setPosition(map_->tileToPixel({record.X, record.Y}));
    setStorageCapacity(*building, record);

    if (auto* lander = dynamic_cast<Lander*>(building)) {
        lander_ = lander;
        lander->removeFloor();
        // The number is written to the user data at each lander, and addLandingPads() reads it to
        // tell occupied pads from vacant ones.
        UserData::shareInstance()->setLanderNumber(++landerCount_);
    }
    return building;
}

void MainGameLayer::addLandingPads() {
    UserData* user = UserData::shareInstance();
    BuildingFactory* factory = BuildingFactory::shareInstance();
    user->clearLanderVector();
    for (int index = 0; engine::Vec2 tile : map_->getInitLanderPList()) {
        const engine::Vec2 position = map_->tileToPixel({static_cast<int>(tile.x), static_cast<int>(tile.y)});
        // Landers fill the pads from the front of the list: with two landers, pads 0 and 1 are
        // occupied and those from index 2 on are vacant.
        const bool vacant = index++ >= user->getLanderNumber();
        const auto place = [&](engine::Armature* half) {
            half->setPosition(position);
            // Both halves are created and remembered for every pad, but only those of a vacant pad
            // are added to the world.
            if (vacant) world_->addArmature(half);
            return AnimationPosition{half, position};
        };
        user->addLanderBuildUp(place(factory->createBuildingLanderDownArmature(kFirstArtIndex)));
        user->addLanderBuildDown(place(factory->createBuildingLanderUpArmature(kFirstArtIndex)));
    }
}

ResourceStorage* MainGameLayer::addDeposit(const ResourceInfoData& record) {
    ResourceStorage* deposit = ResourceStorage::create();
    deposit->setMotionMode(MOTION_MODE_DEPOSIT);
    world_->addNeutral(deposit);
    deposit->setMapRender(world_);
    deposit->setResourceData(record);
    deposit->initProperty();
    deposit->setIsCanSelected(false);
    deposit->setPosition(map_->tileToPixel({record.X, record.Y}));
    deposit->setState(BuildingState::Normal);
    return deposit;
}

Building* MainGameLayer::addHiddenGasCollector(const ResourceStorage& deposit) {
    GasCollection* collector = BuildingFactory::shareInstance()->createGasCollection(world_, kFirstArtIndex, false);
    world_->addNeutral(collector);
    // The server sends no record of the extractor; the building table gives its name, its description and the
    // footprint that a tap finds it by.
    CommonBuildingDetailInfo record;
    record.buildingId = static_cast<int>(GameData::getBuildingTypeFromEum(BuildingEum::GAS_COLLECTION));
    record.level = 1;
    // For a type that the table does not know, the record keeps just its id and level. Otherwise
    // the footprint is stored twice, as a size and as text, so 3 by 2 becomes "3;2".
    if (const auto* type = BuildingDataParse::shareInstance()->getBuildingInfoData(record.buildingId)) {
        record.grid =
            fmt::format("{};{}", static_cast<int>(type->gridSize.width), static_cast<int>(type->gridSize.height));
        record.gridSize = type->gridSize;
        record.namestringID = type->name;
        record.descstringID = type->description;
    }
    collector->setCommonBuildingDetailInfo(record);
    collector->initProperty();
    collector->addFloor();
    collector->setVisible(false);
    collector->setBuildingId(static_cast<int>(BuildingEum::GAS_COLLECTION));
    // The height is the mean of the deposit's position and its centre point: 600 and 200 give 400.
    collector->setPosition(deposit.getPositionX(), (deposit.getPositionY() + deposit.getCenterPoint().y) / 2);
    return collector;
}

void MainGameLayer::rebuildDeposits() {
    const std::vector<ResourceInfoData>& records = GameData::shareInstance()->getOwnAllResourceInfo();
    world_->removeResource();
    for (const ResourceInfoData& record : records) {
        ResourceStorage* deposit = addDeposit(record);
        deposit->setResourceId(record.ordinal);
        if (!deposit->isGas()) continue;

        // Deposit and extractor share one spot, and exactly one of them is shown. The test relies
        // on addDeposit() having set the position already.
        const bool tapped = isBeingTapped(*deposit);
        addHiddenGasCollector(*deposit)->setVisible(tapped);
        deposit->setVisible(!tapped);
    }
    engine::log("[resourceStorage count number:%lu]", records.size());
}

void MainGameLayer::addRemains(const RemainsInfoData& record) {
    Remains* remains = Remains::create();
    remains->setRemainsData(record);
    remains->setMapRender(world_);
    world_->addNeutral(remains);
    remains->initProperty();
    remains->setPosition(map_->tileToPixel({record.X, record.Y}));
}
