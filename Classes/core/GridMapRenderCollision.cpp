#include <algorithm>
#include <limits>

#include "core/GridMapRender.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

using Polygon = std::vector<Vec2>;

/// The bones' collision outlines that have an area, in the space of the armature's parent.
std::vector<Polygon> outlinesInParent(engine::Armature& armature) {
    const engine::Affine place = armature.getTransform();
    std::vector<Polygon> outlines;
    for (const engine::Bone& bone : armature.getBones()) {
        Polygon outline = bone.getOutline();
        if (outline.size() < 3) continue;
        for (Vec2& corner : outline) corner = place.apply(corner);
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

/// Whether the polygons' shadows on the normal of each edge of `edges` overlap.
bool shadowsOverlap(const Polygon& edges, const Polygon& a, const Polygon& b) {
    const auto range = [](const Polygon& polygon, Vec2 axis) {
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const Vec2 corner : polygon) {
            low = std::min(low, corner.dot(axis));
            high = std::max(high, corner.dot(axis));
        }
        return std::pair{low, high};
    };
    for (size_t i = 0; i < edges.size(); ++i) {
        const Vec2 edge = edges[(i + 1) % edges.size()] - edges[i];
        const Vec2 axis(-edge.y, edge.x);
        const auto [lowA, highA] = range(a, axis);
        const auto [lowB, highB] = range(b, axis);
        if (highA < lowB || highB < lowA) return false;
    }
    return true;
}

/// Separating axes: two convex polygons overlap unless an edge of one separates them.
bool convexOverlap(const Polygon& a, const Polygon& b) {
    return shadowsOverlap(a, a, b) && shadowsOverlap(b, a, b);
}

engine::Rect boxAroundOutlines(engine::Armature* armature, bool inParent) {
    if (!armature) return {};
    const engine::Affine place = inParent ? armature->getTransform() : engine::Affine();
    engine::Rect box;
    bool first = true;
    for (const engine::Bone& bone : armature->getBones()) {
        const Polygon outline = bone.getOutline();
        if (outline.empty()) continue;
        if (outline.size() != 4) engine::log("Collide rect isn't rect!\n");
        for (const Vec2 corner : outline) {
            const Vec2 point = place.apply(corner);
            const engine::Rect dot(point, {0, 0});
            box = first ? dot : box.united(dot);
            first = false;
        }
    }
    engine::log("Armature rect:(%f, %f, %f, %f)", box.minX(), box.minY(), box.size.width, box.size.height);
    return box;
}

}  // namespace

bool GridMapRender::hitArmature(engine::Armature* armature, const std::vector<Vec2>& polygon) {
    if (!armature || polygon.size() < 3) return false;
    return std::ranges::any_of(outlinesInParent(*armature),
                               [&](const Polygon& outline) { return convexOverlap(outline, polygon); });
}

bool GridMapRender::hitArmature(engine::Armature* armature, const engine::Sprite* sprite) {
    if (!armature || !sprite) return false;
    const engine::Rect box = sprite->getBoundingBox();
    const Polygon corners = {
        {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}, {box.minX(), box.minY()}};
    Polygon inParent;
    for (const Vec2 corner : corners) {
        const Vec2 world = sprite->getParent() ? sprite->getParent()->convertToWorldSpace(corner) : corner;
        inParent.push_back(armature->getParent() ? armature->getParent()->convertToNodeSpace(world) : world);
    }
    return hitArmature(armature, inParent);
}

bool GridMapRender::hitArmature(engine::Armature* armature, Vec2 worldPoint) {
    if (!armature || !armature->getParent()) return false;
    const Vec2 point = armature->getParent()->convertToNodeSpace(worldPoint);
    return std::ranges::any_of(outlinesInParent(*armature),
                               [&](const Polygon& outline) { return engine::polygonContains(outline, point); });
}

engine::Rect GridMapRender::getArmatureCollideRect(engine::Armature* armature) {
    return boxAroundOutlines(armature, false);
}

engine::Rect GridMapRender::getBuildingCollideRect(engine::Armature* armature) {
    return boxAroundOutlines(armature, true);
}
