/*
 * Plays the legion features through scripted clients: players log in with a device name, send
 * requests written as protobuf text, and the tests compare replies, refusals and player
 * properties. A client that asks reads its answer at once with got or refusal, while one that is
 * told of another's action calls receive() first. Most tests read the figures before an action,
 * act, and compare the difference, so they don't depend on the balance values. The fixture's
 * helpers keep no state; what the tests share is the course of founding a legion with one client
 * and often joining it with a second.
 */
#include "ServerTest.h"
#include "net/data/Legion.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Ranking.pb.h"
#include "net/data/Troops.pb.h"

namespace {

using namespace VQNet;
using standin::Property;

// In Star Stones, and compared twice: with the cost the task panel quotes, and with what the
// second refresh of the day takes.
constexpr int kRefreshPrice = 20;
// Also compared with both the quoted cost and the sum taken, so a panel that quotes a price other
// than the one charged fails the test.
constexpr int kResetPrice = 50;

// The helpers are static and take the client to act for, since a test may have several players
// logged in at once.
class LegionTest : public ServerTest {
protected:
    /// Founds a legion that takes anyone at once; returns its uuid.
    static std::string found(WireClient& client, const std::string& name) {
        // An applyLimit of 1 lets an applicant in without anyone's approval. The tests that have a
        // second player join rely on it: they treat the applicant as a member right after the
        // request.
        client.ask<CGCreateLegionData>(fmt::format("name: '{}' applyLimit: 1", name));
        return client.got<GCCreateLegionData>().legioninfodata().legionuuid();
    }

    // Reads the separate legion field of the list reply, which describes the asker's own legion
    // and not a row of the list. For a player without a legion the uuid is empty, which is how a
    // dismissal is recognised.
    static std::string ownLegionOf(WireClient& client) {
        client.ask<CGShowLegionsData>("page: 0");
        return client.got<GCShowLegionsData>().legion().legioninfodata().legionuuid();
    }

