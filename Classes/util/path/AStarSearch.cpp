/*
 * Finds a route by flooding costs outward from the start, walking back from the target along
 * falling costs, and then straightening the result. Tiles that approach the target go to the front
 * of a double-ended queue and the others to the back, so the flood runs at the target first and
 * spreads around obstacles when that fails. Costs and queue live in the map's scratch buffers,
 * which each search overwrites, so two searches on one map must not overlap.
 */
#include "util/path/AStarSearch.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/GridMap.h"

using engine::Vec2;

namespace {

// Costs are whole numbers: 3 against 2 stands for a diagonal being about 1.4 times a straight
// step.
struct Step {
    int dx;
    int dy;
    int cost;
};

/// The order decides between routes of equal cost.
constexpr std::array<Step, 8> kSteps = {
    {{-1, 0, 2}, {1, 0, 2}, {0, -1, 2}, {0, 1, 2}, {-1, -1, 3}, {1, -1, 3}, {-1, 1, 3}, {1, 1, 3}}};

constexpr int kSampleSpacing = 8;

/// One search. A visited cell holds the cost of the best way found to it, plus one.
class Flood {
public:
    Flood(GridMap& map, PackedTile start, PackedTile target)
        : map_(map), scratch_(map.getPathScratch()), start_(start), target_(target) {}

    // The walk back is valid only after this returned true.
    bool reachTarget() {
        // The buffer still holds the costs of the previous search, which would pass for visited
        // cells.
        std::fill(scratch_.distances.begin(), scratch_.distances.end(), kUnvisited);
        cell(tileX(start_), tileY(start_)) = kAtStart;
        scratch_.queue.clear();
        scratch_.queue.pushBack(start_);

        while (!scratch_.queue.empty()) {
            const PackedTile tile = scratch_.queue.popFront();
            if (tile == target_) return true;
            spreadFrom(tileX(tile), tileY(tile));
        }
        return false;
    }

    AStarSearch::Path walkBack() {
        AStarSearch::Path path{target_};
        while (path.back() != start_) path.push_back(predecessor(tileX(path.back()), tileY(path.back())));
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    // Below any real cost, so the comparison in spreadFrom skips a blocked cell without asking the
    // map again.
    static constexpr int16_t kBlocked = -1;
    static constexpr int16_t kUnvisited = 0;
    // Not 0, which means unvisited. A straight step from the start thus stores 3 and a diagonal
    // one 4.
    static constexpr int16_t kAtStart = 1;

    // Does no range check; neighbours go through isHit before they are looked up.
    int16_t& cell(int x, int y) { return scratch_.distances[y * map_.getWidth() + x]; }

    void spreadFrom(int x, int y) {
        const int distance = cell(x, y);
        for (const Step& step : kSteps) {
            const int nextX = x + step.dx;
            const int nextY = y + step.dy;
            if (map_.isHit(nextX, nextY)) continue;

            int16_t& next = cell(nextX, nextY);
            // A cell that holds 5 is rewritten and queued again when reached at 4, so a tile may
            // be in the queue more than once.
            if (next != kUnvisited && distance + step.cost >= next) continue;
            if (next == kUnvisited && map_.isPointMarkHit(nextX, nextY)) {
                next = kBlocked;
                continue;
            }

            next = static_cast<int16_t>(distance + step.cost);
            const bool leadsAway = step.dy * (tileY(target_) - y) < 0 || step.dx * (tileX(target_) - x) < 0;
            if (leadsAway) {
                scratch_.queue.pushBack(packTile(nextX, nextY));
            } else {
                // The last one pushed is popped first, so a diagonal towards the target, late in
                // kSteps, is tried before the straight steps.
                scratch_.queue.pushFront(packTile(nextX, nextY));
            }
        }
    }

    /// The first neighbour exactly one step cheaper. The flood may end while the cell's true predecessor has since been
    /// reached more cheaply; the first such neighbour leads home just as well, and one of the two always exists.
    PackedTile predecessor(int x, int y) {
        std::optional<PackedTile> cheaper;
        for (const Step& step : kSteps) {
            const int fromX = x + step.dx;
            const int fromY = y + step.dy;
            if (map_.isHit(fromX, fromY) || cell(fromX, fromY) < kAtStart) continue;

            // For a cell of 9 and a straight step this is 7: a neighbour at 7 is taken at once,
            // one at 5 is only remembered. Either is cheaper than the cell, so the walk back
            // cannot circle.
            const int expected = cell(x, y) - step.cost;
            if (cell(fromX, fromY) == expected) return packTile(fromX, fromY);
            if (cell(fromX, fromY) < expected && !cheaper) cheaper = packTile(fromX, fromY);
        }
        return cheaper.value_or(start_);
    }

    const GridMap& map_;
    PathScratch& scratch_;
    PackedTile start_;
    PackedTile target_;
};

AStarSearch::Path turningPoints(const AStarSearch::Path& path) {
    AStarSearch::Path kept;
    // No real step is (0, 0), so the first tile is kept.
    std::pair previous(0, 0);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const std::pair step(tileX(path[i]) - tileX(path[i + 1]), tileY(path[i]) - tileY(path[i + 1]));
        // Along (0, 0), (1, 0), (2, 0), (2, 1) the direction changes at (2, 0), so only (1, 0) is
        // dropped.
        if (step != previous) kept.push_back(path[i]);
        previous = step;
    }
    if (!path.empty()) kept.push_back(path.back());
    return kept;
}

/// Samples a line along x, the longer axis; `isBlockedAt` takes the pixel.
template <class Test>
bool isLineFree(Vec2 from, Vec2 to, Test isBlockedAt) {
    const auto run = static_cast<float>(static_cast<int>(to.x - from.x));
    const auto rise = static_cast<float>(static_cast<int>(to.y - from.y));
    // As x is the longer axis, the ends coincide within a pixel; this also keeps the division
    // below from being by 0.
    if (run == 0) return true;

    const int end = static_cast<int>(std::max(from.x, to.x));
    // The end with the larger x is not sampled. From (0, 0) to (16, 8) the samples are (0, 0) and
    // (8, 4).
    for (int x = static_cast<int>(std::min(from.x, to.x)); x < end; x += kSampleSpacing) {
        const int y = static_cast<int>(rise * (static_cast<float>(x) - from.x) / run + from.y);
        if (isBlockedAt(Vec2(x, y))) return false;
    }
    return true;
}

int wholeSpan(float a, float b) {
    return std::abs(static_cast<int>(a) - static_cast<int>(b));
}

Vec2 transposed(Vec2 point) {
    return {point.y, point.x};
}

}  // namespace

