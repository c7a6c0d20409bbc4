#pragma once

#include <cstdint>
#include <string>

/// A local date and time; the month counts from 1.
struct TimeOfNow {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A countdown on the wall clock, advanced by its owner's update, and the game's ways of writing a time.
class Time {
public:
    enum class Tick { TooSoon = -1, Finished = 0, Ticked = 1 };

    void setTime(int64_t seconds) { setTime(seconds, seconds); }
    /// Starts part of the way through.
    void setTime(int64_t totalSeconds, int64_t remainingSeconds);
    /// In seconds.
    int64_t getTotalTime() const { return totalMs_ / 1000; }
    /// What remains, in milliseconds.
    int64_t getCurTime() const { return remainingMs_; }
    void setCurTime(int64_t ms) { remainingMs_ = ms; }
    /// What remains at this moment, with the time since the last tick taken off too; never below 0.
    int64_t getCurTimeNow() const;
    /// How far past zero the tick that finished the countdown came, in milliseconds; 0 before it finishes.
    int64_t getOverrunMs() const { return overrunMs_; }
    std::string getCurTimeString() const { return getTimeString(remainingMs_ / 1000); }

    /// Takes the time since the last tick off, once that is a second or more. Landing exactly on 0 is still a tick;
    /// the countdown finishes when it would go below.
    Tick updateTime() { return tick(1000); }
    /// The same in steps of 100 ms.
    Tick updateBuildingTime() { return tick(100); }

    static int64_t getSecondOfCurrentTime();
    static int64_t getMillisecondOfCurrentTime();
    static int64_t getMicrosecondOfCurrentTime();
    static void getTimeOfNow(TimeOfNow* now) { *now = toLocalTime(getSecondOfCurrentTime()); }
    /// Seconds since the epoch, in the device's time zone.
    static TimeOfNow toLocalTime(int64_t seconds);

    /// From `low` to `high` inclusive, out of the C library's 48-bit generator.
    static int64_t getRand(int64_t low, int64_t high);

    /// The two largest units in words, the second only when it is not 0: "1h5m".
    static std::string getTimeString(int64_t seconds);
    /// "HH:MM:SS"; whole days are dropped.
    static std::string setTimeToString(int64_t seconds);
    /// "YYYY-MM-DD HH:MM" in the servers' zone, UTC+8; "0" for 0.
    static std::string getStandTimeString(int64_t ms);

private:
    Tick tick(int64_t stepMs);

    int64_t totalMs_ = 0;
    int64_t remainingMs_ = 0;
    int64_t lastTickMs_ = 0;
    int64_t overrunMs_ = 0;
};
