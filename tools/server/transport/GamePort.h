#pragma once

#include <functional>
#include <map>
#include <memory>

#include "server/transport/Frame.h"

namespace standin {

/// The game's TCP port: accepts connections and cuts their streams into frames, all without blocking.
class GamePort {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onFrame(ConnectionId connection, MessageId id, std::string_view body) = 0;
        virtual void onClosed(ConnectionId connection) = 0;
    };

    /// Throws std::runtime_error if the port cannot be opened.
    GamePort(const std::string& address, std::function<void(std::string_view)> log);
    ~GamePort();

    /// Reads what has arrived, tells the listener, and writes what the sockets will take.
    void poll(Listener& listener);

    /// Does nothing if the connection is gone.
    void send(ConnectionId connection, std::string_view bytes);
    /// A closed connection delivers no more frames, and is reported by the next poll.
    void close(ConnectionId connection);
    void closeAll();

private:
    struct Acceptor;
    struct Connection;

    void acceptAll();
    void deliverFrames(ConnectionId id, Connection& connection, Listener& listener);

    std::function<void(std::string_view)> log_;
    std::unique_ptr<Acceptor> acceptor_;
    std::map<ConnectionId, std::unique_ptr<Connection>> connections_;
    ConnectionId lastId_ = 0;
};

}  // namespace standin
