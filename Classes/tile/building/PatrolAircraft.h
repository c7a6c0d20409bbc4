#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/record/TroopRecords.h"
#include "tile/building/StandardBuilding.h"

class PatrolAirplane;

/// Keeps one airplane a level in the air while it is powered, and replaces lost ones one at a time.
class PatrolAircraft : public StandardBuilding {
public:
    static PatrolAircraft* create() { return engine::make<PatrolAircraft>(); }
    PatrolAircraft() : StandardBuilding(BuildingEum::PATROL_AIRCRAFT) {}

    bool initProperty() override;
    using TileNode::update;
    void update(float dt) override;
    /// Reads the number of airplanes from the record's level.
    void updatePlaneNum() { planesWanted_ = record_.level; }
    void setOnePatrolAirplane();

    // What the menu last heard from the server.
    void clearPatrolLevelVertor() { patrolLevels_.clear(); }
    void addPatrolLevelInfo(int level) { patrolLevels_.push_back(level); }
    /// The level that opens each further drone.
    const std::vector<int>& getPatrolLevelVertor() const { return patrolLevels_; }
    /// The drones, as troop records.
    const std::vector<TroopInfo>& getPatrolVertor() const { return patrolVertor_; }
    void setPatrolVertor(std::vector<TroopInfo> drones) { patrolVertor_ = std::move(drones); }
    uint32_t getRecoveryTime() const { return recoveryTime_; }
    void setRecoveryTime(uint32_t seconds) { recoveryTime_ = seconds; }
    uint32_t getRecoveryTimeNext() const { return recoveryTimeNext_; }
    void setRecoveryTimeNext(uint32_t seconds) { recoveryTimeNext_ = seconds; }
    uint32_t getRecoveryTimeMax() const { return recoveryTimeMax_; }
    void setRecoveryTimeMax(uint32_t seconds) { recoveryTimeMax_ = seconds; }

private:
    bool canLaunch() const;
    void replaceLostPlane();
    void noticeLostPlane();
    void groundAllPlanes();

    std::vector<engine::Weak<PatrolAirplane>> planes_;
    int planesWanted_ = 0;
    int planesCreated_ = 0;
    int planesLost_ = 0;
    std::optional<int64_t> waitingSinceMs_;

    std::vector<int> patrolLevels_;
    std::vector<TroopInfo> patrolVertor_;
    uint32_t recoveryTime_ = 0;
    uint32_t recoveryTimeNext_ = 0;
    uint32_t recoveryTimeMax_ = 0;
};
