// Commands that find their place on the map world of the current game layer.

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "core/camera/MapZoomController.h"
#include "data/record/Kinds.h"
#include "engine/scene/Director.h"
#include "main/MainScene.h"
#include "tile/building/Building.h"
#include "tile/building/Remains.h"
#include "tools/drive/Command.h"

namespace drive {
namespace {

using engine::Vec2;

/// The kinds by their enumerators' names, in their order.
constexpr std::array<const char*, 31> kKindNames{"BASCE_CENTER",
                                                 "SPACE_STATION",
                                                 "ENERGY_STATION",
                                                 "CRYSTAL_STORAGE",
                                                 "GAS_STORAGE",
                                                 "CANNON",
                                                 "BUNKER",
                                                 "BARRACKS",
                                                 "GAS_COLLECTION",
                                                 "AIR_DEFENSE_MISSILE",
                                                 "DESTRUCTION_HUGE_CANNON",
                                                 "ELECTRO_MAGNETIC_GUN",
                                                 "SPACE_CRAFT_CENTER",
                                                 "PATROL_AIRCRAFT",
                                                 "RESEARCH_CENTER",
                                                 "INTERFACE_LOCATION",
                                                 "STARRYGATE",
                                                 "RADAR",
                                                 "PROTECTIVE_WAREHOUSE",
                                                 "LANDER",
                                                 "DOCTOR",
                                                 "EMPIRE_BASE",
                                                 "ARMORY_BASE",
                                                 "OUTPOST_BASE",
                                                 "MISSILE_BOX",
                                                 "MISSILE_GROUP",
                                                 "OIL_TANK",
                                                 "MYSTERIOUS_BASE",
                                                 "CRYSTAL_ORE",
                                                 "GASSY",
                                                 "REMAINS"};

/// Case and underscores do not count, so "Cannon", "cannon" and "CANNON" are one kind.
std::string folded(std::string_view name) {
    // "SPACE_STATION" becomes "spacestation".
    std::string result;
    for (const char c : name) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        if (c != '_') result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// The position in kKindNames becomes the enumerator's value, so "cannon", sixth in the table,
// yields 5. A name added, dropped or moved there without the same change in BuildingEum would make
// the names after it select the wrong kind.
BuildingEum kindNamed(const std::string& name) {
    for (size_t i = 0; i < kKindNames.size(); ++i) {
        if (folded(kKindNames[i]) == folded(name)) return static_cast<BuildingEum>(i);
    }
    throw Failure(fmt::format("{} is no building kind", name));
}

// Looks the map up anew on each call, so no command holds on to a map from an earlier scene. A
// missing map ends the command with a Failure, which lets callers use the reference unchecked.
GridMapRender& world() {
    GridMapRender* world = MainScene::shareInstance()->getMapRender();
    if (!world) throw Failure("there is no map");
    return *world;
}

/// Moves the world so that a point of it shows in the middle of the window, clear of the HUD and the menus, as far as
/// the map's edges allow; yields where it then shows.
Vec2 bringIntoView(Game& game, Vec2 inWorld) {
    // Callers must convert other map points only after this returns, since it moves the world
    // under the window.
    GridMapRender& map = world();
    // The shift is the window's centre less the place where the point shows now. If the centre is
    // (480, 320) and the point shows at (700, 300), the world moves by (-220, 20).
    map.setPosition(map.getPosition() + (engine::windowCentre() - map.convertToWorldSpace(inWorld)));
    // Without a zoom controller the position stays as set above.
    if (MapZoomController* camera = map.getMapControler()) camera->fixPosition();
    game.frames(1);
    // Converted again, not assumed to be the centre, because the correction and the frame may have
    // moved the world since.
    const Vec2 point = map.convertToWorldSpace(inWorld);
    // Near an edge the point may show away from the centre, which is fine as long as it is still
    // inside the window.
    if (!engine::Rect({}, engine::windowSize()).contains(point))
        throw Failure("that place cannot be brought into the window");
    return point;
}

// Reads KIND and an optional N from the arguments and finds the building on the current map. The
// map keeps the building; the caller only borrows it.
Building& nthOfKind(Arguments& arguments) {
    const std::string name = arguments.word();
    const BuildingEum kind = kindNamed(name);
    std::vector<Building*> buildings = world().getBuildinges(kind);
    // Ruins carry no building record, so they are told by their class.
    if (kind == BuildingEum::REMAINS) {
        // Replaces the list fetched by kind, so N counts remains in the order in which the map
        // lists its touchable buildings.
        buildings = world().getTouchableBuildings();
        std::erase_if(buildings, [](const Building* building) { return !dynamic_cast<const Remains*>(building); });
    }
    // N counts from 1, and the next argument is taken for it whenever that is a number.
    // "tap-building cannon" therefore means the first cannon.
    const int index = arguments.nextIsNumber() ? arguments.integer() : 1;
    // The size is cast to int to keep the comparison signed. An empty list fails here for any N,
    // so the access below stays in range.
    if (index < 1 || index > static_cast<int>(buildings.size())) {
        throw Failure(fmt::format("there is no {} number {}", name, index));
    }
    return *buildings[index - 1];
}

const Command dragBuilding("drag-building KIND N X Y", "drag the Nth building of a kind onto a tile",
                           [](Game& game, Arguments& arguments) {
                               // N cannot be left out in this command: in "drag-building cannon 12
                               // 8" the 12 would be read as N and the 8 as X.
                               Building& building = nthOfKind(arguments);
                               const float x = static_cast<float>(arguments.number());
                               const float y = static_cast<float>(arguments.number());
                               const Vec2 from = bringIntoView(game, building.getCenterPoint());
                               // Worked out after the world has been moved, with both points
                               // converted under the same position. Their difference is how far
                               // the finger must travel on screen from the building's centre to
                               // reach the tile.
                               const Vec2 offset =
                                   world().convertToWorldSpace(world().getGridMap()->tileToPixel({x, y}, true)) -
                                   world().convertToWorldSpace(building.getCenterPoint());
                               game.drag(from, from + offset, 0.6);
                           });

const Command dragPlacing("drag-placing X Y", "drag the building that the player is placing onto a tile",
                          [](Game& game, Arguments& arguments) {
                              // Null when nothing is being placed, which is checked before the
                              // coordinates are read.
                              Building* building = world().getPlacingBuilding();
                              if (!building) throw Failure("no building is being placed");
                              const Vec2 tile(static_cast<float>(arguments.number()),
                                              static_cast<float>(arguments.number()));
                              // Has to precede the offset below, which depends on where the world
                              // then stands.
                              const Vec2 from = bringIntoView(game, building->getCenterPoint());
                              const GridMap& grid = *world().getGridMap();
                              const engine::Node& layer = *building->getParent();
                              // Measured from the building's own tile to the wanted one, not from
                              // its centre as in drag-building. Both ends go through the same
                              // tileToPixel call, so the point within a tile that it yields
                              // cancels out, and the drag covers the distance between the two
                              // tiles wherever the finger holds the building.
                              const Vec2 offset = layer.convertToWorldSpace(grid.tileToPixel(tile)) -
                                                  layer.convertToWorldSpace(grid.tileToPixel(building->getTilePoint()));
                              game.drag(from, from + offset, 1);
                          });

const Command tapBuilding("tap-building KIND [N]", "tap the Nth building of a kind (the first by default)",
                          [](Game& game, Arguments& arguments) {
                              Building& building = nthOfKind(arguments);
                              game.tap(bringIntoView(game, building.getCenterPoint()));
                          });

const Command tapTile("tap-tile X Y", "tap the middle of a map tile", [](Game& game, Arguments& arguments) {
    const float x = static_cast<float>(arguments.number());
    const float y = static_cast<float>(arguments.number());
    // The tile is turned into a point of the world first, since bringIntoView expects one and
    // gives back the window point to tap.
    game.tap(bringIntoView(game, world().getGridMap()->tileToPixel({x, y}, true)));
});

/// The middle of the landing ground or, for a clear spot, the tile nearest it on which nothing stands that would take
/// the tap: what has landed already takes a tap there for itself, and lands nothing.
Vec2 landingSpot(bool clear) {
    // Yields a point in the world's coordinates, not the window's, so the caller still has to
    // bring it into view.
    GridMapRender& map = world();
    if (!clear) return map.getLandingGroundCentre();
    const GridMap& grid = *map.getGridMap();
    const engine::Rect ground = grid.getGroundforceLandRect();
    const Vec2 middle = map.getLandingGroundCentre();
    std::optional<Vec2> best;
    // The rectangle is in tiles and its far edges are left out: from 10 to 14, the columns 10, 11,
    // 12 and 13 are tried.
    for (int x = static_cast<int>(ground.minX()); x < static_cast<int>(ground.maxX()); ++x) {
        for (int y = static_cast<int>(ground.minY()); y < static_cast<int>(ground.maxY()); ++y) {
            // A tile inside the rectangle need not belong to the landing area, so each one is
            // asked for.
            if (!grid.isGroundforceLandingArea(x, y)) continue;
            const Vec2 spot = grid.tileToPixel({static_cast<float>(x), static_cast<float>(y)}, true);
            // Any node found at the spot rules it out, whatever its kind.
            if (map.findNodeWithPixelPoint(spot)) continue;
            // The comparison is strict, so of two spots equally far from the middle the first one
            // tried stays: the one with the lower x, then the lower y.
            if (!best || spot.distanceTo(middle) < best->distanceTo(middle)) best = spot;
        }
    }
    // Reached with nothing found when each landing tile is occupied, or when the rectangle holds
    // none.
    if (!best) throw Failure("the landing ground has no clear spot");
    return *best;
}

const Command tapLanding("tap-landing [clear]",
                         "tap the middle of the raided base's landing ground, or the clear spot nearest it",
                         [](Game& game, Arguments& arguments) {
                             bool clear = false;
                             if (!arguments.empty()) {
                                 // Another word is refused, so that a misspelt "clear" does not
                                 // quietly tap the middle instead.
                                 if (arguments.word() != "clear") throw Failure("tap-landing takes only \"clear\"");
                                 clear = true;
                             }
                             game.tap(bringIntoView(game, landingSpot(clear)));
                         });

}  // namespace
}  // namespace drive
