// The home base's workers, and the troops that walk about their buildings.

#include <utility>
#include <vector>

#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "net/data/Resource.pb.h"
#include "net/data/Troops.pb.h"
#include "net/data/Worker.pb.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/SoldierMoveManager.h"
#include "tile/building/TroopsBuilding.h"
#include "tile/unit/CollectionWorker.h"
#include "tile/unit/MechanicalWorker.h"
#include "util/GlobalUtils.h"
#include "world/MainGameLayer.h"

namespace {

// Only these two types are collectors; a worker of any other type is handled as a builder.
enum WorkerType { kCrystalCarrier = 2, kGasCarrier = 3 };

/// The places beside the base centre at which a builder may rest count from 0 to this.
constexpr int kLastIdleSpot = 4;

PlayerData& playerData() {
    return *GameData::shareInstance()->getPlayerData();
}

bool isCollector(const WorkerInfo& worker) {
    return worker.type == kCrystalCarrier || worker.type == kGasCarrier;
}

// A builder is idle when its record names no building. Collectors are excluded first, because
// their building id has no bearing on the count.
bool isIdleBuilder(const WorkerInfo& worker) {
    return !isCollector(worker) && worker.buildingUUID.empty();
}

template <class T>
T* addWorker(GridMapRender& world, PlayerEnum kind, const WorkerInfo& record) {
    // The cast is unchecked, so the kind passed in must be the one whose class is T. Class type
    // and id are set before the world receives the worker.
    auto* worker = static_cast<T*>(PlayerFactory::shareInstance()->createPlayerWithEnum(&world, kind, 1));
    worker->setClassType(OBJECT_CLASS_WORKER);
    worker->setUUID(record.workerUUID);
    world.addNeutral(worker);
    return worker;
}

/// The kinds of worker among these are read side by side, ahead of the first of either.
void prepareWorkerArt(const std::vector<WorkerInfo>& workers) {
    std::vector<std::pair<PlayerEnum, int>> kinds;
    for (const WorkerInfo& worker : workers)
        kinds.emplace_back(isCollector(worker) ? PlayerEnum::COLLECTION_WORKER : PlayerEnum::MECHANICAL_WORKER, 1);
    // Level 1 matches the level that addWorker() asks for, so the art read ahead is the art used.
    // Repeated kinds are passed on as they are.
    PlayerFactory::shareInstance()->prepareArt(kinds);
}

// Yields a separate list in the original order, so callers can loop over it even if the world's
// own list changes meanwhile. The pointers carry no ownership.
template <class T, class Node>
std::vector<T*> onlyOfClass(const std::vector<Node*>& nodes) {
    std::vector<T*> matching;
    for (Node* node : nodes) {
        if (auto* match = dynamic_cast<T*>(node)) matching.push_back(match);
    }
    return matching;
}

std::vector<BaseCenter*> baseCentersOf(const GridMapRender& world) {
    return onlyOfClass<BaseCenter>(world.getBuildinges());
}

}  // namespace

void MainGameLayer::refreshWorkerHandleCallback(const VQNet::GCAllWorkerInfoData& push) {
    engine::log("Worker number:%d", push.workerinfodata_size());
    // The push replaces the stored workers as a whole, so the old records go before the new ones
    // are added.
    playerData().clearWorkerVector();
    std::vector<WorkerInfo> records;
    for (const VQNet::WorkerInfoData& wire : push.workerinfodata()) records.push_back(WorkerInfo::fromWire(wire));
    prepareWorkerArt(records);

    int idleCount = 0;
    for (int index = 0; const WorkerInfo& record : records) {
        playerData().putWorkerToVector(record);
        engine::log("Worker index:%d type:%d", index++, record.type);
        if (isCollector(record)) {
            addCollector(record);
            continue;
        }
        // Counted before the builder is made, so that the number includes it. For an idle, a busy
        // and another idle builder, the values passed are 1, 1 and 2.
        if (isIdleBuilder(record)) ++idleCount;
        addBuilder(record, idleCount)->setBuildingUUID(record.buildingUUID);
    }
    UserData::shareInstance()->addWorkerNum(idleCount);
    // The notices wait until the loop has handed every idle builder to the base centres.
    for (BaseCenter* centre : baseCentersOf(*world_)) centre->addIdleWorkerNotice();
}

