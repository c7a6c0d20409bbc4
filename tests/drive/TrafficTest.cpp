/*
 * Changes the reply from 3 to 4 after keeping it, so the text shows that Traffic holds its own,
 * still incomplete copy.
 */
#include <gtest/gtest.h>

#include "net/data/Ranking.pb.h"
#include "tools/drive/Game.h"

namespace {

TEST(Traffic, KeepsAReplyThatLacksARequiredFieldAsItCameAndWritesItOutWhenAsked) {
    VQNet::GCOpenRankingPannelData reply;
    reply.set_levelrankingnum(3);
    const drive::Game::Traffic kept(2801, reply);
    reply.set_levelrankingnum(4);

    EXPECT_EQ(kept.fields(), "levelRankingNum: 3");
    EXPECT_FALSE(kept.message().IsInitialized());
}

}  // namespace
