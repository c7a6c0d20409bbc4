#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>

#include "server/transport/Frame.h"

namespace standin {

/// The game's TCP port: accepts connections and cuts their streams into frames, all without blocking. A quiet
/// connection costs nothing: only those that the system reports ready are read or written. A forked copy of the
/// process shares the system's watch of the sockets with the original, which alone uses it; the copy tries every
/// socket at each poll.
class GamePort {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// `address` is the client's, dotted.
        virtual void onOpened(ConnectionId /*connection*/, const std::string& /*address*/) {}
        virtual void onFrame(ConnectionId connection, MessageId id, std::string_view body) = 0;
        virtual void onClosed(ConnectionId connection) = 0;
        /// Whether a player is logged in on the connection, which makes it the last to be closed to make room.
        virtual bool holdsPlayer(ConnectionId /*connection*/) const { return false; }
    };

    struct Settings {
        std::string address;
        std::function<void(std::string_view)> log;
        /// Milliseconds, for the time-outs.
        std::function<int64_t()> clock;
        /// At most this many at once; 0 for as many as the process's descriptors allow, less a reserve.
        size_t connections = 0;
        /// What the clients have not taken yet of their replies, all connections together, at most; 0 for
        /// kMostUnsentBytes.
        size_t unsentBytes = 0;
    };

    /// A connection has this long from its start to its first whole frame, and from the first byte of any frame to
    /// its last; it is closed when that runs out. A connection that is quiet between frames may stay: the game sends
    /// nothing while its player only looks. Only the system's keep-alive probes, which the client's system answers,
    /// find a client that has gone without a word.
    static constexpr int64_t kFrameTimeout = 15'000;
    /// Quiet this long, a connection is probed, this often and this many times before it counts as gone.
    static constexpr int kKeepAliveIdleSeconds = 300;
    static constexpr int kKeepAliveIntervalSeconds = 30;
    static constexpr int kKeepAliveProbes = 4;
    /// After a failed accept, such as for want of descriptors, the port waits this long before it accepts again.
    static constexpr int64_t kAcceptPause = 250;
    /// Kept free of connections, for the save and the server list.
    static constexpr size_t kReservedDescriptors = 64;
    /// The frames of one connection that a poll handles before it turns to the next; the rest wait for the next
    /// poll, so that a client with many requests queued holds up nobody else.
    static constexpr int kFramesPerPoll = 4;
    /// When the replies that the clients have not taken reach this, all connections together, the connection that
    /// is furthest behind is cut off and its memory given back.
    static constexpr size_t kMostUnsentBytes = 32 << 20;
    /// A client that leaves this much unread is cut off.
    static constexpr size_t kMostUnsentPerConnection = 8 << 20;

    /// Throws std::runtime_error if the port cannot be opened.
    explicit GamePort(Settings settings);
    ~GamePort();

    /// Reads what has arrived and tells the listener, a frame of each connection in turn; closes those that ran out
    /// of time; writes what the sockets will take.
    void poll(Listener& listener);
    /// Blocks until a connection can be read or written, a client waits to be accepted, wake() is called or
    /// `milliseconds` have passed; returns at once if the last poll left work for the next.
    void wait(int64_t milliseconds);
    /// Ends a wait, from any thread.
    void wake();

    /// Writes at once what the socket takes; does nothing if the connection is gone.
    void send(ConnectionId connection, std::string_view bytes);
    /// A closed connection delivers no more frames, and is reported by the next poll.
    void close(ConnectionId connection);
    void closeAll();
    /// Delivers no more frames of the connection until it is released, so that its later requests wait in order.
    void hold(ConnectionId connection);
    void release(ConnectionId connection);

    /// What the clients have not taken yet, all connections together.
    size_t unsentBytes() const { return unsentBytes_; }

private:
    struct Acceptor;
    struct Connection;

    void acceptAll(Listener& listener);
    /// Makes room for one more connection by closing the stalest: one that has waited longest for the rest of its
    /// frame, else the one quiet longest that holds no player, else the player quiet longest. False if there are none.
    bool evictStalest(const Listener& listener);
    /// Hands the listener the connection's next whole frame; false if it has none.
    bool deliverFrame(ConnectionId id, Connection& connection, Listener& listener);
    void awaitReading(ConnectionId id, Connection& connection);
    void awaitWriting(ConnectionId id, Connection& connection);
    void awaitAccepting();
    void write(ConnectionId id, Connection& connection);
    /// Whether this is a forked copy of the process that opened the port.
    bool inCopy() const;
    /// Cuts off the connections furthest behind until the unsent bytes are within bounds again.
    void cutSlowReaders();
    /// Closes the socket and lets go of the connection's buffers.
    void shut(Connection& connection);

    Settings settings_;
    const pid_t owner_;
    std::unique_ptr<Acceptor> acceptor_;
    std::map<ConnectionId, std::unique_ptr<Connection>> connections_;
    ConnectionId lastId_ = 0;
    int64_t acceptPausedUntil_ = 0;
    bool acceptReady_ = true;
    /// Whether the last poll left frames or reads for the next.
    bool workLeft_ = false;
    size_t unsentBytes_ = 0;
    /// Whether buffers large enough to matter were let go since memory was last handed back to the system.
    bool memoryToReturn_ = false;
};

}  // namespace standin
