/*
 * Checks where things stand on and around buildings of a logged-in player's base. One test opens
 * the purchase panel on several kinds of building and compares its two buttons with shares of the
 * building's box. The other starts an upgrade and checks that opening the building's menu does not
 * move the idle worker badge.
 */
#include <gtest/gtest.h>

#include "core/GridMapRender.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Controls.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/Building.h"
#include "ui/shop/CreateBuildingUI.h"

using engine::Vec2;

namespace {

/// The veteran's home base.
class HomeBuilding : public GameTest {
protected:
    // Runs after the base class has built the game and before each test body, so the tests find
    // the base already loaded.
    void SetUp() override { play("login veteran"); }
    GridMapRender& world() { return *MainScene::shareInstance()->getMapRender(); }
};

// Looks at direct children only and returns the first panel, or null when there is none.
const CreateBuildingUI* createPanelOf(const Building& building) {
    for (const auto& child : building.getChildren()) {
        if (const auto* panel = dynamic_cast<const CreateBuildingUI*>(child.get())) return panel;
    }
    return nullptr;
}

TEST_F(HomeBuilding, TheBuyButtonsStandOverTheFootprintAndATroopBuildingSetsThemCloser) {
    // The buttons' place from the middle of the footprint, in shares of its box.
    const std::pair<BuildingEum, Vec2> cases[] = {
        {BuildingEum::BUNKER, {0.25f, 1}},
        {BuildingEum::CANNON, {0.25f, 1}},
        {BuildingEum::BARRACKS, {0.18f, 0.8f}},
    };
    for (const auto& [kind, share] : cases) {
        Building* building = world().getBuilding(kind);
        ASSERT_NE(building, nullptr) << static_cast<int>(kind);
        building->addCreateUI();
        const CreateBuildingUI* panel = createPanelOf(*building);
        ASSERT_NE(panel, nullptr) << static_cast<int>(kind);
        const engine::Size box = building->getBounds().size;
        EXPECT_EQ(panel->getPosition(), Vec2(0, -box.height / 2)) << static_cast<int>(kind);
        // For a box of 200 by 100, the panel is expected at (0, -50). A share of (0.25, 1) then
        // puts confirm at (50, 100) and cancel at (-50, 100), while the barracks' share gives (36,
        // 80) and (-36, 80).
        const Vec2 offset(box.width * share.x, box.height * share.y);
        EXPECT_EQ(panel->getConfirmItem()->getPosition(), offset) << static_cast<int>(kind);
        EXPECT_EQ(panel->getCancelItem()->getPosition(), Vec2(-offset.x, offset.y)) << static_cast<int>(kind);
        building->removeCreateUI();
    }
}

TEST_F(HomeBuilding, TheIdleBuildersBadgeStaysOverTheRestingTimerWhileAnUpgradeRuns) {
    auto* centre = dynamic_cast<BaseCenter*>(world().getBuilding(BuildingEum::BASCE_CENTER));
    ASSERT_NE(centre, nullptr);
    const engine::ImageView* badge = centre->getIdleWorkerBadge();
    ASSERT_NE(badge, nullptr);
    centre->startTimerUpgrade(600, 600, 600);
    centre->setState(BuildingState::Upgrading);
    // Taken once the upgrade runs but before the menu opens; read any later, it would be compared
    // with itself.
    const float resting = badge->getPositionY();
    centre->openBuildingUI();
    EXPECT_FLOAT_EQ(badge->getPositionY(), resting);
    centre->closeBuildingUI(false);
}

}  // namespace
