#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "util/path/PathScratch.h"

class BuildingPlaceholder;
class GridMapRender;

namespace engine {
class Armature;
class Node;
class TileLayer;
class TileMap;
}  // namespace engine

/// The model of an isometric map: its hidden area layers, the transforms between tiles and pixels, and which tiles are
/// blocked for walking or occupied by a building.
///
/// Tile (0, 0) is the top corner of the map; x grows towards the lower right and y towards the lower left. Pixels are
/// in the space of the map world node.
class GridMap : public engine::Object {
public:
    using Points = std::vector<engine::Vec2>;

    /// Only tiles below this on both axes can be marked, whatever the size of the map.
    static constexpr int kGridSide = 150;

    static GridMap* create() { return engine::make<GridMap>(); }
    GridMap();
    ~GridMap() override;
    bool init() override;

    /// The node that receives everything the map draws. Set it before loading.
    GridMapRender* getMapRenderDelegate() const { return render_; }
    void setMapRenderDelegate(GridMapRender* render) { render_ = render; }
    engine::Vec2 getAdjustMapOffset() const { return adjustMapOffset_; }
    void setAdjustMapOffset(engine::Vec2 offset) { adjustMapOffset_ = offset; }

    /// Loads the tile map at `offset` over a background at `scale`. False without a map world node or a readable map.
    bool loadingMap(std::string_view tmxFile, std::string_view backgroundFile, float scale, engine::Vec2 offset);
    bool loadingArmatureMap(std::string_view tmxFile, engine::Armature* armature, float scale, engine::Vec2 offset);

