// The classic search and the jittered lines, which the map offers but nothing walks yet.

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/GridMap.h"
#include "engine/core/Log.h"
#include "util/Chance.h"
#include "util/path/AStarSearch.h"

using engine::Vec2;

namespace {

constexpr float kStraightCost = 1.0f;
constexpr float kDiagonalCost = 1.4f;
constexpr float kPixelStep = 5.0f;
constexpr float kTileStep = 1.0f;

// Both corners are inclusive, with their coordinates cut to whole tiles.
bool insideWalkableBounds(const GridMap& map, int x, int y) {
    const Vec2 low = map.getMinPathPoint();
    const Vec2 high = map.getMaxPathPoint();
    return x >= static_cast<int>(low.x) && y >= static_cast<int>(low.y) && x <= static_cast<int>(high.x) &&
           y <= static_cast<int>(high.y);
}

// Counts a diagonal as 2 although it costs 1.4, so the estimate can exceed the real rest, and the
// first route found need not be the cheapest.
float manhattan(int x, int y, const AStarNode& target) {
    return static_cast<float>(std::abs(target.x - x) + std::abs(target.y - y));
}

/// Steps that never lead away from the target: each axis moves towards it or stays.
bool leadsAway(int dx, int dy, int x, int y, const AStarNode& target) {
    // With the target 3 columns to the right, dx = -1 gives -3 and is refused. On an axis already
    // level with the target the product is 0, so a sidestep passes there.
    return dx * (target.x - x) < 0 || dy * (target.y - y) < 0;
}

/// The nodes live in one list for the whole search, so parents stay valid.
class ClassicSearch {
public:
    // Both arguments are held by reference and must outlive the search.
    ClassicSearch(const GridMap& map, const AStarNode& target) : map_(map), target_(target) {}

    // Returns the target's node, whose parents lead back to the start, or null once no open node
    // is left. The node belongs to this object, so the chain must be read while the search still
    // exists. The start itself is not tested for being blocked.
    const AStarNode* run(const AStarNode& start) {
        AStarNode& first = keep(start);
        first.parent = nullptr;
        first.g = 0;
        first.h = manhattan(first.x, first.y, target_);
        open_.push_back(&first);

        while (!open_.empty()) {
            // insertSorted keeps the lowest g + h in front. The target is accepted only when it is
            // taken out here, so a cheaper way to it found while it waits still counts.
            AStarNode* current = open_.front();
            open_.erase(open_.begin());
            engine::log("currentNode:(%d, %d)", current->x, current->y);
            if (current->x == target_.x && current->y == target_.y) return current;
            closed_.push_back(current);
            expand(*current);
        }
        return nullptr;
    }

private:
    // Each node has its own allocation, so its address holds when the list grows; parent, open_
    // and closed_ all rely on that.
    AStarNode& keep(const AStarNode& node) { return *nodes_.emplace_back(std::make_unique<AStarNode>(node)); }

    static AStarNode* find(const std::vector<AStarNode*>& nodes, int x, int y) {
        const auto found = std::find_if(nodes.begin(), nodes.end(),
                                        [x, y](const AStarNode* node) { return node->x == x && node->y == y; });
        return found == nodes.end() ? nullptr : *found;
    }

    void expand(const AStarNode& current) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const int x = current.x + dx;
                const int y = current.y + dy;
                if (leadsAway(dx, dy, current.x, current.y, target_)) continue;
                if (!insideWalkableBounds(map_, x, y) || map_.isHit(x, y) || map_.isPointMarkHit(x, y)) continue;
                // A closed tile is not opened again, so each tile is expanded at most once and the
                // search ends.
                if (find(closed_, x, y)) continue;

                const float g = current.g + (dx != 0 && dy != 0 ? kDiagonalCost : kStraightCost) * current.cost;
                AStarNode* known = find(open_, x, y);
                // On equal cost the earlier parent stays.
                if (known && known->g <= g) continue;
                // The node leaves the list before its g changes: insertSorted does a binary
                // search, which needs the rest of the list to be in order.
                if (known) open_.erase(std::find(open_.begin(), open_.end(), known));

                AStarNode& next = known ? *known : keep(AStarNode{x, y});
                next.parent = &current;
                next.g = g;
                next.h = manhattan(x, y, target_);
                insertSorted(&next);
            }
        }
    }

    // upper_bound puts a node behind those of equal g + h, so ties are served in order of arrival.
    void insertSorted(AStarNode* node) {
        const auto place =
            std::upper_bound(open_.begin(), open_.end(), node,
                             [](const AStarNode* a, const AStarNode* b) { return a->g + a->h < b->g + b->h; });
        open_.insert(place, node);
    }

    const GridMap& map_;
    const AStarNode& target_;
    // Owns the nodes; the two lists below only point into it.
    std::vector<std::unique_ptr<AStarNode>> nodes_;
    // Sorted by g + h, lowest first.
    std::vector<AStarNode*> open_;
    std::vector<AStarNode*> closed_;
};

