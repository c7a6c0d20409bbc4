/*
 * Turns the objects of a stage map's building layer into PVEElement records. loadMap opens the map
 * and hands each object to readElement, which copies its values and converts its position to
 * tiles. The records gather in elements_, which is not cleared, so a second load adds to the
 * first.
 */
#include "core/MapLoader.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/map/TileMap.h"

namespace {

PVEElement readElement(const engine::MapObject& object, const engine::TileMap& map) {
    engine::log("[building]");
    for (const auto& [key, value] : object.values) engine::log(" %s", value);

    // Text that does not start with a number reads as 0.
    const auto integer = [&object](std::string_view key) { return std::atoi(object.text(key).c_str()); };
    PVEElement element{.name = object.text("name"),
                       .type = object.text("type"),
                       .fileName = object.text("fileName"),
                       .width = object.number("width"),
                       .height = object.number("height"),
                       .buildingID = integer("buildingID"),
                       .level = integer("level"),
                       .attackTech = integer("attackTech"),
                       .defenseTech = integer("defenseTech"),
                       .state = integer("state")};

    // An isometric object layer measures both axes in tile heights, and y from the bottom.
    const float unit = map.getTileSize().height;
    if (object.values.contains("x")) {
        element.x = object.number("x") / unit;
        engine::log("\npveElement.x:%f valueForKey:%f\n", element.x, object.number("x"));
    }
    if (object.values.contains("y")) {
        // Flips the axis so that rows count from the top: with 40 rows and a tile height of 32, a
        // y of 64 gives 39 - 2 = 37.
        element.y = (map.getMapSize().height - 1) - object.number("y") / unit;
        engine::log("\npveElement.y:%f valueForKey:%f\n", element.y, object.number("y"));
    }
    return element;
}

}  // namespace

bool MapLoader::loadMap(std::string_view tmxFile) {
    const engine::TileMap* map = engine::TileMap::create(tmxFile);
    if (!map) return false;

    // A map without this layer still loads and adds nothing.
    if (const auto* objects = map->getObjectGroup("buildingObjLayer")) {
        for (const engine::MapObject& object : *objects) elements_.push_back(readElement(object, *map));
    }
    return true;
}
