#pragma once

#include <string_view>

#include "net/data/MessageId.h"

namespace VQNet {

/// A way of getting message bodies to the server. Both operations answer 1.
class NetService {
public:
    virtual ~NetService() = default;
    virtual int sendData(MessageId /*id*/, std::string_view /*body*/) { return 1; }
    virtual int receiveData(MessageId /*id*/, std::string_view /*body*/) { return 1; }
};

/// The game's connection, as the screens see it. Failures arrive on the event bus.
class SocketService : public NetService {
public:
    static SocketService* shareInstance();

    /// Connects to the server chosen in UserData, or to the built-in one while its port is 0. Blocks.
    static int creatConect();
    static void closeConect();

    int sendData(MessageId id, std::string_view body) override;
};

}  // namespace VQNet
