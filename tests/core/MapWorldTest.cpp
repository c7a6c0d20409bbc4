#include <gtest/gtest.h>

#include <algorithm>

#include "core/GridMapRender.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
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

TEST(MapTools, TileKeysKeepTwelveBitsOfEachCoordinate) {
    EXPECT_EQ(GridMapRender::createTilePointKey({3, 5}), (3 << 12) | 5);
    EXPECT_EQ(GridMapRender::createTilePointKey({4096 + 7, 2.9f}), (7 << 12) | 2);
    const std::map<int, TileNode*> none;
    EXPECT_EQ(GridMapRender::findNodeFromMap(none, 1), nullptr);
}

}  // namespace
