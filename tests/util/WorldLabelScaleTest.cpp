// The names, timers and badges that hang over the base's map and the star map keep their size beside the HUD, which
// grows with the window while the maps show more of themselves.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/GridMapRender.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tests/support/FreshGame.h"
#include "tile/building/BaseCenter.h"
#include "tools/drive/Game.h"
#include "tools/drive/Targets.h"

namespace {

/// How high a shown node stands in the window, in pixels.
float heightOf(std::string_view target) {
    const engine::Node* node = drive::findTarget(target);
    if (!node) throw std::runtime_error(std::string(target) + " is not on screen");
    return node->getWorldBounds().size.height;
}

/// How high a label of a building's own, such as its name, stands in the window: the building menu writes the name too.
float heightOfLabel(const engine::Node& building, std::string_view text) {
    for (const engine::Node* child : building.getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label && label->getText() == text) return label->getWorldBounds().size.height;
    }
    throw std::runtime_error(std::string(text) + " is no label of the building");
}

/// Each over-the-map text as a share of the height of a control of the screens beside it.
struct Shares {
    float name = 0;
    float level = 0;
    float badge = 0;
    float timer = 0;
    float stageName = 0;
    float fogNote = 0;
};

Shares sharesAt(engine::Size window) {
    FreshGame fresh;
    drive::Game game({.size = window});
    game.play("login veteran \n tap mapIcon \n wait tag:100007 \n seconds 1");
    Shares shares;
    const float back = heightOf("BackLbl");
    shares.stageName = heightOf("text:Home base") / back;
    shares.fogNote = heightOf("FogLabel") / back;

    game.play("tap BackLbl \n wait ShopButton \n seconds 2 \n tap-building BASCE_CENTER \n wait STR_BUTTON_UPGRADE");
    auto* centre =
        dynamic_cast<BaseCenter*>(MainScene::shareInstance()->getMapRender()->getBuilding(BuildingEum::BASCE_CENTER));
    if (!centre || !centre->getIdleWorkerBadge()) throw std::runtime_error("no Command Spire with its badge");
    const float button = heightOf("STR_BUTTON_UPGRADE");
    shares.name = heightOfLabel(*centre, "Command Spire") / button;
    shares.level = heightOfLabel(*centre, "Level 8") / button;
    shares.badge = centre->getIdleWorkerBadge()->getWorldBounds().size.height / button;
    centre->startTimerUpgrade(600, 600, 600);
    game.play("seconds 1");
    shares.timer = heightOf("Timer/Track") / button;
    return shares;
}

TEST(WorldLabels, StandAsLargeBesideTheHudInTheLargestWindowAsInTheSmallest) {
    const Shares small = sharesAt({1136, 640});
    const Shares large = sharesAt({1920, 1080});
    const std::pair<const char*, float Shares::*> parts[] = {
        {"building name", &Shares::name},  {"building level", &Shares::level}, {"idle builders", &Shares::badge},
        {"upgrade timer", &Shares::timer}, {"stage name", &Shares::stageName}, {"fog's radar level", &Shares::fogNote},
    };
    for (const auto& [part, share] : parts) {
        EXPECT_GT(small.*share, 0) << part;
        EXPECT_NEAR(large.*share / small.*share, 1, 0.05) << part;
    }
}

TEST(WorldLabels, ASelectedBuildingsNameStandsClearOfTheIdleBuildersBadgeNearby) {
    // The Drone Roost stands just beside the Command Spire, whose badge its name would cover in a large window.
    FreshGame fresh;
    drive::Game game({.size = {1920, 1080}});
    game.play("login veteran \n tap-building PATROL_AIRCRAFT \n wait STR_BUTTON_UPGRADE");
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    const auto* centre = dynamic_cast<const BaseCenter*>(world.getBuilding(BuildingEum::BASCE_CENTER));
    const Building* roost = world.getBuilding(BuildingEum::PATROL_AIRCRAFT);
    ASSERT_TRUE(centre && centre->getIdleWorkerBadge() && roost);
    const engine::Rect badge = centre->getIdleWorkerBadge()->getWorldBounds();
    for (const char* text : {"Drone Roost", "Level 1"}) {
        for (const engine::Node* child : roost->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (label && label->getText() == text) EXPECT_FALSE(label->getWorldBounds().intersects(badge)) << text;
        }
    }
}

}  // namespace
