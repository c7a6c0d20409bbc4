/*
 * Runs a countdown against the engine's clock, and turns times into fields and texts. `setTime`
 * stores the remaining milliseconds and the moment they count from; `tick` deducts what has passed
 * since, while `getCurTimeNow` only reads. The static functions share no state with a countdown.
 */
#include "util/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "data/table/TextReader.h"
#include "engine/core/Clock.h"

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
// Added before a breakdown in UTC, so the date reads the same whatever zone the device is in.
constexpr int64_t kServerZoneOffset = 8 * kHour;

TimeOfNow fieldsOf(const std::tm& time) {
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

struct Amount {
    int64_t count;
    const char* unitTextId;

    std::string inWords() const { return std::to_string(count) + text(unitTextId); }
};

}  // namespace

void Time::setTime(int64_t totalSeconds, int64_t remainingSeconds) {
    // Any time that the server sends fits, and one beyond the range of milliseconds stays at its end.
    const auto toMs = [](int64_t seconds) {
        constexpr int64_t kLongest = std::numeric_limits<int64_t>::max() / 1000;
        return std::clamp(seconds, -kLongest, kLongest) * 1000;
    };
    totalMs_ = toMs(totalSeconds);
    remainingMs_ = toMs(remainingSeconds);
    lastTickMs_ = engine::nowMs();
    overrunMs_ = 0;
}

int64_t Time::getCurTimeNow() const {
    // Takes off the time since the last tick as well, so it is right between ticks: 5000 left and
    // 300 ms later give 4700.
    return std::max<int64_t>(0, remainingMs_ - (engine::nowMs() - lastTickMs_));
}

Time::Tick Time::tick(int64_t stepMs) {
    const int64_t now = engine::nowMs();
    const int64_t elapsed = now - lastTickMs_;
    // The moment of the last tick stays, so the time adds up: with a step of 1000, calls after 400
    // and 800 ms deduct nothing, and one after 1200 deducts all 1200.
    if (elapsed < stepMs) return Tick::TooSoon;

    remainingMs_ -= elapsed;
    // Exactly 0 left still counts as a tick. With 500 left and 1200 elapsed, the overrun is 700.
    if (remainingMs_ < 0) {
        overrunMs_ = -remainingMs_;
        remainingMs_ = 0;
        return Tick::Finished;
    }
    lastTickMs_ = now;
    return Tick::Ticked;
}

int64_t Time::getSecondOfCurrentTime() {
    return engine::nowMs() / 1000;
}

int64_t Time::getMillisecondOfCurrentTime() {
    return engine::nowMs();
}

int64_t Time::getMicrosecondOfCurrentTime() {
    return engine::currentClock().wallMicroseconds();
}

TimeOfNow Time::toLocalTime(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return fieldsOf(local);
}

int64_t Time::getRand(int64_t low, int64_t high) {
    // Equal or reversed bounds return before the remainder, which could otherwise divide by zero.
    return high <= low ? low : low + lrand48() % (high - low + 1);
}

std::string Time::getTimeString(int64_t seconds) {
    const std::array<Amount, 4> amounts{{{seconds / kDay, "STR_HINT_DAYS"},
                                         {seconds / kHour % 24, "STR_HINT_HOURS"},
                                         {seconds / kMinute % 60, "STR_HINT_MINUTES"},
                                         {seconds % 60, "STR_HINT_SECONDS"}}};
    for (size_t i = 0; i + 1 < amounts.size(); ++i) {
        const Amount& next = amounts[i + 1];
        // Names at most two neighbouring units: 3725 seconds give 1 hour and 2 minutes, while
        // 86460 give 1 day alone, because the hours are 0.
        if (amounts[i].count >= 1) return amounts[i].inWords() + (next.count > 0 ? next.inWords() : "");
    }
    return amounts.back().inWords();
}

std::string Time::setTimeToString(int64_t seconds) {
    // Whole days drop out: 90061 seconds read "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour % 24, seconds / kMinute % 60, seconds % 60);
}

std::string Time::getStandTimeString(int64_t ms) {
    // Without this, 0 would read "1970-01-01 08:00".
    if (ms == 0) return "0";
    const std::time_t time = ms / 1000 + kServerZoneOffset;
    std::tm broken{};
    gmtime_r(&time, &broken);
    const TimeOfNow date = fieldsOf(broken);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", date.year, date.month, date.day, date.hour, date.minute);
}
