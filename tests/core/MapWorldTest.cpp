#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "controller/model/MoveModel.h"
#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/Package.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/Building.h"
#include "tile/building/Remains.h"
#include "tile/building/ResourceStorage.h"

namespace {

using MapWorld = GameTest;

template <class Kind>
long countOf(const GridMapRender& world) {
    return std::ranges::count_if(world.getBuildinges(),
                                 [](const Building* building) { return dynamic_cast<const Kind*>(building); });
}

TEST_F(MapWorld, RemovedDepositsAndRemainsAreNoLongerListed) {
    play("login veteran");
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    const size_t buildings = world.getBuildinges().size();
    const long deposits = countOf<ResourceStorage>(world);
    const long remains = countOf<Remains>(world);
    ASSERT_GT(deposits, 0);
    ASSERT_GT(remains, 0);

    world.removeResource();
    world.removeRemains();
    EXPECT_EQ(countOf<ResourceStorage>(world), 0);
    EXPECT_EQ(countOf<Remains>(world), 0);
    EXPECT_EQ(world.getBuildinges().size(), buildings - static_cast<size_t>(deposits + remains));
}

TEST_F(MapWorld, LayoutToolsMakeTestBuildingsAndKeepASpritePerBuilding) {
    play("login veteran");
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    const std::vector<Building*> made = world.createTestBuilding();
    EXPECT_EQ(made.size(), 19u);  // type 0 names no kind

    Building* building = made.front();
    engine::Sprite* base = engine::Sprite::create();
    world.addChild(base);
    world.addBuildingBase(building, base);
    EXPECT_EQ(world.findBuildingBase(building), base);
    EXPECT_TRUE(world.removeBuildingBase(building));
    EXPECT_EQ(world.findBuildingBase(building), nullptr);
    EXPECT_FALSE(world.removeBuildingBase(building));
}

// Tile (0, 0) is the top corner; x runs half a tile right and down, y half a tile left and down, and a tile's centre
// lies half a tile below its corner.
TEST_F(MapWorld, TilesAndPixelsTurnIntoEachOtherAndRoundHalfAwayFromZero) {
    play("login veteran");
    const GridMap& map = *MainScene::shareInstance()->getMapRender()->getGridMap();
    const float w = map.getTileSize().width;
    const float h = map.getTileSize().height;
    ASSERT_GT(w, 0);
    const engine::Vec2 origin = map.tileToPixel({0, 0});
    EXPECT_EQ(map.pixelToTile(origin), engine::Vec2(0, 0));
    EXPECT_EQ(map.tileToPixel({1, 0}) - origin, engine::Vec2(w / 2, -h / 2));
    EXPECT_EQ(map.tileToPixel({0, 1}) - origin, engine::Vec2(-w / 2, -h / 2));
    EXPECT_EQ(map.tileToPixel({0, 0}, true) - origin, engine::Vec2(0, -h / 2));
    for (const engine::Vec2 tile :
         {engine::Vec2(3, 4), engine::Vec2(149, 0), engine::Vec2(0, 149), engine::Vec2(37, 12)}) {
        EXPECT_EQ(map.pixelToTile(map.tileToPixel(tile)), tile) << tile.x << ", " << tile.y;
    }
    const engine::Vec2 centre = map.tileToPixel({3, 4}, true);
    EXPECT_EQ(map.pixelToTile(centre), engine::Vec2(4, 5));
    EXPECT_NEAR(map.pixelToTile(centre, true).x, 3.5, 1e-4);
    EXPECT_NEAR(map.pixelToTile(centre, true).y, 4.5, 1e-4);
    struct Case {
        float exact, rounded;
    };
    for (const Case& each : {Case{-0.5f, -1}, Case{0.49f, 0}, Case{-0.49f, 0}, Case{0.5f, 1}, Case{2.5f, 3}}) {
        const engine::Vec2 pixel = map.tileToPixel({each.exact, 2});
        EXPECT_EQ(map.pixelToTile(pixel), engine::Vec2(each.rounded, 2)) << each.exact;
    }
}

// Tiles outside the map, or past the grid of 150 a side, are blocked and never occupied; asking about one is logged,
// marking one is refused silently.
TEST_F(MapWorld, TilesOutsideTheGridAreBlockedAndNeverOccupied) {
    play("login veteran");
    GridMap& map = *MainScene::shareInstance()->getMapRender()->getGridMap();
    std::string logged;
    engine::setLogSink(engine::LogLevel::Debug,
                       [&](engine::LogLevel, std::string_view line) { logged.append(line).append("\n"); });
    EXPECT_FALSE(map.markHit(-1, 5));
    EXPECT_FALSE(map.markLocation(GridMap::kGridSide, 3));
    EXPECT_EQ(logged, "");
    EXPECT_TRUE(map.isPointMarkHit(GridMap::kGridSide, 0));
    EXPECT_FALSE(map.isPointMarkLocation(-1, 5));
    EXPECT_FALSE(map.isPointMarkLocation(GridMap::kGridSide, 3));
    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
    EXPECT_EQ(logged, "point(150, 0) is out map!!!\npoint(-1, 5) is out map!!!\npoint(150, 3) is out map!!!\n");
    // Inside, what is marked reads back.
    EXPECT_TRUE(map.markLocation(2, 3));
    EXPECT_TRUE(map.isPointMarkLocation(2, 3));
    EXPECT_TRUE(map.unmarkLocation(2, 3));
    EXPECT_FALSE(map.isPointMarkLocation(2, 3));
}

// In the home base a finger drags the selected building once it has moved more than 2 px on either axis, and never
// while the tutorial runs.
TEST_F(MapWorld, TheSelectedBuildingIsDraggedOnlyPastTwoPixelsAndNeverInTheTutorial) {
    play("login veteran \n tap-building BARRACKS \n frames 2");
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    Building* selected = world.getCurSelectedBuilding();
    ASSERT_NE(selected, nullptr);
    ASSERT_TRUE(selected->getIsSelected());
    ControlModel* mode = world.getControlModel();
    ASSERT_NE(dynamic_cast<MoveModel*>(mode), nullptr);
    const engine::Vec2 start = selected->getParent()->convertToWorldSpace(selected->getPosition());
    struct Case {
        engine::Vec2 travel;
        bool tutorial, drags;
    };
    for (const Case& each : {Case{{2, 2}, false, false}, Case{{-2, -2}, false, false}, Case{{10, 10}, true, false},
                             Case{{3, 0}, false, true}, Case{{0, -3}, false, true}}) {
        SCOPED_TRACE(fmt::format("{}, {}{}", each.travel.x, each.travel.y, each.tutorial ? " in the tutorial" : ""));
        UserData::shareInstance()->setIsFinishTutorial(!each.tutorial);
        engine::Touch touch;
        touch.startLocation = start;
        touch.previousLocation = start;
        touch.location = start + each.travel;
        EXPECT_EQ(mode->touchMoved(touch, false), each.drags);
    }
    UserData::shareInstance()->setIsFinishTutorial(true);
    mode->exit();
    engine::Touch far;
    far.startLocation = start;
    far.location = start + engine::Vec2(20, 0);
    EXPECT_FALSE(mode->touchMoved(far, false)) << "an inactive mode takes nothing";
    mode->active();
}

/// Whether the node is the ancestor or itself.
bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// A building's name and the idle builders' badge hang over the map: the range ring of a turret chosen in front of the
// base centre, and every other object, are drawn before them.
TEST_F(MapWorld, TheIdleBuildersBadgeAndTheChosenBuildingsNameAreDrawnOverEveryObject) {
    play("login veteran \n tap-building CANNON \n seconds 1");
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    Building* chosen = world.getCurSelectedBuilding();
    ASSERT_NE(chosen, nullptr);
    const engine::Node* badge = nullptr;
    for (Building* building : world.getBuildinges(BuildingEum::BASCE_CENTER)) {
        for (const auto& child : building->getOwnChildren()) {
            const auto* image = dynamic_cast<const engine::ImageView*>(child.get());
            if (image && image->getFile() == "wbk/ui/common/ui_pic_zhu_k.png") badge = image;
        }
    }
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->isVisible());
    const engine::Label* name = nullptr;
    for (const auto& child : chosen->getOwnChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (!name && label && label->isVisible()) name = label;
    }
    ASSERT_NE(name, nullptr);

