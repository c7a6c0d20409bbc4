/*
 * Hangs four arrow sprites on a parent node and lays them around a tile footprint, going through
 * the grid map to turn tile offsets into pixels. addArrow has to run before setArrowPosition,
 * which gives up at the first missing sprite, while setVisiable skips missing ones.
 */
#include "tile/building/BuildingArrow.h"

#include "core/GridMap.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

void BuildingArrow::addArrow(const std::array<std::string_view, kCount>& files, engine::Node& parent, int z) {
    for (size_t i = 0; i < kCount; ++i) {
        sprites_[i] = engine::Sprite::create(files[i]);
        parent.addChild(sprites_[i], z);
    }
}

void BuildingArrow::setArrowPosition(const GridMap& map, Vec2 point, engine::Size size) {
    const auto [width, height] = size;
    const Vec2 corner = map.pixelToTile(point) + Vec2(0.2f, -0.75f);
    // For a 2 by 2 footprint these are (0, 1.42), (1.3, -0.02), (2.6, 1.42) and (1.32, 2.7), one
    // for each edge.
    const std::array<Vec2, kCount> tiles{{{0, height / 2 + 0.42f},
                                          {width / 2 + 0.3f, -0.02f},
                                          {width + 0.6f, height / 2 + 0.42f},
                                          {width / 2 + 0.32f, height + 0.7f}}};
    for (size_t i = 0; i < kCount; ++i) {
        if (!engine::softAssert(sprites_[i], "Arrow must isn't null!")) return;
        sprites_[i]->setPosition(map.tileToPixel(corner + tiles[i]));
    }
}

void BuildingArrow::setVisiable(bool visible) {
    for (engine::Node* sprite : sprites_) {
        if (sprite) sprite->setVisible(visible);
    }
}
