/*
 * Tests whether two convex outlines meet and whether a point lies in an outline. sat takes a
 * perpendicular from each edge that new_polygon built, projects both outlines onto it and compares
 * the intervals. pointInPolygon needs only the vertices and shares nothing with that path.
 */
#include "core/Polygon.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace polygon {

Vec2 perp(Vec2 v) {
    return {v.y, -v.x};
}

Vec2 normalize(Vec2 v) {
    return v / std::sqrt(v.dot(v));
}

Segment segment(Vec2 a, Vec2 b) {
    return {a, b - a};
}

Polygon new_polygon(const std::vector<Vec2>& vertices) {
    Polygon polygon{vertices, {}};
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The modulo closes the outline: with 4 vertices, edge 3 runs from vertex 3 to vertex 0.
        polygon.edges.push_back(segment(vertices[i], vertices[(i + 1) % vertices.size()]));
    }
    return polygon;
}

Interval project(const Polygon& polygon, Vec2 axis) {
    axis = normalize(axis);
    Interval interval;
    for (size_t i = 0; i < polygon.vertices.size(); ++i) {
        const float along = polygon.vertices[i].dot(axis);
        // The first vertex seeds both ends; starting from 0 would stretch an outline that lies
        // wholly on one side of the origin.
        interval.min = i == 0 ? along : std::min(interval.min, along);
        interval.max = i == 0 ? along : std::max(interval.max, along);
    }
    return interval;
}

bool contains(float x, Interval interval) {
    return std::min(interval.min, interval.max) <= x && x <= std::max(interval.min, interval.max);
}

bool overlap(Interval a, Interval b) {
    return contains(a.min, b) || contains(a.max, b) || contains(b.min, a) || contains(b.max, a);
}

bool sat(const Polygon& a, const Polygon& b) {
    for (const Polygon* side : {&a, &b}) {
        for (const Segment& edge : side->edges) {
            // A point-like edge has no axis to separate along.
            if (edge.direction.x == 0 && edge.direction.y == 0) continue;
            const Vec2 axis = perp(edge.direction);
            // Interval ends are included, so outlines that merely touch count as meeting.
            if (!overlap(project(a, axis), project(b, axis))) return false;
        }
    }
    return true;
}

bool pointInPolygon(const std::vector<Vec2>& vertices, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Vec2 a = vertices[i];
        const Vec2 b = vertices[j];
        // One end is strict and the other is not, so a vertex exactly at the point's height is not
        // counted twice. It also keeps b.y - a.y from being 0 below.
        const bool straddles = (a.y < point.y && b.y >= point.y) || (b.y < point.y && a.y >= point.y);
        if (straddles && (a.x <= point.x || b.x <= point.x)) {
            if (a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x) inside = !inside;
        }
    }
    return inside;
}

}  // namespace polygon