    const std::vector<engine::Canvas::Trace>& traces = engine::Director::instance().record(true).getTraces();
    const auto firstOf = [&](const engine::Node* node) {
        for (size_t i = 0; i < traces.size(); ++i) {
            if (isWithin(static_cast<const engine::Node*>(traces[i].drawer), node)) return i;
        }
        return traces.size();
    };
    size_t lastObject = 0;
    for (size_t i = 0; i < traces.size(); ++i) {
        const auto* drawer = static_cast<const engine::Node*>(traces[i].drawer);
        // Its art and its range ring, not its name and level nor the plate behind them.
        if (!isWithin(drawer, chosen) || dynamic_cast<const engine::Label*>(drawer)) continue;
        if (isWithin(drawer, chosen->getInfoPlate())) continue;
        lastObject = i;
    }
    ASSERT_GT(lastObject, 0u) << "the chosen building draws nothing";
    EXPECT_GT(firstOf(badge), lastObject);
    EXPECT_GT(firstOf(name), lastObject);
    EXPECT_GT(firstOf(chosen->getInfoPlate()), lastObject);
    EXPECT_LT(firstOf(chosen->getInfoPlate()), firstOf(name));
    EXPECT_LT(firstOf(badge), traces.size());
}

// The badge that the camera brought under the HUD's top bar, or under its column of buttons at the left, comes out
// from under it when it changes.
TEST_F(MapWorld, TheIdleBuildersBadgeComesOutFromUnderTheHud) {
    play("login veteran \n seconds 1");
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    BaseCenter* centre = dynamic_cast<BaseCenter*>(world.getBuildinges(BuildingEum::BASCE_CENTER).front());
    ASSERT_NE(centre, nullptr);
    const engine::Node* badge = nullptr;
    for (const auto& child : centre->getOwnChildren()) {
        const auto* image = dynamic_cast<const engine::ImageView*>(child.get());
        if (image && image->getFile() == "wbk/ui/common/ui_pic_zhu_k.png") badge = image;
    }
    ASSERT_NE(badge, nullptr);
    const engine::Size window = engine::windowSize();
    const float hud = window.height / 640;
    const engine::Rect topBar(0, window.height - 100 * hud, window.width, 100 * hud);
    const engine::Rect column(0, window.height - 312 * hud, 112 * hud, 312 * hud);
    // Where the badge's middle comes to stand: under the top bar in the window's middle, under the column's buttons.
    for (const engine::Vec2 under : {engine::Vec2(window.width / 2, window.height - 40 * hud),
                                     engine::Vec2(60 * hud, window.height - 200 * hud)}) {
        SCOPED_TRACE(fmt::format("{}, {}", under.x, under.y));
        world.setPosition(world.getPosition() + under - badge->getWorldBounds().centre());
        ASSERT_TRUE(badge->getWorldBounds().intersects(topBar) || badge->getWorldBounds().intersects(column));
        centre->updateIdleWorkerNotice();
        EXPECT_FALSE(badge->getWorldBounds().intersects(topBar));
        EXPECT_FALSE(badge->getWorldBounds().intersects(column));
    }
}

