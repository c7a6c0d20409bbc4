#include "ServerTest.h"
#include "net/data/Doctor.pb.h"
#include "net/data/Human.pb.h"
#include "net/data/Match.pb.h"

namespace {

using namespace VQNet;

using LadderTest = ServerTest;

constexpr int kLeagues = 7;

TEST_F(LadderTest, ARivalsCardTellsTheWinsAndCupsThatItsScoreCameFrom) {
    WireClient& client = veteran();
    int rivals = 0;
    for (int league = 1; league <= kLeagues; ++league) {
        client.ask<CGMatchRankingData>(fmt::format("id: {} from: 0 to: 25", league));
        const auto ranking = client.got<GCMatchRankingData>();
        for (const MatchRankingData& page : ranking.ranking()) {
            for (const BaseRankingData& row : page.baseranking()) {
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
                EXPECT_EQ(card.matchcups_size(), league - 1);
            }
        }
    }
    EXPECT_GT(rivals, 0);
}

}  // namespace

namespace {

TEST_F(LadderTest, TheShopsTimesToNewOffersFallAsTheClockRuns) {
    using Times = std::pair<std::string, std::string>;
    WireClient& client = veteran();
    const auto times = [&client] {
        client.ask<CGOpenMatchStoreData>();
        const std::string honour = client.got<GCOpenMatchStoreData>().time();
        client.ask<CGOpenDoctorPannelData>();
        return std::pair(honour, client.got<GCOpenDoctorPannelData>().time());
    };
    EXPECT_EQ(times(), Times("08:00:00", "08:00:00"));
    passSeconds(600);
    EXPECT_EQ(times(), Times("07:50:00", "07:50:00"));
}

}  // namespace