    // Sizes.
    engine::Size getTileSize() const { return tileSize_; }
    engine::Size getMapSize() const { return {width_, height_}; }
    engine::Size getMapSizePixel() const { return {tileSize_.width * width_, tileSize_.height * height_}; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getTileWidth() const { return static_cast<int>(tileSize_.width); }
    int getTileHeight() const { return static_cast<int>(tileSize_.height); }
    /// The background as it is drawn, and before scaling.
    engine::Size getBgSize() const { return backgroundSize_; }
    engine::Size getTotaSize() const { return unscaledBackgroundSize_; }
    /// The side of a tile seen from above.
    float getGridSize() const;
    engine::TileMap* getTiledMap() const { return tiledMap_; }
    engine::Vec2 getMapPosition() const;

    // A tile's pixel is the top corner of its diamond, or with `centre` the middle.
    engine::Vec2 tileToPixel(engine::Vec2 tile, bool centre = false) const;
    engine::Vec2 tileToPixel(float x, float y, bool centre) const { return tileToPixel({x, y}, centre); }
    engine::Vec2 tileToPixel(engine::Vec2 origin, engine::Vec2 tile, bool centre) const;
    /// The offset in pixels from one tile to another.
    engine::Vec2 tilesToPixel(engine::Vec2 from, engine::Vec2 to, bool centre = false) const;
    float tileXToPixel(float x, float y) const { return tileToPixel({x, y}).x; }
    float tileYToPixel(float x, float y, bool centre = false) const { return tileToPixel({x, y}, centre).y; }

    // Unless `exact`, a pixel's tile is the one whose top corner is nearest: a diamond's centre rounds to the next
    // tile.
    engine::Vec2 pixelToTile(engine::Vec2 pixel, bool exact = false) const;
    engine::Vec2 pixelToTile(float x, float y, bool exact) const { return pixelToTile({x, y}, exact); }
    engine::Vec2 pixelToTile(engine::Vec2 origin, engine::Vec2 pixel, bool exact) const;
    int pixelXToTile(float x, float y, bool exact = false) const {
        return static_cast<int>(pixelToTile(x, y, exact).x);
    }
    int pixelYToTile(float x, float y, bool exact = false) const {
        return static_cast<int>(pixelToTile(x, y, exact).y);
    }

    static engine::Vec2 screenToGamePoint(engine::Vec2 point) { return {point.x, point.y * 2}; }
    static engine::Vec2 gameToScreenPoint(engine::Vec2 point) { return {point.x, point.y / 2}; }

    // Areas. A tile outside the map, or of a layer that the map lacks, is in none.
    /// True for a tile outside the map.
    bool isHit(int x, int y) const { return x < 0 || y < 0 || x >= width_ || y >= height_; }
    int getBuildingAreaGID(int x, int y) const { return tileId(layers_.building, x, y); }
    bool isBuildingArea(int x, int y) const { return tileId(layers_.building, x, y) != 0; }
    bool isPlayerArea(int x, int y) const { return tileId(layers_.player, x, y) != 0; }
    bool isGroundforceLandingArea(int x, int y) const { return tileId(layers_.groundforce, x, y) != 0; }
    bool isAirforceLandingArea(int x, int y) const { return tileId(layers_.airforce, x, y) != 0; }
    bool isCrystalArea(int x, int y) const { return tileId(layers_.crystal, x, y) != 0; }
    bool isGasArea(int x, int y) const { return tileId(layers_.gas, x, y) != 0; }
    bool isResourceArea(int x, int y) const { return isCrystalArea(x, y) || isGasArea(x, y); }
    bool isWorkerArea(int x, int y) const { return !isHit(x, y); }

    /// In tiles; the zero rectangle when the map has no landing area.
    engine::Rect getGroundforceLandRect() const;
    engine::Rect getBuildingTileRect() const { return getFullTileRect(layers_.building); }
    engine::Rect getPlayerTileRect() const { return getFullTileRect(layers_.player); }
    /// From a layer's first tile to its last; origin (-1, -1) when it is empty.
    engine::Rect getFullTileRect(const engine::TileLayer* layer) const;

    // Tiles that units cannot walk on. A mark outside the grid is refused; a tile outside it counts as blocked.
    bool markHit(int x, int y) { return setCell(blocked_, x, y, true); }
    bool unmarkHit(int x, int y) { return setCell(blocked_, x, y, false); }
    bool markBuildingHit(int x, int y) { return markHit(x, y); }
    bool unmarkBuildingHit(int x, int y) { return unmarkHit(x, y); }
    bool isPointMarkHit(int x, int y) const { return getCell(blocked_, x, y, true); }
    bool isPointMarkBuildingHit(int x, int y) const { return isPointMarkHit(x, y); }
    void initMarkHit(bool blocked);
    void initMarkBuildingHit() { initMarkHit(false); }
    /// Blocks every tile outside the building and landing areas, and finds the bounds of the rest.
    void initAllHitLocation();

    // Tiles on which a building stands. A tile outside the grid counts as free.
    bool markLocation(int x, int y) { return setCell(occupied_, x, y, true); }
    bool unmarkLocation(int x, int y) { return setCell(occupied_, x, y, false); }
    bool isPointMarkLocation(int x, int y) const { return getCell(occupied_, x, y, false); }
    void initMarkLocation() { occupied_.reset(); }

    // For the path search.
    engine::Vec2 getMinPathPoint() const { return minPathPoint_; }
    engine::Vec2 getMaxPathPoint() const { return maxPathPoint_; }
    PathScratch& getPathScratch() { return pathScratch_; }
    static Points getResourcePathPoint(engine::Vec2 from, engine::Vec2 to);
    static Points getResourceTilePathPoint(engine::Vec2 from, engine::Vec2 to);

    // The top tiles of the blocks that the hidden layers mark.
    const Points& getInitLanderPList() const { return landerPoints_; }
    Points getCrystalPointList() const { return getResourcePointList(layers_.crystal, {2, 2}); }
    Points getGasPointList() const { return getResourcePointList(layers_.gas, {4, 4}); }
    /// Every tile from which a whole block carries the tile id; a block may be cut by the map's far edges.
    Points getBuildingPointList(const engine::TileLayer* layer, engine::Size block, int id) const;
    /// The same for blocks of any tiles.
    Points getResourcePointList(const engine::TileLayer* layer, engine::Size block) const;

    /// Reads the places of a new base's objects from a layer; the lists below are empty until then.
    void setMapInitPointList(const engine::TileLayer* layer = nullptr);
    const Points& getInitBaseCenterPList() const { return initPoints_.baseCenter; }
    const Points& getInitWorkerPList() const { return initPoints_.worker; }
    const Points& getInitEnergyStationPList() const { return initPoints_.energyStation; }
    const Points& getInitCrystalStoragePList() const { return initPoints_.crystalStorage; }
    const Points& getInitGasStoragePList() const { return initPoints_.gasStorage; }
    const Points& getInitCommandPList() const { return initPoints_.command; }
    const Points& getInitCrystalOrePList() const { return initPoints_.crystalOre; }
    const Points& getInitGasOrePList() const { return initPoints_.gasOre; }

    /// Shows the building area while a building is dragged, and fades it out afterwards.
    void showBuildingLayer();
    void delayHidenBuildingLayer();
    engine::TileLayer* getBuildingLayer() const { return layers_.building; }

    /// Pulses an outline over the placeholder tiles: once, or until `showPlaceholderFinish`.
    void showBuildingPlaceholder(bool red = false, bool once = true);
    void showPlaceholderFinish();

private:
    using Cells = std::bitset<kGridSide * kGridSide>;

    struct Layers {
        engine::TileLayer* building = nullptr;
        engine::TileLayer* player = nullptr;
        engine::TileLayer* crystal = nullptr;
        engine::TileLayer* gas = nullptr;
        engine::TileLayer* lander = nullptr;
        engine::TileLayer* groundforce = nullptr;
        engine::TileLayer* airforce = nullptr;
    };

    struct InitPoints {
        Points baseCenter, worker, energyStation, crystalStorage, gasStorage, command, crystalOre, gasOre;
    };

    void addBackground(engine::Node* background, float scale);
    bool loadTiles(std::string_view tmxFile, engine::Vec2 offset);
    void findLayers();
    void extendPathBounds(engine::Vec2 tile);

    static int tileId(const engine::TileLayer* layer, int x, int y);
    /// A layer's non-empty tiles, row by row.
    Points tilesOf(const engine::TileLayer* layer) const;
    template <class Test>
    Points findBlocks(const engine::TileLayer* layer, engine::Size block, Test accepts) const;

    bool isInGrid(int x, int y) const { return !isHit(x, y) && x < kGridSide && y < kGridSide; }
    bool setCell(Cells& cells, int x, int y, bool value);
    bool getCell(const Cells& cells, int x, int y, bool outside) const;

    /// The node owns this map.
    GridMapRender* render_ = nullptr;
    engine::Ref<engine::TileMap> tiledMap_;
    engine::Weak<BuildingPlaceholder> placeholder_;
    Layers layers_;

    engine::Size tileSize_;
    int width_ = 0;
    int height_ = 0;
    engine::Size backgroundSize_;
    engine::Size unscaledBackgroundSize_;
    engine::Vec2 adjustMapOffset_;
    /// The top corner of tile (0, 0).
    engine::Vec2 mapOriginPoint_;

    Points landerPoints_;
    InitPoints initPoints_;

    Cells blocked_;
    Cells occupied_;
    engine::Vec2 minPathPoint_;
    engine::Vec2 maxPathPoint_;
    PathScratch pathScratch_;
};
