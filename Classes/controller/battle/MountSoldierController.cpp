/*
 * Turns a soldier's and a lander's positions into a five-point pixel path, makes the soldier walk
 * it at double speed and removes it from the map on arrival. The lane corners are fixed tiles, so
 * `init` and `setMapRender` must both have run before a soldier is sent. The finish callback
 * captures `this`, so the controller must outlive the walks it starts.
 */
#include "controller/battle/MountSoldierController.h"

#include <algorithm>

#include "core/GridMapRender.h"
#include "engine/core/Log.h"
#include "tile/building/Building.h"
#include "tile/unit/Player.h"

using engine::Vec2;

namespace {

/// The lander's point and door, from its tile.
constexpr Vec2 kLanderOffset{1.7f, 6.0f};
constexpr Vec2 kDoorOffset{0, -1};

/// The lane point at a row for a tile x, held between the lane's two ends.
Vec2 onLane(float x, Vec2 left, Vec2 right) {
    // On the bottom row (x 61 to 68), x 50 gives 61, 64.5 stays and 80 gives 68. Both ends must
    // share a row, since only `left.y` is used.
    return {std::clamp(x, left.x, right.x), left.y};
}

}  // namespace

void MountSoldierController::init() {
    bottomLeft_ = {61, 49};
    topLeft_ = {59, 43};
    bottomRight_ = {68, 49};
    topRight_ = {66, 43};
}

GridMapRender* MountSoldierController::getMapRender() const {
    return render_;
}

void MountSoldierController::setMapRender(GridMapRender* render) {
    render_ = render;
}

// The soldier's x picks the bottom lane point and the door's x the top one, so the sideways shift
// happens between the two rows. Needs a map world, which `sendSoldierToLander` checks first.
std::vector<Vec2> MountSoldierController::addSoldierPathList(const Player& soldier, const Building& lander) const {
    const GridMapRender* render = render_;
    const Vec2 tile = render->pixelToTile(soldier.getPosition());
    const Vec2 landerPoint = render->pixelToTile(lander.getPosition()) + kLanderOffset;
    const Vec2 door = landerPoint + kDoorOffset;
    const Vec2 bottom = onLane(tile.x, bottomLeft_, bottomRight_);
    const Vec2 top = onLane(door.x, topLeft_, topRight_);
    engine::log("buttonPoint:(%f, %f) topPoint:(%f, %f) landerPoint:(%f, %f) landerDoorPoint:(%f, %f)", bottom.x,
                bottom.y, top.x, top.y, landerPoint.x, landerPoint.y, door.x, door.y);
    const std::vector<Vec2> path = {soldier.getPosition(), render->tileToPixel(bottom), render->tileToPixel(top),
                                    render->tileToPixel(landerPoint), render->tileToPixel(door)};
    engine::log(
        "buttonPixelPoint:(%f, %f) topPixelPoint:(%f, %f) landerPixelPoint:(%f, %f) landerDoorPixelPoint:(%f, %f)",
        path[1].x, path[1].y, path[2].x, path[2].y, path[3].x, path[3].y, path[4].x, path[4].y);
    return path;
}

void MountSoldierController::sendSoldierToLander(Player* soldier, const Building* lander) {
    if (!soldier || !lander || !render_) return;
    soldier->stopAllActions();
    soldier->setState(UnitState::FindPath);
    soldier->setBaseSpeed(soldier->getBaseSpeed() * 2);
    // Points left from an earlier walk would otherwise come before the new ones.
    soldier->clearPathPoint();
    for (const Vec2 point : addSoldierPathList(*soldier, *lander)) soldier->manualaddPathPoint(point);
    soldier->setState(UnitState::FollowPath);
    soldier->addMoveFinishCallback([this](Player* unit) { soldierToLanderCallback(unit); });
}

void MountSoldierController::soldierToLanderCallback(Player* soldier) {
    if (GridMapRender* render = render_) render->removeAttacker(soldier);
}

// Removes the first match only; an unknown UUID changes nothing.
void MountSoldierController::removePlayerUUID(const std::string& uuid) {
    if (const auto found = std::find(uuids_.begin(), uuids_.end(), uuid); found != uuids_.end()) uuids_.erase(found);
}
