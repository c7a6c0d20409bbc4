/*
 * Checks a countdown against a simulated clock, and the writing of durations and dates; the
 * fixture installs the clock, and after() moves it on and returns what the tick reports.
 */
#include "util/Time.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"

class TimeTest : public testing::Test {
protected:
    TimeTest() { engine::setClock(&clock_); }
    // Takes the clock out before clock_ is destroyed, so that no pointer to it stays behind.
    ~TimeTest() override { engine::setClock(nullptr); }

    Time::Tick after(double seconds) {
        clock_.advance(seconds);
        return time_.updateTime();
    }

    engine::SimulatedClock clock_;
    Time time_;
};

TEST_F(TimeTest, FollowsTheWallClockAndFinishesOnlyBelowZero) {
    time_.setTime(10);
    // The half second that is too soon for a tick is not lost: the next tick takes off 9 s in all.
    // Exactly 0 left still counts as a tick.
    EXPECT_EQ(after(0.5), Time::Tick::TooSoon);
    EXPECT_EQ(after(8.5), Time::Tick::Ticked);
    EXPECT_EQ(after(1), Time::Tick::Ticked);
    EXPECT_EQ(time_.getCurTime(), 0);
    EXPECT_EQ(after(1), Time::Tick::Finished);
}

// A countdown that runs on from one round to the next loses nothing: the finishing tick says how far past zero it
// came, and the time now is what the last tick left less what has passed since.
TEST_F(TimeTest, KnowsHowFarItRanPastItsEndAndWhatIsLeftBetweenTicks) {
    time_.setTime(2);
    EXPECT_EQ(after(1.25), Time::Tick::Ticked);
    clock_.advance(0.5);
    EXPECT_EQ(time_.getCurTimeNow(), 250);
    EXPECT_EQ(time_.getOverrunMs(), 0);
    // The first tick left 0.75 s; a full second has passed since, which runs 0.25 s past the end.
    EXPECT_EQ(after(0.5), Time::Tick::Finished);
    EXPECT_EQ(time_.getOverrunMs(), 250);
    EXPECT_EQ(time_.getCurTimeNow(), 0);
    time_.setTime(5);
    EXPECT_EQ(time_.getOverrunMs(), 0);
}

TEST_F(TimeTest, HoldsAHundredDays) {
    time_.setTime(8640000, 8000000);
    EXPECT_EQ(after(1), Time::Tick::Ticked);
    // Milliseconds, too many for 32 bits, while the total is kept in seconds.
    EXPECT_EQ(time_.getCurTime(), 7'999'999'000);
    EXPECT_EQ(time_.getTotalTime(), 8640000);
}

TEST_F(TimeTest, WritesDurationsAndDates) {
    engine::files::setPackagedFolder(engine::files::packagedFolderBesideProgram());
    // Only the largest unit and the one right below it are written, so 3601 loses its second.
    const std::pair<int, const char*> words[] = {{0, "0s"},      {60, "1m"},    {61, "1m1s"},   {3601, "1h"},
                                                 {3660, "1h1m"}, {86460, "1d"}, {90000, "1d1h"}};
    for (const auto& [seconds, text] : words) EXPECT_EQ(Time::getTimeString(seconds), text);

    EXPECT_EQ(Time::setTimeToString(86399), "23:59:59");
    EXPECT_EQ(Time::setTimeToString(90005), "01:00:05");
    EXPECT_EQ(Time::getStandTimeString(0), "0");
    // The argument is in milliseconds: one second after the epoch, written at UTC+8.
    EXPECT_EQ(Time::getStandTimeString(1000), "1970-01-01 08:00");
}
