#pragma once

#include <vector>

#include "engine/core/Geometry.h"

/// Convex polygons and the separating-axis test, for hit tests against the collision outlines of armatures.
namespace polygon {

/// From `start` along `direction`.
struct Segment {
    engine::Vec2 start;
    engine::Vec2 direction;
};

/// Edge i runs from vertex i to vertex i + 1, and the last closes back to vertex 0.
struct Polygon {
    std::vector<engine::Vec2> vertices;
    std::vector<Segment> edges;
};

/// The interval that a polygon covers along an axis.
struct Interval {
    float min = 0;
    float max = 0;
};

/// A quarter turn clockwise.
engine::Vec2 perp(engine::Vec2 v);
/// The vector divided by its length, which must not be 0.
engine::Vec2 normalize(engine::Vec2 v);
Segment segment(engine::Vec2 a, engine::Vec2 b);
Polygon new_polygon(const std::vector<engine::Vec2>& vertices);

Interval project(const Polygon& polygon, engine::Vec2 axis);
/// Ends included, in either order.
bool contains(float x, Interval interval);
/// True when an end of either interval lies in the other.
bool overlap(Interval a, Interval b);
/// Apart as soon as one axis, perpendicular to an edge of either, separates their projections.
bool sat(const Polygon& a, const Polygon& b);
/// The even-odd rule.
bool pointInPolygon(const std::vector<engine::Vec2>& vertices, engine::Vec2 point);

}  // namespace polygon
