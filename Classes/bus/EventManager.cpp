#include "bus/EventManager.h"

#include <algorithm>

namespace {
constexpr size_t kQueueCapacity = 50;
}

EventManager* EventManager::shareInstance() {
    // Never destroyed: screens that go away with the process still post to it.
    static EventManager* const bus = new EventManager();
    return bus;
}

EventManager::EventManager() {
    queue_.reserve(kQueueCapacity);
    schedule(&EventManager::cycle);
}

void EventManager::addEvent(VarnokEventType type, int value) {
    queue_.push_back({type, value});
}

void EventManager::regEvent(VarnokEventType type, engine::Object* target, Handler handler) {
    unregEvent(type, target);
    subscriptions_[type].push_back({target, std::move(handler)});
}

void EventManager::unregEvent(VarnokEventType type, const engine::Object* target) {
    const auto found = subscriptions_.find(type);
    if (found == subscriptions_.end()) return;

    // The entry keeps its place until the cycle ends, so that a delivery under way skips nobody.
    for (CallBackContext& context : found->second) {
        if (context.target.getEvenIfRetired() == target) context.target.reset();
    }
}

void EventManager::cycle() {
    // By index: handlers append to the queue.
    for (size_t next = 0; next < queue_.size(); ++next) publishEvent(queue_[next]);
    queue_.clear();
    dropEndedSubscriptions();
}

void EventManager::publishEvent(Event event) {
    const auto found = subscriptions_.find(event.type);
    if (found == subscriptions_.end()) return;

    const std::vector<CallBackContext>& subscribers = found->second;
    const size_t count = subscribers.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, since the handler may subscribe others and so move the list.
        const CallBackContext context = subscribers[i];
        if (context.target) context.handler(event.type, event.value);
    }
}

size_t EventManager::subscriptionCount() const {
    size_t count = 0;
    for (const auto& [type, subscribers] : subscriptions_)
        count += static_cast<size_t>(std::ranges::count_if(
            subscribers, [](const CallBackContext& context) { return !context.target.expired(); }));
    return count;
}

void EventManager::dropEndedSubscriptions() {
    for (auto& [type, subscribers] : subscriptions_) {
        std::erase_if(subscribers, [](const CallBackContext& context) { return context.target.expired(); });
    }
    std::erase_if(subscriptions_, [](const auto& entry) { return entry.second.empty(); });
}
