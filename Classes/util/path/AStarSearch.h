#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "util/path/PathScratch.h"

class GridMap;

/// A tile as the classic search knows it.
struct AStarNode {
    int x = 0;
    int y = 0;
    const AStarNode* parent = nullptr;
    /// The cost of the way here, and the estimate of the rest.
    float g = 0;
    float h = 0;
    /// What entering this tile multiplies a step's cost by.
    float cost = 1;
};

/// Finds walking routes around the blocked tiles of a map.
class AStarSearch {
public:
    /// The start first and the target last.
    using Path = std::vector<PackedTile>;

    /// A flood that favours steps towards the target, straightened by `optimizePath`; not always the cheapest route.
    /// Nothing when a tile is outside the map, both are the same, or the target is blocked or cut off. The start may be
    /// blocked.
    static std::optional<Path> findPath(GridMap& map, int startX, int startY, int targetX, int targetY);
    /// Keeps the turning points, then drops each that a free straight line can skip.
    static std::optional<Path> optimizePath(const GridMap& map, const std::optional<Path>& path);
    /// Whether the straight line between two tiles' top corners, sampled every 8 pixels, meets no blocked tile.
    static bool availablePath(const GridMap& map, int x1, int y1, int x2, int y2);

    /// A classic A* inside the map's walkable bounds that never steps away from the target. It yields the tiles' top
    /// corners in pixels, or none when there is no such route.
    static std::vector<engine::Vec2> findPath(const GridMap& map, const AStarNode& start, const AStarNode& target);
    /// Whether every tile on the line between two tiles is free and inside the walkable bounds.
    static bool isPathAvaliable(const GridMap& map, int x1, int y1, int x2, int y2);

    /// A straight line with a random sideways wobble, in steps of 5 pixels or of one tile; it ends with `to`.
    static std::vector<engine::Vec2> getPathPoint(engine::Vec2 from, engine::Vec2 to);
    static std::vector<engine::Vec2> getTilePathPoint(engine::Vec2 from, engine::Vec2 to);
};
