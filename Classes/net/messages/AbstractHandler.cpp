/*
 * Keeps the reply callbacks of each message id and calls them in order. Callbacks may re-enter
 * these methods, so records and subscriptions are shared pointers and removal has two steps:
 * unregisterMsg marks an entry ended, and sweep erases it once no delivery of that id is running.
 * Each delivery has a number, and an entry remembers the last one that served it.
 */
#include "net/messages/AbstractHandler.h"

#include <algorithm>

struct AbstractHandler::Subscription {
    engine::Weak<engine::Object> target;
    CallbackKey key;
    Callback callback;
    /// The delivery that last called it.
    uint64_t servedIn = 0;
    bool ended = false;

    // Unlike listens, this also matches a retired target, which can thus still be unsubscribed.
    bool belongsTo(const engine::Object* object) const { return target.getEvenIfRetired() == object; }
    bool listens() const { return !ended && target; }
};

/// The subscriptions of one id. While a delivery walks them, ended ones are only marked.
struct AbstractHandler::HandlerCallBack {
    std::vector<std::shared_ptr<Subscription>> subscriptions;
    uint64_t deliveries = 0;
    int runningDeliveries = 0;

    void sweep() {
        // Erasing now would shift the entries under the index of a running handleMsg.
        if (runningDeliveries > 0) return;
        std::erase_if(subscriptions, [](const auto& entry) { return entry->ended || entry->target.expired(); });
    }
};

void AbstractHandler::registerMsg(MessageId id, engine::Object* target, CallbackKey key, Callback callback) {
    std::shared_ptr<HandlerCallBack>& record = records_[id];
    if (!record) record = std::make_shared<HandlerCallBack>();
    record->sweep();

    const auto added = std::make_shared<Subscription>(Subscription{target, key, std::move(callback)});
    for (std::shared_ptr<Subscription>& earlier : record->subscriptions) {
        if (!earlier->belongsTo(target) || earlier->key != key) continue;
        // A handler that renews its own subscription must not get the same message for ever.
        added->servedIn = earlier->servedIn;
        // A live entry is replaced where it stands and keeps its turn. An ended one, still listed
        // during a delivery, passes on only its servedIn: ended and renewed in delivery 3, the new
        // entry carries 3 and is next called in delivery 4.
        if (!earlier->ended) {
            earlier = added;
            return;
        }
    }
    record->subscriptions.push_back(added);
}

bool AbstractHandler::unregisterMsg(MessageId id, const engine::Object* target) {
    const auto found = records_.find(id);
    if (found == records_.end()) return false;
    for (const auto& entry : found->second->subscriptions) {
        if (entry->ended || (target && !entry->belongsTo(target))) continue;
        entry->ended = true;
        if (target) break;
    }
    found->second->sweep();
    // True means that the id has a record, even if no subscription matched.
    return true;
}

bool AbstractHandler::checkRegisteredMsg(MessageId id) {
    // A running delivery holds the record beyond the erase, so its entries must be marked ended or
    // they would still be called.
    unregisterMsg(id, nullptr);
    return records_.erase(id) > 0;
}

void AbstractHandler::handleMsg(MessageId id, const google::protobuf::Message& message) {
    const auto found = records_.find(id);
    if (found == records_.end()) return;

    // Record and entry are held, and the list is walked by index, because a callback may change any of them.
    const std::shared_ptr<HandlerCallBack> record = found->second;
    const uint64_t delivery = ++record->deliveries;
    // A count rather than a flag, because a callback may deliver the same id again; only the
    // outermost delivery sweeps.
    ++record->runningDeliveries;
    for (size_t i = 0; i < record->subscriptions.size(); ++i) {
        const std::shared_ptr<Subscription> entry = record->subscriptions[i];
        if (!entry->listens() || entry->servedIn == delivery) continue;
        // Set before the call, so that a callback renewing itself hands on the current number.
        entry->servedIn = delivery;
        entry->callback(message);
    }
    --record->runningDeliveries;
    record->sweep();
}

size_t AbstractHandler::subscriberCount(MessageId id) const {
    const auto found = records_.find(id);
    if (found == records_.end()) return 0;
    return static_cast<size_t>(std::ranges::count_if(found->second->subscriptions, &Subscription::listens));
}

size_t AbstractHandler::subscriberCount() const {
    size_t count = 0;
    for (const auto& [id, record] : records_) count += subscriberCount(id);
    return count;
}
