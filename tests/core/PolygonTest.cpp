/*
 * Checks overlap, edges, projections and the point test on small shapes whose answers can be
 * worked out by hand. Vertex lists become polygons with edges before the overlap and projection
 * checks. The point test takes the bare list instead.
 */
#include "core/Polygon.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

const std::vector<Vec2> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

std::vector<Vec2> moved(const std::vector<Vec2>& shape, Vec2 by) {
    std::vector<Vec2> result = shape;
    for (Vec2& point : result) point = point + by;
    return result;
}

TEST(Polygon, SeparatingAxisTellsOverlapFromGap) {
    const struct {
        Vec2 offset;
        bool overlaps;
    } cases[] = {
        {{5, 5}, true},     // overlapping corners
        {{10, 0}, true},    // touching edges count
        {{11, 0}, false},   // a gap along x
        {{0, -12}, false},  // a gap along y
        {{2, 2}, true},     // one inside the other
    };
    for (const auto& [offset, overlaps] : cases) {
        EXPECT_EQ(polygon::sat(polygon::new_polygon(kSquare), polygon::new_polygon(moved(kSquare, offset))), overlaps)
            << offset.x << "," << offset.y;
    }
    // Diamonds whose boxes overlap although they do not: only a diagonal axis separates them.
    const std::vector<Vec2> diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    // Along the diagonal (1, 1) the first diamond spans 5 to 15 and the moved one 21 to 31, while
    // on x and on y the spans 0 to 10 and 8 to 18 meet.
    EXPECT_FALSE(polygon::sat(polygon::new_polygon(diamond), polygon::new_polygon(moved(diamond, {8, 8}))));
}

TEST(Polygon, EdgesCloseTheShapeAndProjectionsSpanTheVertices) {
    const polygon::Polygon square = polygon::new_polygon(kSquare);
    ASSERT_EQ(square.edges.size(), 4u);
    EXPECT_EQ(square.edges.back().start, Vec2(0, 10));
    EXPECT_EQ(square.edges.back().direction, Vec2(0, -10));

    // The axis is three units long, yet the span must be 0 to 10 and not 0 to 30, so the result
    // may not depend on the axis length.
    const polygon::Interval along = polygon::project(square, {3, 0});
    EXPECT_FLOAT_EQ(along.min, 0);
    EXPECT_FLOAT_EQ(along.max, 10);
    EXPECT_TRUE(polygon::overlap({0, 1}, {1, 2}));
    EXPECT_FALSE(polygon::overlap({0, 1}, {1.5f, 2}));
    // The bounds come in reverse here, and 0.5 must still count as inside.
    EXPECT_TRUE(polygon::contains(0.5f, {1, 0}));
}

TEST(Polygon, EvenOddRuleFindsThePointsInside) {
    // A ray to the right from (5, 8) crosses the notch near x = 8.3 and the side at x = 10, an
    // even count, so that point is outside.
    const std::vector<Vec2> notch{{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};
    EXPECT_TRUE(polygon::pointInPolygon(notch, {5, 2}));
    EXPECT_TRUE(polygon::pointInPolygon(notch, {2, 6}));
    EXPECT_FALSE(polygon::pointInPolygon(notch, {5, 8}));  // in the notch
    EXPECT_FALSE(polygon::pointInPolygon(notch, {-1, 5}));
    EXPECT_FALSE(polygon::pointInPolygon({}, {0, 0}));
}

}  // namespace
