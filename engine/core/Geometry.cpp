/*
 * Does the arithmetic of boxes, transforms and polygons on plain values, with no shared state.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& other) const {
    const Vec2 low(std::min(minX(), other.minX()), std::min(minY(), other.minY()));
    return {low, {std::max(maxX(), other.maxX()) - low.x, std::max(maxY(), other.maxY()) - low.y}};
}

// Boxes that lie apart give a size of 0, not a negative one: spans 0 to 2 and 5 to 9 have low 5
// and high 2, so the width is 0.
Rect Rect::intersected(const Rect& other) const {
    const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
    const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Affine Affine::from(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

// The upright box around the transformed corners: a 4 by 2 box turned by 90 degrees becomes 2 by
// 4.
Rect Affine::apply(const Rect& rect) const {
    const Vec2 half(std::abs(a * rect.size.width) / 2 + std::abs(c * rect.size.height) / 2,
                    std::abs(b * rect.size.width) / 2 + std::abs(d * rect.size.height) / 2);
    return {apply(rect.centre()) - half, {half.x * 2, half.y * 2}};
}

Affine Affine::inverted() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    // A scale of 0 has no inverse, so every point is sent far away instead of dividing by zero.
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

// Counts the edges to the right of the point; an odd number means inside. A level edge never
// straddles, so the division is never by zero.
bool polygonContains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        if (straddles && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
    }
    return inside;
}

}  // namespace engine
