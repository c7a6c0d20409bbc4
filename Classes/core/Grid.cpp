/*
 * Covers a building's footprint with one sprite per tile and places them through the map's own
 * transform. init makes the sprites, addGrid gives them a parent, and setPosition lays them out;
 * without valid tiles the calls do nothing visible.
 */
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
    tiles_.clear();
    // No building covers more than the whole map, whatever size its record claims; a bad size shows no floor.
    const auto side = static_cast<float>(GridMap::kGridSide);
    // Both sides must pass, otherwise the size becomes empty: 3 by 0 gives no tiles at all, just
    // as 3 by 151 does.
    const auto fits = [side](float extent) { return extent >= 1 && extent <= side; };
    size_ = fits(size.width) && fits(size.height) ? size : engine::Size();
    if (size_.empty()) return true;

    for (int i = 0; i < static_cast<int>(size_.width * size_.height); ++i) {
        auto* tile = engine::Sprite::create();
        tile->setFile(imageFile);
        // An anchor at the top centre matches the top corner of the diamond, which tileToPixel
        // returns when it is not asked for the centre.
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
        // Tiles run along x first: with 3 columns, index 4 is tile (1, 1).
        tiles_[i]->setPosition(map_->tileToPixel(origin, {i % columns, i / columns}, false));
    }
}

void Grid::setVisible(bool visible) {
    for (engine::Sprite* tile : tiles_) tile->setVisible(visible);
}
