#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Schedulable.h"

namespace VQNet {

/// The TCP connection to the game server. It blocks only while connecting, reads once a frame and hands every complete
/// frame to the message manager. Failures are posted on the event bus; it never reconnects by itself.
class Socket : public engine::Schedulable {
public:
    static constexpr int kDefaultPort = 8080;

    Socket() { setTestServer(); }
    ~Socket() override;

    static Socket* shareSocket();
    static void purgeSocket();

    /// The built-in address: where the server list is fetched, and where the game connects until a server is chosen.
    /// It is 127.0.0.1 unless the host names another IPv4 literal at start-up.
    static const std::string& defaultHost();
    static void setDefaultHost(std::string host);

    /// Where the next connect goes. Closing forgets it.
    void setServer(std::string host, int port);
    void setTestServer() { setServer(defaultHost(), kDefaultPort); }
    const std::string& getHost() const { return host_; }
    int getPort() const { return port_; }

    /// Drops an earlier connection first. Answers -1 when the server cannot be reached; names are not looked up.
    int connectSocket();
    int connectSocket(std::string host, uint16_t port);
    /// A reply handler may call this; the frames after its own are then dropped.
    void closeSocket();
    /// False from the moment of a loss, unlike UserData's flag, which holds until the socket is closed.
    bool isConnected() const { return connected_; }

    /// Writes a frame, or drops it without a connection. What the system does not take at once goes out in later polls.
    void sendData(std::string_view frame);
    /// The poll.
    void update(float dt) override;
    /// Takes the bytes of one read, and dispatches every frame that they complete.
    void receiveData(std::string_view bytes);

private:
    /// The value of the connection-lost event.
    enum class Loss { Error = 0, ClosedByServer = 1 };

    bool enable(int level, int option) const;
    int failConnect(int result);
    void lose(Loss loss);
    void flush();

    int descriptor_ = -1;
    std::string host_;
    int port_ = 0;
    bool connected_ = false;
    /// Counts the closings, so that a poll notices when a handler has ended its connection.
    unsigned generation_ = 0;
    std::vector<char> readBuffer_;
    std::string pending_;  ///< received, and not yet a complete frame
    std::string unsent_;
};

}  // namespace VQNet
