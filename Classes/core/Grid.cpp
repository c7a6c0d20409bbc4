#include "core/Grid.h"

#include "core/GridMap.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

Grid* Grid::create(const GridMap* map, std::string_view imageFile, engine::Size size) {
    Grid* grid = engine::make<Grid>();
    grid->init(map, imageFile, size);
    return grid;
}

bool Grid::init(const GridMap* map, std::string_view imageFile, engine::Size size) {
    map_ = map;
    size_ = size;
    tiles_.clear();
    if (size.empty()) return true;

    for (int i = 0; i < static_cast<int>(size.width * size.height); ++i) {
        auto* tile = engine::Sprite::create();
        tile->setFile(imageFile);
        tile->setAnchorPoint({0.5f, 1});
        tiles_.emplace_back(tile);
    }
    return true;
}

void Grid::addGrid(engine::Node* parent, int z) {
    if (!engine::softAssert(map_, "m_tileArray shouldn't is null!")) return;
    for (engine::Sprite* tile : tiles_) parent->addChild(tile, z);
}

void Grid::setPosition(engine::Vec2 origin) {
    position_ = origin;
    const auto columns = static_cast<size_t>(size_.width);
    if (!map_ || columns == 0) return;

    for (size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->setPosition(map_->tileToPixel(origin, {i % columns, i / columns}, false));
    }
}

void Grid::setVisible(bool visible) {
    for (engine::Sprite* tile : tiles_) tile->setVisible(visible);
}
