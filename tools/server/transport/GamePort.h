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

    struct Settings {
        std::string address;
        std::function<void(std::string_view)> log;
        /// Milliseconds, for the time-outs.
        std::function<int64_t()> clock;
        /// At most this many at once; 0 for as many as the process's descriptors allow, less a reserve.
        size_t connections = 0;
    };

    /// A connection has this long from its start to its first whole frame, and from the first byte of any frame to
    /// its last; it is closed when that runs out. A connection that is quiet between frames may stay.
    static constexpr int64_t kFrameTimeout = 15'000;
    /// After a failed accept, such as for want of descriptors, the port waits this long before it accepts again.
    static constexpr int64_t kAcceptPause = 250;
    /// Kept free of connections, for the save and the server list.
    static constexpr size_t kReservedDescriptors = 64;
    /// The frames of one connection that a poll handles before it turns to the next; the rest wait for the next
    /// poll, so that a client with many requests queued holds up nobody else.
    static constexpr int kFramesPerPoll = 4;

    /// Throws std::runtime_error if the port cannot be opened.
    explicit GamePort(Settings settings);
    ~GamePort();

    /// Reads what has arrived and tells the listener, a frame of each connection in turn; closes those that ran out
    /// of time; writes what the sockets will take.
    void poll(Listener& listener);

    /// Writes at once what the socket takes; does nothing if the connection is gone.
    void send(ConnectionId connection, std::string_view bytes);
    /// A closed connection delivers no more frames, and is reported by the next poll.
    void close(ConnectionId connection);
    void closeAll();

private:
    struct Acceptor;
    struct Connection;

    void acceptAll();
    /// Makes room for one more connection by closing the one that has waited longest for its frame; false if every
    /// connection is busy with whole frames.
    bool evictStalest();
    /// Hands the listener the connection's next whole frame; false if it has none.
    bool deliverFrame(ConnectionId id, Connection& connection, Listener& listener);

    Settings settings_;
    std::unique_ptr<Acceptor> acceptor_;
    std::map<ConnectionId, std::unique_ptr<Connection>> connections_;
    ConnectionId lastId_ = 0;
    int64_t acceptPausedUntil_ = 0;
};

}  // namespace standin
