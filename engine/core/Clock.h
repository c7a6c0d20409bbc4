#pragma once

#include <cstdint>

namespace engine {

/// The one source of frame time, wall time and random seeds. Nothing else asks the system for them.
class Clock {
public:
    virtual ~Clock() = default;
    /// Microseconds since the Unix epoch.
    virtual int64_t wallMicroseconds() = 0;
    /// Microseconds since some start; never steps back.
    virtual int64_t steadyMicroseconds() = 0;
    virtual uint32_t seed() = 0;
};

/// A clock that stands still until it is advanced, so that a run replays exactly.
class SimulatedClock : public Clock {
public:
    static constexpr int64_t kDefaultStartMs = 1'800'000'000'000;

    explicit SimulatedClock(int64_t startMs = kDefaultStartMs, uint32_t seed = 1) : now_(startMs * 1000), seed_(seed) {}

    void advance(double seconds);
    int64_t wallMicroseconds() override { return now_; }
    int64_t steadyMicroseconds() override { return now_; }
    uint32_t seed() override { return seed_; }

private:
    int64_t now_;
    uint32_t seed_;
};

Clock& currentClock();
/// Replaces the clock, which must outlive its use; null brings the system's back.
void setClock(Clock* clock);

/// Wall time in milliseconds since the Unix epoch.
int64_t nowMs();

}  // namespace engine
