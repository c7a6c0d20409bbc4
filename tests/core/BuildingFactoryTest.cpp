/*
 * Pins down the file names of building art and the objects that the factory makes for each kind.
 * The first two tests call the naming functions and the art table directly, so they need no
 * running game. The last one logs a player in first, because the factory builds into the map of
 * the live main scene.
 */
#include <gtest/gtest.h>

#include "core/BuildingArt.h"
#include "core/BuildingFactory.h"
#include "engine/anim/Armature.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"
#include "tile/building/ServiceBuildings.h"

namespace {

namespace art = buildingArt;
using BuildingFactoryTest = GameTest;

TEST(BuildingArt, IndexesAreWrittenWithTwoDigitsAndScaffoldingWithALeadingZero) {
    // Index 0 is written as 01, not 00.
    EXPECT_EQ(art::getArmatureIdxName("Building_Cannon", 0), "Building_Cannon_01");
    EXPECT_EQ(art::getArmatureIdxName("Building_Cannon", 3), "Building_Cannon_03");
    EXPECT_EQ(art::getArmatureIdxName("Building_Cannon", 12), "Building_Cannon_12");

    // The name carries no extension; the atlas, export and shadow names are each derived from it.
    // The shadow only appends a 0, so look 03 ends in 030.
    const std::string file = art::getArmatureFileName(art::kCommonFolder, "Building_Cannon", 3);
    EXPECT_EQ(art::getArmaturePngName(file), "wbk/building/common/Building_Cannon_03.pvr.ccz");
    EXPECT_EQ(art::getArmatureExportJsonName(file), "wbk/building/common/Building_Cannon_03.ExportJson");
    EXPECT_EQ(art::getShadowPngName(file), "wbk/building/common/Building_Cannon_030.png");
    EXPECT_EQ(art::getEffectPngName(art::getEffectFileName(art::kCommonFolder, "Effect_Gunfire_01"), false),
              "wbk/building/common/Effect_Gunfire_01.png");

    // Scaffolding puts one 0 before the plain number instead of padding to two digits: 12 becomes
    // 012 and 1 becomes 01.
    EXPECT_EQ(art::getBuilderName(art::kBuilderBase, art::kUp, 12), "Building_Builder_012_up");
    EXPECT_EQ(art::getBuilderPathName(art::kBuilderFolder, art::kBuilderBase, art::kDown, 1),
              "wbk/building/buildingBuilder/Building_Builder_01_down");
    // A negative index gets no leading zero.
    EXPECT_EQ(art::getBuilderName(art::kLanderPadBase, art::kDown, -1), "Building_Lander_-1_down");
}

TEST(BuildingArt, EnemyBasesUseTheirFirstLookAndRuinsArePacked) {
    EXPECT_EQ(art::artIndexForFiles(BuildingEum::EMPIRE_BASE, 4), 1);
    EXPECT_EQ(art::artIndexForFiles(BuildingEum::OUTPOST_BASE, 7), 1);
    EXPECT_EQ(art::artIndexForFiles(BuildingEum::CANNON, 4), 4);
    // A kind without an art entry yields null, so a caller has to test the result before using it.
    EXPECT_EQ(art::artOf(BuildingEum::CRYSTAL_ORE), nullptr);

    const art::ArtEntry& cannon = *art::artOf(BuildingEum::CANNON);
    EXPECT_EQ(cannon.idle, "idle_ground_01_01");
    // Effects are looked up by position here, so an entry inserted ahead of these shifts both
    // checks.
    EXPECT_EQ(cannon.effects[3].name, "Building_Cannon_debris_01");
    EXPECT_TRUE(cannon.effects[3].packed);
    EXPECT_FALSE(cannon.effects[4].packed);
}

TEST_F(BuildingFactoryTest, KindsMakeTheirClassNamedAfterTheKind) {
    play("login veteran");
    GridMapRender* world = MainScene::shareInstance()->getMapRender();
    BuildingFactory& factory = *BuildingFactory::shareInstance();

    // The last argument asks for background loading; with false the building is not marked as
    // loading on return.
    Building* centre = factory.createBuildingWithEum(world, BuildingEum::BASCE_CENTER, 2, false);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->getObjectName(), "BASCE_CENTER");
    EXPECT_EQ(centre->getName(), "BASCE_CENTER");
    EXPECT_EQ(centre->getTypeEnum(), static_cast<int>(BuildingEum::BASCE_CENTER));
    EXPECT_FALSE(centre->getIsAsyncLoading());

    // The enemy base keeps the index that it was asked for, though its files are those of its first look.
    Building* empire = factory.createBuildingWithEum(world, BuildingEum::EMPIRE_BASE, 3, false);
    ASSERT_NE(empire, nullptr);
    EXPECT_EQ(empire->getArtIndex(), 3);

    // The cast gives null for a missing building as well as for one of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<House*>(factory.createBuildingWithEum(world, BuildingEum::OIL_TANK, 1, false)), nullptr);
    // For these kinds all three ways of making a building or its armature answer null.
    for (const BuildingEum kind : {BuildingEum::CRYSTAL_ORE, BuildingEum::GASSY, BuildingEum::REMAINS}) {
        EXPECT_EQ(factory.createBuildingWithEum(world, kind, 1, false), nullptr);
        EXPECT_EQ(factory.createAndPlayBuildingArmature(kind, 1), nullptr);
        EXPECT_EQ(factory.createBuildingArmatureWithEum(kind, 1), nullptr);
    }

    // A building that loads in the background waits for its files.
    Building* waiting = factory.createBuildingWithEum(world, BuildingEum::RADAR, 1, true);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->getIsAsyncLoading());
    EXPECT_FALSE(waiting->getIsAsyncLoaded());
}

}  // namespace
