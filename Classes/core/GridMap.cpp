/*
 * Loads an isometric tile map into the render node, converts between tiles and pixels, and derives
 * walkable tiles and building spots from the map's layers. Loading has a fixed order: the render
 * node must be set beforehand, then the background goes in, loadTiles reads the sizes and layers,
 * and only after that can the blocked cells be computed. The tile size and origin stored on the
 * way feed every transform, and the layer pointers feed the area tests and block scans.
 */
#include "core/GridMap.h"

#include <algorithm>
#include <numbers>

#include "core/BuildingPlaceholder.h"
#include "core/GridMapRender.h"
#include "core/MapDepth.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/map/TileMap.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "util/path/AStarSearch.h"

using engine::Rect;
using engine::Size;
using engine::TileLayer;
using engine::Vec2;

namespace {

constexpr Size kLanderPad{6, 6};
constexpr int kLanderPadTileId = 4;
constexpr Vec2 kPlaceholderShift{0, -1000};
constexpr float kBuildingLayerFadeSeconds = 1.5f;
constexpr const char* kNoRender = "Map renderdelegate must isn't null!";

int roundHalfAwayFromZero(float value) {
    // A point far off the map still names a tile off the map, not an overflow.
    constexpr double kFarthest = 1 << 30;
    return static_cast<int>(std::clamp(value > 0 ? value + 0.5 : value - 0.5, -kFarthest, kFarthest));
}

}  // namespace

// The header only forward-declares the types behind its references; here they are complete.
GridMap::GridMap() = default;
GridMap::~GridMap() = default;

bool GridMap::init() {
    initMarkHit(false);
    initMarkLocation();
    return true;
}

bool GridMap::loadingMap(std::string_view tmxFile, std::string_view backgroundFile, float scale, Vec2 offset) {
    if (!engine::softAssert(render_, kNoRender)) return false;

    // A null background is skipped without stopping the load, and the background sizes then keep
    // their former values.
    if (auto* background = engine::Sprite::create(backgroundFile)) addBackground(background, scale);
    if (!loadTiles(tmxFile, offset)) return false;

    engine::log("Map %s tile size:%f,%f\n", tmxFile, tileSize_.width, tileSize_.height);
    engine::log("Map %s size:%f,%f\n", tmxFile, getMapSize().width, getMapSize().height);
    engine::log("Map %s size pixel:%f,%f\n", tmxFile, getMapSizePixel().width, getMapSizePixel().height);
    engine::log("Map %s m_mapOriginPoint:%f,%f\n", tmxFile, mapOriginPoint_.x, mapOriginPoint_.y);
    // Needs the layers and map size that loadTiles has just stored.
    initAllHitLocation();
    return true;
}

bool GridMap::loadingArmatureMap(std::string_view tmxFile, engine::Armature* armature, float scale, Vec2 offset) {
    if (!engine::softAssert(render_, kNoRender)) return false;

    armature->playByIndex(0, engine::Loop::Forever);
    addBackground(armature, scale);
    if (!loadTiles(tmxFile, offset)) return false;

    initAllHitLocation();
    return true;
}

void GridMap::addBackground(engine::Node* background, float scale) {
    background->setAnchorPoint({0, 0});
    background->setScale(scale);
    render_->addChild(background, MapDepth::Background);
    // The content size is taken as the unscaled size: a width of 1000 at scale 1.5 is kept as 1000
    // here and as 1500 below.
    unscaledBackgroundSize_ = background->getContentSize();
    backgroundSize_ = unscaledBackgroundSize_ * scale;
}