// The badge is never seen cut: wherever the camera brings it, it is drawn only while it stands wholly inside the window
// and clear of the HUD's buttons and bars, of a chosen building's bar and of a window opened over the map, and it is
// drawn again once it comes clear. It stays shown all the while, as its count says.
TEST_F(MapWorld, TheIdleBuildersBadgeIsDrawnOnlyWhereNothingCutsIt) {
    play("login veteran \n tap-building Barracks \n seconds 1");
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    const engine::Node* badge = nullptr;
    for (Building* building : world.getBuildinges(BuildingEum::BASCE_CENTER)) {
        for (const auto& child : building->getOwnChildren()) {
            const auto* image = dynamic_cast<const engine::ImageView*>(child.get());
            if (image && image->getFile() == "wbk/ui/common/ui_pic_zhu_k.png") badge = image;
        }
    }
    const engine::Node* signIn = find("signInBtn");
    const engine::Node* energy = find("PowerLoadingBar");
    const engine::Node* info = find("STR_BUTTON_INFOMATION");
    ASSERT_TRUE(badge && signIn && energy && info);
    const auto drawn = [&] {
        for (const engine::Canvas::Trace& trace : engine::Director::instance().record(true).getTraces()) {
            if (isWithin(static_cast<const engine::Node*>(trace.drawer), badge)) return true;
        }
        return false;
    };
    const engine::Size window = engine::windowSize();
    struct Case {
        const char* where;
        engine::Vec2 middle;
        bool drawn;
    };
    const Case cases[] = {
        {"in the clear", window.centre(), true},
        {"under Sign In", signIn->getWorldBounds().centre(), false},
        {"under the energy bar", energy->getWorldBounds().centre(), false},
        {"under the bar's Info", info->getWorldBounds().centre(), false},
        {"half out of the window at the left", {0, window.height / 2}, false},
        {"half out of the window at the top", {window.width * 0.6f, window.height}, false},
        {"in the clear again", window.centre(), true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        world.setPosition(world.getPosition() + each.middle - badge->getWorldBounds().centre());
        EXPECT_EQ(drawn(), each.drawn);
        EXPECT_TRUE(badge->isVisible());
    }

    play("tap STR_BUTTON_INFOMATION \n seconds 1");
    world.setPosition(world.getPosition() + window.centre() - badge->getWorldBounds().centre());
    EXPECT_FALSE(drawn()) << "under the building's information";
}

/// A map of 160 x 10 tiles: building tiles in the first column, a 6 x 7 lander block of tile id 4 at (2, 1), no player
/// layer, and the ground-force layer only when asked for, over the columns from 2 to 151.
std::string wideMap(bool groundforce) {
    constexpr int kWidth = 160;
    constexpr int kHeight = 10;
    const auto layer = [&](const char* name, auto id) {
        std::string csv;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                csv += fmt::format("{}{}", id(x, y), x + 1 < kWidth || y + 1 < kHeight ? "," : "");
        }
        return fmt::format(R"(<layer name="{}" width="{}" height="{}"><data encoding="csv">{}</data></layer>)", name,
                           kWidth, kHeight, csv);
    };
    std::string map = fmt::format(
        R"(<map orientation="isometric" width="{}" height="{}" tilewidth="64" tileheight="32">)", kWidth, kHeight);
    map += layer("buildingLayer", [](int x, int) { return x == 0 ? 1 : 0; });
    map += layer("landerLayer", [](int x, int y) { return x >= 2 && x < 8 && y >= 1 && y < 8 ? 4 : 0; });
    if (groundforce) map += layer("groundforceLayer", [](int x, int) { return x >= 2 && x < 152 ? 1 : 0; });
    return map + "</map>";
}

