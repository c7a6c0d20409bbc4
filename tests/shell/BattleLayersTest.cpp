/*
 * Puts hand-made records of a viewed player into the shared game data, switches the main scene to
 * a battle state and inspects the map that results. Records have to be in place before the state
 * changes, because the battle map is built from them. The last test adds no records and checks the
 * battle that a new player's login opens.
 */
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"
#include "tile/unit/Player.h"
#include "world/FightGameLayer.h"
#include "world/PVELayer.h"

namespace {

// A building type that the client is expected not to know, used to show that such a record does no
// harm.
constexpr int kUnknownType = 999;

class BattleLayersTest : public GameTest {
protected:
    // Appends a record with plain defaults and returns it for further changes. The UUID is the
    // list's size after the append, so the first record of an empty list is "1". Callers use the
    // reference at once, before adding another record.
    CommonBuildingDetailInfo& view(uint32_t typeId, int x, int y) {
        CommonBuildingDetailInfo& record = store_.getViewedPlayerBuildingInfo().emplace_back();
        record.buildingUUID = std::to_string(store_.getViewedPlayerBuildingInfo().size());
        record.buildingId = static_cast<int>(typeId);
        record.level = 1;
        record.grid = "3;3";
        record.HP = 100;
        record.X = x;
        record.Y = y;
        return record;
    }
    CommonBuildingDetailInfo& view(BuildingEum kind, int x, int y) {
        return view(GameData::getBuildingTypeFromEum(kind), x, y);
    }

    MainScene& scene_ = *MainScene::shareInstance();
    GameData& store_ = *GameData::shareInstance();
};

TEST_F(BattleLayersTest, AnAttackedBaseSkipsUnknownBuildingsAndHidesItsLanders) {
    play("login veteran");
    view(kUnknownType, 60, 60);
    // Time left on an upgrade is what should make the cannon appear as Upgrading.
    view(BuildingEum::CANNON, 64, 60).leftLevelUpTime = 50;
    view(BuildingEum::LANDER, 20, 10);
    scene_.setMainState(MainState::Attack);

    const GridMapRender& world = *scene_.getMapRender();
    // Three records went in; the unknown one is dropped, which leaves the cannon and the lander.
    ASSERT_EQ(world.getDefenders().size(), 2u);
    EXPECT_EQ(world.getBuilding(BuildingEum::CANNON)->getState(), BuildingState::Upgrading);
    const Building& lander = *world.getBuilding(BuildingEum::LANDER);
    EXPECT_TRUE(lander.getIsInvisible());
    // The record says (20, 10), yet the lander is expected five tiles further along y.
    EXPECT_EQ(lander.getPosition(), world.tileToPixel(20, 15));
    EXPECT_EQ(scene_.getSubState(), SubState::BattleView);
}

TEST_F(BattleLayersTest, AStageSurvivesOddServerData) {
    // Stage records give positions in units of 28 to a tile, so x = 60 * 28 = 1680 must end up on
    // tile 60. The attack test above passes tiles directly.
    constexpr int kTile = 28;
    play("login veteran");
    view(kUnknownType, 0, 0);
    view(BuildingEum::BUNKER, 60 * kTile, 70 * kTile).state = -1;
    store_.getViewdPlayerMapRemain() = {{0, 0, "..", "ui/common/ui_icon_exp"}};
    for (const char* art : {"Character_Gunner_03", "Gunner"}) {
        TroopInfo& troop = store_.getViewedPlayerTroopInfo().emplace_back(TroopInfo{.UUID = art, .troopType = 1});
        troop.animationIndex = art;
        troop.hp = 10;
    }
    scene_.setMainState(MainState::Stage);
    scene_.initPVECity("map_30x30", "LevelMap_30x30_1", 0, false, false);
    play("frames 1");

    const GridMapRender& world = *scene_.getMapRender();
    EXPECT_EQ(store_.getStageData()->getCurStageMapSize(), StageMapSize::Map30x30);
    EXPECT_EQ(world.getBuilding(BuildingEum::BUNKER)->getState(), BuildingState::Ruin);
    EXPECT_EQ(world.getBuilding(BuildingEum::BUNKER)->getPosition(), world.tileToPixel(60, 70));
    // The level comes from the number ending the art name: "_03" gives 3, and a name without a
    // number falls back to 1.
    EXPECT_EQ(world.findGameObject("Character_Gunner_03")->getLevel(), 3);
    EXPECT_EQ(world.findGameObject("Gunner")->getLevel(), 1);
}

TEST_F(BattleLayersTest, TheOpeningBattleHasItsOwnValuesAndUniqueBuildings) {
    play("login new");
    ASSERT_EQ(scene_.getMainState(), MainState::Stage);

    const GridMapRender& world = *scene_.getMapRender();
    EXPECT_EQ(world.getBuilding(BuildingEum::BASCE_CENTER)->GetHp(), 9'000'000);
    EXPECT_EQ(world.getBuilding(BuildingEum::CANNON)->GetHp(), 1000);
    EXPECT_EQ(world.getBuilding(BuildingEum::CANNON)->getBaseAttack(), 5u);
    EXPECT_EQ(world.getBuilding(BuildingEum::CANNON)->getBaseAttackRange(), 9);
    EXPECT_EQ(world.getBuilding(BuildingEum::CANNON)->getSize(), engine::Size(3, 3));
    // Looking a building up by its UID must return that same object; if two shared a UID, at least
    // one lookup would return the other.
    for (const Building* building : world.getBuildinges()) {
        EXPECT_EQ(world.findGameObject(building->getObjectUID()), building);
    }
}

}  // namespace
