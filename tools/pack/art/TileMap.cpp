/*
 * Reads the play areas of a map from its line and writes them as an isometric TMX document. The
 * TileMap constructor turns the line's formulas into tile areas and the screen origin. tmxOf looks
 * up the map line, builds that geometry and adds a tileset, one layer per use of the ground and
 * then the objects of its own declaration. The helpers append to one pugixml tree that belongs to
 * the document in tmxOf.
 */
#include "pack/art/TileMap.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace pack::art {

namespace {

/// The game finds a lander's place as a block of this size and tile id.
constexpr int kPadSize = 6;
// The highest tile id in use; the tileset picture is made this many tiles wide.
constexpr int kPadTile = 4;
constexpr int kAreaTile = 1;

using Attributes = std::vector<std::pair<const char*, std::string>>;

// The node is a light handle, so passing it by value still changes the document. pugixml copies
// the text, so the strings may be temporary.
pugi::xml_node addElement(pugi::xml_node parent, const char* name, const Attributes& attributes) {
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [key, value] : attributes) element.append_attribute(key) = value.c_str();
    return element;
}

// Writes the cells as CSV, one line per row, with `tile` inside any of the areas and 0 elsewhere.
// Overlapping areas simply merge.
void addLayer(pugi::xml_node map, const char* name, int tiles, const std::vector<TileArea>& areas, int tile) {
    std::string cells;
    for (int y = 0; y < tiles; ++y) {
        cells += '\n';
        for (int x = 0; x < tiles; ++x) {
            const bool marked =
                std::any_of(areas.begin(), areas.end(), [&](const auto& a) { return a.contains(x, y); });
            cells += std::to_string(marked ? tile : 0) + ',';
        }
    }
    // The last cell must not be followed by a comma, so the newline replaces it. Two tiles square
    // with the first cell marked 1 gives the lines "1,0," and "0,0".
    cells.back() = '\n';
    const std::string size = std::to_string(tiles);
    const pugi::xml_node layer = addElement(map, "layer", {{"name", name}, {"width", size}, {"height", size}});
    addElement(layer, "data", {{"encoding", "csv"}}).text() = cells.c_str();
}

/// An isometric map measures both axes of its objects in tile heights.
void addObject(pugi::xml_node group, const Line& line) {
    const std::vector<double> tile = line.values(line.word(0), {}, 2);
    // Tile 10.5 becomes 294 on either axis. Fractions of a pixel are cut off.
    const auto pixels = [](double tiles) { return std::to_string(static_cast<int>(tiles * kTileHeight)); };
    pugi::xml_node object = addElement(group, "object",
                                       {{"name", line.option("fileName", line.kind)},
                                        {"type", line.kind},
                                        {"x", pixels(tile[0])},
                                        {"y", pixels(tile[1])},
                                        {"width", pixels(1)},
                                        {"height", pixels(1)}});
    const pugi::xml_node properties = object.append_child("properties");
    // All options are written as properties, including a fileName that has already served as the
    // object's name.
    for (const auto& [key, value] : line.options) addElement(properties, "property", {{"name", key}, {"value", value}});
}

}  // namespace

TileMap::TileMap(const Line& line) : tiles(static_cast<int>(line.number("tiles", {}, 0))) {
    // The formulas are worked out as doubles and then cut to whole tiles or pixels, so 2.7 becomes
    // 2.
    const auto integers = [&](const std::string& formulas, size_t count) {
        const std::vector<double> values = line.values(formulas, {}, count);
        return std::vector<int>(values.begin(), values.end());
    };
    const std::vector<int> offset = integers(line.option("offset", "0"), 2);
    // The top corner of the diamond lies half the map's width from the left and its full height
    // up. Ten tiles give (280, 280) before the offset is added.
    origin = Vec2{kTileWidth / 2.0, kTileHeight} * tiles + Vec2{1.0 * offset[0], 1.0 * offset[1]};

    const std::vector<int> area = integers(line.option("building", "0"), 4);
    building = {area[0], area[1], area[2], area[3]};
    // Landers fly in from the lower right, so that is where the landing strip lies.
    landing = {building.x + building.width, building.y, static_cast<int>(line.number("landing", {}, 0)),
               building.height};
    // A child line gives just the corner of a pad; the size is fixed.
    for (const Line& pad : line.children) {
        const std::vector<int> corner = integers(pad.word(0), 2);
        pads.push_back({corner[0], corner[1], kPadSize, kPadSize});
    }
}

std::string tmxOf(const Library& library, const Line& declaration) {
    // The geometry comes from the map line and the objects from the declaration, so several TMX
    // files can share one map.
    const TileMap geometry(library.get("map", declaration.word(1), declaration));
    const std::string size = std::to_string(geometry.tiles);
    const std::string tileWidth = std::to_string(kTileWidth), tileHeight = std::to_string(kTileHeight);

    pugi::xml_document document;
    const pugi::xml_node map = addElement(document, "map",
                                          {{"version", "1.0"},
                                           {"orientation", "isometric"},
                                           {"width", size},
                                           {"height", size},
                                           {"tilewidth", tileWidth},
                                           {"tileheight", tileHeight}});
    // Ids start at 1 because a 0 in a layer means an empty cell.
    const pugi::xml_node tileset = addElement(
        map, "tileset", {{"firstgid", "1"}, {"name", "areas"}, {"tilewidth", tileWidth}, {"tileheight", tileHeight}});
    addElement(tileset, "image",
               {{"source", "tiles.png"}, {"width", std::to_string(kTileWidth * kPadTile)}, {"height", tileHeight}});

    addLayer(map, "buildingLayer", geometry.tiles, {geometry.building}, kAreaTile);
    // Ground and air forces share the landing strip but get tile ids 2 and 3, each in its own
    // layer.
    addLayer(map, "groundforceLayer", geometry.tiles, {geometry.landing}, kAreaTile + 1);
    addLayer(map, "airforceLayer", geometry.tiles, {geometry.landing}, kAreaTile + 2);
    // A map without pads has no lander layer at all, rather than an empty one.
    if (!geometry.pads.empty()) addLayer(map, "landerLayer", geometry.tiles, geometry.pads, kPadTile);
    const pugi::xml_node objects = addElement(map, "objectgroup", {{"name", "buildingObjLayer"}});
    for (const Line& line : declaration.children) addObject(objects, line);

    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

}  // namespace pack::art
