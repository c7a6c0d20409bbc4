/*
 * Keeps the list of units that belong to a troop building and adapts touch, focus and dragging to
 * its shape. The list holds weak references, so it does not keep a unit alive, and getPlayer
 * leaves out those that are gone. A finished drag runs the stored callback, through which the move
 * manager sends the units after the building.
 */
#include "tile/building/TroopsBuilding.h"

#include <algorithm>

#include "tile/building/SoldierMoveManager.h"
#include "tile/unit/Player.h"

using engine::Rect;
using engine::Vec2;

void TroopsBuilding::addPlayerVector(Player* unit) {
    units_.emplace_back(unit);
}

void TroopsBuilding::removePlayer(Player* unit) {
    // Compares the stored pointers themselves, so the entry of a retired unit is found too.
    const auto entry = std::ranges::find(units_, unit, &engine::Weak<Player>::getEvenIfRetired);
    if (entry != units_.end()) units_.erase(entry);
}

std::vector<Player*> TroopsBuilding::getPlayer() const {
    std::vector<Player*> units;
    for (Player* unit : units_) {
        if (unit) units.push_back(unit);
    }
    return units;
}

// The caller still has to run initBuildingData and set a speed on the new manager.
void TroopsBuilding::setSoldierMoveManager() {
    if (!moveManager_) moveManager_ = SoldierMoveManager::create(this);
}

Vec2 TroopsBuilding::getCenterPoint() const {
    return getPosition() + Vec2(0, -bounds_.height * 0.2f);
}

bool TroopsBuilding::isTouchInside(const engine::Touch& touch) const {
    if (!getParent()) return false;
    const Vec2 point = getParent()->convertToNodeSpace(touch.location);
    const Vec2 middle = getPosition() + footprintMiddle();
    // With bounds of 200 by 160, this adds a strip 50 wide around the middle, from 20 to 52 above
    // it.
    const Rect gate(middle.x - bounds_.width / 8, middle.y + bounds_.height / 8, bounds_.width / 4,
                    bounds_.height * 0.2f);
    return getTouchRect().contains(point) || gate.contains(point);
}

void TroopsBuilding::Focus(bool flag) {
    if (getIsDie()) return;
    Building::Focus(flag);
    focusArmature_->setPosition(hintPanelPosition_ + getBuildingPointOffset() + Vec2(0, -bounds_.height * 0.6f));
}

void TroopsBuilding::moveFinish() {
    if (moved_) moved_();
    sendBuildersToWork();
}

Vec2 TroopsBuilding::getCreateMenuOffset() const {
    return {bounds_.width * 0.18f, bounds_.height * 0.8f};
}