std::optional<AStarSearch::Path> AStarSearch::findPath(GridMap& map, int startX, int startY, int targetX, int targetY) {
    if (map.isHit(startX, startY) || map.isHit(targetX, targetY)) return std::nullopt;
    // A blocked target is refused here, before a flood would cover everything within reach in
    // vain.
    if ((startX == targetX && startY == targetY) || map.isPointMarkHit(targetX, targetY)) return std::nullopt;

    Flood flood(map, packTile(startX, startY), packTile(targetX, targetY));
    if (!flood.reachTarget()) return std::nullopt;
    return optimizePath(map, flood.walkBack());
}

std::optional<AStarSearch::Path> AStarSearch::optimizePath(const GridMap& map, const std::optional<Path>& path) {
    if (!path) return std::nullopt;

    const auto canSkipBetween = [&map](PackedTile from, PackedTile to) {
        return availablePath(map, tileX(from), tileY(from), tileX(to), tileY(to));
    };
    Path kept = turningPoints(*path);
    for (size_t i = 0; i + 2 < kept.size(); ++i) {
        // While lines stay free, i stands still and the point after it goes: A, B, C, D becomes A,
        // C, D, and then A to D is tried.
        while (i + 2 < kept.size() && canSkipBetween(kept[i], kept[i + 2])) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    return kept;
}

bool AStarSearch::availablePath(const GridMap& map, int x1, int y1, int x2, int y2) {
    const Vec2 from = map.tileToPixel({x1, y1});
    const Vec2 to = map.tileToPixel({x2, y2});
    const auto isBlockedAt = [&map](Vec2 pixel) {
        const Vec2 tile = map.pixelToTile(pixel);
        return map.isPointMarkHit(static_cast<int>(tile.x), static_cast<int>(tile.y));
    };

    if (wholeSpan(from.y, to.y) < wholeSpan(from.x, to.x)) return isLineFree(from, to, isBlockedAt);
    // A vertical line has no run along x and would pass unsampled, so steep lines swap their axes,
    // and the test swaps each sample back before the map sees it.
    return isLineFree(transposed(from), transposed(to), [&](Vec2 pixel) { return isBlockedAt(transposed(pixel)); });
}