TEST(MapModel, TilesPastTheGridAreBlockedAndAMapWithoutGroundLayerBlocksNothing) {
    FreshGame fresh;
    Package package;
    for (const bool groundforce : {true, false}) {
        SCOPED_TRACE(groundforce ? "with a ground-force layer" : "without one");
        package.write("wide.tmx", wideMap(groundforce));
        const engine::Ref<GridMap> map = GridMap::create();
        const engine::Ref<GridMapRender> world = GridMapRender::create(map);
        map->setMapRenderDelegate(world);
        ASSERT_TRUE(map->loadingMap("wide.tmx", "", 1, {}));
        ASSERT_EQ(map->getWidth(), 160);

        // The lander block yields its top-left tile and the tile below it.
        EXPECT_EQ(map->getInitLanderPList(), (GridMap::Points{{2, 1}, {2, 2}}));
        // Without a player layer, the building layer answers for it.
        EXPECT_TRUE(map->isPlayerArea(0, 3));
        EXPECT_FALSE(map->isPlayerArea(1, 3));

        EXPECT_TRUE(map->isPointMarkHit(150, 2));
        EXPECT_FALSE(map->markLocation(150, 2));
        EXPECT_FALSE(map->isPointMarkLocation(150, 2));
        EXPECT_TRUE(map->markLocation(149, 2));
        if (groundforce) {
            EXPECT_FALSE(map->isPointMarkHit(149, 2));
            EXPECT_TRUE(map->isPointMarkHit(1, 2)) << "neither a building tile nor a ground-force tile";
        } else {
            for (const engine::Vec2 tile : {engine::Vec2(0, 0), engine::Vec2(5, 5), engine::Vec2(149, 9)})
                EXPECT_FALSE(map->isPointMarkHit(static_cast<int>(tile.x), static_cast<int>(tile.y)));
            EXPECT_EQ(map->getMinPathPoint(), engine::Vec2());
            EXPECT_EQ(map->getMaxPathPoint(), engine::Vec2());
            EXPECT_EQ(map->getGroundforceLandRect(), engine::Rect());
        }
    }
}

TEST(MapTools, TileKeysKeepTwelveBitsOfEachCoordinate) {
    EXPECT_EQ(GridMapRender::createTilePointKey({3, 5}), (3 << 12) | 5);
    EXPECT_EQ(GridMapRender::createTilePointKey({4096 + 7, 2.9f}), (7 << 12) | 2);
    const std::map<int, TileNode*> none;
    EXPECT_EQ(GridMapRender::findNodeFromMap(none, 1), nullptr);
}

}  // namespace