bool GridMap::loadTiles(std::string_view tmxFile, Vec2 offset) {
    setAdjustMapOffset(offset);
    tiledMap_ = engine::TileMap::create(tmxFile);
    // At this point the offset is already stored, while the sizes, layers and path scratch still
    // hold their earlier values.
    if (!tiledMap_) return false;

    tiledMap_->setAnchorPoint({0, 0});
    tiledMap_->setPosition(offset);
    render_->addChild(tiledMap_, MapDepth::Tiles);
    findLayers();

    render_->addChild(engine::Layer::create(), MapDepth::Overlay);
    placeholder_ = BuildingPlaceholder::create();
    placeholder_->setPosition(offset + kPlaceholderShift);
    render_->addChild(placeholder_, MapDepth::Placeholder);

    tileSize_ = tiledMap_->getTileSize();
    width_ = static_cast<int>(tiledMap_->getMapSize().width);
    height_ = static_cast<int>(tiledMap_->getMapSize().height);
    // Pixel y grows upwards, so the top corner lies half the map's width across and its full
    // height up. A map of 100 by 100 tiles of 64 by 32 at offset (0, 0) has its origin at (3200,
    // 3200). The tile size and map size must be set before this line.
    mapOriginPoint_ = offset + Vec2(getMapSizePixel().width / 2, getMapSizePixel().height);
    pathScratch_ = PathScratch(width_, height_);

    // The scan runs over width_ and height_, so it has to follow their assignment.
    if (layers_.lander) {
        landerPoints_ = getBuildingPointList(layers_.lander, kLanderPad, kLanderPadTileId);
        engine::log("m_landerPList size:%ld\n", landerPoints_.size());
    }
    return true;
}

void GridMap::findLayers() {
    // Hides a layer but returns its pointer, since its tile ids are still read later. A missing
    // layer gives null, which tileId and findBlocks treat as a layer without tiles.
    const auto hidden = [this](std::string_view name) {
        TileLayer* layer = tiledMap_->getLayer(name);
        if (layer) layer->setVisible(false);
        return layer;
    };
    layers_ = {.building = hidden("buildingLayer"),
               .player = hidden("playerLayer"),
               .crystal = hidden("crystalLayer"),
               .gas = hidden("gasLayer"),
               .lander = hidden("landerLayer"),
               .groundforce = hidden("groundforceLayer"),
               .airforce = hidden("airforceLayer")};
    // This layer is only hidden; setMapInitPointList gets its layer from the caller.
    hidden("buildingInitLayer");
    // On a map without a player layer, isPlayerArea and getPlayerTileRect therefore answer for the
    // building area.
    if (!layers_.player) layers_.player = layers_.building;
}

float GridMap::getGridSize() const {
    // The diamond's width is the diagonal of the square tile, so a width of 64 gives a side of
    // about 45.25.
    return tileSize_.width / std::numbers::sqrt2_v<float>;
}

Vec2 GridMap::getMapPosition() const {
    return tiledMap_ ? tiledMap_->getPosition() : Vec2();
}

Vec2 GridMap::tileToPixel(Vec2 tile, bool centre) const {
    return tileToPixel(mapOriginPoint_, tile, centre);
}

Vec2 GridMap::tileToPixel(Vec2 origin, Vec2 tile, bool centre) const {
    // One step in x goes half a tile right and half a tile down, one step in y half left and half
    // down. With tiles of 64 by 32 and origin (0, 0), tile (3, 1) lands at (64, -64), and its
    // centre at (64, -80).
    Vec2 pixel(origin.x + (tile.x - tile.y) * tileSize_.width / 2, origin.y - (tile.x + tile.y) * tileSize_.height / 2);
    if (centre) pixel.y -= tileSize_.height / 2;
    return pixel;
}

Vec2 GridMap::tilesToPixel(Vec2 from, Vec2 to, bool centre) const {
    // A zero origin makes the map's own position drop out. With `centre` the result runs from the
    // top corner of one tile to the middle of the other.
    return tileToPixel(Vec2(), to - from, centre);
}

Vec2 GridMap::pixelToTile(Vec2 pixel, bool exact) const {
    return pixelToTile(mapOriginPoint_, pixel, exact);
}

