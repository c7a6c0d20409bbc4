/*
 * Turns waiting times and resource amounts into star prices. Time follows a table of straight
 * segments, resources a fixed rate, and fractions round up to a whole star.
 */
#include "util/Formula.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Breakpoint {
    int64_t seconds;
    int64_t stars;
};

constexpr int64_t kDay = 86400;
constexpr std::array<Breakpoint, 7> kTimePrices{
    {{0, 0}, {60, 1}, {3600, 40}, {kDay, 650}, {10 * kDay, 3500}, {30 * kDay, 6000}, {100 * kDay, 10000}}};

constexpr double kGasPerStar = 100;
constexpr double kCrystalPerStar = 500;
constexpr double kAlloyPerStar = 500;

int starsFor(int64_t amount, double amountPerStar) {
    return static_cast<int>(std::ceil(static_cast<double>(amount) / amountPerStar));
}

}  // namespace

const Formula* Formula::shareInstance() {
    static const Formula instance;
    return &instance;
}

int64_t Formula::getResultStar(int64_t seconds) const {
    if (seconds <= 0) return 0;
    // The last point is left out of the search, so the last slope goes on beyond it.
    const auto to = std::find_if(kTimePrices.begin(), kTimePrices.end() - 1,
                                 [seconds](const Breakpoint& point) { return seconds < point.seconds; });
    // A point always precedes `to`, since seconds is at least 1 and the entry at 0 can't match.
    // For 1830 seconds, 1770 * 39 / 3540 + 1 gives 20.5, so 21 stars.
    const auto from = to - 1;
    const double extra = static_cast<double>(seconds - from->seconds) * static_cast<double>(to->stars - from->stars) /
                         static_cast<double>(to->seconds - from->seconds);
    return static_cast<int64_t>(std::ceil(extra + static_cast<double>(from->stars)));
}

int Formula::getResourcesStar(int64_t gas, int64_t crystal) const {
    // Each resource rounds up separately: 1 gas and 1 crystal cost 2 stars.
    return starsFor(gas, kGasPerStar) + starsFor(crystal, kCrystalPerStar);
}

int Formula::getAlloyStar(int64_t amount) const {
    return starsFor(amount, kAlloyPerStar);
}
