#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Schedulable.h"

/// What can happen on the bus, and what an event's value then carries.
enum class VarnokEventType {
    None = 0,
    ConnectionLost = 1,  ///< 1 when the server closed the connection
    ConnectionFailed = 2,
    CommanderSent = 3,
    CommanderEnergyGain = 4,  ///< the energy
    ArtLoaded = 5,            ///< how many map objects got their art
    ServerListReceived = 6,
    NewBuildingCancelled = 7,  ///< its BuildingEum
    SkillButtonState = 8,      ///< skill index * 65536 + state
    OpenStageScreen = 9,
    ScreenDestroyed = 10,  ///< a DestroyedKind
    FetchServerList = 11,
    StageDetailRequested = 12,  ///< the stage's map id
    EnterHomeBase = 13,
    ServerMaintenance = 14,
    TutorialTouch = 15,  ///< the TutorialStep
    StoryFinished = 16,
    CommanderSkillCreated = 17,
    TutorialMapTouch = 18,
};

/// The values of a `ScreenDestroyed` event.
namespace DestroyedKind {
enum : int { Screen = 1, GameLayer = 2 };
}

/// The deferred event bus. Events are delivered once a frame, after the server's replies, in the order of posting; one
/// that a handler posts is delivered in the same frame. A subscription ends when its target is removed.
class EventManager : public engine::Schedulable {
public:
    using Handler = std::function<void(VarnokEventType type, int value)>;

    struct Event {
        VarnokEventType type;
        int value;
    };

    static EventManager* shareInstance();

    /// Only queues the event, so a poster may be in the middle of its own teardown.
    void addEvent(VarnokEventType type, int value = 0);

    /// Subscribes behind the type's other subscribers, in place of the target's earlier subscription to it.
    void regEvent(VarnokEventType type, engine::Object* target, Handler handler);
    /// The method takes the type and the value, the value alone, or nothing.
    template <class T, std::derived_from<T> Target, class... Args>
    void regEvent(VarnokEventType type, Target* target, void (T::*method)(Args...)) {
        regEvent(type, target, [target, method]([[maybe_unused]] VarnokEventType raised, [[maybe_unused]] int value) {
            if constexpr (sizeof...(Args) == 2) {
                (target->*method)(raised, value);
            } else {
                (target->*method)(static_cast<Args>(value)...);
            }
        });
    }
    void unregEvent(VarnokEventType type, const engine::Object* target);

    /// Delivers queued events until none is left.
    void cycle();

    /// How many subscriptions whose target is still alive there are.
    size_t subscriptionCount() const;

private:
    struct CallBackContext {
        engine::Weak<engine::Object> target;
        Handler handler;
    };

    EventManager();
    void publishEvent(Event event);
    void dropEndedSubscriptions();

    std::vector<Event> queue_;
    std::map<VarnokEventType, std::vector<CallBackContext>> subscriptions_;
};

inline void postEvent(VarnokEventType type, int value = 0) {
    EventManager::shareInstance()->addEvent(type, value);
}

template <class Target, class Handler>
void onEvent(VarnokEventType type, Target* target, Handler handler) {
    EventManager::shareInstance()->regEvent(type, target, std::move(handler));
}
