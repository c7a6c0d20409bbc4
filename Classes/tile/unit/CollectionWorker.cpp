/*
 * Runs a worker's round trips between a deposit and a storage as a chain of states. setOut stores
 * a goal and asks for a path, getMovePathPointList walks to the matching building, and moveFinish
 * turns the goal into a work state. excuteDefault then acts on that state: collect digs,
 * finishCollect leads to the trip back, and store schedules the next startCollect. The loop begins
 * through readyCollect, which waits for deposit, storage and artwork in whatever order they
 * arrive, or through setCollectionInfo when the worker has no goal.
 */
#include "tile/unit/CollectionWorker.h"

#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "net/data/Resource.pb.h"
#include "tile/building/ResourceStorage.h"
#include "tile/building/StorageBuilding.h"
#include "util/Chance.h"

using engine::Vec2;

namespace {

constexpr float kStartDelay = 6;
constexpr float kUnloadSeconds = 1.5f;
constexpr int kCrystalWorkerType = 2;
constexpr int kGasWorkerType = 3;
constexpr int kFirstGasDeposit = 1;
constexpr int kSecondGasDeposit = 2;

/// Notes that gas has been drawn from a deposit. True when that is the first time since the login.
bool noteGasCollected(const ResourceStorage& deposit) {
    UserData* user = UserData::shareInstance();
    // Each deposit has its own flag, which is 1 until its first gas. Clearing it makes later calls
    // return false, so the building animation plays once.
    if (deposit.getResourceId() == kFirstGasDeposit && user->getOneFirstCollectGas() == 1) {
        user->setFirstPosition(deposit.getPositionX());
        user->setOneFirstCollectGas(0);
        return true;
    }
    if (deposit.getResourceId() == kSecondGasDeposit && user->getTwoFirstCollectGas() == 1) {
        user->setTwoPosition(deposit.getPositionX());
        user->setTwoFirstCollectGas(0);
        return true;
    }
    return false;
}

}  // namespace

bool CollectionWorker::init() {
    // After this delay the worker counts as loaded even if asyncJsonCompleted has not come.
    // Whichever comes second changes nothing once collecting runs.
    scheduleOnce(&CollectionWorker::prepareCollect, kStartDelay);
    return Worker::init();
}

void CollectionWorker::asyncJsonCompleted(const std::string& /*description*/) {
    addArmature(PlayerFactory::shareInstance()->createAsyncLoadOkArmature(PlayerEnum::COLLECTION_WORKER, getLevel()),
                kArmatureDepth);
    prepareCollect();
}

void CollectionWorker::setCollectionWorkerData(const WorkerInfo& info) {
    setWorkerInfo(info);
    // The kind must be set before setStorageForCollect below, which sorts storages by it. Other
    // types leave it as it was; such a worker is placed beside the building but not assigned to
    // it.
    if (info.type == kCrystalWorkerType) collectType_ = CollectType::Crystal;
    if (info.type == kGasWorkerType) collectType_ = CollectType::Gas;

    Building* storage = findBuilding(info.fromBuildingUUID);
    if (!storage) return;
    standBeside(*storage);
    if (info.type != kCrystalWorkerType && info.type != kGasWorkerType) return;
    setStorageForCollect(storage);
    storage->addWorker(this);
}

void CollectionWorker::standBeside(const Building& storage) {
    const CommonBuildingDetailInfo& record = storage.getCommonBuildingDetailInfo();
    // Adding 0.5 before the cut rounds to the nearest tile: X 10, width 3 and a fraction of 0.9
    // give 13.2, so 13.
    const int x = static_cast<int>(record.X + randomFraction() * storage.getSize().width + 0.5);
    // Either of two opposite edges: Y 10 with height 3 gives 10 or 13.
    const float y = static_cast<float>(record.Y) + (randomCoin() ? storage.getSize().height : 0);
    setPosition(gridMap_->tileToPixel({x, y}));
}

