#include <fmt/format.h>

#include <cmath>

#include "engine/ui/TableView.h"
#include "net/data/Ranking.pb.h"
#include "tests/support/GameTest.h"

namespace {

constexpr float kRowHeight = 44;

/// The veteran at the rankings, which open on the level board.
class Rankings : public GameTest {
protected:
    Rankings() {
        play("login veteran \n tap MOVETO \n wait MOVEBACK \n seconds 1 \n forget \n tap RankingButton");
        play("expect-sent 4901 rankingType: 0 from: 0 to: 19 \n expect-received 4902 \n seconds 0.5");
    }

    static engine::TableView& table() { return *find<engine::TableView>("RankTable"); }
    static int rows() {
        return static_cast<int>(std::lround(table().getScrollView().getInnerSize().height / kRowHeight));
    }
    int total() const {
        const auto* reply = dynamic_cast<const VQNet::GCOpenRankingPannelData*>(
            game_.latestReply(static_cast<int>(MessageId::OpenRankingPannelReply)));
        return reply ? reply->levelrankingnum() : 0;
    }
    /// The rank that a row shows, or nothing while the row is out of sight.
    static std::string rankAt(int index) {
        engine::Panel* cell = table().getCell(index);
        if (!cell) return "";
        std::string rank;
        drive::forEachShown(*cell, [&rank](engine::Node& node) {
            if (node.getName() == "RankInfoLbl") rank = drive::textOf(node).value_or("");
        });
        return rank;
    }
    /// Scrolls the table to its end, as a finger would, and runs no frame.
    static void scrollToEnd() { table().setOffset({0, 0}); }
};

// The board comes in slices of 19 as it is scrolled to its end, one request at a time; the rows that were at the end
// stay in view with the next slice below them, and a board that is all there asks for nothing more.
TEST_F(Rankings, TheBoardComesInSlicesOf19AsItIsScrolledToItsEnd) {
    ASSERT_NE(find("RankTable"), nullptr);
    const int players = total();
    ASSERT_GT(players, 19) << "the stand-in's world is large enough for two slices";
    EXPECT_EQ(rows(), 19);
    EXPECT_EQ(rankAt(0), "1");

    for (int from = 19; from < players; from += 19) {
        SCOPED_TRACE(from);
        scrollToEnd();
        scrollToEnd();
        const auto asked = sent(MessageId::OpenRankingPannel);
        ASSERT_EQ(asked.size(), 1u) << "one slice is asked for at a time";
        EXPECT_EQ(asked[0], fmt::format("rankingType: 0 from: {} to: {}", from, from + 19));
        play("forget \n expect-received 4902 \n seconds 0.5");
        const int now = std::min(from + 19, players);
        EXPECT_EQ(rows(), now);
        EXPECT_EQ(rankAt(from - 1), std::to_string(from)) << "the last row of the slice before stays in view";
        EXPECT_LT(table().getOffset().y, 0) << "the table is no longer at its end";
        table().setOffset(table().getOffset() + engine::Vec2(0, kRowHeight));
        game_.frames(1);
        EXPECT_EQ(rankAt(from), std::to_string(from + 1)) << "the new slice follows below it";
    }
    scrollToEnd();
    play("seconds 0.5 \n expect-not-sent 4901");
    EXPECT_EQ(rows(), players);
}

// Each board keeps its own place: the reputation board's first visit asks for its first slice, later visits ask for
// nothing, and the level board's next slice goes on from where it stopped.
TEST_F(Rankings, EachBoardKeepsItsOwnPlaceInTheSlices) {
    play("tap ReputationBtn \n expect-sent 4901 rankingType: 1 from: 0 to: 19 \n expect-received 4902 \n seconds 0.5");
    play("tap LevelBtn \n seconds 0.5 \n tap ReputationBtn \n seconds 0.5 \n expect-not-sent 4901");
    play("tap LevelBtn \n seconds 0.5");
    scrollToEnd();
    play("expect-sent 4901 rankingType: 0 from: 19 to: 38");
}

}  // namespace