void MainGameLayer::rebuildWorkers() {
    // Works from the workers already stored and leaves the store unchanged. The buildings must be
    // on the map by now, because addBuilder() looks up the base centres and the building sites.
    prepareWorkerArt(playerData().getWorkerVector());
    int idleCount = 0;
    for (const WorkerInfo& record : playerData().getWorkerVector()) {
        if (isIdleBuilder(record)) ++idleCount;
        if (isCollector(record)) {
            addCollector(record);
        } else {
            addBuilder(record, idleCount);
        }
    }
    // Sent out last, when all collectors exist.
    refreshWorker();
}

CollectionWorker* MainGameLayer::addCollector(const WorkerInfo& record) {
    auto* collector = addWorker<CollectionWorker>(*world_, PlayerEnum::COLLECTION_WORKER, record);
    collector->setCollectionWorkerData(record);
    return collector;
}

void MainGameLayer::addCollectionWorkerHandleCallback(const VQNet::GCAddCollectionWorkerInfoData& push) {
    for (const VQNet::WorkerInfoData& wire : push.workerinfodata()) {
        const WorkerInfo record = WorkerInfo::fromWire(wire);
        playerData().putWorkerToVector(record);
        // The new worker joins the stored ones, without clearing them, and is sent to work at once
        // instead of waiting for refreshWorker().
        addCollector(record)->setMine();
    }
}

void MainGameLayer::refreshCollectionWorkHandleCallback(const VQNet::GCAllCollectionWorkerData& push) {
    const std::vector<CollectionWorker*> collectors = onlyOfClass<CollectionWorker>(world_->getWorkers());
    for (const VQNet::CollectionWorkerInfoData& update : push.collectionworkerinfodata()) {
        const VQNet::WorkerInfoData& wanted = update.workerinfodata();
        const auto found = std::ranges::find_if(collectors, [&wanted](const CollectionWorker* collector) {
            // Both the type and the id must agree. An update that matches no collector on the map
            // is dropped.
            return collector->getId() == wanted.type() && collector->getUUID() == wanted.workeruuid();
        });
        if (found != collectors.end()) (*found)->setCollectionInfo(update);
    }
}

void MainGameLayer::refreshWorker() {
    if (GameData::shareInstance()->getOwnAllResourceInfo().empty()) return;
    for (CollectionWorker* collector : onlyOfClass<CollectionWorker>(world_->getWorkers())) collector->setMine();
}

MechanicalWorker* MainGameLayer::addBuilder(const WorkerInfo& record, int idleCount) {
    auto* builder = addWorker<MechanicalWorker>(*world_, PlayerEnum::MECHANICAL_WORKER, record);
    builder->setMechanicalWorkerData(record, idleCount);
    // An idle builder is handed to the base centres, a busy one to its site. If that site is not
    // on the map, the builder still stands in the world but belongs to no building.
    if (isIdleBuilder(record)) {
        for (BaseCenter* centre : baseCentersOf(*world_)) centre->addMechanicalWorker(builder);
    } else if (Building* site = findBuilding(record.buildingUUID)) {
        site->addMechanicalWorker(builder);
    }
    return builder;
}

MechanicalWorker* MainGameLayer::findBuilder(const std::string& uuid) const {
    for (MechanicalWorker* builder : onlyOfClass<MechanicalWorker>(world_->getWorkers())) {
        if (builder->getUUID() == uuid) return builder;
    }
    return nullptr;
}

void MainGameLayer::sendBuilderHome(const VQNet::WorkerBuildingData& entry) {
    // An unknown builder moves nothing, but the notices are still brought up to date at the end.
    if (MechanicalWorker* builder = findBuilder(entry.uuid())) {
        builder->setIdlePosition(entry.bornbuildinguuid(), GlobalUtils::getRangeRandom(0, kLastIdleSpot));
        builder->goHome();
        for (BaseCenter* centre : baseCentersOf(*world_)) centre->addMechanicalWorker(builder);
        // Here relaxbuildinguuid names the site being left, while bornbuildinguuid above names the
        // home. The site may no longer be on the map, in which case there is no list to take the
        // builder off.
        if (Building* site = findBuilding(entry.relaxbuildinguuid())) site->removeWorker(builder);
    }
    updateIdleWorkerNotices();
}

