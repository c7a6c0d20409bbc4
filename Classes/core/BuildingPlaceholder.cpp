/*
 * Draws a pulsing outline over a fixed 30 by 30 square of tiles. Each tile's four neighbours
 * become a number from 0 to 15, a table turns that number into a picture and its mirroring, and
 * each result becomes a child sprite placed through the grid map. The steps up to the file name
 * are static and touch no node.
 */
#include "core/BuildingPlaceholder.h"

#include <fmt/format.h>

#include <array>

#include "core/GridMap.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"

namespace act = engine::act;

namespace {

constexpr int kSide = 30;
constexpr float kFadeSeconds = 2;

// One entry of the table below, whose index is the neighbour state. Mirroring lets seven pictures
// serve 16 states: the states with a single neighbour, 1, 2, 4 and 8, share kind 5 under four
// different flips.
struct Edge {
    int kind;
    bool flipX;
    bool flipY;
};

// clang-format off
constexpr std::array<Edge, 16> kEdgeByNeighbours = {{
    {6, false, false}, {5, true, true},   {5, false, true},  {2, false, true},
    {5, false, false}, {4, false, false}, {3, false, false}, {1, false, true},
    {5, true, false},  {3, true, false},  {4, false, true},  {1, true, true},
    {2, false, false}, {1, true, false},  {1, false, false}, {0, false, false},
}};
// clang-format on

constexpr std::array kEdgePictures = {"00", "10", "20", "21", "22", "30", "40"};

}  // namespace

void BuildingPlaceholder::show(const GridMap& map, bool red, bool once) {
    for (const TileElement& element : getBuildingPlaceholderes(getBuildingPlaceholder())) {
        createBuildingPlaceholder(map, element, red, once);
    }
    // The delay equals one fade in plus one fade out, 2 + 2 = 4 seconds, so it has to change
    // together with the pulse of the sprites. All children go, including those of an earlier call.
    if (once) runAction(act::sequence({act::delay(2 * kFadeSeconds), act::call([this] { removeAllChildren(); })}));
}

BuildingPlaceholder::TileSet BuildingPlaceholder::getBuildingPlaceholder() {
    TileSet tiles;
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) tiles.emplace(x, y);
    }
    return tiles;
}

int BuildingPlaceholder::getNeighbourState(const TileSet& tiles, Tile tile) {
    const auto [x, y] = tile;
    int state = 0;
    int bit = 1;
    // The order of the sides fixes their bits and must match the table. Tile (0, 0) has neighbours
    // only at x + 1 and y + 1, so it gets 4 + 8 = 12: kind 2, unflipped, picture 20.
    for (const Tile& side : {Tile(x - 1, y), Tile(x, y - 1), Tile(x + 1, y), Tile(x, y + 1)}) {
        if (isPointInCotainer(tiles, side)) state |= bit;
        bit <<= 1;
    }
    return state;
}

std::vector<BuildingPlaceholder::TileElement> BuildingPlaceholder::getBuildingPlaceholderes(const TileSet& tiles) {
    std::vector<TileElement> elements;
    for (const Tile& tile : tiles) elements.push_back(createTileElement(tile, getNeighbourState(tiles, tile)));
    return elements;
}

BuildingPlaceholder::TileElement BuildingPlaceholder::createTileElement(Tile tile, int neighbourState) {
    const Edge& edge = kEdgeByNeighbours.at(neighbourState);
    return {tile, edge.kind, edge.flipX, edge.flipY};
}

std::string BuildingPlaceholder::getTileImgFile(int kind, bool red) {
    return fmt::format("wbk/map/buildingMap/{}{}.png", red ? "RedArea_" : "WhiteArea_", kEdgePictures.at(kind));
}

void BuildingPlaceholder::createBuildingPlaceholder(const GridMap& map, const TileElement& element, bool red,
                                                    bool once) {
    auto* sprite = engine::Sprite::create(getTileImgFile(element.kind, red));
    // A picture that yields no sprite leaves a gap, and the other tiles still appear.
    if (!sprite) return;

    sprite->setPosition(map.tileToPixel({element.tile.first, element.tile.second}));
    if (element.flipX) sprite->setScaleX(-1);
    if (element.flipY) sprite->setScaleY(-1);
    addChild(sprite);

    const engine::ActionPtr pulse = act::sequence({act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds)});
    sprite->runAction(once ? pulse : act::forever(pulse));
}