Vec2 GridMap::pixelToTile(Vec2 origin, Vec2 pixel, bool exact) const {
    // Before a map is loaded the tile size is empty, and the divisions below would be by zero.
    if (tileSize_.empty()) return {};

    const float across = (pixel.x - origin.x) / tileSize_.width;
    const float up = (pixel.y - origin.y) / tileSize_.height;
    // The inverse of tileToPixel: with tiles of 64 by 32, pixel (64, -64) gives across 1 and up
    // -2, hence tile (3, 1). The centre of that tile, (64, -80), gives (3.5, 1.5), which rounds to
    // (4, 2).
    const Vec2 tile(across - up, -across - up);
    return exact ? tile : Vec2(roundHalfAwayFromZero(tile.x), roundHalfAwayFromZero(tile.y));
}

int GridMap::tileId(const TileLayer* layer, int x, int y) {
    // Zero means no tile, so the area tests need no null check of their own.
    return layer ? layer->getTileId(x, y) : 0;
}

GridMap::Points GridMap::tilesOf(const TileLayer* layer) const {
    return getResourcePointList(layer, {1, 1});
}

Rect GridMap::getGroundforceLandRect() const {
    if (!layers_.groundforce) return {};

    Vec2 lower(width_ - 1, height_ - 1);
    Vec2 upper;
    for (const Vec2 tile : tilesOf(layers_.groundforce)) {
        if (tile.x < lower.x || tile.y < lower.y) lower = tile;
        if (tile.x > upper.x || tile.y > upper.y) upper = tile;
    }
    // Both end tiles count, so columns 10 to 14 give a width of 5.
    return {lower.x, lower.y, upper.x - lower.x + 1, upper.y - lower.y + 1};
}

Rect GridMap::getFullTileRect(const TileLayer* layer) const {
    const Points tiles = tilesOf(layer);
    if (tiles.empty()) return {-1, -1, 0, 0};

    // The span is the plain difference between the first and last tile in scan order, without the
    // extra one that getGroundforceLandRect adds: from (2, 3) to (6, 8) it is 4 by 5.
    const Vec2 span = tiles.back() - tiles.front();
    return {tiles.front(), {span.x, span.y}};
}

bool GridMap::setCell(Cells& cells, int x, int y, bool value) {
    // While no map is loaded the width and height are zero, so every mark is refused.
    if (!isInGrid(x, y)) return false;
    // With both coordinates below 150 each tile has its own bit: (2, 5) is bit 305 and (149, 149)
    // the last, 22499. getCell must use the same formula.
    cells[x * kGridSide + y] = value;
    return true;
}

bool GridMap::getCell(const Cells& cells, int x, int y, bool outside) const {
    if (isInGrid(x, y)) return cells[x * kGridSide + y];
    engine::log("point(%d, %d) is out map!!!", x, y);
    return outside;
}

void GridMap::initMarkHit(bool blocked) {
    blocked_ = blocked ? ~Cells() : Cells();
}

void GridMap::initAllHitLocation() {
    // Unless both layers exist, the cells and the path bounds stay as they are.
    if (!layers_.building || !layers_.groundforce) return;

    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const bool walkable = isBuildingArea(x, y) || isGroundforceLandingArea(x, y);
            // This overwrites the cell whatever it held, so marks for buildings must be made after
            // the map is loaded.
            setCell(blocked_, x, y, !walkable);
            if (walkable) extendPathBounds({x, y});
        }
    }
    engine::log("m_minPathPoint:(%f, %f) m_maxPathPoint:(%f, %f)", minPathPoint_.x, minPathPoint_.y, maxPathPoint_.x,
                maxPathPoint_.y);
}

void GridMap::extendPathBounds(Vec2 tile) {
    const auto extend = [tile](Vec2& bound, auto isBeyond) {
        // A zero vector stands for a bound not set yet, and takes both coordinates from the tile.
        if (bound == Vec2()) {
            bound = tile;
        } else if (isBeyond(tile.x, bound.x)) {
            bound.x = tile.x;
        } else if (isBeyond(tile.y, bound.y)) {
            bound.y = tile.y;
        }
    };
    extend(minPathPoint_, std::less());
    extend(maxPathPoint_, std::greater());
}

GridMap::Points GridMap::getResourcePathPoint(Vec2 from, Vec2 to) {
    return AStarSearch::getPathPoint(from, to);
}

