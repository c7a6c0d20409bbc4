/*
 * Keeps a troop building's units in a loop of walks and rests. The end of a walk and the end of a
 * rest both reach finishMoveCallback, which has playerAutoMove choose the next turn. A drag of the
 * building breaks in through moveBuildingCallback, and the loop resumes when the units arrive. The
 * map pointers are null until initBuildingData has run, so that comes before the first
 * playerAutoMove.
 */
#include "tile/building/SoldierMoveManager.h"

#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "engine/scene/Actions.h"
#include "tile/building/TroopsBuilding.h"
#include "tile/unit/Player.h"
#include "util/Chance.h"
#include "util/GlobalUtils.h"

using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr float kRestSeconds = 10;
/// Out of ten.
constexpr int kRestChance = 7;

}  // namespace

bool SoldierMoveManager::init() {
    building_->addMoveBuildingCallback([this] { moveBuildingCallback(); });
    return true;
}

void SoldierMoveManager::initBuildingData() {
    footprint_ = building_->getCommonBuildingDetailInfo().getGridSize();
    mapRender_ = building_->getMapRender();
    gridMap_ = building_->getGridMap();
}

TroopSoldierState SoldierMoveManager::getState(const Player* unit) const {
    const auto entry = states_.find(unit);
    return entry == states_.end() ? TroopSoldierState::Standing : entry->second;
}

int SoldierMoveManager::random(int high, int low) {
    return static_cast<int>(randomFraction() * (high - low) + low + 0.5);
}

// The draw gives 1 about a third of the time, as 0 and 3 together weigh as much as one inner
// number. Front, with twice the area, gets the rest.
SoldierMoveManager::Yard SoldierMoveManager::drawYard() {
    return random(3, 0) == 1 ? Yard::Right : Yard::Front;
}

// For a 4 by 4 footprint, Right spans tiles 2 to 4 by 0 to 2, and Front 0 to 4 by 2 to 4.
Vec2 SoldierMoveManager::randomPointIn(Yard yard) const {
    const auto [width, height] = footprint_;
    const engine::Rect tiles = yard == Yard::Right ? engine::Rect(width / 2, 0, width / 2, height / 2)
                                                   : engine::Rect(0, height / 2, width, height / 2);
    const int x = random(static_cast<int>(tiles.maxX()), static_cast<int>(tiles.minX()));
    const int y = random(static_cast<int>(tiles.maxY()), static_cast<int>(tiles.minY()));
    return gridMap_->tileToPixel(building_->getTilePoint() + Vec2(x, y));
}

void SoldierMoveManager::planWalk(Player& unit, Yard yard) const {
    unit.clearPathPoint();
    unit.setState(UnitState::FindPath);
    unit.manualaddPathPoint(unit.getPosition());
    unit.manualaddPathPoint(randomPointIn(yard));
    unit.setBaseSpeed(static_cast<float>(soldierSpeed_));
}

void SoldierMoveManager::playerAutoMove(Player* unit, bool isNew) {
    states_[unit] = TroopSoldierState::Walking;
    const Yard yard = drawYard();
    if (isNew) {
        mapRender_->addAttacker(unit);
        unit->setPosition(randomPointIn(yard));
        unit->addMoveFinishCallback([self = engine::Weak(this)](Player* arrived) {
            if (self) self->finishMoveCallback(arrived);
        });
    }
    // The path starts at the unit's present position, so a new unit has to be placed first. A unit
    // that rests leaves this path unused, and its next turn clears it.
    planWalk(*unit, yard);
    if (GlobalUtils::getRangeRandom(1, 10) <= kRestChance) return rest(*unit);
    unit->setState(UnitState::FollowPath);
}

void SoldierMoveManager::rest(Player& unit) {
    unit.setState(UnitState::Stand);
    states_[&unit] = TroopSoldierState::Standing;
    unit.runAction(act::sequence({act::delay(kRestSeconds), act::call([self = engine::Weak(this), &unit] {
                                      if (self) self->finishMoveCallback(&unit);
                                  })}));
}

void SoldierMoveManager::finishMoveCallback(engine::Node* node) {
    if (auto* unit = dynamic_cast<Player*>(node)) playerAutoMove(unit, false);
}

void SoldierMoveManager::moveBuildingCallback() {
    for (Player* unit : building_->getPlayer()) {
        planWalk(*unit, drawYard());
        states_[unit] = TroopSoldierState::FollowingBuilding;
        // A rest is an action of the unit. Left running, it would end during this walk and replace
        // the path.
        unit->stopAllActions();
        unit->setState(UnitState::FollowPath);
    }
}
