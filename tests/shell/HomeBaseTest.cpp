/*
 * Logs in as the veteran and checks how the home base, its totals and its banners react to server
 * messages, to leaving and returning, and to reconnecting. Most tests take a total, deliver a
 * message built by the fixture's helpers, and compare the total with the expected gain. The scene
 * and the game data are shared singletons, so the expectations are relative to values read at the
 * start.
 */
#include <gmock/gmock.h>

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/data/Notice.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Troops.pb.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"
#include "ui/host/GameUI.h"
#include "ui/host/TopEffectLayer.h"
#include "ui/widget/LoadingWidget.h"
#include "world/MainGameLayer.h"

namespace {

using Record = VQNet::CommonBuildingDetailInfoData;

class HomeBaseTest : public GameTest {
protected:
    void SetUp() override { play("login veteran"); }

    // Returns the live record of the veteran's building of this kind, passing over the first
    // `skip` matches. The counter falls only on a match, so skip = 1 gives the second one. Writing
    // through the reference changes the game's data.
    static CommonBuildingDetailInfo& own(BuildingEum kind, int skip = 0) {
        for (CommonBuildingDetailInfo& record : GameData::shareInstance()->getOwnBuildingData()) {
            if (GameData::getBuildingEumFromId(record.buildingId) == kind && skip-- == 0) return record;
        }
        throw std::logic_error("the veteran lacks that building");
    }

    // Copies identity and grid and raises the level by one. Capacity and yield are not copied, so
    // a test that needs them has to set them itself.
    static Record nextLevelOf(const CommonBuildingDetailInfo& building) {
        Record record;
        record.set_buildinguuid(building.buildingUUID);
        record.set_buildingid(building.buildingId);
        record.set_level(building.level + 1);
        record.set_grid(building.grid);
        record.set_energystate(EnergyState::Powered);
        return record;
    }

    // Delivers the server's message that a building is done; the UUID goes both into the message
    // itself and into the record it carries.
    void finish(const Record& record) {
        VQNet::GCFinishBuildingData push;
        push.set_buildinguuid(record.buildinguuid());
        *push.mutable_commonbuildinginfodata() = record;
        deliver(push);
    }

    // Sends two notices: one without an end time, which should count as over and never show, and
    // one that runs for another hour (3,600,000 ms).
    void announce(const std::string& content) {
        VQNet::GCRollNoticeData push;
        VQNet::RollNoticeData* over = push.add_rollnoticedata();
        over->set_content("over");
        VQNet::RollNoticeData* running = push.add_rollnoticedata();
        running->set_content(content);
        running->set_rollcycle(1);
        running->set_endtime(engine::nowMs() + 3'600'000);
        deliver(push);
    }

    bool showsBanner() const { return scene_.getTopEffectLayer()->getChildByTag(TopEffectLayer::kBannerTag); }

