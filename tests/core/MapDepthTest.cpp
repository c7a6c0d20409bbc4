#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tile/unit/Player.h"

// The map draws its objects by depth: of the ground objects, the one standing lower on the map is drawn over the one
// behind it, every frame anew; the dead lie under every living one; each kind of aircraft flies in a band of its own.
namespace {

constexpr int kGunner = 1;
constexpr int kHornet = 8;
constexpr int kDestroyer = 9;

class DepthOrder : public GameTest {
protected:
    void SetUp() override { play("login veteran \n forget"); }
    static GridMapRender& world() { return *MainScene::shareInstance()->getMapRender(); }

    /// A unit of a troop type as a battle lands it: 1 the machine gunner, 8 the hornet fighter, 9 the destroyer.
    Player* unit(int troopType, engine::Vec2 at) {
        Player* made = PlayerFactory::shareInstance()->createPlayer(&world(), troopType, 1);
        made->setPosition(at);
        world().addAttacker(made);
        return made;
    }
    /// Runs a frame and draws it, which sorts the map's objects.
    void draw() {
        game_.frames(1);
        game_.drawFrame();
    }
};

TEST_F(DepthOrder, GroundObjectsLowerOnTheMapAreDrawnInFront) {
    const engine::Vec2 centre = world().tileToPixel(75, 75);
    Player* back = unit(kGunner, centre + engine::Vec2(0, 60));
    Player* front = unit(kGunner, centre - engine::Vec2(0, 60));
    Player* middle = unit(kGunner, centre);
    Player* twin = unit(kGunner, centre);
    Player* dead = unit(kGunner, centre - engine::Vec2(0, 120));
    dead->setIsDie(true);
    draw();
    EXPECT_LT(back->getZOrder(), middle->getZOrder());
    EXPECT_LT(middle->getZOrder(), front->getZOrder());
    EXPECT_EQ(twin->getZOrder(), middle->getZOrder() + 1) << "of two at one depth, the earlier stays behind";
    EXPECT_EQ(dead->getZOrder(), 7) << "the dead lie under every living one";

    // Over the whole map: the living ground objects stand at depths from 8 up, each at its place in one list ordered by
    // sort value, highest (farthest back) first; a dead one keeps its place in the list but lies at 7.
    std::vector<const TileNode*> ground;
    int dying = 0;
    for (engine::Node* child : world().getChildren()) {
        const auto* node = dynamic_cast<const TileNode*>(child);
        if (!node || node->getMotionMode() != MOTION_MODE_GROUND) continue;
        if (node->getIsDie()) {
            ++dying;
        } else {
            ground.push_back(node);
        }
    }
    std::ranges::sort(ground, {}, [](const TileNode* node) { return node->getZOrder(); });
    ASSERT_FALSE(ground.empty());
    EXPECT_GE(ground.front()->getZOrder(), 8);
    EXPECT_LE(ground.back()->getZOrder(), 7 + static_cast<int>(ground.size()) + dying);
    for (size_t i = 1; i < ground.size(); ++i) {
        EXPECT_LT(ground[i - 1]->getZOrder(), ground[i]->getZOrder());
        EXPECT_GE(ground[i - 1]->getSortValue(), ground[i]->getSortValue()) << "at depth " << ground[i]->getZOrder();
    }

    // They walk past each other: the next frame's order follows.
    back->setPosition(centre - engine::Vec2(0, 90));
    draw();
    EXPECT_GT(back->getZOrder(), front->getZOrder());
}

TEST_F(DepthOrder, EachKindOfAircraftFliesInABandOfItsOwn) {
    const engine::Vec2 centre = world().tileToPixel(75, 75);
    Player* high = unit(kHornet, centre + engine::Vec2(0, 40));
    Player* low = unit(kHornet, centre - engine::Vec2(0, 40));
    Player* ship = unit(kDestroyer, centre);
    ASSERT_EQ(high->getMotionMode(), MOTION_MODE_AIR);
    ASSERT_EQ(ship->getMotionMode(), MOTION_MODE_AIR);
    draw();
    const auto bandOf = [](const TileNode& node) { return 22200 - 100 * node.getTypeEnum(); };
    EXPECT_EQ(bandOf(*ship), 22200 - 100 * static_cast<int>(PlayerEnum::DESTROYER));
    EXPECT_EQ(bandOf(*high), 22200 - 100 * static_cast<int>(PlayerEnum::HORNETS_FIGHTER));
    // Every aircraft's depth is its kind's band plus its place in one list ordered by sort value, highest first.
    std::vector<const TileNode*> air;
    for (engine::Node* child : world().getChildren()) {
        const auto* node = dynamic_cast<const TileNode*>(child);
        if (node && node->getMotionMode() == MOTION_MODE_AIR) air.push_back(node);
    }
    ASSERT_GE(air.size(), 3u);
    std::ranges::sort(air, {}, [&bandOf](const TileNode* node) { return node->getZOrder() - bandOf(*node); });
    for (size_t i = 0; i < air.size(); ++i) {
        EXPECT_EQ(air[i]->getZOrder() - bandOf(*air[i]), static_cast<int>(i));
        if (i > 0) EXPECT_GE(air[i - 1]->getSortValue(), air[i]->getSortValue()) << "at place " << i;
    }
    EXPECT_LT(high->getZOrder(), low->getZOrder());
}

}  // namespace
