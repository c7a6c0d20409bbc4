/*
 * Routes fingers to registered delegates through one process-wide record of registrations and live
 * fingers. begin offers a finger down the sorted list and stores who claimed it; move, end and
 * cancel then reach those claimers alone. Registrations are shared pointers, so clearing an owner
 * also silences the copies that fingers and running loops hold.
 */
#include "engine/scene/Touch.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine::touches {
namespace {

struct Registration {
    /// Null once the delegate was removed.
    Weak<Object> owner;
    TouchDelegate* delegate;
    int priority;
    Swallow swallow;
};
using Registrations = std::vector<std::shared_ptr<Registration>>;

struct Finger {
    Touch touch;
    Registrations claims;
};

struct Dispatcher {
    Registrations registrations;
    std::map<int, Finger> fingers;
};

// Never destroyed, so delegates can still unregister while static objects are being torn down.
Dispatcher& dispatcher() {
    static auto* instance = new Dispatcher();
    return *instance;
}

/// Takes a copy of the finger, because a handler may start or end touches itself.
void tellClaimers(Finger finger, void (TouchDelegate::*handler)(const Touch&)) {
    for (const auto& claim : finger.claims) {
        if (claim->owner) (claim->delegate->*handler)(finger.touch);
    }
}

Finger* advance(int id, Vec2 location) {
    const auto found = dispatcher().fingers.find(id);
    if (found == dispatcher().fingers.end()) return nullptr;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    return &found->second;
}

// The entry leaves the map before anyone is told, so a handler that cancels the same id finds
// nothing and cannot be told twice.
void lift(int id, void (TouchDelegate::*handler)(const Touch&)) {
    if (auto lifted = dispatcher().fingers.extract(id)) tellClaimers(std::move(lifted.mapped()), handler);
}

}  // namespace

void addDelegate(Object* owner, TouchDelegate* delegate, int priority, Swallow swallow) {
    removeDelegate(delegate);
    Registrations& all = dispatcher().registrations;
    // Stopping at the first equal priority puts the newcomer ahead of its peers: adding 5 to 0, 5,
    // 5 inserts at index 1.
    const auto place = std::ranges::find_if(all, [&](const auto& other) { return other->priority >= priority; });
    all.insert(place, std::make_shared<Registration>(Registration{owner, delegate, priority, swallow}));
}

void removeDelegate(TouchDelegate* delegate) {
    std::erase_if(dispatcher().registrations, [&](const auto& registration) {
        if (registration->delegate == delegate) registration->owner.reset();
        return registration->owner.expired();
    });
}

void begin(int id, Vec2 location) {
    cancel(id);
    Finger finger{{id, location, location, location}, {}};
    // Walks a copy, since a handler may change the list; the owner check skips those removed
    // meanwhile.
    for (const auto& candidate : Registrations(dispatcher().registrations)) {
        if (!candidate->owner || !candidate->delegate->handleTouchBegan(finger.touch)) continue;
        finger.claims.push_back(candidate);
        if (candidate->swallow == Swallow::Yes) break;
    }
    dispatcher().fingers[id] = std::move(finger);
}

void move(int id, Vec2 location) {
    if (const Finger* finger = advance(id, location)) tellClaimers(*finger, &TouchDelegate::handleTouchMoved);
}

void end(int id, Vec2 location) {
    // Updates the stored finger first, so that the ended touch carries its final location.
    advance(id, location);
    lift(id, &TouchDelegate::handleTouchEnded);
}

void cancel(int id) {
    lift(id, &TouchDelegate::handleTouchCancelled);
}

}  // namespace engine::touches
