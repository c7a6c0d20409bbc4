/*
 * Supplies time and seeds from the system or from a clock set in its place. The choice is made
 * anew on each `currentClock` call, so a replacement takes effect at once, for `nowMs` too.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {
namespace {

class SystemClock : public Clock {
public:
    int64_t wallMicroseconds() override { return sinceEpoch<std::chrono::system_clock>(); }
    int64_t steadyMicroseconds() override { return sinceEpoch<std::chrono::steady_clock>(); }
    uint32_t seed() override { return std::random_device()(); }

private:
    template <class Source>
    static int64_t sinceEpoch() {
        return std::chrono::duration_cast<std::chrono::microseconds>(Source::now().time_since_epoch()).count();
    }
};

Clock* replacement = nullptr;

}  // namespace

void SimulatedClock::advance(double seconds) {
    // Rounded to the nearest microsecond: a sixtieth of a second adds 16667.
    now_ += std::llround(seconds * 1e6);
}

Clock& currentClock() {
    static SystemClock system;
    return replacement ? *replacement : system;
}

void setClock(Clock* clock) {
    replacement = clock;
}

int64_t nowMs() {
    return currentClock().wallMicroseconds() / 1000;
}

}  // namespace engine
