#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Schedulable.h"
#include "net/data/MessageId.h"

namespace google::protobuf {
class Message;
}

/// The reply registry: who listens to which message id, in the order of subscription.
///
/// A callback may subscribe and unsubscribe freely. A subscription removed before its turn is not called; one added
/// during a delivery is called in that delivery, after the others, unless it merely renews one that was served already.
/// A target that left the scene is passed over, and forgotten once it is destroyed.
class AbstractHandler {
public:
    using Callback = std::function<void(const google::protobuf::Message&)>;
    /// Tells the callbacks of one target apart, as it does an object's timers.
    using CallbackKey = engine::TimerKey;

    /// A target that holds this key already keeps its place.
    void registerMsg(MessageId id, engine::Object* target, CallbackKey key, Callback callback);
    /// Ends the target's first subscription to the id, or everybody's for a null target. False when nobody ever
    /// subscribed to the id.
    bool unregisterMsg(MessageId id, const engine::Object* target);
    /// Forgets the id with all its subscriptions, and tells whether it was known.
    bool checkRegisteredMsg(MessageId id);
    void handleMsg(MessageId id, const google::protobuf::Message& message);

    /// How many callbacks a message of this id would reach now.
    size_t subscriberCount(MessageId id) const;
    /// How many callbacks listen now, over every id.
    size_t subscriberCount() const;

private:
    struct Subscription;
    struct HandlerCallBack;

    std::map<MessageId, std::shared_ptr<HandlerCallBack>> records_;
};
