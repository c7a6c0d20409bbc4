#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Tells an object's timers apart: the method that a timer calls, or a name for one that calls a lambda.
class TimerKey {
public:
    TimerKey(const char* name) : bits_{std::hash<std::string_view>()(name), ~size_t{0}} {}

    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method) {
        static_assert(sizeof(method) <= sizeof(bits_));
        std::memcpy(bits_.data(), &method, sizeof(method));
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::array<size_t, 2> bits_{};
};

/// An object that the frame loop calls: every node, and any other object that needs timers.
///
/// In a frame all `update`s run first, lowest priority first, then the timers. A timer first fires one interval after
/// its start and at most once a frame. Any callback may unschedule anything or remove any node. A node's callbacks wait
/// until it is in the scene, and end when it is removed.
class Schedulable : public Object {
public:
    using TimerCallback = std::function<void(float elapsed)>;
    static constexpr int kForever = -1;

    ~Schedulable() override;

    virtual void update(float dt);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();

    /// Calls a method of this object, with or without a `float` for the elapsed time, every `interval` seconds (0:
    /// every frame). It runs `repeat` + 1 times, the first after `delay` when that is above 0. Scheduling a running
    /// timer again only changes its interval.
    template <class T, class... Elapsed>
    void schedule(void (T::*method)(Elapsed...), float interval = 0, int repeat = kForever, float delay = 0) {
        T* self = static_cast<T*>(this);
        startTimer(method, interval, repeat, delay, [self, method]([[maybe_unused]] float elapsed) {
            (self->*method)(static_cast<Elapsed>(elapsed)...);
        });
    }
    template <class T, class... Elapsed>
    void scheduleOnce(void (T::*method)(Elapsed...), float delay) {
        schedule(method, 0, 0, delay);
    }

    void schedule(const char* name, float interval, std::function<void()> callback);
    void scheduleOnce(const char* name, float delay, std::function<void()> callback);

    void unschedule(TimerKey key);
    bool isScheduled(TimerKey key) const;
    /// Ends the update and every timer.
    void unscheduleAll();

    /// Holds back the update, the timers and a node's actions, or lets them go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    /// Runs one frame's updates and timers of all objects.
    static void runAll(float dt);

private:
    struct Timer;
    friend class Scheduler;

    void startTimer(TimerKey key, float interval, int repeat, float delay, TimerCallback callback);

    std::vector<std::shared_ptr<Timer>> timers_;
    /// Which of the scheduler's update entries is the live one; 0 for none.
    uint64_t updateTicket_ = 0;
    bool paused_ = false;
};

}  // namespace engine
