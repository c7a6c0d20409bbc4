/*
 * Declares the buildings that serve the base, along with the destructible scenery of a stage.
 * Several of them only hand their kind to StandardBuilding and take all behaviour from there. The
 * others add values that outside code stores and reads back, and EnergyStation also derives some
 * of its own in resetProperty. House alone builds on Building directly and so does without the
 * standard upgrade and menu handling.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "tile/building/StandardBuilding.h"

// A forward declaration is enough, since the item is only passed by reference here.
struct ItemInfomation;

class SpaceStation : public StandardBuilding {
public:
    static SpaceStation* create() { return engine::make<SpaceStation>(); }
    SpaceStation() : StandardBuilding(BuildingEum::SPACE_STATION) {}
};

class Radar : public StandardBuilding {
public:
    static Radar* create() { return engine::make<Radar>(); }
    Radar() : StandardBuilding(BuildingEum::RADAR) {}
};

class ProtectWarehouse : public StandardBuilding {
public:
    static ProtectWarehouse* create() { return engine::make<ProtectWarehouse>(); }
    ProtectWarehouse() : StandardBuilding(BuildingEum::PROTECTIVE_WAREHOUSE) {}
};

/// The workshop.
class Doctor : public StandardBuilding {
public:
    static Doctor* create() { return engine::make<Doctor>(); }
    Doctor() : StandardBuilding(BuildingEum::DOCTOR) {}
};

class EnergyStation : public StandardBuilding {
public:
    // The input for resetProperty, which copies the supply and turns the interval into an hourly
    // rate. The list of buildings is not used in that step.
    struct EnergyInfo {
        int64_t energySupply = 0;
        int recoverInterval = 0;  ///< seconds
        std::vector<CommonBuildingDetailInfo> buildings;
    };

    static EnergyStation* create() { return engine::make<EnergyStation>(); }
    EnergyStation() : StandardBuilding(BuildingEum::ENERGY_STATION) {}
    void resetProperty(int level) override;

    // Callers can fill the info through this reference, but the derived values change only at the
    // next resetProperty.
    EnergyInfo& getEnergyInfo() { return energyInfo_; }
    /// Energy an hour.
    float getCurEnergyRecover() const { return energyRecover_; }
    // A value set here lasts until resetProperty computes the rate again; the same holds for the
    // supply and the cost below.
    void setCurEnergyRecover(float energy) { energyRecover_ = energy; }
    int64_t getEnergySupply() const { return energySupply_; }
    void setEnergySupply(int64_t energy) { energySupply_ = energy; }
    int64_t getEnergyCost() const { return energyCost_; }
    void setEnergyCost(int64_t energy) { energyCost_ = energy; }
    int64_t getCurEnergy() const { return energy_; }
    // The energy in stock is independent of the level: resetProperty leaves it alone.
    void setCurEnergy(int64_t energy) { energy_ = energy; }

private:
    EnergyInfo energyInfo_;
    float energyRecover_ = 0;
    int64_t energySupply_ = 0;
    int64_t energyCost_ = 0;
    int64_t energy_ = 0;
};

class ResearchCenter : public StandardBuilding {
public:
    static ResearchCenter* create() { return engine::make<ResearchCenter>(); }
    ResearchCenter() : StandardBuilding(BuildingEum::RESEARCH_CENTER) {}

protected:
    void work() override;

private:
    // work calls this once at once and then schedules it, so the first animation does not wait for
    // the 5 second interval.
    void showWorkAnimation() { setAnimation(BuildingAnimation::Work); }
};

/// The legion building.
class InterfaceLocation : public StandardBuilding {
public:
    static InterfaceLocation* create() { return engine::make<InterfaceLocation>(); }
    InterfaceLocation() : StandardBuilding(BuildingEum::INTERFACE_LOCATION) {}

    // The three space values are kept exactly as set; nothing here derives one from another or
    // checks their order.
    uint32_t getSpace() const { return space_; }
    void setSpace(uint32_t space) { space_ = space; }
    uint32_t getSpaceNext() const { return spaceNext_; }
    void setSpaceNext(uint32_t space) { spaceNext_ = space; }
    uint32_t getSpaceMax() const { return spaceMax_; }
    void setSpaceMax(uint32_t space) { spaceMax_ = space; }

private:
    uint32_t space_ = 0;
    uint32_t spaceNext_ = 0;
    uint32_t spaceMax_ = 0;
};

class StarryGate : public StandardBuilding {
public:
    static StarryGate* create() { return engine::make<StarryGate>(); }
    StarryGate() : StandardBuilding(BuildingEum::STARRYGATE) {}

    int getKeyNum1() const { return keyNum1_; }
    void setKeyNum1(int keys) { keyNum1_ = keys; }
    int getkeyNum2() const { return keyNum2_; }
    void setkeyNum2(int keys) { keyNum2_ = keys; }

    /// Ratings of an item, over its life, attack, shield and function.
    static float getGrowthFromInfo(const ItemInfomation& item);
    // Adds the values whole, whereas the growth rating first divides each by 1000 and drops the
    // remainder.
    static float getQualificationFromInfo(const ItemInfomation& item);

private:
    int keyNum1_ = 0;
    int keyNum2_ = 0;
};

/// The scenery of a stage that can be shot down. It has no menu and is never upgraded.
class House : public Building {
public:
    static House* create() { return engine::make<House>(); }
    bool initProperty() override;
    // Only the level is stored, with no other values recalculated. initProperty relies on this to
    // put each house at level 1.
    void resetProperty(int level) override { setLevel(level); }
};
