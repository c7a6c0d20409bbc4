#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "tile/building/StandardBuilding.h"

class SoldierMoveManager;

/// What a troop building's menu last heard from the server.
struct TroopPanelData {
    std::vector<CommonBuildingInfo> buildings;
    std::vector<TroopInfo> troops;           ///< those that can be produced
    std::vector<TroopInfo> nextLevelTroops;  ///< those that the next level unlocks
    std::deque<SimpleTroopInfo> queue;
};
using BarrackData = TroopPanelData;
using SpacecraftCenterInfo = TroopPanelData;

/// A building that trains troops. In the home base they stand about in its yard.
class TroopsBuilding : public StandardBuilding {
public:
    Building* getBuilding() { return this; }
    TroopPanelData& getPanelData() { return panelData_; }

    void addPlayerVector(Player* unit);
    void removePlayer(Player* unit);
    void clearSoldierVector() { units_.clear(); }
    /// The units that have not left the map, in the order of their adding.
    std::vector<Player*> getPlayer() const;

    /// Replaces the one callback that runs after the building was dragged.
    void addMoveBuildingCallback(std::function<void()> callback) { moved_ = std::move(callback); }
    /// Creates the manager that makes the units wander; later calls do nothing.
    void setSoldierMoveManager();
    SoldierMoveManager* getSoldierMoveManager() const { return moveManager_; }

    // The hall stands in the top corner of the footprint, so these aim above its middle.
    engine::Vec2 getCenterPoint() const override;
    bool isTouchInside(const engine::Touch& touch) const override;

    void Focus(bool flag) override;
    void moveFinish() override;

protected:
    using StandardBuilding::StandardBuilding;
    engine::Vec2 getCreateMenuOffset() const override;

private:
    TroopPanelData panelData_;
    std::vector<engine::Weak<Player>> units_;
    std::function<void()> moved_;
    engine::Ref<SoldierMoveManager> moveManager_;
};

/// Trains ground troops.
class Barracks : public TroopsBuilding {
public:
    static Barracks* create() { return engine::make<Barracks>(); }
    Barracks() : TroopsBuilding(BuildingEum::BARRACKS) {}
};

/// Trains air units.
class SpacecraftCenter : public TroopsBuilding {
public:
    static SpacecraftCenter* create() { return engine::make<SpacecraftCenter>(); }
    SpacecraftCenter() : TroopsBuilding(BuildingEum::SPACE_CRAFT_CENTER) {}
};