GridMap::Points GridMap::getResourceTilePathPoint(Vec2 from, Vec2 to) {
    return AStarSearch::getTilePathPoint(from, to);
}

// Tries every map tile as the top corner of a block, row by row, so the result is ordered by y and
// then by x; getFullTileRect relies on that order. Overlapping blocks are all reported: away from
// the map's far edges, a matching area 3 wide and 2 high yields two anchors for a 2 by 2 block.
template <class Test>
GridMap::Points GridMap::findBlocks(const TileLayer* layer, Size block, Test accepts) const {
    if (!layer) return {};

    const auto isBlockAt = [&](int left, int top) {
        // Cutting the block at the map's edge keeps the layer reads inside the map. On a map 100
        // wide, a block of 4 starting at x 98 is judged by columns 98 and 99 alone.
        const int right = std::min(width_, left + static_cast<int>(block.width));
        const int bottom = std::min(height_, top + static_cast<int>(block.height));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!accepts(layer->getTileId(x, y))) return false;
            }
        }
        return true;
    };

    Points anchors;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (isBlockAt(x, y)) anchors.emplace_back(x, y);
        }
    }
    return anchors;
}

GridMap::Points GridMap::getBuildingPointList(const TileLayer* layer, Size block, int id) const {
    return findBlocks(layer, block, [id](int found) { return found == id; });
}

GridMap::Points GridMap::getResourcePointList(const TileLayer* layer, Size block) const {
    return findBlocks(layer, block, [](int found) { return found != 0; });
}

void GridMap::setMapInitPointList(const TileLayer* layer) {
    // Each row names the list to fill, the side of its square block, the tile id that marks it and
    // the log text. The list is a reference, so assigning to it in the loop below writes into
    // initPoints_. All lists are replaced, and a null layer empties them.
    const struct {
        Points& list;
        int side;
        int tileId;
        const char* logLine;
    } scans[] = {
        {initPoints_.baseCenter, 5, 5, "m_baseCenterPList size:%ld\n"},
        {initPoints_.worker, 1, 6, "m_workerPList size:%ld\n"},
        {initPoints_.energyStation, 3, 7, "m_energyStationPList size:%ld\n"},
        {initPoints_.crystalStorage, 4, 8, "m_crystalStoragePList size:%ld\n"},
        {initPoints_.gasStorage, 4, 9, "m_gasStoragePList size:%ld\n"},
        {initPoints_.command, 3, 10, "m_commandPList size:%ld\n"},
        {initPoints_.crystalOre, 2, 11, "m_crystalOrePList size:%ld\n"},
        {initPoints_.gasOre, 4, 12, "m_gasOrePList size:%ld\n"},
    };
    for (const auto& scan : scans) {
        scan.list = getBuildingPointList(layer, {scan.side, scan.side}, scan.tileId);
        engine::log(scan.logLine, scan.list.size());
    }
}

void GridMap::showBuildingLayer() {
    if (!layers_.building) return;
    // A fade still running from delayHidenBuildingLayer would otherwise go on and hide the layer
    // again.
    layers_.building->stopAllActions();
    layers_.building->setOpacity(255);
    layers_.building->setVisible(true);
}

void GridMap::delayHidenBuildingLayer() {
    namespace act = engine::act;
    if (!layers_.building) return;
    // The layer's opacity reaches its tiles, so one action fades them all.
    layers_.building->stopAllActions();
    // The layer is hidden only once the fade has ended, and its opacity is then zero, which is why
    // showBuildingLayer sets it back to 255.
    layers_.building->runAction(act::sequence({act::fadeOut(kBuildingLayerFadeSeconds), act::hide()}));
}

void GridMap::showBuildingPlaceholder(bool red, bool once) {
    // The placeholder is null before a map is loaded and once the node is gone.
    if (placeholder_) placeholder_->show(*this, red, once);
}

void GridMap::showPlaceholderFinish() {
    if (placeholder_) placeholder_->removeAllChildren();
}