    // Asks for the panel anew on each call and returns a copy of its rows. A loop over the result
    // can therefore go on sending requests: it works on the tasks as they stood when it began.
    static std::vector<LegionTaskData> board(WireClient& client) {
        client.ask<CGOpenLegionTaskPanelData>();
        const auto tasks = client.got<GCOpenLegionTaskPanelData>().legiontasks();
        return {tasks.begin(), tasks.end()};
    }
};

TEST_F(LegionTest, OfficersFireLowerMembersAndMatesAnswerACallForTroopsOnce) {
    WireClient& ada = veteran("ada-phone");
    const auto units = ada.got<GCAllBuildedTroopsData>().troopinfodata();
    ASSERT_FALSE(units.empty());
    // The type is taken from the units ada really holds, so that her valid answer below can't fail
    // for want of troops; 999999 stands for a type she doesn't hold.
    const int troopType = units[0].type();
    WireClient& bob = veteran("bob-phone");
    const std::string legion = found(ada, "Twin Suns");
    bob.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", legion));
    ASSERT_EQ(ownLegionOf(bob), legion);

    bob.ask<CGLegionHelpData>("content: 'Raiders at the gate'");
    // Ada asked for nothing here, so the call that bob's request sends to her has to be fetched
    // first.
    ada.receive();
    const auto call = ada.got<GCLegionHelpData>();
    EXPECT_EQ(call.content(), "Raiders at the gate");
    // The caller gets the call as well, carrying the same id. This is also where the test learns
    // bob's id, which the later requests need.
    EXPECT_EQ(bob.got<GCLegionHelpData>().humanuuid(), call.humanuuid());
    const int64_t bobId = call.humanuuid();

    // Nobody answers an own call, a call never made, or with troops not held.
    bob.ask<CGLegionProvideHelpData>(fmt::format("applyerUUID: {} troopType: {}", bobId, troopType));
    EXPECT_NE(bob.refusal(), "");
    ada.ask<CGLegionProvideHelpData>(fmt::format("applyerUUID: 0 troopType: {}", troopType));
    EXPECT_NE(ada.refusal(), "");
    ada.ask<CGLegionProvideHelpData>(fmt::format("applyerUUID: {} troopType: 999999", bobId));
    EXPECT_NE(ada.refusal(), "");

    // The request differs from the refused ones in nothing but valid values. That it succeeds also
    // shows that the three refusals did not use up the call.
    ada.ask<CGLegionProvideHelpData>(fmt::format("applyerUUID: {} troopType: {}", bobId, troopType));
    const auto answer = ada.got<GCLegionProvideHelpData>();
    EXPECT_EQ(answer.applyeruuid(), bobId);
    EXPECT_EQ(answer.troopinfodata().trooptype(), troopType);
    bob.receive();
    EXPECT_EQ(bob.got<GCLegionProvideHelpData>().provideruuid(), answer.provideruuid());
    // The very same answer again: a mate answers a call once, so a second delivery must be refused
    // and not quietly repeated.
    ada.ask<CGLegionProvideHelpData>(fmt::format("applyerUUID: {} troopType: {}", bobId, troopType));
    EXPECT_NE(ada.refusal(), "");

    // A member may not fire the legatus; the legatus fires the member, once.
    bob.ask<CGFireLegionData>(fmt::format("humanUUID: {}", answer.provideruuid()));
    // The answer to the call named its provider, so provideruuid is ada's own id; bob's attempt is
    // thus aimed at the legatus.
    EXPECT_NE(bob.refusal(), "");
    ada.ask<CGFireLegionData>(fmt::format("humanUUID: {}", bobId));
    EXPECT_EQ(ada.got<GCFireLegionData>().humanuuid(), bobId);
    EXPECT_EQ(ownLegionOf(bob), "");
    // Bob is no longer a member, so firing him again is refused instead of being answered as a
    // success.
    ada.ask<CGFireLegionData>(fmt::format("humanUUID: {}", bobId));
    EXPECT_NE(ada.refusal(), "");
    // The view is asked for with ada's id, and one row is left: the legatus herself.
    ada.ask<CGViewLegionData>(fmt::format("humanUUID: {}", answer.provideruuid()));
    EXPECT_EQ(ada.got<GCViewLegionData>().legionmemberinfodata_size(), 1);
}

// Positions as this test uses them: 1 is the legatus, 5 a plain member, and 2 an office that the
// legatus can give. Handing over is the same request as appointing, with position 1 for another
// member.
TEST_F(LegionTest, TheLegatusHandsTheLegionOverAndBecomesAMember) {
    WireClient& ada = veteran("ada-phone");
    const std::string adaName = ada.got<GCPlayerLoginData>().username();
    WireClient& bob = veteran("bob-phone");
    const std::string bobName = bob.got<GCPlayerLoginData>().username();
    // The call to found() is an argument, so the legion exists before bob's application is sent.
    bob.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", found(ada, "Twin Suns")));
    // Maps each member's name to id and position, asking the server every time so that the
    // positions after the handover are current. The two names must differ, or one entry would
    // replace the other. Looking up a name that isn't there yields the pair 0, 0, which the later
    // position checks would expose.
    const auto members = [&ada] {
        ada.ask<CGViewLegionData>();
        const auto view = ada.got<GCViewLegionData>();
        std::map<std::string, std::pair<int64_t, int>> byName;
        for (const auto& member : view.legionmemberinfodata()) {
            byName[member.name()] = {member.humanuuid(), member.position()};
        }
        return byName;
    };
    const int64_t adaId = members()[adaName].first;
    const int64_t bobId = members()[bobName].first;

    bob.ask<CGChangeLegionPositionData>(fmt::format("humanUUID: {} position: 1", bobId));
    EXPECT_NE(bob.refusal(), "") << "only the legatus hands the legion over";
    ada.ask<CGChangeLegionPositionData>(fmt::format("humanUUID: {} position: 1", bobId));
    const auto handedOver = ada.got<GCChangeLegionPositionData>();
    EXPECT_EQ(handedOver.humanuuid(), bobId);
    EXPECT_EQ(handedOver.position(), 1);
    // The right to mail the whole legion goes with the office: it leaves ada and must turn up at
    // bob, who has to receive() first because the change came from her request.
    EXPECT_EQ(ada.property(Property::MayMailLegion), 0);
    bob.receive();
    EXPECT_EQ(bob.property(Property::MayMailLegion), 1);
    EXPECT_EQ(members()[adaName].second, 5);
    EXPECT_EQ(members()[bobName].second, 1);

    // The former legatus has no say any more, and the new one appoints.
    ada.ask<CGChangeLegionPositionData>(fmt::format("humanUUID: {} position: 1", bobId));
    EXPECT_NE(ada.refusal(), "");
    // Ada, refused a moment ago, is now the one appointed, which shows that the say has passed to
    // bob completely.
    bob.ask<CGChangeLegionPositionData>(fmt::format("humanUUID: {} position: 2", adaId));
    EXPECT_EQ(bob.got<GCChangeLegionPositionData>().position(), 2);
}

TEST_F(LegionTest, AContributionTakesAndGivesWhatTheRowOnTheScreenSays) {
    WireClient& ada = veteran("ada-phone");
    // The screen's row: the one before the first whose key reaches the player's level.
    const auto rows = ada.got<GCAllLegionTemplatesData>().contributetemplates();
    const int level = ada.property(Property::Level);
    // Finds the first row whose level is not below the player's; the row before it applies. With
    // rows for levels 5, 10 and 15, a level 12 player stops at 15 and is shown the row for 10. A
    // level 10 player stops at 10 already and is shown the row for 5.
    const auto reaching = std::ranges::find_if(rows, [level](const auto& row) { return row.level() >= level; });
    // At begin() there is no row before it, and std::prev would be undefined; at end() no row
    // reaches the player's level. Either way the test has no row to compare with and stops.
    ASSERT_TRUE(reaching != rows.begin() && reaching != rows.end());
    const LegionContributeTemplateData shown = *std::prev(reaching);
    WireClient& bob = veteran("bob-phone");
    // Both contributions are checked against the one row, which holds for bob as well just because
    // his level is the same.
    ASSERT_EQ(bob.property(Property::Level), level);
    const std::string legion = found(ada, "Twin Suns");
    bob.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", legion));
    // Ada asks for the funds even after bob's contribution, since both belong to the same legion.
    const auto funds = [&ada] {
        ada.ask<CGViewLegionData>();
        return ada.got<GCViewLegionData>().legioninfodata().money();
    };
    // Both figures are read after the founding and the joining, so whatever those change stays out
    // of the comparison.
    const int crystal = ada.property(Property::Crystal);
    const int fundsBefore = funds();
    // Type 1 pays in crystal and adds the row's money to the funds. The reply then says that no
    // further contribution is possible today.
    ada.ask<CGLegionContributeData>("type: 1");
    EXPECT_FALSE(ada.got<GCLegionContributeData>().cancontribute());
    EXPECT_EQ(ada.property(Property::Crystal), crystal - shown.crystal());
    EXPECT_EQ(funds(), fundsBefore + shown.money());
    ada.ask<CGLegionContributeData>("type: 2");
    EXPECT_NE(ada.refusal(), "") << "once a day, whichever way";

    const int stars = bob.property(Property::Stars);
    // Type 2 pays in Star Stones, the row's diamond figure, and adds money2. Bob may still
    // contribute after ada has, as the daily limit counts for each player and not for the legion.
    bob.ask<CGLegionContributeData>("type: 2");
    EXPECT_EQ(bob.property(Property::Stars), stars - shown.diamond());
    EXPECT_EQ(funds(), fundsBefore + shown.money() + shown.money2());
}

TEST_F(LegionTest, ATasksRewardGoesToThePlayerAsItsPopupListsItAndToTheLegionAsItsCardSays) {
    WireClient& ada = veteran("ada-phone");
    found(ada, "Twin Suns");
    const auto legionInfo = [&ada] {
        ada.ask<CGViewLegionData>();
        return ada.got<GCViewLegionData>().legioninfodata();
    };
    // The board is read once, before the first task runs, so each task is judged by the rewards
    // that were listed at the start.
    for (const LegionTaskData& task : board(ada)) {
        SCOPED_TRACE(task.name());
        const LegionInfoData before = legionInfo();
        const int prestige = ada.property(Property::Prestige);
        const int crystal = ada.property(Property::Crystal);
        const int stars = ada.property(Property::Stars);
        // A task is run, finished and then rewarded, in that order; finishing it by request spares
        // the test the waiting time.
        ada.ask<CGRunLegionTaskData>(fmt::format("position: {}", task.position()));
        ada.ask<CGFinishLegionTaskData>(fmt::format("position: {}", task.position()));
        // Finishing early may cost Star Stones, and the reward may bring some. Measuring the price
        // between the two requests keeps them apart.
        const int finishPrice = stars - ada.property(Property::Stars);
        ada.ask<CGRewardLegionTaskData>(fmt::format("position: {}", task.position()));
        ASSERT_TRUE(ada.got<GCRewardLegionTaskData>().issuccess());

        // The player's own rewards, which the reward popup lists.
        EXPECT_EQ(ada.property(Property::Prestige), prestige + task.prestigerewards());
        EXPECT_EQ(ada.property(Property::Crystal), crystal + task.crystalrewards());
        // Written as a loss, so the reward is negative. With 500 stones at first, 480 after
        // finishing and 485 after the reward, the price is 20 and 500 - 20 - 485 gives -5, for a
        // reward of 5.
        EXPECT_EQ(stars - finishPrice - ada.property(Property::Stars), -task.moneyrewards());
        EXPECT_GT(task.prestigerewards() + task.crystalrewards() + task.moneyrewards(), 0);
        // The legion's, which the card shows.
        const LegionInfoData after = legionInfo();
        // Reward type 1 adds num to the legion's prestige and type 2 adds it to the funds. The
        // figure that a type doesn't name must stay as it was, so both are checked for each task.
        EXPECT_EQ(after.prestige(), before.prestige() + (task.rewardtype() == 1 ? task.num() : 0));
        EXPECT_EQ(after.money(), before.money() + (task.rewardtype() == 2 ? task.num() : 0));
    }
}

TEST_F(LegionTest, RefreshesAreFreeOnceADayAndAResetFollowsAFullBoardForStarStones) {
    WireClient& ada = veteran("ada-phone");
    found(ada, "Twin Suns");
    ada.ask<CGOpenLegionTaskPanelData>();
    const auto opened = ada.got<GCOpenLegionTaskPanelData>();
    EXPECT_EQ(opened.freetimes(), 1);
    EXPECT_EQ(opened.costnum(), kRefreshPrice);
    EXPECT_EQ(opened.resettimes(), 0);
    EXPECT_EQ(opened.resetcost(), kResetPrice);
    const int stars = ada.property(Property::Stars);

    // The first task is set running before the refresh, so that one request shows both effects: a
    // running task stays, and the five waiting ones are replaced.
    ada.ask<CGRunLegionTaskData>("position: 0");
    ada.ask<CGRefreshLegionTaskData>();
    const auto refreshed = ada.got<GCRefreshLegionTaskData>();
    EXPECT_EQ(refreshed.freetimes(), 0);
    ASSERT_EQ(refreshed.legiontasks_size(), 6);
    EXPECT_EQ(refreshed.legiontasks(0).name(), opened.legiontasks(0).name()) << "a running task stays";
    for (int position = 1; position < 6; ++position) {
        EXPECT_NE(refreshed.legiontasks(position).name(), opened.legiontasks(position).name());
    }
    EXPECT_EQ(ada.property(Property::Stars), stars);
    // The free refresh is used up, so this one costs Star Stones; the balance is still compared
    // with the one read before either refresh.
    ada.ask<CGRefreshLegionTaskData>();
    EXPECT_EQ(ada.got<GCRefreshLegionTaskData>().freetimes(), 0);
    EXPECT_EQ(ada.property(Property::Stars), stars - kRefreshPrice);

    ada.ask<CGResetLegionTaskData>();
    EXPECT_NE(ada.refusal(), "") << "tasks are still open";
    for (const LegionTaskData& task : board(ada)) {
        // The first task is running already and would not start again, so state 0, a waiting task,
        // decides whether to run it.
        if (task.state() == 0) ada.ask<CGRunLegionTaskData>(fmt::format("position: {}", task.position()));
        ada.ask<CGFinishLegionTaskData>(fmt::format("position: {}", task.position()));
        ada.ask<CGRewardLegionTaskData>(fmt::format("position: {}", task.position()));
        ASSERT_TRUE(ada.got<GCRewardLegionTaskData>().issuccess());
    }
    // With each task rewarded there is nothing to replace. The refusal is still followed by a full
    // board, because the screen stays blocked until that reply comes.
    ada.ask<CGRefreshLegionTaskData>();
    EXPECT_NE(ada.refusal(), "") << "no task is waiting";
    EXPECT_EQ(ada.got<GCRefreshLegionTaskData>().legiontasks_size(), 6) << "the board waits for its answer";

    // Read again here, as finishing and rewarding the tasks has moved the balance since the first
    // reading.
    const int beforeReset = ada.property(Property::Stars);
    ada.ask<CGResetLegionTaskData>();
    const auto reset = ada.got<GCResetLegionTaskData>();
    EXPECT_EQ(reset.resettimes(), 1);
    ASSERT_EQ(reset.legiontasks_size(), 6);
    for (const LegionTaskData& task : reset.legiontasks()) EXPECT_EQ(task.state(), 0);
    EXPECT_EQ(ada.property(Property::Stars), beforeReset - kResetPrice);
}

// The legion board ranks the legions that the list shows, with the same figures, the player's own marked.
TEST_F(LegionTest, TheLegionBoardRanksTheListedLegionsWithTheirFigures) {
    WireClient& ada = veteran("ada-phone");
    const std::string own = found(ada, "Twin Suns");
    ada.ask<CGShowLegionsData>("page: 0");
    const auto listed = ada.got<GCShowLegionsData>();
    // The comparison below indexes rows 0 to 2 of this page and would run past its end with fewer.
    ASSERT_GE(listed.legioninfodata_size(), 3);

    // Rows are asked for by a range that counts from 0 and leaves out its end, so 0 to 3 brings
    // three rows, whose own index runs from 1 to 3.
    ada.ask<CGOpenRankingPannelData>("rankingType: 2 from: 0 to: 3");
    const auto board = ada.got<GCOpenRankingPannelData>();
    EXPECT_EQ(board.armyrankingnum(), listed.total());
    EXPECT_EQ(board.uuid(), own);
    ASSERT_EQ(board.armyranking_size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ArmyRankingData& row = board.armyranking(i);
        const LegionInfoData& legion = listed.legioninfodata(i);
        EXPECT_EQ(row.index(), i + 1);
        EXPECT_EQ(row.uuid(), legion.legionuuid());
        EXPECT_EQ(row.name(), legion.name());
        EXPECT_EQ(row.prestige(), legion.prestige());
        EXPECT_EQ(row.level(), legion.level());
        EXPECT_EQ(row.currentnum(), legion.pupulation());
        EXPECT_EQ(row.badge().badgeglyph(), legion.badgeinfodata().badgeglyph());
        EXPECT_FALSE(row.ismy());
    }

    // The new legion, without prestige, is last, and is the player's own.
    const int last = board.armyrankingnum() - 1;
    // The range reaches past the end on purpose. With 13 legions it asks for 12 to 17, and the one
    // row that exists comes back.
    ada.ask<CGOpenRankingPannelData>(fmt::format("rankingType: 2 from: {} to: {}", last, last + 5));
    const auto tail = ada.got<GCOpenRankingPannelData>();
    ASSERT_EQ(tail.armyranking_size(), 1);
    EXPECT_EQ(tail.armyranking(0).uuid(), own);
    EXPECT_EQ(tail.armyranking(0).currentnum(), 1);
    EXPECT_TRUE(tail.armyranking(0).ismy());
}

TEST_F(LegionTest, ACommanderFreshFromTheTutorialFindsLegionsToJoinAndOthersForLaterRanks) {
    WireClient& ada = newcomer("ada-phone");
    ada.ask<CGFinishTutorialGroupData>("finishGroupIdx: 12 finishGroupSubIdx: -1");
    const int prestige = ada.property(Property::Prestige);
    std::vector<LegionInfoData> legions;
    // The twelve legions are spread over two pages, and the sorting below needs all of them.
    for (const char* page : {"page: 0", "page: 1"}) {
        ada.ask<CGShowLegionsData>(page);
        const auto listed = ada.got<GCShowLegionsData>().legioninfodata();
        legions.insert(legions.end(), listed.begin(), listed.end());
    }
    ASSERT_EQ(legions.size(), 12u);

    // Of each open join type, one takes him as he is; the others ask for ranks still ahead of him.
    std::map<int, std::vector<const LegionInfoData*>> within;
    // The pointers kept here and in the map refer to elements of legions, so nothing may be added
    // to that vector from here on.
    const LegionInfoData* beyond = nullptr;
    for (const LegionInfoData& legion : legions) {
        if (legion.prestigelimit() <= prestige) within[legion.applylimit()].push_back(&legion);
        // A join type of 1 is demanded here too, so that prestige is the one reason left for the
        // refusal.
        if (legion.prestigelimit() > prestige && legion.applylimit() == 1 && !beyond) beyond = &legion;
    }
    ASSERT_FALSE(within[1].empty());
    EXPECT_FALSE(within[2].empty());
    ASSERT_NE(beyond, nullptr);

    ada.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", beyond->legionuuid()));
    EXPECT_EQ(ada.refusal(), "Your prestige is too low.");
    // The refused application must not stand in the way of this one; an empty refusal means that
    // it was accepted.
    ada.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", within[1].front()->legionuuid()));
    EXPECT_EQ(ada.refusal(), "");
    EXPECT_EQ(ownLegionOf(ada), within[1].front()->legionuuid());
}

}  // namespace
