// Hit tests against the collision outlines of an armature's bones.

#include "core/GridMapRender.h"
#include "core/Polygon.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

/// Each collision outline of the armature's bones, in the space of the armature's parent.
template <class Visit>
bool anyOutline(engine::Armature& armature, Visit visit) {
    // Without a parent the outlines stay in world space.
    const engine::Node* parent = armature.getParent();
    for (engine::Bone& bone : armature.getBones()) {
        // The vector is a copy, so moving its points below leaves the bone's own outline alone.
        std::vector<Vec2> outline = bone.getOutline();
        if (outline.empty()) continue;
        for (Vec2& point : outline) {
            point = armature.convertToWorldSpace(point);
            if (parent) point = parent->convertToNodeSpace(point);
        }
        if (visit(outline)) return true;
    }
    return false;
}

}  // namespace

// The polygon must already be in the space of the armature's parent, since only the outlines are
// converted. One overlapping bone is enough.
bool GridMapRender::hitArmature(engine::Armature* armature, const std::vector<Vec2>& polygon) {
    if (!armature || polygon.empty()) return false;
    const polygon::Polygon shape = polygon::new_polygon(polygon);
    return anyOutline(*armature, [&](const std::vector<Vec2>& outline) {
        return polygon::sat(shape, polygon::new_polygon(outline));
    });
}

bool GridMapRender::hitArmature(engine::Armature* armature, const engine::Sprite* sprite) {
    if (!armature || !sprite || !armature->getParent()) return false;
    const engine::Rect box = sprite->getWorldBounds();
    const engine::Node* parent = armature->getParent();
    // Each corner is converted on its own because the parent may be rotated or scaled, which turns
    // the upright world box into another quadrilateral.
    const auto inParent = [parent](float x, float y) { return parent->convertToNodeSpace({x, y}); };
    // The corners go round the box, so neighbours in the list share an edge; swapping two of them
    // would make the outline cross itself.
    return hitArmature(armature, {inParent(box.maxX(), box.minY()), inParent(box.maxX(), box.maxY()),
                                  inParent(box.minX(), box.maxY()), inParent(box.minX(), box.minY())});
}

bool GridMapRender::hitArmature(engine::Armature* armature, Vec2 worldPoint) {
    if (!armature || !armature->getParent()) return false;
    // The point is converted once here, to match the space in which anyOutline hands over the
    // outlines.
    const Vec2 point = armature->getParent()->convertToNodeSpace(worldPoint);
    return anyOutline(*armature,
                      [point](const std::vector<Vec2>& outline) { return polygon::pointInPolygon(outline, point); });
}
