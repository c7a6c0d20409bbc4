/*
 * Pins the exact results of arithmetic helpers, rounding and limits included, mostly by running
 * tables of inputs against known outputs.
 */
#include <gmock/gmock.h>

#include "util/Formula.h"
#include "util/GameMath.h"
#include "util/GlobalUtils.h"

using testing::ElementsAre;

// From 60 s at 1 to 3600 s at 40 the price follows a straight line: 1800 s lies 1740 / 3540 of the
// way along, which makes 20.17 and costs 21.
TEST(Formula, FinishingNowFollowsTheCurveAndRoundsUp) {
    const std::pair<int64_t, int64_t> prices[] = {
        {-5, 0},    {0, 0},       {1, 1},       {60, 1},        {61, 2},         {1800, 21},       {3600, 40},
        {3601, 41}, {11880, 101}, {86399, 650}, {604800, 2550}, {5000000, 7593}, {8640000, 10000}, {17280000, 15715}};
    for (const auto& [seconds, stars] : prices) {
        EXPECT_EQ(Formula::shareInstance()->getResultStar(seconds), stars) << seconds << " s";
    }
}

TEST(Formula, EachMissingResourceIsRoundedUpByItself) {
    const Formula* formula = Formula::shareInstance();
    EXPECT_EQ(formula->getResourcesStar(0, 0), 0);
    EXPECT_EQ(formula->getResourcesStar(1, 1), 2);
    EXPECT_EQ(formula->getResourcesStar(100, 500), 2);
    // At 100 and 500 to a stone this is 2.5 and 2.4, rounded up to 3 and 3; rounding the sum would
    // give 5.
    EXPECT_EQ(formula->getResourcesStar(250, 1200), 6);
    EXPECT_EQ(formula->getAlloyStar(501), 2);
}

TEST(GameMath, AnglesRunClockwiseFromUp) {
    // Degrees are cut and not rounded: the point 3, 4 lies at 36.87 and gives 36.
    const std::pair<engine::Vec2, int> angles[] = {{{0, 0}, 0},    {{0, 2}, 0},  {{2, 0}, 90},   {{0, -2}, 180},
                                                   {{-2, 0}, 270}, {{2, 2}, 44}, {{2, -2}, 135}, {{-2, -2}, 225},
                                                   {{-2, 2}, 315}, {{3, 4}, 36}};
    for (const auto& [to, degrees] : angles)
        EXPECT_EQ(GameMath::PointPointToAngle({}, to), degrees) << to.x << ", " << to.y;
}

TEST(GameMath, EstimatesDistancesAndRoots) {
    EXPECT_EQ(GameMath::approxDistance2D(-30, 40), 50);
    EXPECT_EQ(GameMath::fastDistance2D(30, -40), 51);
    EXPECT_NEAR(GameMath::fastSqrt(2), 1.41421, 0.00001);
    // The square of 46341 no longer fits in an int, so INT32_MAX tries the upper limit.
    const std::pair<int, int> roots[] = {{-1, 0}, {1, 1}, {3, 1}, {8, 2}, {16, 4}, {INT32_MAX, 46340}};
    for (const auto& [n, root] : roots) EXPECT_EQ(GameMath::fastSqrtInt(n), root) << n;
}

TEST(GlobalUtils, EveryRunDrawsTheSameNumbers) {
    std::vector<int> draws(5);
    for (int& draw : draws) draw = GlobalUtils::getRangeRandom(0, 99);
    EXPECT_THAT(draws, ElementsAre(0, 13, 75, 45, 53));
    // Still the first number of its sequence: the five range draws have not moved it on.
    EXPECT_EQ(GlobalUtils::getRandom(), 16807);
}

TEST(GlobalUtils, ADiamondHangsBelowItsOrigin) {
    const auto hits = [](engine::Vec2 point) { return GlobalUtils::pointIsInDiamond(point, {100, 100}, 2, 2, 28, 14); };
    // At 28 below the origin the diamond reaches 28 to the side: 127 is inside, and 128, on the
    // corner, is not.
    EXPECT_TRUE(hits({100, 72}));
    EXPECT_TRUE(hits({127, 72}));
    EXPECT_FALSE(hits({128, 72}));
    EXPECT_FALSE(hits({100, 130}));
}
