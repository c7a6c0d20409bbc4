#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

class GridMap;

/// Outlines a set of tiles, giving each the edge picture that fits its neighbours.
class BuildingPlaceholder : public engine::Node {
public:
    using Tile = std::pair<int, int>;
    using TileSet = std::set<Tile>;

    struct TileElement {
        Tile tile;
        /// Which of the seven edge pictures.
        int kind;
        bool flipX;
        bool flipY;
    };

    static BuildingPlaceholder* create() { return engine::make<BuildingPlaceholder>(); }

    /// Fades the outline in and out: once, or until the children are removed.
    void show(const GridMap& map, bool red, bool once);

    static TileSet getBuildingPlaceholder();
    /// One bit for each side with a neighbour: 1 at x - 1, 2 at y - 1, 4 at x + 1, 8 at y + 1.
    static int getNeighbourState(const TileSet& tiles, Tile tile);
    static std::vector<TileElement> getBuildingPlaceholderes(const TileSet& tiles);
    static std::string getTileImgFile(int kind, bool red);

private:
    static bool isPointInCotainer(const TileSet& tiles, Tile tile) { return tiles.contains(tile); }
    static TileElement createTileElement(Tile tile, int neighbourState);
    void createBuildingPlaceholder(const GridMap& map, const TileElement& element, bool red, bool once);
};
