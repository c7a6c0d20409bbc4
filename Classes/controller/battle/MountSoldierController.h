#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class Building;
class GridMapRender;
class Player;

/// Walks a soldier of the home base into a lander when it is loaded: down to the lane below the landers, along it,
/// up to the lander's door, where it leaves the map.
class MountSoldierController {
public:
    void init();
    GridMapRender* getMapRender() const;
    void setMapRender(GridMapRender* render);

    void sendSoldierToLander(Player* soldier, const Building* lander);
    /// The walk in pixels, from the soldier's position to the lander's door.
    std::vector<engine::Vec2> addSoldierPathList(const Player& soldier, const Building& lander) const;
    void soldierToLanderCallback(Player* soldier);
    void addPlayerUUID(const std::string& uuid) { uuids_.push_back(uuid); }
    void removePlayerUUID(const std::string& uuid);

private:
    engine::Weak<GridMapRender> render_;
    std::vector<std::string> uuids_;
    engine::Vec2 bottomLeft_;
    engine::Vec2 topLeft_;
    engine::Vec2 bottomRight_;
    engine::Vec2 topRight_;
};
