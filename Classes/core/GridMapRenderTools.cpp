// Tools for laying out and trying maps: hit tests against armatures, tile keys and placement tiles.

#include <algorithm>

#include "core/GridMapRender.h"
#include "core/Polygon.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "tile/building/Building.h"

using engine::Vec2;

namespace {

constexpr int kKeyMask = 0xfff;
constexpr int kKeyShift = 12;
constexpr Vec2 kCreateBuildingTile{68, 72};

/// The box around the four-cornered collision outlines of the bones, each point mapped by `place`.
template <class Place>
engine::Rect collideRect(engine::Armature* armature, Place place) {
    engine::Rect box;
    bool first = true;
    for (engine::Bone& bone : armature->getBones()) {
        const std::vector<Vec2> outline = bone.getOutline();
        if (outline.empty()) continue;
        if (outline.size() != 4) {
            engine::log("Collide rect isn't rect!\n");
            continue;
        }
        for (const Vec2 corner : outline) {
            const Vec2 point = place(corner);
            const engine::Rect dot(point, {0, 0});
            box = first ? dot : box.united(dot);
            first = false;
        }
    }
    engine::log("Armature rect:(%f, %f, %f, %f)", box.minX(), box.minY(), box.size.width, box.size.height);
    return box;
}

/// Each collision outline of the armature's bones, in the space of the armature's parent.
template <class Visit>
bool anyOutline(engine::Armature& armature, Visit visit) {
    const engine::Node* parent = armature.getParent();
    for (engine::Bone& bone : armature.getBones()) {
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
    const auto inParent = [parent](float x, float y) { return parent->convertToNodeSpace({x, y}); };
    return hitArmature(armature, {inParent(box.maxX(), box.minY()), inParent(box.maxX(), box.maxY()),
                                  inParent(box.minX(), box.maxY()), inParent(box.minX(), box.minY())});
}

bool GridMapRender::hitArmature(engine::Armature* armature, Vec2 worldPoint) {
    if (!armature || !armature->getParent()) return false;
    const Vec2 point = armature->getParent()->convertToNodeSpace(worldPoint);
    return anyOutline(*armature,
                      [point](const std::vector<Vec2>& outline) { return polygon::pointInPolygon(outline, point); });
}

engine::Rect GridMapRender::getArmatureCollideRect(engine::Armature* armature) {
    if (!armature) return {};
    return collideRect(armature, [](Vec2 point) { return point; });
}

engine::Rect GridMapRender::getBuildingCollideRect(engine::Armature* armature) {
    if (!armature) return {};
    const engine::Node* parent = armature->getParent();
    return collideRect(armature, [armature, parent](Vec2 point) {
        const Vec2 world = armature->convertToWorldSpace(point);
        return parent ? parent->convertToNodeSpace(world) : world;
    });
}

int GridMapRender::createTilePointKey(Vec2 tile) {
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    return ((x & kKeyMask) << kKeyShift) | (y & kKeyMask);
}

int GridMapRender::createTileNodeKey(const TileNode* node) const {
    return createPixelPointKey(node->getPosition());
}

std::map<int, TileNode*> GridMapRender::createTileNodeMap(const NodeList& list) const {
    std::map<int, TileNode*> nodes;
    for (const engine::Ref<TileNode>& node : list) nodes[createTileNodeKey(node.get())] = node.get();
    return nodes;
}

TileNode* GridMapRender::findNodeFromMap(const std::map<int, TileNode*>& nodes, int key) {
    const auto found = nodes.find(key);
    return found == nodes.end() ? nullptr : found->second;
}

bool GridMapRender::big_second(const TileNode* a, const TileNode* b) {
    return a->getSortValue() < b->getSortValue();
}

int GridMapRender::getTouchedBuildingNum() const {
    const auto touched = std::ranges::count_if(getBuildinges(), [](const Building* building) {
        return building->getTouchState() == Building::TouchState::Began;
    });
    engine::log("[Touched Building Num:%d]", static_cast<int>(touched));
    return static_cast<int>(touched);
}

void GridMapRender::caculateBuildingPlaceTiles(const Building* building) {
    const std::vector<Vec2> footprint = footprintAt(*building, building->getPosition());
    for (const engine::Ref<TileNode>& other : mainList()) {
        if (other.get() == building) continue;
        placeTiles_.insert(placeTiles_.end(), footprint.begin(), footprint.end());
    }
}

bool GridMapRender::isOnBuildingPlaceTiles(const Building* building) const {
    const std::vector<Vec2> footprint = footprintAt(*building, building->getPosition());
    return std::ranges::any_of(footprint,
                               [this](Vec2 tile) { return std::ranges::find(placeTiles_, tile) != placeTiles_.end(); });
}

Vec2 GridMapRender::getCreateBuildingPoint(engine::Size /*size*/) const {
    return tileToPixel(kCreateBuildingTile);
}
