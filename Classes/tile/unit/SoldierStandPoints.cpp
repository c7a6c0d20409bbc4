// Where a soldier stands to attack. Everything here is in tiles.

#include "core/GridMap.h"
#include "tile/building/Building.h"
#include "tile/unit/Soldier.h"
#include "util/Chance.h"

using engine::Vec2;

namespace {

/// -1 before `low`, 1 after `high`, 0 alongside.
int sideOf(float value, float low, float high) {
    return value < low ? -1 : value > high ? 1 : 0;
}

// Applies sideOf to each axis. For a box from (5, 5) to (8, 8), the tile (3, 9) gives (-1, 1).
// Zero on both axes means that the tile lies in the box, borders included.
Vec2 sidesOf(Vec2 tile, Vec2 low, Vec2 high) {
    return {sideOf(tile.x, low.x, high.x), sideOf(tile.y, low.y, high.y)};
}

/// From a building's own tile to the last tile of its core.
Vec2 coreExtent(const TileNode& target) {
    // Barracks have a fixed core whatever their size. Elsewhere the core is one tile shorter per
    // axis than the footprint: a building 4 wide at x = 10 has its core on 10 to 12 and its
    // footprint on 10 to 13.
    constexpr Vec2 kBarracksCore{4, 4};
    const auto* building = dynamic_cast<const Building*>(&target);
    if (building && building->getRecordedKind() == BuildingEum::BARRACKS) return kBarracksCore;
    return {target.getSize().width - 2, target.getSize().height - 2};
}

/// From an object's own tile to the last tile of its footprint.
Vec2 footprintExtent(const TileNode& target) {
    return target.isBuilding() ? Vec2(target.getSize().width - 1, target.getSize().height - 1) : Vec2();
}

}  // namespace

Vec2 Soldier::getAttackStandPointOne(const TileNode* target) const {
    return target->isBuilding() ? getAttackBuildingStandPointOne(target) : getAttackPlayerStandPointOne(target);
}

// The tile next to the target on the soldier's side: from (2, 5) towards a target on (6, 5) it is
// (5, 5). On the same tile the result is zero, which getApproachPoint reads as no stand point.
Vec2 Soldier::getAttackPlayerStandPointOne(const TileNode* target) const {
    const Vec2 theirs = gridMap_->pixelToTile(target->getPosition());
    return getTile() == theirs ? Vec2() : theirs + sidesOf(getTile(), theirs, theirs);
}

// Beyond the high edge the point lies one tile outside the core; in every other case it takes the
// low coordinate. With a core from (10, 10) to (12, 12), a soldier on (15, 11) gets (13, 10).
// Inside the core the result is zero.
Vec2 Soldier::getAttackBuildingStandPointOne(const TileNode* target) const {
    const Vec2 low = gridMap_->pixelToTile(target->getPosition());
    const Vec2 high = low + coreExtent(*target);
    const Vec2 side = sidesOf(getTile(), low, high);
    if (side == Vec2()) return {};
    return {side.x > 0 ? high.x + 1 : low.x, side.y > 0 ? high.y + 1 : low.y};
}

Vec2 Soldier::getAttackStandPointTwo(const TileNode* target) const {
    return isBuilding() ? getAttackBuildingStandPointTwo(target) : getAttackPlayerStandPointTwo(target);
}

Vec2 Soldier::getLocationDirection(const TileNode* target) const {
    const Vec2 low = gridMap_->pixelToTile(target->getPosition());
    return sidesOf(getTile(), low, low + footprintExtent(*target));
}

// Walks the ring one tile wide around the footprint and keeps the tiles on the soldier's side. For
// a 3 by 3 building, a soldier straight to the right gets three tiles, one standing diagonally
// gets the single corner tile. The list is empty if the soldier is within the footprint.
std::vector<Vec2> Soldier::getObjectSideTilePointes(const TileNode* target) const {
    const Vec2 side = getLocationDirection(target);
    if (side == Vec2()) return {};

    const Vec2 low = gridMap_->pixelToTile(target->getPosition());
    const Vec2 extent = footprintExtent(*target);
    std::vector<Vec2> tiles;
    for (int y = -1; y <= extent.y + 1; ++y) {
        for (int x = -1; x <= extent.x + 1; ++x) {
            if (sidesOf({x, y}, {}, extent) == side) tiles.push_back(low + Vec2(x, y));
        }
    }
    return tiles;
}

// Takes the list by value because it strikes out the marked tiles before drawing. Zero means that
// no tile was left.
Vec2 Soldier::getRandomUnmarkHitPoint(std::vector<Vec2> tiles) const {
    std::erase_if(tiles, [this](Vec2 tile) {
        return gridMap_->isPointMarkHit(static_cast<int>(tile.x), static_cast<int>(tile.y));
    });
    return tiles.empty() ? Vec2() : tiles[randomIndex(tiles.size())];
}

Vec2 Soldier::getObjectSideRandomTilePoint(const TileNode* target) const {
    return getRandomUnmarkHitPoint(getObjectSideTilePointes(target));
}

// Prefers a random unmarked tile beside the target, and falls back to the fixed stand point when
// there is none.
Vec2 Soldier::caculateAttackStandPoint(const TileNode* target) const {
    const Vec2 tile = getObjectSideRandomTilePoint(target);
    return tile == Vec2() ? getAttackStandPointOne(target) : tile;
}
