/*
 * Connects the screens to the shared Socket: it chooses the server, frames message bodies and
 * passes them on, keeping no state of its own. creatConect has to succeed before sendData, since
 * Socket drops frames while unconnected.
 */
#include "net/connect/socket/SocketService.h"

#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "net/connect/socket/Socket.h"
#include "net/messages/NetDataTranslater.h"

namespace VQNet {

SocketService* SocketService::shareInstance() {
    static SocketService service;
    return &service;
}

int SocketService::creatConect() {
    const UserData* user = UserData::shareInstance();
    Socket* socket = Socket::shareSocket();
    // The address is set before each connect because closing the socket clears it.
    if (user->getServerPort() != 0) {
        engine::log("IP:%s Port:%d", user->getServerIP(), user->getServerPort());
        socket->setServer(user->getServerIP(), user->getServerPort());
    } else {
        socket->setTestServer();
    }
    return socket->connectSocket();
}

void SocketService::closeConect() {
    Socket::shareSocket()->closeSocket();
}

int SocketService::sendData(MessageId id, std::string_view body) {
    const std::string frame = NetDataTranslater::createSendData(id, body);
    Socket::shareSocket()->sendData(frame);
    engine::log("Socket send data type:%d buflen:%d total len:%d", static_cast<int>(id), body.size(), frame.size());
    // The answer is 1 even if the frame was dropped.
    return 1;
}

}  // namespace VQNet