/// Drops each corner that a free straight line from the last kept one can skip.
std::vector<const AStarNode*> straightened(const GridMap& map, std::vector<const AStarNode*> route) {
    if (route.size() < 3) return route;
    std::vector<const AStarNode*> kept{route.front()};
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        // For A, B, C, D: if A to C is free, B is dropped; if A to D is then blocked, C is kept
        // and becomes the new anchor. The line from the anchor to the current node is either a
        // single step or was found free in the round before, so each kept stretch is walkable.
        if (!AStarSearch::isPathAvaliable(map, kept.back()->x, kept.back()->y, route[i + 1]->x, route[i + 1]->y)) {
            kept.push_back(route[i]);
        }
    }
    kept.push_back(route.back());
    return kept;
}

/// Walks from `from` to `to` in steps of `step` along the longer axis, each point pushed at random across it.
std::vector<Vec2> jitteredLine(Vec2 from, Vec2 to, float step, const char* heading) {
    engine::log("Start NodePoint:%f,%f Start NodePoint:%f,%f\n", from.x, from.y, to.x, to.y);
    const Vec2 span = to - from;
    const float length = std::max(std::abs(span.x), std::abs(span.y));
    const bool alongX = std::abs(span.x) >= std::abs(span.y);

    std::vector<Vec2> points;
    engine::log("%s", heading);
    // Cut to a whole number, and the loop stops one short to leave room for the exact end: a
    // length of 23 with step 5 gives points at 5, 10 and 15, then `to`. When both ends coincide
    // the count is 0, so the division by length is not reached and only `to` is returned.
    const int count = static_cast<int>(length / step);
    for (int i = 1; i < count; ++i) {
        // Dividing by the longer axis makes that axis advance by exactly one step for each point.
        const float share = static_cast<float>(i) * step / length;
        Vec2 point = from + span * share;
        // Maps a fraction to the range around zero: 0.75 becomes 0.5, which is 2.5 pixels at a
        // step of 5.
        const float wobble = static_cast<float>(randomFraction() * 2.0 - 1.0) * step;
        (alongX ? point.y : point.x) += wobble;
        points.push_back(point);
    }
    points.push_back(to);
    return points;
}

}  // namespace

std::vector<Vec2> AStarSearch::findPath(const GridMap& map, const AStarNode& start, const AStarNode& target) {
    ClassicSearch search(map, target);
    const AStarNode* end = search.run(start);
    if (!end) return {};

    std::vector<const AStarNode*> route;
    // Parents run from the target back to the start, hence the reversal below.
    for (const AStarNode* node = end; node; node = node->parent) route.push_back(node);
    std::reverse(route.begin(), route.end());

    std::vector<Vec2> corners;
    engine::log("[Path start]\n");
    for (const AStarNode* node : straightened(map, route)) {
        corners.push_back(map.tileToPixel(Vec2(static_cast<float>(node->x), static_cast<float>(node->y))));
        engine::log("(%.0f, %.0f) ", corners.back().x, corners.back().y);
    }
    engine::log("\n[Path end]\n");
    return corners;
}

bool AStarSearch::isPathAvaliable(const GridMap& map, int x1, int y1, int x2, int y2) {
    // An integer line walk, one tile at a time along the longer axis.
    const int dx = std::abs(x2 - x1);
    // Kept negative so that one error term serves both axes. From (0, 0) to (3, 1), dx is 3, dy is
    // -1 and the error starts at 2; the walk visits (0, 0), (1, 0), (2, 1) and (3, 1).
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int x = x1, y = y1;;) {
        // Tested before the end check, so both end tiles must be free as well.
        if (!insideWalkableBounds(map, x, y) || map.isHit(x, y) || map.isPointMarkHit(x, y)) return false;
        if (x == x2 && y == y2) return true;
        // Taken once for both tests, since the first one changes the error. When both pass, the
        // walk moves diagonally and does not look at the two tiles beside that move.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

std::vector<Vec2> AStarSearch::getPathPoint(Vec2 from, Vec2 to) {
    return jitteredLine(from, to, kPixelStep, "NodePoint:[");
}

// A span of 4.5 gives points at 1, 2 and 3 along the longer axis, then the end.
std::vector<Vec2> AStarSearch::getTilePathPoint(Vec2 from, Vec2 to) {
    return jitteredLine(from, to, kTileStep, "Tile NodePoint:[");
}
