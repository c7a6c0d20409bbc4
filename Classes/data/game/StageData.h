#pragma once

#include <vector>

#include "data/record/MapRecords.h"

/// What the battle in progress is about. A stage's own `stageType` converts to this.
enum class StageType : int {
    HomeBase = 0,
    Ordinary = 1,
    Material = 2,
    Titanium = 3,
    Spar = 4,
    PlayerSearch = 4,  ///< shares its number with Spar
    Equipment = 5,
    Treasure = 6,
    Ladder = 7,
    Bounty = 8,
};

/// The battle's `type` in the report to the server.
enum class StageMainType : int { None = 0, Ladder = 1, Stage = 2, Bounty = 3 };

enum class StageMapSize : int { None = 0, Map20x20 = 1, Map30x30 = 2, Map40x40 = 3, Base = 4 };

/// The single-player stages, and the selectors by which the screen that starts a battle tells the layers its kind.
class StageData {
public:
    void addStageInfoMessage(const VQNet::StageInfoData& wire) { stages_.push_back(StageInfoMessage::fromWire(wire)); }
    /// Does nothing for an unknown map id.
    void updateStageInfo(int mapId, const VQNet::StageInfoData& wire);
    void clearVector() { stages_.clear(); }
    const std::vector<StageInfoMessage>& getItemVector() const { return stages_; }
    /// The first stage with that map id, or null.
    StageInfoMessage* getStagetInfo(int mapId);

    StageType getCurStageType() const { return type_; }
    void setCurStageType(StageType value) { type_ = value; }
    StageMainType getCurStageMainType() const { return mainType_; }
    void setCurStageMainType(StageMainType value) { mainType_ = value; }
    StageMapSize getCurStageMapSize() const { return mapSize_; }
    void setCurStageMapSize(StageMapSize value) { mapSize_ = value; }
    bool getStartFight() const { return startFight_; }
    void setStartFight(bool value) { startFight_ = value; }

private:
    std::vector<StageInfoMessage> stages_;
    StageType type_ = StageType::HomeBase;
    StageMainType mainType_ = StageMainType::None;
    StageMapSize mapSize_ = StageMapSize::None;
    bool startFight_ = false;  ///< the battle skips its viewing phase
};
