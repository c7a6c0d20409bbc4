#pragma once

#include <cstdint>

#include "core/ResourceSites.h"
#include "tile/unit/Worker.h"

class CrystalStorage;
class GasStorage;
class ResourceStorage;

namespace VQNet {
class CollectionWorkerInfoData;
}

/// Shuttles between its storage and a deposit for ever. It is only a picture of the production that the server counts.
class CollectionWorker : public Worker {
public:
    static CollectionWorker* create(GridMapRender* render) { return engine::make<CollectionWorker>(render); }
    using Worker::Worker;
    bool init() override;
    void asyncJsonCompleted(const std::string& description) override;

    /// Takes the server's record and stands beside the storage that it names.
    void setCollectionWorkerData(const WorkerInfo& info);
    /// Takes the server's update, and sets off when idle.
    void setCollectionInfo(const VQNet::CollectionWorkerInfoData& update);
    /// Picks a deposit of its resource at random, and sets off when it is ready.
    void setMine();
    void setOreForCollect(ResourceStorage* ore, CollectType type);
    ResourceStorage* getOreForCollect() const { return ore_; }
    void setStorageForCollect(Building* storage);
    /// Picks the first storage of its resource.
    void setStorager();

    /// A worker that is carrying a load home follows its storage.
    void storagePositionChange();
    void goHome() { setOut(Goal::Home); }
    void stand() override;

    CollectType getCurCollectType() const { return collectType_; }
    void setCurCollectType(CollectType type) { collectType_ = type; }
    GasStorage* getGasStorageForCollect() const { return gasStorage_; }
    void setGasStorageForCollect(GasStorage* storage);
    CrystalStorage* getCrystalStorageForCollect() const { return crystalStorage_; }
    void setCrystalStorageForCollect(CrystalStorage* storage);
    bool getRuningCollect() const { return runningCollect_; }
    void setRuningCollect(bool running) { runningCollect_ = running; }

    // Figures that the worker keeps for others.
    uint32_t getResourceIndex() const { return resourceIndex_; }
    void setResourceIndex(uint32_t index) { resourceIndex_ = index; }
    uint64_t getLeftTime() const { return leftTime_; }
    void setLeftTime(uint64_t time) { leftTime_ = time; }
    uint32_t getCrystalCollectionSpeed() const { return crystalCollectionSpeed_; }
    void setCrystalCollectionSpeed(uint32_t speed) { crystalCollectionSpeed_ = speed; }
    uint32_t getCrystalCarryAmount() const { return crystalCarryAmount_; }
    void setCrystalCarryAmount(uint32_t amount) { crystalCarryAmount_ = amount; }
    uint32_t getGasCollectionSpeed() const { return gasCollectionSpeed_; }
    void setGasCollectionSpeed(uint32_t speed) { gasCollectionSpeed_ = speed; }
    uint32_t getGasCarryAmount() const { return gasCarryAmount_; }
    void setGasCarryAmount(uint32_t amount) { gasCarryAmount_ = amount; }
    uint32_t getCreateBuildSpeed() const { return createBuildSpeed_; }
    void setCreateBuildSpeed(uint32_t speed) { createBuildSpeed_ = speed; }
    uint64_t getCostCrystal() const { return costCrystal_; }
    void setCostCrystal(uint64_t cost) { costCrystal_ = cost; }
    uint64_t getCostGas() const { return costGas_; }
    void setCostGas(uint64_t cost) { costGas_ = cost; }
    uint64_t getCostEnergy() const { return costEnergy_; }
    void setCostEnergy(uint64_t cost) { costEnergy_ = cost; }
    uint32_t getOccupyPopSpace() const { return occupyPopSpace_; }
    void setOccupyPopSpace(uint32_t space) { occupyPopSpace_ = space; }
    uint32_t getTrainTime() const { return trainTime_; }
    void setTrainTime(uint32_t time) { trainTime_ = time; }

protected:
    void excuteDefault() override;
    void getMovePathPointList() override;
    void moveFinish() override;
    std::string_view getWalkAnimationGroup() const override;

private:
    /// Where the worker is going, or working; `None` while it is idle.
    enum class Goal { None, Home, Deposit, Storage };

    bool collectsGas() const { return collectType_ == CollectType::Gas; }
    Building* getStorage() const;
    /// The ore, or another deposit when that one is gone.
    ResourceStorage* getDeposit();
    void standBeside(const Building& storage);
    void pickOre();

    void prepareCollect();
    void readyCollect();
    void startCollect();
    void setOut(Goal goal);
    void collect();
    void collectGas();
    void startGasCollector(Building& collector);
    void finishCollect();
    void store();

    CollectType collectType_ = CollectType::Crystal;
    engine::Weak<ResourceStorage> ore_;
    engine::Weak<CrystalStorage> crystalStorage_;
    engine::Weak<GasStorage> gasStorage_;
    engine::Weak<Building> gasCollector_;
    Goal goal_ = Goal::None;
    bool hasMine_ = false;
    bool emptyHanded_ = false;
    bool runningCollect_ = false;

    uint32_t resourceIndex_ = 0;
    uint64_t leftTime_ = 0;
    uint32_t crystalCollectionSpeed_ = 0;
    uint32_t crystalCarryAmount_ = 0;
    uint32_t gasCollectionSpeed_ = 0;
    uint32_t gasCarryAmount_ = 0;
    uint32_t createBuildSpeed_ = 0;
    uint64_t costCrystal_ = 0;
    uint64_t costGas_ = 0;
    uint64_t costEnergy_ = 0;
    uint32_t occupyPopSpace_ = 0;
    uint32_t trainTime_ = 0;
};
