#pragma once

#include <map>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class GridMap;
class GridMapRender;
class Player;
class TroopsBuilding;
namespace engine {
class Node;
}

enum class TroopSoldierState { Standing = 0, Walking = 1, FollowingBuilding = 2 };

/// Makes the idle units of a troop building stand about and stroll in its yard. The building owns it.
class SoldierMoveManager : public engine::Object {
public:
    static SoldierMoveManager* create(TroopsBuilding* building) { return engine::make<SoldierMoveManager>(building); }
    explicit SoldierMoveManager(TroopsBuilding* building) : building_(building) {}
    bool init() override;

    /// Reads the building's footprint and map; call it before the first unit.
    void initBuildingData();
    int getSoldierSpeed() const { return soldierSpeed_; }
    void setSoldierSpeed(int speed) { soldierSpeed_ = speed; }
    TroopSoldierState getState(const Player* unit) const;

    /// Gives the unit its next walk or rest. A new one is first put on the map, somewhere in the yard.
    void playerAutoMove(Player* unit, bool isNew);
    void finishMoveCallback(engine::Node* node);
    /// Sends every unit to the building's new place.
    void moveBuildingCallback();

    /// A whole number from `low` to `high`; the two ends are half as likely as the others.
    static int random(int high, int low);

private:
    /// The yard is the footprint less its top quarter, where the hall stands.
    enum class Yard { Right, Front };

    static Yard drawYard();
    engine::Vec2 randomPointIn(Yard yard) const;
    void planWalk(Player& unit, Yard yard) const;
    void rest(Player& unit);

    TroopsBuilding* building_;
    GridMapRender* mapRender_ = nullptr;
    GridMap* gridMap_ = nullptr;
    engine::Size footprint_;
    std::map<const Player*, TroopSoldierState> states_;
    int soldierSpeed_ = 0;
};
