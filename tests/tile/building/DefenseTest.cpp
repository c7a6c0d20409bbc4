/*
 * Checks two pieces of cannon set-up: how a short list of movement names is spread over a full
 * turn of facings, and how a range text becomes a minimum and a maximum. The first needs no
 * running game; the second runs on the game fixture.
 */
#include <gtest/gtest.h>

#include "tests/support/GameTest.h"
#include "tile/building/Cannon.h"
#include "tile/building/DefenseKinds.h"

namespace {

using Defense = GameTest;

TEST(CannonTurn, MirrorsHalfATurnAndNeverWritesPastItsTable) {
    const auto names = [](size_t count) {
        std::vector<std::string> half;
        for (size_t i = 0; i < count; ++i) half.push_back("idle_" + std::to_string(i));
        return half;
    };

    const Cannon::Facings nine = Cannon::fullTurn(names(9));
    EXPECT_EQ(nine[8].movement, "idle_8");
    EXPECT_FALSE(nine[8].mirrored);
    // Past the last name the list is walked backwards: with nine names, facing i takes name 16 -
    // i, so 9 takes 7 and 15 takes 1.
    EXPECT_EQ(nine[9].movement, "idle_7");
    EXPECT_TRUE(nine[9].mirrored);
    EXPECT_EQ(nine[15].movement, "idle_1");

    // More names than the table holds fill it and stop; too few leave the rest playing nothing.
    EXPECT_EQ(Cannon::fullTurn(names(20))[15].movement, "idle_15");
    const Cannon::Facings three = Cannon::fullTurn(names(3));
    // Three names span four facings, so facing 3 mirrors name 4 - 3 = 1 and facing 4 is already
    // past the turn.
    EXPECT_EQ(three[3].movement, "idle_1");
    EXPECT_EQ(three[4].movement, "");
    EXPECT_EQ(Cannon::fullTurn({})[0].movement, "");
}

TEST_F(Defense, TheHugeCannonReadsOneOrTwoRangeNumbers) {
    const std::tuple<const char*, int, int> cases[] = {
        {"2;9", 2, 9},  // minimum and maximum
        {"7", 0, 7},    // the maximum alone
        {"", 0, 7},     // nothing changes nothing
    };
    // One cannon serves all the rows, so their order matters: "7" must clear the minimum of 2 that
    // "2;9" set, and the empty text must keep the 0 and 7 left by "7".
    DestructionHugeCannon* cannon = DestructionHugeCannon::create();
    ASSERT_TRUE(cannon);
    for (const auto& [text, least, most] : cases) {
        cannon->setAttackRange(text);
        EXPECT_EQ(cannon->getMinAttackRange(), least) << '"' << text << '"';
        EXPECT_EQ(cannon->getMaxAttackRange(), most) << '"' << text << '"';
    }
}

}  // namespace
