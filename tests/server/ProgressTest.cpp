/*
 * Plays a commander's progress through the client protocol: sign-in days, storage, the star map,
 * achievements, daily tasks, rankings, bounties and notices. Each test logs in a veteran or a
 * newcomer, sends requests and compares what the reply promises with what the properties, the bag
 * or a new login show. passSeconds moves the time on, so daily limits can be tested without
 * waiting. Two tests start the server again on an altered copy of the balance content to get a
 * setting that the usual one doesn't offer. A forbidden request shows in one of two ways, as a
 * refusal text or as a reply with its success flag unset, and the tests tell them apart.
 */
#include "ServerTest.h"

#include <fstream>
#include <regex>

#include "balance/Catalog.h"
#include "net/data/Achievement.pb.h"
#include "net/data/Activity.pb.h"
#include "net/data/Building.pb.h"
#include "net/data/DayTask.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Mail.pb.h"
#include "net/data/Notice.pb.h"
#include "net/data/Radar.pb.h"
#include "net/data/Ranking.pb.h"
#include "net/data/Recharge.pb.h"
#include "net/data/Stage.pb.h"
#include "net/data/Store.pb.h"
#include "net/data/Wanted.pb.h"

namespace {

using namespace VQNet;
using standin::Property;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using ProgressTest = ServerTest;

// In seconds, as passSeconds takes them; comparisons with times in milliseconds multiply it by
// 1000.
constexpr int64_t kDay = 24 * 3600;

// Lists the sign-in days that can be claimed now: open and not yet received. The uuid of such a
// row is the day's number written as text, which is why it goes through std::stoi.
std::vector<int> openDays(WireClient& client) {
    client.ask<CGOpenActivityPannelData>("activityType: 7");
    const auto reply = client.got<GCOpenActivityPannelData>();
    std::vector<int> days;
    for (const ActivityData& day : reply.activitydata()) {
        if (day.isopen() && !day.isreceived()) days.push_back(std::stoi(day.uuid()));
    }
    return days;
}

TEST_F(ProgressTest, SignInDaysAreClaimedOneADayInOrder) {
    WireClient& client = veteran();
    EXPECT_THAT(openDays(client), ElementsAre(1));
    // Day 2 is not open yet and is refused with a text. A second claim of day 1, further down,
    // gets the usual reply with success unset.
    client.ask<CGReceiveSigninRewardData>("id: '2'");
    EXPECT_FALSE(client.refusal().empty());
    const int crystal = client.property(Property::Crystal);
    client.ask<CGReceiveSigninRewardData>("id: '1'");
    EXPECT_TRUE(client.got<GCReceiveSigninRewardData>().success());
    EXPECT_GT(client.property(Property::Crystal), crystal);
    client.ask<CGReceiveSigninRewardData>("id: '1'");
    EXPECT_FALSE(client.got<GCReceiveSigninRewardData>().success());
    EXPECT_THAT(openDays(client), IsEmpty());

    passSeconds(kDay);
    EXPECT_THAT(openDays(client), ElementsAre(2));
    // An id that isn't a number must end in a refusal too, and not upset the server.
    client.ask<CGReceiveSigninRewardData>("id: 'two'");
    EXPECT_FALSE(client.refusal().empty());
}

TEST_F(ProgressTest, AtFullStorageTheWelcomeAndTheFirstDayAreCreditedInFullAndTheSurplusKeptForADay) {
    WireClient& client = veteran();
    // These two purchases fill the storage, one for crystal and one for gas.
    for (const int fill : {203, 206}) client.ask<CGStoreBuyData>(fmt::format("id: {}", fill));
    const int fullCrystal = client.property(Property::Crystal);
    const int fullGas = client.property(Property::Gas);
    // Buying the crystal filling again must change nothing, which proves that the storage really
    // is full. Without that, the sums below could pass with room to spare.
    client.ask<CGStoreBuyData>("id: 203");
    ASSERT_EQ(client.property(Property::Crystal), fullCrystal);

    client.ask<CGOpenMailPannelData>("mailType: 0");
    const auto inbox = client.got<GCOpenMailPannelData>().mails();
    // The mail is recognised by its crystal, and the assert stops the test before a missing one is
    // used.
    const auto welcome = std::ranges::find_if(inbox, [](const MailData& mail) { return mail.crystal() > 0; });
    ASSERT_NE(welcome, inbox.end());
    client.ask<CGReceiveRewardData>(fmt::format("uuid: '{}'", welcome->id()));
    EXPECT_TRUE(client.got<GCReceiveRewardData>().success());
    // Here the balance rises above the storage's limit: the reward counts in full although there
    // was no room for it.
    EXPECT_EQ(client.property(Property::Crystal), fullCrystal + welcome->crystal());
    EXPECT_EQ(client.property(Property::Gas), fullGas + welcome->gas());

    client.ask<CGOpenActivityPannelData>("activityType: 7");
    // The day's reward is read before it is claimed, so that the expected sum comes from what the
    // screen listed.
    const ActivityData day = client.got<GCOpenActivityPannelData>().activitydata(0);
    ASSERT_GT(day.award().crystal(), 0);
    client.ask<CGReceiveSigninRewardData>("id: '1'");
    EXPECT_TRUE(client.got<GCReceiveSigninRewardData>().success());
    EXPECT_EQ(client.property(Property::Crystal), fullCrystal + welcome->crystal() + day.award().crystal());

    // The HUD counts down the day for which the surplus is kept, from every login; then the storage's limit holds.
    WireClient& again = veteran();
    // The time left comes in milliseconds. Between 23 hours, 82,800,000, and a full day,
    // 86,400,000, leaves room for the time the test itself takes.
    const int64_t left = again.got<GCDelGasCrystallTimeData>().delgascrystalltimeleft();
    EXPECT_GT(left, 23 * 3600 * 1000);
    EXPECT_LE(left, kDay * 1000);
    passSeconds(kDay);
    // Once the day is over the surplus is gone, and the balances are back at exactly the full
    // storage, not below it.
    EXPECT_EQ(again.property(Property::Crystal), fullCrystal);
    EXPECT_EQ(again.property(Property::Gas), fullGas);
    WireClient& later = veteran();
    // Message 2408 must be missing from a login when no surplus is left to count down.
    EXPECT_THAT(later.ids(), Not(Contains(2408)));
}

/// The star map uncovers its fog areas up to the highest number in the stage list.
int uncoveredAreas(const GCOpenStageMapData& map) {
    // Starts at 0, so a map without stages counts as having no uncovered area.
    int areas = 0;
    for (const StageInfoData& stage : map.stageinfodata()) areas = std::max(areas, stage.fognumber());
    return areas;
}

// Collects the map ids of the stages that carry a type other than 0. A stage that is listed with
// type 0 is not marked, and the fog tests rely on that difference.
std::vector<int> markedStages(const GCOpenStageMapData& map) {
    std::vector<int> stages;
    for (const StageInfoData& stage : map.stageinfodata()) {
        if (stage.stagetype() != 0) stages.push_back(stage.mapid());
    }
    return stages;
}

TEST_F(ProgressTest, EachRadarLevelUncoversAFogAreaOfTheStarMapAsSoonAsItsUpgradeEnds) {
    WireClient& client = newcomer();
    client.ask<CGOpenStageMapData>();
    const auto before = client.got<GCOpenStageMapData>();
    EXPECT_EQ(uncoveredAreas(before), 1);
    // The second area's stages wait under the fog, though the first stages are won.
    EXPECT_THAT(markedStages(before), Not(Contains(5)));
    EXPECT_THAT(markedStages(before), Not(Contains(6)));

    // The base centre is upgraded before the radar, and the assert that follows makes sure the
    // radar's upgrade was accepted. Otherwise finishing it would prove nothing.
    const std::string center = fmt::format("buildingUUID: '{}'", client.building(balance::BASE_CENTER).buildinguuid());
    client.ask<CGUpgradeBuildingData>(center);
    client.ask<CGFinishBuildingData>(center);
    const std::string radar = fmt::format("buildingUUID: '{}'", client.building(balance::RADAR).buildinguuid());
    client.ask<CGUpgradeBuildingData>(radar);
    ASSERT_EQ(client.refusal(), "");
    client.ask<CGFinishBuildingData>(radar);
    // Nobody asked for the map here: it comes by itself with the end of the upgrade. The assert
    // guards the next line, which would otherwise be reading the map from before.
    ASSERT_THAT(client.ids(), Contains(4602));
    EXPECT_EQ(uncoveredAreas(client.got<GCOpenStageMapData>()), 2);
    // Asking for the map must give the same picture as the one that was sent unasked.
    client.ask<CGOpenStageMapData>();
    EXPECT_EQ(uncoveredAreas(client.got<GCOpenStageMapData>()), 2);

    // The other end of the range: a veteran sees all five areas, and stage 5, unmarked for the
    // newcomer, is marked.
    WireClient& elder = veteran();
    elder.ask<CGOpenStageMapData>();
    const auto all = elder.got<GCOpenStageMapData>();
    EXPECT_EQ(uncoveredAreas(all), 5);
    EXPECT_THAT(markedStages(all), Contains(5));
}

TEST_F(ProgressTest, AChangeAtTheRivalsAnchorBringsAnotherRivalEachTime) {
    // Two rivals: the weakest, near a newcomer's level, and one far above it.
    const std::filesystem::path content = options_.dataFolder / "content";
    // The changes are made to a copy in the test's own data folder, so the content in the source
    // tree stays as it is.
    std::filesystem::create_directories(content);
    std::filesystem::copy(SOURCE_DIR "/content/balance", content / "balance", std::filesystem::copy_options::recursive);
    std::ifstream read(content / "balance/starts.txtpb");
    // The whole file has to be in memory before the next statement, as opening it for writing
    // empties it.
    const std::string starts{std::istreambuf_iterator<char>(read), {}};
    // Replaces the list after rival:, from its opening bracket to the first closing one, with two
    // names. The stream is a temporary that closes at the end of the statement, so the new text is
    // on disk before the server starts.
    std::ofstream(content / "balance/starts.txtpb")
        << std::regex_replace(starts, std::regex(R"(rival: \[[^\]]*\])"), R"(rival: ["Pip Halloran", "Dustdevil"])");
    options_.contentFolder = content;
    stop();
    // The save is removed while the server is stopped, so that the new start can't take rivals
    // over from the old one.
    std::filesystem::remove(saveFile());
    start();

    // A newcomer who has won the way to the rival's anchor, and whose radar has uncovered it.
    WireClient& client = newcomer();
    // Each stage is looked at, attacked and then reported as won, the same steps a player goes
    // through, and stage 2 comes before stage 3.
    for (const int stage : {2, 3}) {
        client.ask<CGStageDetailInfoData>(fmt::format("mapId: {}", stage));
        client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: 0 mapId: {}", stage));
        client.ask<CGFinishAttackRadarSearchHumanData>("success: true type: 2");
    }
    // The order matters as in the fog test: the base centre first, then the radar that uncovers
    // the anchor.
    for (const balance::BuildingType type : {balance::BASE_CENTER, balance::RADAR}) {
        const std::string building = fmt::format("buildingUUID: '{}'", client.building(type).buildinguuid());
        client.ask<CGUpgradeBuildingData>(building);
        client.ask<CGFinishBuildingData>(building);
    }
    client.ask<CGOpenStageMapData>();
    const auto stages = client.got<GCOpenStageMapData>().stageinfodata();
    // A stage type of 4 marks the rival's anchor.
    const auto rival = std::ranges::find_if(stages, [](const StageInfoData& stage) { return stage.stagetype() == 4; });
    ASSERT_NE(rival, stages.end());
    int64_t standing = rival->id();
    // Each round waits a day before it asks for a change. Three rounds with two rivals make them
    // take turns: if A stands there first, B, A and B must follow, so the server has to use the
    // one far above the player's level as well.
    for (int change = 0; change < 3; ++change) {
        passSeconds(kDay);
        client.ask<CGRefreshPlayerStageData>(fmt::format("mapId: {}", rival->mapid()));
        const StageInfoData found = client.got<GCRefreshPlayerStageData>().stage();
        EXPECT_NE(found.id(), standing);
        EXPECT_EQ(found.stagetype(), 4);
        EXPECT_GT(found.lefttime(), 0);
        // The next round compares with the rival found last and not with the first, who may well
        // come back.
        standing = found.id();
    }
}

TEST_F(ProgressTest, AnAchievementIsClaimedOnceAndTheNextOfItsSeriesFollows) {
    WireClient& client = veteran();
    client.ask<CGOpenAchievementPannelData>("humanUUID: 0");
    const auto listed = client.got<GCOpenAchievementPannelData>().achievement();
    // Achievement 3001 is one that a veteran has reached but not claimed; the check of its values
    // below confirms the first part.
    const auto drill = std::ranges::find_if(listed, [](const AchievementInfoData& row) { return row.id() == 3001; });
    ASSERT_NE(drill, listed.end());
    EXPECT_GE(drill->currentvalue(), drill->goalvalue());

    client.ask<CGReceiveAchivementData>("id: 3001");
    const auto claimed = client.got<GCReceiveAchivementData>();
    EXPECT_TRUE(claimed.issuccess());
    // The reply to a claim brings the row that takes the claimed one's place, here the next of the
    // series.
    ASSERT_EQ(claimed.achievement_size(), 1);
    EXPECT_EQ(claimed.achievement(0).id(), 3002);
    client.ask<CGReceiveAchivementData>("id: 3001");
    EXPECT_FALSE(client.got<GCReceiveAchivementData>().issuccess());
    // A claim made twice only has its success flag unset, but one for a goal that isn't reached is
    // refused with a text.
    client.ask<CGReceiveAchivementData>("id: 5001");
    EXPECT_EQ(client.refusal(), "That achievement is not reached yet.");
}

TEST_F(ProgressTest, EachLoginTellsHowManyAchievementsWaitToBeClaimed) {
    // The same device logs in twice without claiming anything, so both logins must tell the same
    // number. A server that reported just what was new would tell a different one the second time.
    const int waiting = veteran("phone").got<GCFinishTaskData>().rewardnum();
    EXPECT_GT(waiting, 0);
    // A game started again knows nothing of what the last one was told.
    EXPECT_EQ(veteran("phone").got<GCFinishTaskData>().rewardnum(), waiting);
}

TEST_F(ProgressTest, ADailyBoxOpensOnceEnoughTasksAreDone) {
    WireClient& client = veteran();
    // Tried before the tasks are done, to show that the box is closed by their number and not
    // merely by an earlier opening.
    client.ask<CGfinishAwardData>("awardId: 1");
    EXPECT_FALSE(client.got<GCFinishAwardData>().issucceed());

    client.ask<CGReceiveSigninRewardData>("id: '1'");
    client.ask<CGBuyWantedData>();
    client.ask<CGDayTaskData>();
    const auto tasks = client.got<GCDayTaskData>();
    // Checked before the box is tried again, so that a failure shows whether the tasks or the box
    // went wrong.
    const auto finished =
        std::ranges::count_if(tasks.daytasks(), [](const DayTaskInfo& task) { return task.isfinish(); });
    EXPECT_EQ(finished, 3);

    // Read after the bounty challenge was bought, as that costs Star Stones and would hide the
    // box's five.
    const int stars = client.property(Property::Stars);
    client.ask<CGfinishAwardData>("awardId: 1");
    EXPECT_TRUE(client.got<GCFinishAwardData>().issucceed());
    // Opening the box also brings the refreshed task list, in which the box is marked as taken.
    EXPECT_TRUE(client.got<GCRefreshDayTaskData>().taskawards(0).isaward());
    EXPECT_EQ(client.property(Property::Stars), stars + 5);
    client.ask<CGfinishAwardData>("awardId: 1");
    EXPECT_FALSE(client.got<GCFinishAwardData>().issucceed());

    // A new day starts every count again.
    passSeconds(kDay);
    // The same box is unclaimed again on the next day.
    client.ask<CGDayTaskData>();
    EXPECT_FALSE(client.got<GCDayTaskData>().taskawards(0).isaward());
}

TEST_F(ProgressTest, RankingsComeInSlicesWithEveryTotal) {
    WireClient& client = veteran();
    // The range counts from 0 and leaves out its end, while the rows number themselves from 1. So
    // 0 to 3 brings ranks 1 to 3, and 3 to 4 further down brings the single rank 4.
    client.ask<CGOpenRankingPannelData>("rankingType: 0 from: 0 to: 3");
    const auto first = client.got<GCOpenRankingPannelData>();
    ASSERT_EQ(first.leveranking_size(), 3);
    EXPECT_EQ(first.leveranking(0).index(), 1);
    EXPECT_GE(first.leveranking(0).level(), first.leveranking(2).level());
    // The totals cover the whole ranking and not the slice, and the total of the reputation list
    // comes along although the level list was asked for.
    EXPECT_GT(first.levelrankingnum(), 3);
    EXPECT_EQ(first.reputationnum(), first.levelrankingnum());

    client.ask<CGOpenRankingPannelData>("rankingType: 1 from: 3 to: 4");
    const auto slice = client.got<GCOpenRankingPannelData>();
    ASSERT_EQ(slice.reputation_size(), 1);
    EXPECT_EQ(slice.reputation(0).index(), 4);
    // A start far beyond the last row and a negative end must give an empty slice, not a failure.
    client.ask<CGOpenRankingPannelData>("rankingType: 0 from: 100000 to: -5");
    EXPECT_EQ(client.got<GCOpenRankingPannelData>().leveranking_size(), 0);
}

TEST_F(ProgressTest, ARefusedSweepEndsTheWaitAndLeavesTheTicketsAsTheyWere) {
    WireClient& client = veteran();
    client.ask<CGOpenStageMapData>();
    const int tickets = client.got<GCOpenStageMapData>().raidsnum();
    ASSERT_GT(tickets, 0);
    // Stage 7 is one the veteran has not won yet.
    client.ask<CGFinishRaidsData>("mapId: 7");
    EXPECT_EQ(client.refusal(), "Win this stage once before you sweep it.");
    // The refusal does not come alone. The other two messages end the client's wait: they carry an
    // empty gain and the unchanged number of tickets.
    EXPECT_THAT(client.ids(), ElementsAre(2002, 4611, 4612));
    EXPECT_EQ(client.got<GCFinishRaidsData>().gain().crystal(), 0);
    EXPECT_EQ(client.got<GCBuyRaidsData>().raidsnum(), tickets);

    // The counterpart: stage 2 has been won, so its sweep brings crystal and uses up exactly one
    // ticket.
    client.ask<CGFinishRaidsData>("mapId: 2");
    EXPECT_GT(client.got<GCFinishRaidsData>().gain().crystal(), 0);
    client.ask<CGOpenStageMapData>();
    EXPECT_EQ(client.got<GCOpenStageMapData>().raidsnum(), tickets - 1);
}

/// The bounty board's opening is celebrated on the star map, where its button belongs, not where the level is reached.
TEST_F(ProgressTest, TheBountyBoardsOpeningIsToldOnceOnTheStarMap) {
    // A board that opens at level 2, which a newcomer reaches with the Command Spire's first upgrade.
    const std::filesystem::path content = options_.dataFolder / "content";
    // Works on a copy in the test's data folder, as the source tree must not change.
    std::filesystem::create_directories(content);
    std::filesystem::copy(SOURCE_DIR "/content/balance", content / "balance", std::filesystem::copy_options::recursive);
    // Opened for appending, so the rest of the bounty settings stay and just the level is added.
    // The temporary stream closes with the statement, before the restart.
    std::ofstream(content / "balance/features/bounty.txtpb", std::ios::app) << "unlock_level: 2\n";
    options_.contentFolder = content;
    stop();
    start();

    WireClient& client = newcomer();
    // The level has to be below 2 at first, or the opening would not happen during this test.
    ASSERT_EQ(client.property(Property::Level), 1);
    const std::string center = fmt::format("buildingUUID: '{}'", client.building(balance::BASE_CENTER).buildinguuid());
    client.ask<CGUpgradeBuildingData>(center);
    client.ask<CGFinishBuildingData>(center);
    // The upgrade pays off when its achievement is claimed, and that claim is what must bring the
    // player to level 2.
    client.ask<CGReceiveAchivementData>("id: 1001");
    ASSERT_GE(client.property(Property::Level), 2);
    // The board is unlocked from here on, yet message 5601, which celebrates it, has to wait until
    // the map is opened.
    EXPECT_EQ(client.property(Property::BountyUnlocked), 1);
    EXPECT_THAT(client.ids(), Not(Contains(5601)));

    client.ask<CGOpenStageMapData>();
    // The exact list also fixes the order: the map first, then the celebration that is shown on
    // it.
    EXPECT_THAT(client.ids(), ElementsAre(4602, 5601));
    EXPECT_TRUE(client.got<GCUnlockWantedData>().unlock());
    // Opening the map a second time must bring the map alone, or the player would see the
    // celebration on every visit.
    client.ask<CGOpenStageMapData>();
    EXPECT_THAT(client.ids(), ElementsAre(4602));
}

TEST_F(ProgressTest, BountyTargetsAreNearThePlayersLevel) {
    WireClient& client = veteran();
    const int level = client.property(Property::Level);
    client.ask<CGOpenWantedPanelData>();
    std::vector<int> levels = {client.got<GCOpenWantedPanelData>().wanted().level()};
    // One target from opening the board and eight from refreshing it. Several draws are needed, as
    // a single one might be near the level by chance. A level 20 player may meet targets from
    // level 17 to 23.
    for (int refresh = 0; refresh < 8; ++refresh) {
        client.ask<CGRefreshWantedData>();
        levels.push_back(client.got<GCRefreshWantedData>().wanted().level());
    }
    for (const int target : levels) EXPECT_LE(std::abs(target - level), 3) << "a level-" << level << " player";
}

TEST_F(ProgressTest, BountyChallengesAreBoughtUpToTheLimit) {
    WireClient& client = veteran();
    client.ask<CGOpenWantedPanelData>();
    // Kept as a copy of the first state: its limits and prices are the measure for everything that
    // follows.
    const WantedInfoData target = client.got<GCOpenWantedPanelData>().wanted();
    EXPECT_EQ(target.state(), 1);
    EXPECT_EQ(target.lefttimes(), 5);

    const int stars = client.property(Property::Stars);
    for (int bought = 1; bought <= target.buymax(); ++bought) {
        client.ask<CGBuyWantedData>();
        EXPECT_EQ(client.got<GCBuyWantedData>().wanted().buytimes(), bought);
    }
    // One purchase beyond the limit. The sum below counts buymax payments, so the refused one must
    // not have cost anything.
    client.ask<CGBuyWantedData>();
    EXPECT_EQ(client.refusal(), "No more challenges can be bought today.");
    EXPECT_EQ(client.property(Property::Stars), stars - target.buymax() * target.buycost());
    // Bought challenges are added to the five that the day begins with, and the property must
    // agree with the board.
    EXPECT_EQ(client.property(Property::BountyChallenges), 5 + target.buymax());

    client.ask<CGGainWantedRewardData>();
    EXPECT_EQ(client.refusal(), "Beat the target first.");
    // The three free refreshes are used up first; the balance is read after them, so the fourth
    // one's price stands alone.
    for (int free = 0; free < 3; ++free) client.ask<CGRefreshWantedData>();
    const int before = client.property(Property::Stars);
    client.ask<CGRefreshWantedData>();
    EXPECT_EQ(client.got<GCRefreshWantedData>().wanted().refreshtime(), 0);
    EXPECT_EQ(client.property(Property::Stars), before - target.costmoney());
}

TEST_F(ProgressTest, ANoticeRewardIsTakenOnceAndAnOfferIsPaidFor) {
    WireClient& client = veteran();
    client.ask<CGOpenActivityNoticePannelData>("serverId: '1'");
    EXPECT_EQ(client.got<GCOpenActivityNoticePannelData>().activitynoticegcdata_size(), 4);

    client.ask<CGReceiveActivityNoticeData>("uuid: 'supply-drop' noticeType: 1");
    // A gift costs nothing and can be taken once; the repeated claim gets a reply with success
    // unset.
    EXPECT_TRUE(client.got<GCReceiveActivityNoticeData>().success());
    client.ask<CGReceiveActivityNoticeData>("uuid: 'supply-drop' noticeType: 1");
    EXPECT_FALSE(client.got<GCReceiveActivityNoticeData>().success());

    const int stars = client.property(Property::Stars);
    // An offer is claimed by the same request as a gift, but its price of 90 Star Stones is taken.
    client.ask<CGReceiveActivityNoticeData>("uuid: 'armoury-sale' noticeType: 2");
    EXPECT_TRUE(client.got<GCReceiveActivityNoticeData>().success());
    EXPECT_EQ(client.property(Property::Stars), stars - 90);

    // A notice with goals needs the conditionId to say which one is claimed. This goal isn't
    // reached, and the notice after it holds nothing to claim, so each gets its own refusal.
    client.ask<CGReceiveActivityNoticeData>("uuid: 'star-bonus' noticeType: 3 conditionId: 1");
    EXPECT_EQ(client.refusal(), "That goal is not reached yet.");
    client.ask<CGReceiveActivityNoticeData>("uuid: 'welcome' noticeType: 0");
    EXPECT_EQ(client.refusal(), "There is nothing to claim there.");
}

/// How many of each kind of item the player holds, over all stacks.
std::map<int, int> heldItems(const GCAllItemData& bag) {
    // Two stacks of one item, 3 and 4, come to 7. The operator starts a new item at 0, so the
    // order of the stacks doesn't matter.
    std::map<int, int> held;
    for (const ItemInfoData& item : bag.iteminfodata()) held[item.templateid()] += item.num();
    return held;
}

// What the board lists under a gift, an offer or a goal is what its claim puts into the bag and the purse. Each item
// comes two or more at a time: the board writes an item's count from two up, and a lone crate beside "2000 crystal"
// would read as a figure left out.
TEST_F(ProgressTest, ANoticeGivesWhatItListsAndListsNoLoneItem) {
    WireClient& client = veteran();
    const std::map<int, int> before = heldItems(client.got<GCAllItemData>());
    // A purchase of Star Stones comes first because the notice with goals refuses its claims
    // without one, and this test wants to claim them all.
    client.ask<CGRechargeVerifyData>(
        "par: ['', '0.000000', 'USD', 'sandbox:stellowarde.starstones.2000:1', 'sandbox']");
    ASSERT_EQ(client.got<GCRechargeVerifyData>().result(), SUCCEED);
    // Read after the purchase, so the bought stones don't count as something the board gave.
    const int starsBefore = client.property(Property::Stars);

    client.ask<CGOpenActivityNoticePannelData>("serverId: '1'");
    std::map<int, int> listed;
    int listedStars = 0;
    int claims = 0;
    // Adds what a notice lists to the running totals and then claims it. Gifts and offers pass
    // goal 0, as they have no separate goals. The totals are compared once at the end, so items
    // that several notices give add up correctly.
    const auto claim = [&](const ActivityNoticeGCData& notice, const ResourceData& reward, int goal) {
        for (const ItemInfoData& item : reward.item()) {
            EXPECT_GE(item.num(), 2) << notice.uuid() << " lists a lone " << item.name();
            listed[item.templateid()] += item.num();
        }
        listedStars += reward.money();
        client.ask<CGReceiveActivityNoticeData>(
            fmt::format("uuid: '{}' noticeType: {} conditionId: {}", notice.uuid(), notice.noticetype(), goal));
        EXPECT_TRUE(client.got<GCReceiveActivityNoticeData>().success()) << notice.uuid() << " " << goal;
        ++claims;
    };
    // Copied before the first claim, so the loop goes through the notices as they were listed,
    // whatever later replies say.
    const auto board = client.got<GCOpenActivityNoticePannelData>();
    for (const ActivityNoticeGCData& notice : board.activitynoticegcdata()) {
        if (notice.noticetype() == 1) claim(notice, notice.welfare().resourcedata(), 0);
        if (notice.noticetype() == 2) {
            // The price counts against the stones that the board gives. An offer for 90 that lists
            // none leaves the total at -90.
            listedStars -= notice.buyitem().price();
            claim(notice, notice.buyitem().resourcedata(), 0);
        }
        for (const ConditionsData& goal : notice.conditions()) claim(notice, goal.resourcedata(), goal.id());
    }
    // One gift, one offer and three goals. The number also keeps the test from passing on a board
    // that lists nothing.
    EXPECT_EQ(claims, 5);
    EXPECT_EQ(client.property(Property::Stars), starsBefore + listedStars);

    // A new login brings the complete bag, which can be set against the one from the first login.
    const std::map<int, int> after = heldItems(veteran().got<GCAllItemData>());
    for (const auto& [id, count] : listed) {
        // An item the player didn't hold before is missing from the first map and counts as 0. If
        // a listed item never arrived in the bag, at() throws and the test fails.
        EXPECT_EQ(after.at(id) - (before.contains(id) ? before.at(id) : 0), count) << id;
    }
}

// A bounty of four stars or more shows the Star Stone Pouch beside its prestige and titanium; its claim gives that one
// pouch.
TEST_F(ProgressTest, ABountyOfFourStarsGivesTheOnePouchThatItsBoardNames) {
    WireClient& client = veteran();
    const std::map<int, int> before = heldItems(client.got<GCAllItemData>());
    client.ask<CGOpenWantedPanelData>();
    WantedInfoData bounty = client.got<GCOpenWantedPanelData>().wanted();
    // The stars of a bounty vary from draw to draw, so the test redraws until one has four or
    // more. Twenty tries bound the loop, and the assert after it reports bad luck instead of
    // testing the wrong kind of bounty.
    for (int redraw = 0; redraw < 20 && bounty.star() < 4; ++redraw) {
        client.ask<CGRefreshWantedData>();
        bounty = client.got<GCRefreshWantedData>().wanted();
    }
    ASSERT_GE(bounty.star(), 4);
    EXPECT_TRUE(bounty.hasitemreward());
    // The bounty is visited, attacked and reported as beaten before the claim, since a reward is
    // refused as long as the target stands. Type 3 marks the visit and the result as belonging to
    // a bounty.
    client.ask<CGVisitHumanData>(fmt::format("humanUUID: {} type: 3", bounty.humanuuid()));
    client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", bounty.humanuuid()));
    client.ask<CGFinishAttackRadarSearchHumanData>("success: true type: 3");
    client.ask<CGGainWantedRewardData>();
    ASSERT_TRUE(client.got<GCGainWantedRewardData>().result()) << client.refusal();

    constexpr int kStarStonePouch = 3810005;
    // The veteran may own such pouches already, so the claim is measured by the increase of one.
    const int held = before.contains(kStarStonePouch) ? before.at(kStarStonePouch) : 0;
    EXPECT_EQ(heldItems(veteran().got<GCAllItemData>()).at(kStarStonePouch), held + 1);
}

}  // namespace
