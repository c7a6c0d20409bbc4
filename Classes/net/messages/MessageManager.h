#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "net/data/MessageTraits.h"
#include "net/messages/AbstractHandler.h"

namespace VQNet {

/// The hub through which the game talks to its server. Screens use the shorthands below it.
class MessageManager {
public:
    using Message = google::protobuf::Message;
    using Observer = std::function<void(MessageId, const Message&)>;

    static MessageManager* shareInstance();

    /// Sends what is set, required fields or not. Without a connection the request is lost.
    void sendMsg(MessageId id, const Message& request);

    /// Calls `void Target::method(const GCFooData&)`, or one without arguments, for every message of the id until the
    /// target leaves the scene. The message lives only for the call. Subscribing the same method again changes nothing.
    template <class Target, class Owner, class Result, class... Reply>
    void addHandleCallBack(MessageId id, Target* target, Result (Owner::*method)(const Reply&...)) {
        subscribe<Reply...>(id, target, method,
                            [target, method](const Reply&... reply) { (target->*method)(reply...); });
    }
    /// The same for a lambda. Subscribing again from the same lambda expression replaces its captures.
    template <class Lambda>
    requires std::is_class_v<Lambda>
    void addHandleCallBack(MessageId id, engine::Object* target, Lambda lambda) {
        subscribeFunction(id, target, typeid(Lambda).name(), std::function(std::move(lambda)));
    }
    /// Ends the target's first subscription to the id, or everybody's for a null target.
    void removeHandleCallBack(MessageId id, const engine::Object* target) { registry_.unregisterMsg(id, target); }
    size_t subscriberCount(MessageId id) const { return registry_.subscriberCount(id); }
    size_t subscriberCount() const { return registry_.subscriberCount(); }

    /// Parses one complete frame and delivers it. An unknown id or a malformed body is dropped.
    void receiveMsg(std::string_view frame);
    /// Delivers a message as if the server had sent it.
    void deliver(MessageId id, const Message& reply);

    /// An observer sees every request before it is sent, or every reply before its subscribers do.
    void setSendObserver(Observer observer) { sendObserver_ = std::move(observer); }
    void setReceiveObserver(Observer observer) { receiveObserver_ = std::move(observer); }

    /// True once any login of this run has finished.
    bool getIsPlayerLoginServer() const { return loggedIn_; }
    void setIsPlayerLoginServer(bool value) { loggedIn_ = value; }

private:
    template <class Result, class... Reply>
    void subscribeFunction(MessageId id, engine::Object* target, AbstractHandler::CallbackKey key,
                           std::function<Result(const Reply&...)> function) {
        subscribe<Reply...>(id, target, key, std::move(function));
    }

    template <class... Reply, class Function>
    void subscribe(MessageId id, engine::Object* target, AbstractHandler::CallbackKey key, Function function) {
        registry_.registerMsg(id, target, key,
                              [function = std::move(function)]([[maybe_unused]] const Message& message) {
                                  const bool fits = (dynamic_cast<const Reply*>(&message) && ...);
                                  if (engine::softAssert(fits, "The handler takes another reply class")) {
                                      function(static_cast<const Reply&>(message)...);
                                  }
                              });
    }

    AbstractHandler registry_;
    Observer sendObserver_;
    Observer receiveObserver_;
    bool loggedIn_ = false;
};

}  // namespace VQNet

inline void send(MessageId id, const google::protobuf::Message& request) {
    VQNet::MessageManager::shareInstance()->sendMsg(id, request);
}

/// Sends a request under the id of its class.
template <class Request>
void send(const Request& request) {
    send(messageIdOf<Request>, request);
}

/// Subscribes a method of the target, or a lambda: see MessageManager::addHandleCallBack.
template <class Target, class Handler>
void onReply(MessageId id, Target* target, Handler handler) {
    VQNet::MessageManager::shareInstance()->addHandleCallBack(id, target, std::move(handler));
}

/// Ends one subscription early. Leaving the scene needs no such call.
inline void offReply(MessageId id, const engine::Object* target) {
    VQNet::MessageManager::shareInstance()->removeHandleCallBack(id, target);
}
