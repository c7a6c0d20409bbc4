// Hit tests against the collision outlines of an armature's bones.

#include <algorithm>

#include "core/GridMapRender.h"
#include "core/Polygon.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
using Outline = std::vector<Vec2>;

namespace {

/// The bones' collision outlines that have an area, in the space of the armature's parent.
std::vector<Outline> outlinesInParent(engine::Armature& armature) {
    // Outlines come from the bones in the armature's own space. This transform moves them into the
    // parent's space, so points compared with them must be in that space too.
    const engine::Affine place = armature.getTransform();
    std::vector<Outline> outlines;
    for (const engine::Bone& bone : armature.getBones()) {
        Outline outline = bone.getOutline();
        if (outline.size() < 3) continue;
        for (Vec2& corner : outline) corner = place.apply(corner);
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

// Grows a box corner by corner: (10, 10) and (30, 20) give a box at (10, 10), 20 wide and 10 high.
// Without an armature or any corner the result is a default rect.
engine::Rect boxAroundOutlines(engine::Armature* armature, bool inParent) {
    if (!armature) return {};
    const engine::Affine place = inParent ? armature->getTransform() : engine::Affine();
    engine::Rect box;
    // Without this flag the first union would include the default rect and could stretch the box
    // towards it.
    bool first = true;
    for (const engine::Bone& bone : armature->getBones()) {
        const Outline outline = bone.getOutline();
        if (outline.empty()) continue;
        // An outline with another number of corners is only logged; its corners still count
        // towards the box.
        if (outline.size() != 4) engine::log("Collide rect isn't rect!\n");
        for (const Vec2 corner : outline) {
            const engine::Rect dot(place.apply(corner), {0, 0});
            box = first ? dot : box.united(dot);
            first = false;
        }
    }
    engine::log("Armature rect:(%f, %f, %f, %f)", box.minX(), box.minY(), box.size.width, box.size.height);
    return box;
}

}  // namespace

// The points must already be in the space of the armature's parent. Fewer than three enclose no
// area and never hit.
bool GridMapRender::hitArmature(engine::Armature* armature, const std::vector<Vec2>& points) {
    if (!armature || points.size() < 3) return false;
    const polygon::Polygon shape = polygon::new_polygon(points);
    return std::ranges::any_of(outlinesInParent(*armature), [&shape](const Outline& outline) {
        return polygon::sat(shape, polygon::new_polygon(outline));
    });
}

bool GridMapRender::hitArmature(engine::Armature* armature, const engine::Sprite* sprite) {
    if (!armature || !sprite) return false;
    const engine::Rect box = sprite->getBoundingBox();
    // The bounding box is in the space of the sprite's parent. Its corners are converted one by
    // one, through world space into that of the armature's parent, because a rotation between the
    // two can leave a shape that is no longer upright. A node without a parent is treated as if
    // its coordinates were world coordinates.
    const Outline corners = {
        {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}, {box.minX(), box.minY()}};
    Outline inParent;
    for (const Vec2 corner : corners) {
        const Vec2 world = sprite->getParent() ? sprite->getParent()->convertToWorldSpace(corner) : corner;
        inParent.push_back(armature->getParent() ? armature->getParent()->convertToNodeSpace(world) : world);
    }
    return hitArmature(armature, inParent);
}

bool GridMapRender::hitArmature(engine::Armature* armature, Vec2 worldPoint) {
    // Unlike the sprite test above, a missing parent means no hit here.
    if (!armature || !armature->getParent()) return false;
    const Vec2 point = armature->getParent()->convertToNodeSpace(worldPoint);
    return std::ranges::any_of(outlinesInParent(*armature),
                               [point](const Outline& outline) { return polygon::pointInPolygon(outline, point); });
}

// The box is in the armature's own space, so the armature's position and scale don't affect it;
// getBuildingCollideRect includes them.
engine::Rect GridMapRender::getArmatureCollideRect(engine::Armature* armature) {
    return boxAroundOutlines(armature, false);
}

engine::Rect GridMapRender::getBuildingCollideRect(engine::Armature* armature) {
    return boxAroundOutlines(armature, true);
}
