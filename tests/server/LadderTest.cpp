/*
 * Checks the match ladder and the shop timers by asking as a veteran player and comparing the
 * answers with each other. The ranking must agree with the card of each rival in it, and a win
 * must move both players' ranks as expected. The timers are read before and after the test clock
 * is advanced. Each ask is followed by the got that reads its answer.
 */
#include "ServerTest.h"
#include "net/data/Doctor.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Match.pb.h"
#include "net/data/Radar.pb.h"

namespace {

using namespace VQNet;

using LadderTest = ServerTest;

constexpr int kLeagues = 7;

TEST_F(LadderTest, ARivalsCardTellsTheWinsAndCupsThatItsScoreCameFrom) {
    WireClient& client = veteran();
    int rivals = 0;
    for (int league = 1; league <= kLeagues; ++league) {
        client.ask<CGMatchRankingData>(fmt::format("id: {} from: 0 to: 25", league));
        // Kept as a value of its own, because the same client asks for cards while these rows are
        // being walked.
        const auto ranking = client.got<GCMatchRankingData>();
        for (const MatchRankingData& page : ranking.ranking()) {
            for (const BaseRankingData& row : page.baseranking()) {
                // Rows without a score are skipped, as the checks below expect at least one win.
                if (row.mark() == 0) continue;
                client.ask<CGViewHumanInfoData>(fmt::format("uuid: '{}'", row.uuid()));
                const auto card = client.got<GCViewHumanInfoData>();
                SCOPED_TRACE(card.name());
                ++rivals;
                EXPECT_EQ(card.matchscore(), row.mark());
                EXPECT_EQ(card.matchwin(), row.winnum());
                EXPECT_GT(card.matchwin(), 0);
                EXPECT_GE(card.matchwintotal(), card.matchwin());
                EXPECT_EQ(card.matchpoints(), card.matchscore());
                EXPECT_GE(card.matchscorebest(), card.matchscore());
                EXPECT_EQ(card.matchgroup(), league);
                // One cup for each league below the rival's own: none in league 1, six in league
                // 7.
                EXPECT_EQ(card.matchcups_size(), league - 1);
            }
        }
    }
    // Fails if no row had a score, when the loops would have checked nothing.
    EXPECT_GT(rivals, 0);
}

}  // namespace

namespace {

TEST_F(LadderTest, AWinOverSomeoneRankedAboveTakesTheirPlaceAndTheyMoveDownOne) {
    WireClient& client = veteran();
    client.ask<CGOpenOpponentData>();
    const auto search = client.got<GCOpenOpponentData>();
    ASSERT_GT(search.opponent_size(), 0);
    // The smallest rank number is the highest place. The search must not be empty, because the
    // result of min_element is dereferenced at once.
    const OpponentInfo above = *std::ranges::min_element(search.opponent(), {}, &OpponentInfo::rank);
    client.ask<CGPersonalInfoData>();
    const int own = client.got<GCPersonalInfoData>().position();
    ASSERT_LT(above.rank(), own);

    // The finishing message names no opponent, so the visit and the attack have to come first to
    // settle whom the win is over. The uuid stands bare here and quoted in the card request
    // because text format requires quotes around strings.
    client.ask<CGVisitHumanData>(fmt::format("humanUUID: {} type: 1", above.humanuuid()));
    client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", above.humanuuid()));
    client.ask<CGFinishAttackRadarSearchHumanData>("success: true type: 1");
    client.ask<CGPersonalInfoData>();
    // If the player was 40th and beat the 12th, the player is now 12th and the beaten one 13th.
    EXPECT_EQ(client.got<GCPersonalInfoData>().position(), above.rank());
    client.ask<CGViewHumanInfoData>(fmt::format("uuid: '{}'", above.humanuuid()));
    EXPECT_EQ(client.got<GCViewHumanInfoData>().matchrank(), above.rank() + 1);

    // Beaten again from above, nobody moves.
    client.ask<CGOpenOpponentData>();
    const auto next = client.got<GCOpenOpponentData>();
    for (const OpponentInfo& below : next.opponent()) {
        // Passes over opponents who are still above and fights the first one below, then stops. A
        // player at 12 who beats the 20th leaves both at 12 and 20.
        if (below.rank() < above.rank()) continue;
        client.ask<CGVisitHumanData>(fmt::format("humanUUID: {} type: 1", below.humanuuid()));
        client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", below.humanuuid()));
        client.ask<CGFinishAttackRadarSearchHumanData>("success: true type: 1");
        client.ask<CGPersonalInfoData>();
        EXPECT_EQ(client.got<GCPersonalInfoData>().position(), above.rank());
        client.ask<CGViewHumanInfoData>(fmt::format("uuid: '{}'", below.humanuuid()));
        EXPECT_EQ(client.got<GCViewHumanInfoData>().matchrank(), below.rank());
        break;
    }
}

TEST_F(LadderTest, TheShopsTimesToNewOffersFallAsTheClockRuns) {
    using Times = std::pair<std::string, std::string>;
    WireClient& client = veteran();
    // Asks for both shops at the same point of the clock, so one comparison covers the pair.
    const auto times = [&client] {
        client.ask<CGOpenMatchStoreData>();
        const std::string honour = client.got<GCOpenMatchStoreData>().time();
        client.ask<CGOpenDoctorPannelData>();
        return std::pair(honour, client.got<GCOpenDoctorPannelData>().time());
    };
    EXPECT_EQ(times(), Times("08:00:00", "08:00:00"));
    // 600 seconds are ten minutes, which takes 08:00:00 down to 07:50:00 in both shops.
    passSeconds(600);
    EXPECT_EQ(times(), Times("07:50:00", "07:50:00"));
}

}  // namespace
