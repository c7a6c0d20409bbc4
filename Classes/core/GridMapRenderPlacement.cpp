// Footprints on the map's grids, and the placement checks.

#include <algorithm>

#include "core/GridMapRender.h"
#include "main/MainScene.h"
#include "tile/building/Building.h"

using engine::Size;
using engine::Vec2;

namespace {

/// Troops parade on the rest of a barracks.
constexpr Size kBarracksHall{3, 3};

// Anything that is not a Building fails the cast and counts as no barracks.
bool isBarracks(const TileNode& node) {
    const auto* building = dynamic_cast<const Building*>(&node);
    return building && building->getRecordedKind() == BuildingEum::BARRACKS;
}

/// The tiles from `inset` up to `size` on each axis, counted from `origin`.
std::vector<Vec2> tilesBetween(Vec2 origin, int inset, Size size) {
    // The inset is the first offset and the size the end, which is excluded: inset 1 and size 3 x
    // 3 give offsets 1 and 2, so four tiles. An inset that reaches the size gives no tiles.
    std::vector<Vec2> tiles;
    for (int x = inset; x < size.width; ++x) {
        for (int y = inset; y < size.height; ++y) tiles.push_back(origin + Vec2(x, y));
    }
    return tiles;
}

// Takes the GridMap method as a pointer, so that marking and asking turn a tile into whole
// coordinates in the same way, by cutting off the fraction.
template <class Map, class Operation>
bool atTile(Map& map, Operation operation, Vec2 tile) {
    return (map.*operation)(static_cast<int>(tile.x), static_cast<int>(tile.y));
}

}  // namespace

// The inset comes off both sides: a 4 x 4 node with inset 1 covers offsets 1 and 2 on each axis,
// the inner 2 x 2 tiles.
std::vector<Vec2> GridMapRender::footprintAt(const TileNode& node, Vec2 point, int inset) const {
    return tilesBetween(pixelToTile(point), inset, {node.getSize().width - inset, node.getSize().height - inset});
}

void GridMapRender::setBlocked(const TileNode& node, int inset, bool blocked) {
    // Only the hall of a barracks blocks; setOccupied still takes the whole footprint, so nothing
    // can be built on the parade ground.
    const std::vector<Vec2> tiles = isBarracks(node)
                                        ? tilesBetween(pixelToTile(node.getPosition()), inset, kBarracksHall)
                                        : footprintAt(node, node.getPosition(), inset);
    for (const Vec2 tile : tiles)
        atTile(*map_, blocked ? &GridMap::markBuildingHit : &GridMap::unmarkBuildingHit, tile);
}

void GridMapRender::setOccupied(const TileNode& node, int inset, bool occupied) {
    for (const Vec2 tile : footprintAt(node, node.getPosition(), inset)) {
        atTile(*map_, occupied ? &GridMap::markLocation : &GridMap::unmarkLocation, tile);
    }
}

void GridMapRender::markAllBuildingHit(const TileNode* except) {
    // Outside the home base the buildings are marked on top of the hit marks the map already
    // holds.
    if (inHomeBase()) map_->initMarkHit(false);
    for (const Building* building : buildingsOf(mainList())) {
        if (building != except) markBuildingHit(building);
    }
}

// Leaving out a building that is being moved keeps its own tiles from counting against it in
// checkBuildingCanLocation.
void GridMapRender::markAllBuildingLocation(const TileNode* except) {
    map_->initMarkLocation();
    for (const Building* building : buildingsOf(mainList())) {
        if (building != except) markBuildingLocation(building);
    }
}

void GridMapRender::unmarkAllBuildingLocation() {
    for (const auto& [uid, node] : objects_) {
        if (node->isBuilding()) unmarkBuildingLocation(node);
    }
}

bool GridMapRender::isBuildingCanPlace(const TileNode* building, Vec2 point) const {
    const std::vector<Vec2> tiles = footprintAt(*building, point);
    const auto isBuildable = [this](Vec2 tile) { return atTile(*map_, &GridMap::isBuildingArea, tile); };
    return std::all_of(tiles.begin(), tiles.end(), isBuildable) && checkBuildingCanLocation(building);
}

// The check cannot tell whose mark a tile carries, so a node that is marked itself must be
// unmarked first.
bool GridMapRender::checkBuildingCanLocation(const TileNode* node) const {
    const std::vector<Vec2> tiles = footprintAt(*node, node->getPosition());
    const auto isOccupied = [this](Vec2 tile) { return atTile(*map_, &GridMap::isPointMarkLocation, tile); };
    return std::none_of(tiles.begin(), tiles.end(), isOccupied);
}

// Asks for hit marks, not location marks, so a unit may stand on the parade ground of a barracks.
bool GridMapRender::isPlayerCanPlace(Vec2 point) const {
    const Vec2 tile = pixelToTile(point);
    return atTile(*map_, &GridMap::isBuildingArea, tile) && !atTile(*map_, &GridMap::isPointMarkBuildingHit, tile);
}

// Location marks cover whole footprints, so landing is also refused on the tiles of a barracks
// that isPlayerCanPlace would allow.
bool GridMapRender::isCanLandingBuildingArea(Vec2 point) const {
    const Vec2 tile = pixelToTile(point);
    return atTile(*map_, &GridMap::isBuildingArea, tile) && !atTile(*map_, &GridMap::isPointMarkLocation, tile);
}

bool GridMapRender::isWorkerCanPlace(Vec2 point) const {
    const Vec2 tile = pixelToTile(point);
    return atTile(*map_, &GridMap::isWorkerArea, tile) && !atTile(*map_, &GridMap::isPointMarkLocation, tile);
}
