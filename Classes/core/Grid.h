#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class GridMap;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// A footprint covered with one tile picture, which a building shows under itself while it is being placed.
class Grid : public engine::Object {
public:
    static Grid* create(const GridMap* map, std::string_view imageFile, engine::Size size);

    using Object::init;
    /// Makes the sprites; `size` is in tiles.
    bool init(const GridMap* map, std::string_view imageFile, engine::Size size);
    void addGrid(engine::Node* parent, int z);

    /// Lays the tiles out from the top corner `origin`, in the parent's space.
    void setPosition(engine::Vec2 origin);
    engine::Vec2 getPosition() const { return position_; }
    engine::Size getSize() const { return size_; }
    void setVisible(bool visible);

private:
    const GridMap* map_ = nullptr;
    engine::Size size_;
    engine::Vec2 position_;
    std::vector<engine::Ref<engine::Sprite>> tiles_;
};
