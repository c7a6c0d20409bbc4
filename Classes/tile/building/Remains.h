#pragma once

#include <cstdint>
#include <string>

#include "data/record/MapRecords.h"
#include "tile/building/Building.h"

/// Wreckage, a stone or a crater that the player can have cleared away. It always covers one tile.
class Remains : public Building {
public:
    static Remains* create() { return engine::make<Remains>(); }
    bool init() override;
    bool initProperty() override;
    void openBuildingUI() override;
    void closeBuildingUI(bool bounceDone) override;
    /// A ruin has no name or level of its own: its removal popup tells what it is.
    bool showsSelfInfo() const override { return false; }

    /// The type comes from the picture's name, not from the record.
    void setRemainsData(const RemainsInfoData& data);
    void setRemainsData(const VQNet::RemainsInfoData& wire) { setRemainsData(RemainsInfoData::fromWire(wire)); }
    RemainsInfoData& getRemainsData() { return data_; }
    std::string getImg() const;

    const std::string& getRemainsUUID() const { return data_.remainsUUID; }
    int getRemainsId() const { return data_.remainsId; }
    const std::string& getRemainsStringId() const { return data_.remainsStringId; }
    const std::string& getMyGrid() const { return data_.grid; }
    const std::string& getIndexPicture() const { return data_.indexPicture; }
    int getCostCrystal() const { return data_.costCrystal; }
    int getCostGas() const { return data_.costGas; }
    int64_t getCostTime() const { return data_.costTime; }
    int getRewardType() const { return data_.rewardType; }
    int getRewardAmount() const { return data_.rewardAmount; }
    int getRewardAmountMin() const { return data_.rewardAmountMin; }
    int getRewardAmountMax() const { return data_.rewardAmountMax; }
    float getRewardProbability() const { return data_.rewardProbability; }
    int getX() const { return data_.X; }
    int getY() const { return data_.Y; }
    /// Of the clearing, where a building's is that of its upgrade.
    int64_t getLeftTime() const { return data_.leftTime; }
    /// "remain", "stone" or "crater": the folder of the picture.
    const std::string& getType() const { return data_.type; }

private:
    RemainsInfoData data_;
};
