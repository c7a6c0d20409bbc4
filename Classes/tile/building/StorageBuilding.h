#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tile/building/StandardBuilding.h"

/// How full a store is. The values are the sub-states of the animation table.
enum class FillBand : int { Empty = 1, Little = 2, Lot = 3, Full = 4 };

/// None when the stock is negative or above the capacity, or there is no capacity.
std::optional<FillBand> fillBandOf(int64_t stock, int64_t capacity);

/// A building that shows how full one of the player's stores is, and receives the workers who fill it.
class StorageBuilding : public StandardBuilding {
public:
    using Building::addArmature;
    using Building::getEnterPoint;

    void addArmature(engine::Armature* armature, int z) override;
    void setAnimation(int index) override;
    void positionChangeNotify() override;

    /// Reads the player's stock and plays the idle movement for it.
    void showFill();
    FillBand getFillBand() const { return band_; }
    /// Prepares the UI animation name and scale for a menu.
    void setAnimationName();
    /// Lets the added amount float up from that node.
    virtual void addResource(engine::Node* node);

    uint32_t getAddedAmount() const { return addedAmount_; }
    void setAddedAmount(uint32_t amount) { addedAmount_ = amount; }
    int64_t getUpgradeAddCrystalNum() const { return getAddCrystalNum(); }
    int64_t getUpgradeAddGasNum() const { return getAddGasNum(); }
    int64_t getUpgradeAddStarNum() const { return getAddStarNum(); }

    // What the menu last heard from the server.
    uint32_t getTotalStorage() const { return totalStorage_; }
    void setTotalStorage(uint32_t amount) { totalStorage_ = amount; }
    uint32_t getTotalStorageNext() const { return totalStorageNext_; }
    void setTotalStorageNext(uint32_t amount) { totalStorageNext_ = amount; }
    uint32_t getTotalStorageMax() const { return totalStorageMax_; }
    void setTotalStorageMax(uint32_t amount) { totalStorageMax_ = amount; }
    uint32_t getYieldNext() const { return yieldNext_; }
    void setYieldNext(uint32_t amount) { yieldNext_ = amount; }

protected:
    using StandardBuilding::StandardBuilding;

    virtual std::optional<FillBand> measureFill() const = 0;
    /// Stores the band and the name of its idle movement; an unmeasurable stock keeps both.
    void updateFill();
    virtual bool hasWorkAnimation() const { return false; }

    FillBand band_ = FillBand::Empty;
    std::string fillMovement_;

private:
    uint32_t addedAmount_ = 0;
    uint32_t totalStorage_ = 0;
    uint32_t totalStorageNext_ = 0;
    uint32_t totalStorageMax_ = 0;
    uint32_t yieldNext_ = 0;
};

class CrystalStorage : public StorageBuilding {
public:
    static CrystalStorage* create() { return engine::make<CrystalStorage>(); }
    CrystalStorage() : StorageBuilding(BuildingEum::CRYSTAL_STORAGE) {}

    void setCrystalStorePercentage() { updateFill(); }
    const std::string& getCrystalState() const { return fillMovement_; }
    void setCrystalState(std::string movement) { fillMovement_ = std::move(movement); }

protected:
    std::optional<FillBand> measureFill() const override;
};

class GasStorage : public StorageBuilding {
public:
    static GasStorage* create() { return engine::make<GasStorage>(); }
    GasStorage() : StorageBuilding(BuildingEum::GAS_STORAGE) {}

    void setGasStorePercentage() { updateFill(); }
    const std::string& getGasState() const { return fillMovement_; }
    void setGasState(std::string movement) { fillMovement_ = std::move(movement); }
    void addResource(engine::Node* node) override;

    /// Shows a worker's load being pumped in, and then the idle movement again.
    void setWorkerAnimation();
    void scheduleWorkAnimation();
    void stopScheduleWorkAnimation() { unschedule(&GasStorage::showWorkAnimation); }

protected:
    std::optional<FillBand> measureFill() const override;
    bool hasWorkAnimation() const override { return true; }
    void work() override { scheduleWorkAnimation(); }

private:
    void showWorkAnimation() { setAnimation(BuildingAnimation::Work); }
    void onWorkAnimationFinish(engine::MovementEvent event);
};