    MainScene& scene_ = *MainScene::shareInstance();
    UserData& user_ = *UserData::shareInstance();
};

TEST_F(HomeBaseTest, OverlappingUpgradesEachAddTheirOwnGain) {
    const int64_t capacity = user_.getMaxCrystalNum();
    const int yield = user_.getYieldCrystalNumber();
    for (int which : {0, 1}) {
        const CommonBuildingDetailInfo& storage = own(BuildingEum::CRYSTAL_STORAGE, which);
        Record record = nextLevelOf(storage);
        // The record carries the new total, not the gain. The two storages gain 1000 and 2000, so
        // 3000 together, and 10 + 20 = 30 for the yield.
        record.set_crystalincrease(storage.crystalIncrease + 1000 * (which + 1));
        record.set_crystalyield(storage.crystalYield + 10 * (which + 1));
        finish(record);
    }
    EXPECT_EQ(user_.getMaxCrystalNum(), capacity + 3000);
    EXPECT_EQ(user_.getYieldCrystalNumber(), yield + 30);
}

TEST_F(HomeBaseTest, ANewStorageAddsAllOfItsCapacityAndAStrangerNone) {
    const int64_t capacity = user_.getMaxGasNum();
    Record record = nextLevelOf(own(BuildingEum::GAS_STORAGE));
    record.set_buildinguuid("new");
    record.set_reserves(700);
    record.set_level(1);
    finish(record);
    // No own building has the UUID "new" yet, so its 700 must not count.
    EXPECT_EQ(user_.getMaxGasNum(), capacity);

    Record site = record;
    // A site of level 0 makes the building known. The same message now adds the full 700, since a
    // new building has no earlier capacity to subtract.
    site.set_level(0);
    GameData::shareInstance()->addOwnBuildingData(site);
    finish(record);
    EXPECT_EQ(user_.getMaxGasNum(), capacity + 700);
}

TEST_F(HomeBaseTest, TroopsThatFinishAwayFromHomeAreAllStored) {
    const PlayerData& player = *GameData::shareInstance()->getPlayerData();
    const size_t troops = player.getTroopBuildedVector().size();
    const int population = user_.getPersonNum();
    // Away from home there is no base map to place the troops on; they must still reach the
    // player's data.
    scene_.setMainState(MainState::StageChapter);

    VQNet::GCFinishBuildTroopsData push;
    for (const char* uuid : {"first", "second", "third"}) {
        VQNet::TroopBuildedBaseInfoData* troop = push.add_troopinfodata();
        troop->set_uuid(uuid);
        troop->set_type(1);
    }
    deliver(push);
    EXPECT_EQ(player.getTroopBuildedVector().size(), troops + 3);
    // Each of the three troops takes the space that the template of type 1 states.
    EXPECT_EQ(user_.getPersonNum(), population + 3 * player.getTroopTemplateFromMap(1).provideSpace);
}

TEST_F(HomeBaseTest, ComingHomeRebuildsTheBaseWithItsTimersCaughtUp) {
    const size_t buildings = scene_.getMapRender()->getBuildinges().size();
    const size_t workers = scene_.getMapRender()->getWorkers().size();
    const int population = user_.getPersonNum();
    const int idleBuilders = user_.getWorkerNum();
    CommonBuildingDetailInfo& cannon = own(BuildingEum::CANNON);
    cannon.leftLevelUpTime = 100;
    cannon.leftSpeedUpTime = 99;
    // The record was last stamped 30.5 seconds ago. Whole seconds are taken off on return, so 100
    // becomes 70, while the speed-up time stays at 99.
    cannon.timeStampMs = engine::nowMs() - 30'500;

    scene_.setMainState(MainState::StageChapter);
    // Leaving drops the map, so pointers to the map or its buildings must be fetched again after
    // the return.
    EXPECT_EQ(scene_.getMapRender(), nullptr);
    scene_.setMainState(MainState::HomeBase);

    EXPECT_EQ(cannon.leftLevelUpTime, 70);
    EXPECT_EQ(cannon.leftSpeedUpTime, 99);
    EXPECT_EQ(scene_.getMainGameLayer()->findBuilding(cannon.buildingUUID)->getState(), BuildingState::Upgrading);
    EXPECT_EQ(scene_.getMapRender()->getBuildinges().size(), buildings);
    EXPECT_EQ(scene_.getMapRender()->getWorkers().size(), workers);
    EXPECT_EQ(user_.getPersonNum(), population);
    EXPECT_EQ(user_.getWorkerNum(), idleBuilders);
}

TEST_F(HomeBaseTest, NoticesRotateAndStillShowAfterALogout) {
    announce("Double loot");
    play("seconds 8\nexpect-text Double loot");
    // Waits for the banner to finish its run, so that the pause measured next starts at its end.
    ASSERT_TRUE(game_.waitUntil([this] { return !showsBanner(); }, 60));
    // With a roll cycle of 1 the banner is still absent after 59 seconds and back by 61.
    game_.seconds(59);
    EXPECT_FALSE(showsBanner());
    game_.seconds(2);
    EXPECT_TRUE(showsBanner());

    scene_.userLogout();
    EXPECT_FALSE(showsBanner());
    play("login veteran");
    // A new notice must show at once, so the logout may not leave the rotation stuck in its pause.
    announce("Welcome back");
    EXPECT_TRUE(showsBanner());
    EXPECT_TRUE(game_.waitUntil([this] { return !showsBanner(); }, 60));
}

TEST_F(HomeBaseTest, ReconnectingCountsNothingTwice) {
    const auto totals = [this] {
        return std::vector<int64_t>{user_.getMaxCrystalNum(), user_.getMaxGasNum(),     user_.getMaxEnergyNum(),
                                    user_.getMaxPersonNum(),  user_.getPersonNum(),     user_.getWorkerNum(),
                                    user_.getLanderNumber(),  user_.getBuildingEnergy()};
    };
    const std::vector<int64_t> before = totals();
    // A total of zero would look unchanged even if it were counted twice, so each must be positive
    // for the comparison to prove anything.
    ASSERT_THAT(before, testing::Each(testing::Gt(0)));

    play("forget");
    scene_.connectMenuCallback();
    // Message 2305 has to have arrived before the totals are compared.
    play("expect-received 2305");
    EXPECT_EQ(totals(), before);
}

TEST_F(HomeBaseTest, ARefusedLoginLeadsToTheLoginScreen) {
    VQNet::GCPlayerLoginData refusal;
    refusal.set_failreason(2);
    scene_.startLoginLoading();
    deliver(refusal);
    EXPECT_EQ(scene_.getMainState(), MainState::Login);
    // A refusal must not block the next attempt: an ordinary login still has to work.
    play("login veteran");
}

TEST_F(HomeBaseTest, AClientThatIsTooOldIsToldSoAndKeepsItsClock) {
    const int64_t serverTime = user_.getServerTime();
    // The refusal carries no server time. Taking the clock from it would overwrite the good value
    // with the field's default of zero.
    VQNet::GCPlayerLoginData refusal;
    refusal.set_failreason(1);
    deliver(refusal);
    play("expect-text update");
    EXPECT_EQ(user_.getServerTime(), serverTime);
}

TEST_F(HomeBaseTest, TheGuideHandIsOnOneTargetForTenSeconds) {
    constexpr int kHandTag = 114;
    constexpr int kBaseCenterTask = 2;
    constexpr int kRadarTask = 11;
    // Finds the hand among the children of the building. A hidden hand remains a child, which is
    // why the radar's can still be asked for its visibility.
    const auto handOn = [this](BuildingEum kind) {
        return scene_.getMapRender()->getBuilding(kind)->getChildByTag(kHandTag);
    };

    scene_.dailyTaskGuideCallback(kBaseCenterTask);
    const engine::Node* hand = handOn(BuildingEum::BASCE_CENTER);
    scene_.dailyTaskGuideCallback(kRadarTask);
    // Guiding to the radar hides the hand on the base centre, so two hands never show together.
    EXPECT_FALSE(hand->isVisible());

    scene_.dailyTaskGuideCallback(kBaseCenterTask);
    // The ten seconds start anew with the latest call: still visible after 9.5, gone after 10.5.
    game_.seconds(9.5);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FALSE(handOn(BuildingEum::RADAR)->isVisible());
    game_.seconds(1);
    EXPECT_FALSE(hand->isVisible());
}

using LoginScreenTest = GameTest;

// This fixture is the bare GameTest, so no login has happened when the connection menu is used.
// The client must return to the login screen without sending message 2301.
TEST_F(LoginScreenTest, ALostConnectionLeadsBackToItWithoutALogin) {
    MainScene::shareInstance()->connectMenuCallback();
    EXPECT_EQ(MainScene::shareInstance()->getMainState(), MainState::Login);
    EXPECT_NE(MainScene::shareInstance()->getGameUI()->getLoginLayer(), nullptr);
    play("expect-not-sent 2301");
}

}  // namespace
