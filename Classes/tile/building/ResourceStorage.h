/*
 * Declares the deposits that workers mine and the extractor built over a gas vent. ResourceStorage
 * holds the server's record, a total and a remaining amount, and the worker counts; the ore and
 * gas classes add their picture and menu. GasCollection shares that base but adds hit points and a
 * set of state changes through which its animations are driven. Amounts and pictures depend on
 * order: the record and image name come before initProperty, the amounts after it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/record/MapRecords.h"
#include "tile/building/Building.h"

/// A crystal or gas deposit, which the collection workers mine.
class ResourceStorage : public Building {
public:
    // A record with any other type is treated as crystal when its folder and fixture are chosen.
    static constexpr int kGasType = 2;

    static ResourceStorage* create() { return engine::make<ResourceStorage>(); }
    ~ResourceStorage() override;
    bool initProperty() override;
    /// A vent and its extractor share their ground, and only the one on show takes a tap there.
    bool isTouchInside(const engine::Touch& touch) const override {
        return isVisible() && Building::isTouchInside(touch);
    }

    /// Also sets the type id and, when the grid text holds two numbers, the footprint.
    void setResourceData(const ResourceInfoData& data);
    void setResourceData(const VQNet::ResourceInfoData& wire) { setResourceData(ResourceInfoData::fromWire(wire)); }
    std::string getImgPath() const;
    bool isGas() const { return data_.resourceType == kGasType; }

    // Both amounts start equal. Mining lowers only the current one, so the total still tells how
    // much there was at first.
    void setTotalResourceNum(int64_t amount) { totalAmount_ = amount_ = amount; }
    int64_t getTotalResourceNum() const { return totalAmount_; }
    int64_t getCurResourceNum() const { return amount_; }
    /// Takes up to that much, and yields what there was.
    int64_t reduceStoreResourceNum(int64_t wanted);

    // This is the bare name given to setImg until standImage runs, and the full path from then on.
    // getImgPath is built from the record's picture instead.
    const std::string& getImg() const { return image_; }
    void setImg(std::string image) { image_ = std::move(image); }
    int getCollectPersonNum() const { return collectors_; }
    void setCollectPersonNum(int count) { collectors_ = count; }
    // This class offers no setter for the limit; GasCollection adds one.
    uint32_t getSameTimeWorkerMaxNum() const { return maxCollectors_; }
    int getResourceId() const { return data_.resourceId; }
    // Only the record changes here. The type id follows the resource id in setResourceData alone.
    void setResourceId(int id) { data_.resourceId = id; }
    const std::string& getMyGrid() const { return data_.grid; }
    // The text is stored without being parsed, so the footprint stays as it was.
    void setMyGrid(std::string grid) { data_.grid = std::move(grid); }
    const std::string& getIndexPicture() const { return data_.indexPicture; }
    void setIndexPicture(std::string picture) { data_.indexPicture = std::move(picture); }
    int getAcquisitionLimit() const { return data_.acquisitionLimit; }
    void setAcquisitionLimit(int limit) { data_.acquisitionLimit = limit; }
    int getX() const { return data_.X; }
    void setX(int x) { data_.X = x; }
    int getY() const { return data_.Y; }
    void setY(int y) { data_.Y = y; }
    int getResourceType() const { return data_.resourceType; }
    // This changes what isGas answers, but a picture already shown stays until it is set up again.
    void setResourceType(int type) { data_.resourceType = type; }

protected:
    /// Stands the picture named by `setImg`, from that folder, on the footprint.
    void standImage(const std::string& folder, engine::Vec2 offsetFraction);

    uint32_t maxCollectors_ = 0;

private:
    ResourceInfoData data_;
    std::string image_;
    int collectors_ = 0;
    int64_t amount_ = 0;
    int64_t totalAmount_ = 0;
};

/// The extractor on a gas deposit. The workers show it and drive its animations.
class GasCollection : public ResourceStorage {
public:
    using Building::getEnterPoint;

    static GasCollection* create() { return engine::make<GasCollection>(); }
    bool initProperty() override;
    void openBuildingUI() override;
    void closeBuildingUI(bool bounceDone) override;

    void setStateCreate();
    // The five methods from setStateCreate on leave the animation to the state change; none of
    // them plays one itself.
    void setStateCreateAniamtion() { setState(BuildingState::Created); }
    void setStateIdle() { setState(BuildingState::Normal); }
    void setStateWork() { setState(BuildingState::Working); }
    void destroyGasCollection() { setState(BuildingState::Destroyed); }

    void setSameTimeWorkerMaxNum(uint32_t count) { maxCollectors_ = count; }
    float getUIAnimationScale() const { return 0.9f; }
    const std::string& getUIAnimationName() const { return uiAnimationName_; }
    uint32_t getHP() const { return hp_; }
    void setHP(uint32_t hp) { hp_ = hp; }

protected:
    void createBuilding() override { setAnimation(BuildingAnimation::Create); }
    void work() override;

private:
    // A method of its own, so that work can hand its address to schedule.
    void showWorkAnimation() { setAnimation(BuildingAnimation::Work); }

    // Empty until initProperty stores the name of the idle animation.
    std::string uiAnimationName_;
    // The extractor's own copy of the record's HP, taken in initProperty. setHP changes this copy
    // and not the record.
    uint32_t hp_ = 0;
};

// Takes its picture from the crystal folder, whatever the record's resource type says.
class CrystalOre : public ResourceStorage {
public:
    static CrystalOre* create() { return engine::make<CrystalOre>(); }
    CrystalOre() { setCollectPersonNum(1); }
    bool initProperty() override;
    void openBuildingUI() override;
    void closeBuildingUI(bool bounceDone) override;
};

class Gassy : public ResourceStorage {
public:
    static Gassy* create() { return engine::make<Gassy>(); }
    ~Gassy() override;
    bool initProperty() override;
    void openBuildingUI() override;
    void closeBuildingUI(bool bounceDone) override;
};