void CollectionWorker::setCollectionInfo(const VQNet::CollectionWorkerInfoData& update) {
    info_.fill(update.workerinfodata());
    setBuildingUUID(update.buildinguuid());
    resourceIndex_ = update.resourceindex();
    setBaseSpeed(static_cast<float>(info_.moveSpeed));
    setStorageForCollect(findBuilding(update.buildinguuid()));
    // Only a worker without a goal is set going; one on its round meets the new storage at its
    // next path search.
    if (goal_ == Goal::None) startCollect();
}

void CollectionWorker::setGasStorageForCollect(GasStorage* storage) {
    gasStorage_ = storage;
}

void CollectionWorker::setCrystalStorageForCollect(CrystalStorage* storage) {
    crystalStorage_ = storage;
}

void CollectionWorker::setStorageForCollect(Building* storage) {
    // Null, or a storage of the other kind, passes neither test and leaves the current storage in
    // place.
    if (auto* tanks = dynamic_cast<GasStorage*>(storage); tanks && collectsGas()) gasStorage_ = tanks;
    if (auto* depot = dynamic_cast<CrystalStorage*>(storage); depot && !collectsGas()) crystalStorage_ = depot;
}

void CollectionWorker::setStorager() {
    const std::vector<Building*> storages = findStorages(*mapRender_, collectType_);
    if (!storages.empty()) setStorageForCollect(storages.front());
}

Building* CollectionWorker::getStorage() const {
    if (gasStorage_) return gasStorage_;
    return crystalStorage_;
}

void CollectionWorker::setOreForCollect(ResourceStorage* ore, CollectType type) {
    ore_ = ore;
    collectType_ = type;
}

void CollectionWorker::pickOre() {
    const std::vector<ResourceStorage*> deposits = findDeposits(*mapRender_, collectType_);
    // With no deposits on the map the old choice stays.
    if (!deposits.empty()) ore_ = deposits[randomIndex(deposits.size())];
}

void CollectionWorker::setMine() {
    // Lets getDeposit pick a new deposit whenever the current one is gone.
    hasMine_ = true;
    pickOre();
    readyCollect();
}

void CollectionWorker::prepareCollect() {
    setIsAsyncLoaded(true);
    readyCollect();
}

void CollectionWorker::readyCollect() {
    // Callers may come early and often: nothing happens until everything is there, and
    // runningCollect_ blocks a second start.
    if (!getDeposit() || !getStorage() || runningCollect_ || !getIsAsyncLoaded()) return;

    runningCollect_ = true;
    setBaseSpeed(static_cast<float>(info_.moveSpeed));
    if (goal_ == Goal::None) startCollect();
}

ResourceStorage* CollectionWorker::getDeposit() {
    // The server's next list of deposits replaces them all.
    if (!ore_ && hasMine_) pickOre();
    return ore_;
}

void CollectionWorker::startCollect() {
    setOut(Goal::Deposit);
}

void CollectionWorker::setOut(Goal goal) {
    // Goal and load are set before the state, because the path search reads the goal and the walk
    // animation reads the load.
    goal_ = goal;
    emptyHanded_ = goal != Goal::Storage;
    setState(UnitState::FindPath);
}

void CollectionWorker::storagePositionChange() {
    // Other trips need no new path, since the storage's position is asked for when the worker sets
    // out for it.
    if (getState() == UnitState::Moving && goal_ == Goal::Storage) setState(UnitState::FindPath);
}

void CollectionWorker::stand() {
    // Without a goal, readyCollect and setCollectionInfo are able to start a new round.
    goal_ = Goal::None;
    emptyHanded_ = false;
    setAnimation(facing_ == Facing::None ? getRandDirection() : facing_);
}

std::string_view CollectionWorker::getWalkAnimationGroup() const {
    if (emptyHanded_) return Worker::getWalkAnimationGroup();
    return collectsGas() ? "transportgas_01" : "transportcrystal_01";
}

