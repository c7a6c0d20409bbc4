/*
 * Checks the settings panel, a report that gets no answer, and the achievement reward tiers, each
 * against a server of its own. The requests go over the wire, and the message ids that come back
 * are compared as well as their contents. State that should last is read again after a restart or
 * a day on the simulated clock. For the tiers, the expected result is worked out from the balance
 * file and not taken from the server.
 */
#include "ServerTest.h"
#include "balance/Catalog.h"
#include "net/data/Achievement.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Resource.pb.h"
#include "net/data/Set.pb.h"
#include "server/features/Achievements.pb.h"

namespace {

using namespace VQNet;
using standin::Property;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SettingsTest = ServerTest;

TEST_F(SettingsTest, ThePanelShowsTheSwitchesAsKeptAndTheReportsLeftForTheDay) {
    WireClient& client = newcomer();
    client.ask<CGOpenSetPanelData>();
    auto panel = client.got<GCOpenSetPanelData>();
    EXPECT_TRUE(panel.musicon());
    EXPECT_TRUE(panel.soundon());
    EXPECT_EQ(panel.alternamecost(), 0);
    EXPECT_EQ(panel.leftsuggestnum(), 5);

    client.ask<CGAlterMusicData>("musicOn: false");
    // ElementsAre wants exactly this one frame, so a refusal or a stray push beside the answer
    // fails too.
    EXPECT_THAT(client.ids(), ElementsAre(4804));
    EXPECT_FALSE(client.got<GCAlterMusicData>().musicon());
    client.ask<CGAlterSoundData>("soundOn: false");
    EXPECT_THAT(client.ids(), ElementsAre(4806));
    EXPECT_FALSE(client.got<GCAlterSoundData>().soundon());
    // Uses up the five reports that the panel offered; the sixth must bring the tip and no 4808.
    for (int report = 0; report < 5; ++report) {
        client.ask<CGAddSuggestData>(fmt::format("content: 'Report {}'", report));
        EXPECT_THAT(client.ids(), ElementsAre(4808)) << report;
    }
    client.ask<CGAddSuggestData>("content: 'One too many'");
    EXPECT_THAT(client.refusal(), HasSubstr("enough reports for today"));
    EXPECT_THAT(client.ids(), Not(testing::Contains(4808)));

    stop();
    start();
    // The same device name leads back to the same account, now loaded from the data folder. The
    // clock has not moved, so the reports of the day must still be used up.
    WireClient& again = newcomer();
    again.ask<CGOpenSetPanelData>();
    panel = again.got<GCOpenSetPanelData>();
    EXPECT_FALSE(panel.musicon());
    EXPECT_FALSE(panel.soundon());
    EXPECT_EQ(panel.leftsuggestnum(), 0);
    // A whole day crosses midnight whatever the starting hour. The report count is renewed by it,
    // while the music comes back only through the request below.
    passSeconds(24 * 3600);
    again.ask<CGAlterMusicData>("musicOn: true");
    EXPECT_TRUE(again.got<GCAlterMusicData>().musicon());
    again.ask<CGOpenSetPanelData>();
    EXPECT_TRUE(again.got<GCOpenSetPanelData>().musicon());
    EXPECT_EQ(again.got<GCOpenSetPanelData>().leftsuggestnum(), 5);
}

TEST_F(SettingsTest, TheResourcePathReportIsTakenWithoutAnAnswer) {
    WireClient& client = newcomer();
    client.ask<CGChangeAllResourcePathInfoData>("pathInfoData { buildingUUID: 'x' pathLength: 300 }");
    EXPECT_THAT(client.ids(), IsEmpty());
    // Silence alone would not prove much, since a message nobody handles may bring no frame
    // either; the log tells the two apart.
    EXPECT_THAT(log_, Not(HasSubstr("has no handler")));
}

/// The tiers reward a share of all achievements claimed; the tier window's claim, with id 0, takes the lowest that
/// is reached and not yet claimed.
TEST_F(SettingsTest, AchievementTiersAreListedAndClaimedInTurnOnceReached) {
    const auto tiersOf = [](WireClient& client) {
        client.ask<CGOpenAchievementRewardData>();
        EXPECT_THAT(client.ids(), ElementsAre(5003));
        return client.got<GCOpenAchievementRewardData>();
    };
    // The local name hides the fixture's method, hence the qualified call.
    WireClient& newcomer = ServerTest::newcomer();
    const auto tiers = tiersOf(newcomer);
    ASSERT_EQ(tiers.reward_size(), 4);
    for (int index = 0; index < tiers.reward_size(); ++index) {
        EXPECT_FALSE(tiers.reward(index).isreceived());
        EXPECT_GT(tiers.reward(index).money(), 0);
        // Strictly rising rates make the list's order the order of claiming, which the loop over
        // the reached tiers below relies on.
        if (index > 0) EXPECT_GT(tiers.reward(index).rate(), tiers.reward(index - 1).rate());
    }
    newcomer.ask<CGReceiveAchivementData>("id: 0");
    EXPECT_EQ(newcomer.refusal(), "That tier is not reached yet.");
    EXPECT_FALSE(newcomer.got<GCReceiveAchivementData>().issuccess());

    // A veteran claims every achievement that it has reached, series by series; what it has claimed are the rows of
    // each series before the one on offer, and the whole of a series no longer on offer.
    WireClient& veteran = ServerTest::veteran();
    std::set<int> offered;
    // A claim can bring the next row of its series on offer, so the panel is asked for afresh
    // after each success. The loop ends on a pass in which no claim succeeds, and offered then
    // holds the final panel.
    for (bool claiming = true; claiming;) {
        claiming = false;
        veteran.ask<CGOpenAchievementPannelData>("humanUUID: 0");
        offered.clear();
        const auto panel = veteran.got<GCOpenAchievementPannelData>();
        for (const AchievementInfoData& row : panel.achievement()) {
            offered.insert(row.id());
            if (row.currentvalue() < row.goalvalue()) continue;
            veteran.ask<CGReceiveAchivementData>(fmt::format("id: {}", row.id()));
            claiming = veteran.got<GCReceiveAchivementData>().issuccess();
            if (claiming) break;
        }
    }
    standin::AchievementBook book;
    balance::readTextFile(SOURCE_DIR "/content/balance/features/achievements.txtpb", book);
    std::map<int, bool> seriesOnOffer;
    int received = 0;
    for (const standin::AchievementRow& row : book.achievement()) {
        // Goes by the order of rows in the book. If a series has rows A, B and C and B is on
        // offer, A counts as received and B and C do not; with none on offer all three count.
        bool& reachedOffer = seriesOnOffer[row.series()];
        reachedOffer = reachedOffer || offered.contains(row.id());
        received += !reachedOffer;
    }
    // With 12 of 40 rows received the share is 0.3, and tiers with a rate up to 0.3 are reached.
    const float share = static_cast<float>(received) / static_cast<float>(book.achievement_size());
    const auto reached =
        std::ranges::count_if(tiers.reward(), [share](const RewardData& tier) { return tier.rate() <= share; });
    // Without this the claiming loop could run zero times and prove nothing.
    ASSERT_GE(reached, 1) << "a veteran that claims all it can reaches a tier";

    for (int index = 0; index < reached; ++index) {
        // Read before the request, because the answer brings the new balance along. The prices
        // come from the newcomer's list, so both accounts must be shown the same tiers.
        const int stars = veteran.property(Property::Stars);
        veteran.ask<CGReceiveAchivementData>("id: 0");
        EXPECT_TRUE(veteran.got<GCReceiveAchivementData>().issuccess());
        EXPECT_EQ(veteran.property(Property::Stars), stars + tiers.reward(index).money());
    }
    // One claim more than was reached must fail, whether a higher tier is left or not.
    veteran.ask<CGReceiveAchivementData>("id: 0");
    EXPECT_FALSE(veteran.got<GCReceiveAchivementData>().issuccess());
    const auto after = tiersOf(veteran);
    for (int index = 0; index < after.reward_size(); ++index)
        EXPECT_EQ(after.reward(index).isreceived(), index < reached);
}

}  // namespace