void MainGameLayer::sendBuilderToSite(const VQNet::WorkerBuildingData& entry) {
    if (MechanicalWorker* builder = findBuilder(entry.uuid())) {
        // In this direction relaxbuildinguuid names the site the builder goes to. He is taken off
        // the base centres and added to the site, the reverse of sendBuilderHome().
        builder->setBuildInfo(entry.relaxbuildinguuid());
        builder->setWorkPosition(entry.relaxbuildinguuid());
        for (BaseCenter* centre : baseCentersOf(*world_)) centre->removeWorker(builder);
        if (Building* site = findBuilding(entry.relaxbuildinguuid())) site->addMechanicalWorker(builder);
    }
    updateIdleWorkerNotices();
}

void MainGameLayer::updateIdleWorkerNotices() {
    for (BaseCenter* centre : baseCentersOf(*world_)) centre->updateIdleWorkerNotice();
}

void MainGameLayer::allTroopBuildedHandleCallback(const VQNet::GCAllBuildedTroopsData& push) {
    // The store is updated first, because refreshAllTroopInfo() takes its troops from there and
    // not from the push.
    GameData::shareInstance()->updateTroopBuildedBaseData(push);
    engine::log("troopinfodata_size:%d", push.troopinfodata_size());
    refreshAllTroopInfo(true);
}

// Pass true only when the troops are newly received. addPerson() adds to the population, so a
// rebuild from the stores passes false to avoid counting the same troops twice.
void MainGameLayer::refreshAllTroopInfo(bool countPopulation) {
    std::vector<std::pair<PlayerEnum, int>> walkers;
    for (const TroopBuildedBaseInfo& troop : playerData().getTroopBuildedVector()) {
        // Only troops stationed at the building that made them will walk, so art is read ahead for
        // those alone. The test is the one that addWalkingTroop() applies.
        if (troop.stationUUID == troop.buildingUUID)
            walkers.emplace_back(GameData::getPlayerEnumFromType(troop.type), playerData().getTroopLevel(troop.type));
    }
    PlayerFactory::shareInstance()->prepareArt(walkers);
    for (const TroopBuildedBaseInfo& troop : playerData().getTroopBuildedVector()) {
        addWalkingTroop(troop);
        // Troops stationed elsewhere count too, although they do not walk here. Three troops that
        // take 2 places each add 6.
        if (countPopulation)
            UserData::shareInstance()->addPerson(playerData().getTroopTemplateFromMap(troop.type).provideSpace);
    }
}

void MainGameLayer::finishMakeSoldierHandleCallBack(const VQNet::GCFinishBuildTroopsData& push) {
    UserData::shareInstance()->setIsReceiveData(true);
    for (const VQNet::TroopBuildedBaseInfoData& troop : push.troopinfodata()) {
        // The sound is played once for each troop that appears in a yard. A troop without a yard
        // on this map stays silent.
        if (const TroopsBuilding* yard = addWalkingTroop(TroopBuildedBaseInfo::fromWire(troop))) {
            GlobalUtils::playEffect(yard->isKind(BuildingEum::BARRACKS) ? Sound::MakeGroundTroops
                                                                        : Sound::MakeAirTroops);
        }
    }
}

TroopsBuilding* MainGameLayer::addWalkingTroop(const TroopBuildedBaseInfo& troop) {
    if (troop.stationUUID != troop.buildingUUID) return nullptr;
    // The cast gives null both when the building is missing and when it is of another kind, so the
    // check below covers the two cases.
    auto* yard = dynamic_cast<TroopsBuilding*>(findBuilding(troop.buildingUUID));
    if (!yard) return nullptr;

    Player* unit =
        PlayerFactory::shareInstance()->createPlayer(world_, troop.type, playerData().getTroopLevel(troop.type));
    unit->setType(troop.type);
    unit->setUUID(troop.uuid);
    // Type and id are set before the unit is initialised, and the yard receives it only
    // afterwards.
    unit->initData();
    yard->addPlayerVector(unit);

    // Has to precede the getter below, whose result is used without a check.
    yard->setSoldierMoveManager();
    SoldierMoveManager* strolls = yard->getSoldierMoveManager();
    strolls->initBuildingData();
    // Troops stroll at half their template speed: a speed of 60 becomes 30.
    strolls->setSoldierSpeed(playerData().getTroopTemplateFromMap(troop.type).speed / 2);
    strolls->playerAutoMove(unit, true);
    return yard;
}
