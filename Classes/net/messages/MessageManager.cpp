/*
 * Joins the connection to the reply registry. Requests go past the send observer to SocketService;
 * a received frame goes to the parser of its id, which is given this manager, and deliver serves
 * the observer first, then the subscribers.
 */
#include "net/messages/MessageManager.h"

#include <google/protobuf/message.h>

#include "net/connect/socket/SocketService.h"
#include "net/messages/NetDataTranslater.h"
#include "net/messages/ReplyParsers.h"

namespace VQNet {

MessageManager* MessageManager::shareInstance() {
    static MessageManager manager;
    return &manager;
}

void MessageManager::sendMsg(MessageId id, const Message& request) {
    if (sendObserver_) sendObserver_(id, request);
    SocketService::shareInstance()->sendData(id, request.SerializePartialAsString());
}

void MessageManager::receiveMsg(std::string_view frame) {
    // A shorter frame has no complete length and id to read.
    if (frame.size() < NetDataTranslater::kHeaderSize) return;
    const auto [id, body] = NetDataTranslater::dataToNetMsg(frame);
    engine::log("receive data type:%d len:%d", static_cast<int>(id), body.size());
    if (id == MessageId::OpenStoreReply) engine::log("9999999999");
    if (const ReplyParser parse = findReplyParser(id)) parse(id, body, *this);
}

void MessageManager::deliver(MessageId id, const Message& reply) {
    if (receiveObserver_) receiveObserver_(id, reply);
    registry_.handleMsg(id, reply);
    // Set last, so subscribers to the first LoginFinish still see false.
    if (id == MessageId::LoginFinish) loggedIn_ = true;
}

}  // namespace VQNet
