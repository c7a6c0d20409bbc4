#pragma once

#include "pack/art/Library.h"
#include "pack/art/Space.h"

namespace pack::art {

struct TileArea {
    int x = 0, y = 0, width = 0, height = 0;

    bool contains(int column, int row) const {
        return column >= x && column < x + width && row >= y && row < y + height;
    }
};

/// The geometry of a "map" line, which its TMX file and its background share.
struct TileMap {
    int tiles = 0;
    /// Where the game puts the top corner of tile (0, 0), from the lower left corner of the background on screen.
    Vec2 origin;
    TileArea building;
    TileArea landing;
    std::vector<TileArea> pads;

    explicit TileMap(const Line& line);
};

/// The TMX file of the line "tmx PATH MAP", whose children are the objects that stand on it.
std::string tmxOf(const Library& library, const Line& declaration);

}  // namespace pack::art