void CollectionWorker::getMovePathPointList() {
    beginPathSearch();
    const Building* destination = goal_ == Goal::Deposit ? getDeposit() : getStorage();
    if (!destination) {
        // Reopens readyCollect, which would otherwise return early even after the deposit or
        // storage is back.
        runningCollect_ = false;
        return setState(UnitState::Stand);
    }

    const Vec2 target = destination->getMovePoint(getPosition());
    if (goal_ != Goal::Deposit) {
        engine::log(gasStorage_ ? "[gasStorage position(%f, %f) targetPoint(%f, %f)]"
                                : "[crystalStorage position(%f, %f) targetPoint(%f, %f)]",
                    destination->getPositionX(), destination->getPositionY(), target.x, target.y);
    }
    moveToTargetPoint(target);
    setCurrentDirection(target);
}

void CollectionWorker::moveFinish() {
    switch (goal_) {
        case Goal::Home: return setState(UnitState::Stand);
        case Goal::Deposit: return setState(WorkerState::Begin);
        case Goal::Storage: return setState(WorkerState::Store);
        default: return;
    }
}

void CollectionWorker::excuteDefault() {
    switch (getState()) {
        case WorkerState::Begin: return collect();
        case WorkerState::Transport: return setOut(Goal::Storage);
        case WorkerState::Store: return store();
        case WorkerState::Return: return goHome();
        default: return;
    }
}

void CollectionWorker::collect() {
    // excuteDefault has no case for Work, so the dig is not started again while its timer runs.
    setState(WorkerState::Work);
    if (collectsGas()) {
        collectGas();
    } else {
        keepAnimating();
    }
    // Used as a duration in seconds despite the name: 5 means the dig ends after 5 seconds, and a
    // larger value is slower.
    const int seconds = collectsGas() ? info_.gasCollectSpeed : info_.crystalCollectSpeed;
    scheduleOnce(&CollectionWorker::finishCollect, static_cast<float>(seconds));
}

void CollectionWorker::collectGas() {
    constexpr auto kCollectorId = static_cast<int>(BuildingEum::GAS_COLLECTION);
    // The worker stays hidden until finishCollect, even when the deposit is gone and there is
    // nothing to animate.
    setVisible(false);
    if (!ore_) return;

    ore_->setVisible(false);
    for (Building* building : mapRender_->getBuildinges()) {
        // The collector is matched to its deposit by an exact x position alone, so the two must
        // share it.
        if (building->getBuildingId() == kCollectorId && building->getPositionX() == ore_->getPositionX())
            startGasCollector(*building);
    }
}

void CollectionWorker::startGasCollector(Building& collector) {
    // Kept so that finishCollect can put this collector back to idle.
    gasCollector_ = &collector;
    collector.setVisible(true);
    engine::Armature* armature = collector.getArmature();
    if (!armature) return;
    // Needs a deposit, which collectGas has checked. Later visits go straight to the working
    // animation.
    if (!noteGasCollected(*ore_)) return armature->play("work_01");

    armature->play("build_01");
    armature->setMovementListener([armature](engine::MovementEvent event, const std::string& movement) {
        // The name is tested so that the end of another movement does not restart work_01.
        if (event == engine::MovementEvent::Complete && movement == "build_01")
            armature->play("work_01", engine::Loop::Forever);
    });
}

void CollectionWorker::finishCollect() {
    setVisible(true);
    if (gasCollector_ && gasCollector_->getArmature()) gasCollector_->getArmature()->play("idle_01");
    setState(WorkerState::Transport);
}

void CollectionWorker::store() {
    if (gasStorage_) gasStorage_->setWorkerAnimation();
    // Unloading takes 1.5 seconds, after which startCollect opens the next round.
    scheduleOnce(&CollectionWorker::startCollect, kUnloadSeconds);
}
