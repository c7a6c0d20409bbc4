/*
 * Runs the updates and timers of all objects from one process-wide scheduler. An object holds the
 * ticket of its live update entry and shares its timers with the scheduler, so it can end either
 * without touching the scheduler's lists: it changes the ticket or clears a timer's owner. `run`
 * first sweeps such dead entries and sorts in new updates, then walks the lists, which lose no
 * entry until the next frame.
 */
#include "engine/core/Schedulable.h"

#include <algorithm>

namespace engine {

struct Schedulable::Timer {
    /// Null once the timer has ended.
    Schedulable* owner;
    TimerKey key;
    float interval;
    // Calls still due after the next one; a negative count never runs out.
    int repeatsLeft;
    // Replaces the interval for the first wait, then becomes 0.
    float delay;
    TimerCallback callback;
    float elapsed = 0;
};

/// The lists behind `Schedulable`. Entries are only marked while a frame runs, and swept before the next.
class Scheduler {
public:
    using Timer = Schedulable::Timer;

    static Scheduler& instance() {
        static auto* scheduler = new Scheduler();
        return *scheduler;
    }

    uint64_t addUpdate(Schedulable* target, int priority) {
        // New entries wait in a list of their own, because inserting into `updates_` could
        // invalidate the loop in `run`. Tickets start at 1, which leaves 0 for "none".
        newUpdates_.push_back({target, priority, ++lastTicket_});
        return lastTicket_;
    }

    void addTimer(std::shared_ptr<Timer> timer) { timers_.push_back(std::move(timer)); }

    void run(float dt) {
        tidy();
        // Timers started during this frame count their time from the next.
        const size_t timerCount = timers_.size();
        for (const Update& entry : updates_) {
            Schedulable* target = entry.target;
            // The ticket tells a stale entry from the live one: after unscheduling ticket 5 and
            // scheduling again as 9, entry 5 is skipped. A retired target reads as null.
            if (target && target->updateTicket_ == entry.ticket && !target->paused_) target->update(dt);
        }
        // Walks by index, since a callback may start a timer and make the vector reallocate.
        for (size_t i = 0; i < timerCount; ++i) advance(*timers_[i], dt);
    }

private:
    struct Update {
        Weak<Schedulable> target;
        int priority;
        uint64_t ticket;
    };

    void tidy() {
        for (Update& entry : newUpdates_) {
            // The upper bound puts an entry behind those of equal priority, which thus run in the
            // order they were scheduled.
            const auto place = std::ranges::upper_bound(updates_, entry.priority, {}, &Update::priority);
            updates_.insert(place, std::move(entry));
        }
        newUpdates_.clear();
        std::erase_if(updates_, [](const Update& entry) {
            // A retired target keeps its entry, as it may be taken again.
            return entry.target.expired() || entry.target.getEvenIfRetired()->updateTicket_ != entry.ticket;
        });
        std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
    }

    static void advance(Timer& timer, float dt) {
        // Sums of frame times fall short of a round interval by a rounding error.
        constexpr float kTolerance = 1e-4f;
        if (!timer.owner || timer.owner->paused_ || timer.owner->isRetired()) return;
        timer.elapsed += dt;
        if (timer.elapsed + kTolerance < (timer.delay > 0 ? timer.delay : timer.interval)) return;

        timer.delay = 0;
        // Ends the timer before its last call, so that the callback can start a new one under the
        // same key. With `repeat` 2 the count goes 2, 1, 0, which makes three calls.
        if (timer.repeatsLeft == 0) timer.owner->unschedule(timer.key);
        if (timer.repeatsLeft > 0) --timer.repeatsLeft;
        // The whole elapsed time is handed over and none carried on: with interval 1 and frames of
        // 0.4, it fires at 1.2 and counts from 0 again.
        timer.callback(std::exchange(timer.elapsed, 0.0f));
    }

    std::vector<Update> updates_;
    std::vector<Update> newUpdates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    uint64_t lastTicket_ = 0;
};

Schedulable::~Schedulable() {
    // The scheduler may still share the timers, so their owner must be cleared before this object
    // is gone.
    unscheduleAll();
}

void Schedulable::update(float) {}

void Schedulable::scheduleUpdate(int priority) {
    if (updateTicket_ == 0) updateTicket_ = Scheduler::instance().addUpdate(this, priority);
}

void Schedulable::unscheduleUpdate() {
    updateTicket_ = 0;
}

void Schedulable::schedule(const char* name, float interval, std::function<void()> callback) {
    startTimer(name, interval, kForever, 0, [callback = std::move(callback)](float) { callback(); });
}

void Schedulable::scheduleOnce(const char* name, float delay, std::function<void()> callback) {
    startTimer(name, 0, 0, delay, [callback = std::move(callback)](float) { callback(); });
}

void Schedulable::startTimer(TimerKey key, float interval, int repeat, float delay, TimerCallback callback) {
    for (const auto& timer : timers_) {
        if (timer->key != key) continue;
        timer->interval = interval;
        return;
    }
    timers_.push_back(std::make_shared<Timer>(Timer{this, key, interval, repeat, delay, std::move(callback)}));
    Scheduler::instance().addTimer(timers_.back());
}

void Schedulable::unschedule(TimerKey key) {
    const auto found = std::ranges::find_if(timers_, [&](const auto& timer) { return timer->key == key; });
    if (found == timers_.end()) return;
    (*found)->owner = nullptr;
    timers_.erase(found);
}

bool Schedulable::isScheduled(TimerKey key) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->key == key; });
}

void Schedulable::unscheduleAll() {
    unscheduleUpdate();
    for (const auto& timer : timers_) timer->owner = nullptr;
    timers_.clear();
}

void Schedulable::runAll(float dt) {
    Scheduler::instance().run(dt);
}

}  // namespace engine
