#pragma once

#include <string>
#include <string_view>

#include "data/record/TroopRecords.h"
#include "tile/unit/Player.h"

class Building;

/// The workers' meanings of the unit states from 8 on.
namespace WorkerState {
/// Arrived at the deposit or the building site.
inline constexpr UnitState Begin = UnitState::Attack;
inline constexpr UnitState Transport = UnitState::SearchTarget;
inline constexpr UnitState Store = UnitState::ChangeTarget;
inline constexpr UnitState Work = UnitState::Skill;
inline constexpr UnitState Return = UnitState::Assist;
}  // namespace WorkerState

struct AnimationStruct {
    std::string name;
    bool flip = false;
};

/// What the collectors and the builders of the home base share: the server's record, and the animations.
class Worker : public Player {
public:
    using Player::Player;
    bool init() override;

    const WorkerInfo& getWorkerInfo() const { return info_; }
    const std::string& getBuildingUUID() const { return buildingUUID_; }
    void setBuildingUUID(std::string uuid) { buildingUUID_ = std::move(uuid); }

    using Player::setAnimation;
    void setAnimation(Facing facing) override;
    /// A group's movement for one facing. Three are drawn; the other three are their mirror images.
    static AnimationStruct getAnimation(std::string_view group, Facing facing);
    static Facing getRandDirection();

protected:
    virtual std::string_view getWalkAnimationGroup() const { return "move_01"; }

    void setWorkerInfo(const WorkerInfo& info);
    /// The last of the map's buildings with that UUID, or null.
    Building* findBuilding(const std::string& uuid) const;
    /// From now on plays the current state's animation anew every second.
    void keepAnimating();

    WorkerInfo info_;

private:
    AnimationStruct chooseAnimation(Facing facing) const;

    std::string buildingUUID_;
};
