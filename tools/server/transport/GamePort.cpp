#include "server/transport/GamePort.h"

#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <filesystem>
#include <optional>
#include <thread>
#include <tuple>

#include "server/Server.h"

namespace standin {
namespace {

using asio::ip::tcp;

constexpr size_t kMaxRequestSize = 256 << 10;
/// A buffer that held this much is let go of when it empties, and its memory handed back to the system.
constexpr size_t kLargeBuffer = 256 << 10;

/// What the descriptor limit leaves for connections once those open now and the reserve are counted.
size_t connectionsAllowed() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 16;
    std::error_code error;
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {});
    const auto used = static_cast<rlim_t>(open) + GamePort::kReservedDescriptors;
    return limit.rlim_cur > used ? limit.rlim_cur - used : 1;
}

bool isShortOfDescriptors(const asio::error_code& error) {
    return error == asio::error::no_descriptors || error.value() == ENFILE || error == asio::error::no_buffer_space ||
           error == asio::error::no_memory;
}

/// So that the system finds a client that went away without a word, such as with its network.
void keepAlive(tcp::socket& socket) {
    const int descriptor = socket.native_handle();
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, &GamePort::kKeepAliveIdleSeconds, sizeof(int));
    setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, &GamePort::kKeepAliveIntervalSeconds, sizeof(int));
    setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPCNT, &GamePort::kKeepAliveProbes, sizeof(int));
}

/// Lets go of a string's memory, not only of its contents.
void letGo(std::string& bytes) {
    std::string().swap(bytes);
}

}  // namespace

struct GamePort::Acceptor {
    explicit Acceptor(const std::string& address)
        : socket(context, tcp::endpoint(asio::ip::make_address_v4(address), kGamePort)),
          timer(context),
          spare(::open("/dev/null", O_RDONLY | O_CLOEXEC)) {
        socket.non_blocking(true);
    }
    ~Acceptor() {
        if (spare >= 0) ::close(spare);
    }

    /// With no descriptor to be had, accepts on the spare one, if a client waits. The table is full again then, until
    /// the spare is kept again.
    tcp::socket acceptOnSpare(asio::error_code& error) {
        if (spare < 0) return tcp::socket(context);
        ::close(spare);
        spare = -1;
        return socket.accept(error);
    }
    bool hasSpare() const { return spare >= 0; }
    void keepSpare() {
        if (spare < 0) spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }

    asio::io_context context;
    tcp::acceptor socket;
    /// Ends a wait when nothing else does.
    asio::steady_timer timer;
    int spare;
    bool awaiting = false;
};

struct GamePort::Connection {
    Connection(tcp::socket accepted, int64_t now) : socket(std::move(accepted)), openedAt(now), lastHeard(now) {
        asio::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        closed = static_cast<bool>(error);
        keepAlive(socket);
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (!error) address = peer.address().to_string();
    }

    /// False once the stream has ended.
    bool read(int64_t now) {
        char chunk[16 << 10];
        asio::error_code error;
        size_t got = 0;
        // Framed bytes are dropped once they are half of the buffer, rather than at each frame, which would move the
        // rest each time.
        if (receivedStart >= received.size() / 2) received.erase(0, std::exchange(receivedStart, 0));
        while (!error && pending().size() < kMaxRequestSize) {
            const size_t count = socket.read_some(asio::buffer(chunk), error);
            received.append(chunk, count);
            got += count;
        }
        if (got > 0) lastHeard = now;
        // Stopped by the buffer's size, there may be more to read once frames have been taken from it.
        readable = !error;
        if (!pending().empty() && !partialSince) partialSince = now;
        return !error || error == asio::error::would_block;
    }

    size_t unsentSize() const { return unsent.size() - unsentStart; }
    std::string_view pending() const { return std::string_view(received).substr(receivedStart); }

    /// Since when the connection has been waiting for the rest of a frame; empty if it is not.
    std::optional<int64_t> waitingSince() const {
        if (!framed) return openedAt;
        return partialSince;
    }

    bool hasWholeFrame() const {
        return pending().size() >= kFrameHeaderSize && frameLength(pending()) <= pending().size();
    }

    tcp::socket socket;
    std::string address;
    /// The bytes from `receivedStart` on are yet to be framed.
    std::string received;
    size_t receivedStart = 0;
    /// The bytes from `unsentStart` on wait to be written.
    std::string unsent;
    size_t unsentStart = 0;
    const int64_t openedAt;
    /// When the bytes yet to be framed began to arrive.
    std::optional<int64_t> partialSince;
    /// When the client last sent anything.
    int64_t lastHeard;
    /// Whether the socket may have bytes to read, or room to write; when not, the reactor watches it.
    bool readable = true;
    bool writable = true;
    bool awaitingRead = false;
    bool awaitingWrite = false;
    bool framed = false;
    bool held = false;
    bool ended = false;
    bool closed = false;
};

GamePort::GamePort(Settings settings) : settings_(std::move(settings)), owner_(getpid()) {
    if (settings_.connections == 0) settings_.connections = connectionsAllowed();
    if (settings_.unsentBytes == 0) settings_.unsentBytes = kMostUnsentBytes;
    try {
        acceptor_ = std::make_unique<Acceptor>(settings_.address);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", settings_.address, kGamePort, error.what()));
    }
}

GamePort::~GamePort() {
    // The connections' sockets belong to the acceptor's reactor, which outlives them.
    connections_.clear();
}

void GamePort::poll(Listener& listener) {
    if (inCopy()) {
        acceptReady_ = true;
        for (auto& [id, connection] : connections_) connection->readable = connection->writable = true;
    } else {
        acceptor_->context.restart();
        acceptor_->context.poll();
    }
    acceptAll(listener);
    const int64_t now = settings_.clock();
    for (auto& [id, connection] : connections_) {
        if (connection->closed || !connection->readable) continue;
        if (!connection->read(now)) connection->ended = true;
        if (!connection->readable && !connection->ended) awaitReading(id, *connection);
    }
    // A frame of each connection in turn, so that the replies to a burst go out as they are made, and a connection
    // with many frames waiting takes no more than its share.
    for (int round = 0; round < kFramesPerPoll; ++round) {
        bool delivered = false;
        for (auto& [id, connection] : connections_) delivered |= deliverFrame(id, *connection, listener);
        if (!delivered) break;
    }
    workLeft_ = false;
    for (auto& [id, connection] : connections_) {
        if (connection->closed) continue;
        const bool wholeFrameWaits = connection->hasWholeFrame();
        if (connection->ended && !wholeFrameWaits && !connection->held) connection->closed = true;
        const auto since = connection->waitingSince();
        if (!connection->closed && !wholeFrameWaits && since && now - *since >= kFrameTimeout) {
            settings_.log(fmt::format("connection {} closed: no whole frame within {} s", id, kFrameTimeout / 1000));
            connection->closed = true;
        }
        if (!connection->closed && !connection->held && (wholeFrameWaits || connection->readable)) workLeft_ = true;
    }
    std::erase_if(connections_, [this, &listener](auto& entry) {
        Connection& connection = *entry.second;
        if (!connection.closed && connection.writable && connection.unsentSize() > 0) write(entry.first, connection);
        if (!connection.closed) return false;
        shut(connection);
        listener.onClosed(entry.first);
        return true;
    });
    if (std::exchange(memoryToReturn_, false)) malloc_trim(0);
}

void GamePort::wait(int64_t milliseconds) {
    if (workLeft_) return;
    if (inCopy()) return std::this_thread::sleep_for(std::chrono::milliseconds(std::min<int64_t>(milliseconds, 5)));
    acceptor_->timer.expires_after(std::chrono::milliseconds(milliseconds));
    acceptor_->timer.async_wait([](const asio::error_code&) {});
    acceptor_->context.restart();
    acceptor_->context.run_one();
    acceptor_->timer.cancel();
}

void GamePort::wake() {
    if (!inCopy()) asio::post(acceptor_->context, [] {});
}

bool GamePort::inCopy() const {
    return getpid() != owner_;
}

void GamePort::send(ConnectionId connection, std::string_view bytes) {
    const auto found = connections_.find(connection);
    if (found == connections_.end() || found->second->closed) return;
    found->second->unsent += bytes;
    unsentBytes_ += bytes.size();
    if (found->second->writable) write(connection, *found->second);
    cutSlowReaders();
}

void GamePort::close(ConnectionId connection) {
    if (const auto found = connections_.find(connection); found != connections_.end()) found->second->closed = true;
}

void GamePort::closeAll() {
    for (auto& [id, connection] : connections_) connection->closed = true;
}

void GamePort::hold(ConnectionId connection) {
    if (const auto found = connections_.find(connection); found != connections_.end()) found->second->held = true;
}

void GamePort::release(ConnectionId connection) {
    if (const auto found = connections_.find(connection); found != connections_.end()) {
        found->second->held = false;
        workLeft_ = true;
    }
}

void GamePort::acceptAll(Listener& listener) {
    const int64_t now = settings_.clock();
    if (!acceptReady_ || now < acceptPausedUntil_) return;
    for (;;) {
        asio::error_code error;
        tcp::socket socket = acceptor_->socket.accept(error);
        // The system refuses for want of a descriptor even when nobody waits, so the spare one tells.
        if (isShortOfDescriptors(error)) socket = acceptor_->acceptOnSpare(error);
        if (error == asio::error::would_block || error == asio::error::try_again) {
            acceptor_->keepSpare();
            acceptReady_ = false;
            return awaitAccepting();
        }
        if (error) {
            settings_.log(fmt::format("cannot accept a connection: {}", error.message()));
            acceptor_->keepSpare();
            acceptPausedUntil_ = now + kAcceptPause;
            return;
        }
        const auto open = std::ranges::count_if(connections_, [](const auto& entry) { return !entry.second->closed; });
        const bool full = !acceptor_->hasSpare() || static_cast<size_t>(open) >= settings_.connections;
        if (full && !evictStalest(listener)) {
            settings_.log(fmt::format("a connection was turned away: {} are open", open));
            socket.close(error);
            acceptor_->keepSpare();
            acceptPausedUntil_ = now + kAcceptPause;
            return;
        }
        // With the descriptor of the one that made room.
        acceptor_->keepSpare();
        const ConnectionId id = ++lastId_;
        const auto& connection =
            *connections_.emplace(id, std::make_unique<Connection>(std::move(socket), now)).first->second;
        listener.onOpened(id, connection.address);
    }
}

bool GamePort::evictStalest(const Listener& listener) {
    // Ranked by what the connection is, and then by how long it has been quiet.
    enum Standing { Unframed, Visitor, Player };
    std::optional<std::tuple<Standing, int64_t, ConnectionId>> stalest;
    const auto consider = [&stalest](Standing standing, int64_t since, ConnectionId id) {
        if (!stalest || std::tuple(standing, since, id) < *stalest) stalest = std::tuple(standing, since, id);
    };
    for (const auto& [id, connection] : connections_) {
        if (const auto since = connection->waitingSince(); !connection->closed && since) consider(Unframed, *since, id);
    }
    // Only if every connection has framed what it sent, so that a flood of new ones costs no more than a lookup each.
    if (!stalest) {
        for (const auto& [id, connection] : connections_) {
            if (connection->closed) continue;
            consider(listener.holdsPlayer(id) ? Player : Visitor, connection->lastHeard, id);
        }
    }
    if (!stalest) return false;
    const auto [standing, since, id] = *stalest;
    const int64_t quiet = (settings_.clock() - since) / 1000;
    static constexpr const char* kWhy[] = {"it has not finished its frame", "it has not logged in",
                                           "it is the player quiet longest"};
    settings_.log(fmt::format("connection {} closed to make room: {}, quiet for {} s", id, kWhy[standing], quiet));
    // At once, for its descriptor; the next poll reports it.
    Connection& connection = *connections_.at(id);
    shut(connection);
    connection.closed = true;
    return true;
}

bool GamePort::deliverFrame(ConnectionId id, Connection& connection, Listener& listener) {
    const std::string_view pending = connection.pending();
    if (connection.closed || connection.held || pending.size() < kFrameHeaderSize) return false;
    const size_t length = frameLength(pending);
    if (length < kFrameHeaderSize || length > kMaxRequestSize) {
        settings_.log(fmt::format("connection {} closed: a frame claims {} bytes", id, length));
        connection.closed = true;
        return false;
    }
    if (length > pending.size()) return false;
    const std::string frame(pending.substr(0, length));
    connection.receivedStart += length;
    if (connection.pending().empty()) {
        if (connection.received.capacity() >= kLargeBuffer) {
            letGo(connection.received);
            memoryToReturn_ = true;
        }
        connection.received.clear();
        connection.receivedStart = 0;
    }
    connection.framed = true;
    connection.partialSince = connection.pending().empty() ? std::nullopt : std::optional(settings_.clock());
    listener.onFrame(id, frameId(frame), std::string_view(frame).substr(kFrameHeaderSize));
    return true;
}

void GamePort::awaitReading(ConnectionId id, Connection& connection) {
    if (inCopy() || connection.awaitingRead) return;
    connection.awaitingRead = true;
    connection.socket.async_wait(tcp::socket::wait_read, [this, id](const asio::error_code& error) {
        const auto found = connections_.find(id);
        if (found == connections_.end()) return;
        found->second->awaitingRead = false;
        if (!error) found->second->readable = true;
    });
}

void GamePort::awaitWriting(ConnectionId id, Connection& connection) {
    if (inCopy() || connection.awaitingWrite) return;
    connection.awaitingWrite = true;
    connection.socket.async_wait(tcp::socket::wait_write, [this, id](const asio::error_code& error) {
        const auto found = connections_.find(id);
        if (found == connections_.end()) return;
        found->second->awaitingWrite = false;
        if (!error) found->second->writable = true;
    });
}

void GamePort::awaitAccepting() {
    if (inCopy() || acceptor_->awaiting) return;
    acceptor_->awaiting = true;
    acceptor_->socket.async_wait(tcp::acceptor::wait_read, [this](const asio::error_code& error) {
        acceptor_->awaiting = false;
        if (!error) acceptReady_ = true;
    });
}

void GamePort::write(ConnectionId id, Connection& connection) {
    asio::error_code error;
    while (!error && connection.unsentSize() > 0) {
        const size_t count = connection.socket.write_some(
            asio::buffer(connection.unsent.data() + connection.unsentStart, connection.unsentSize()), error);
        connection.unsentStart += count;
        unsentBytes_ -= count;
    }
    if (connection.unsentSize() == 0) {
        if (connection.unsent.capacity() >= kLargeBuffer) {
            letGo(connection.unsent);
            memoryToReturn_ = true;
        }
        connection.unsent.clear();
        connection.unsentStart = 0;
    } else if (connection.unsentStart >= kLargeBuffer && connection.unsentStart >= connection.unsentSize()) {
        // Written bytes are dropped now and then rather than at each write, which would move the rest every time.
        connection.unsent.erase(0, connection.unsentStart);
        connection.unsentStart = 0;
    }
    if (error == asio::error::would_block) {
        connection.writable = false;
        awaitWriting(id, connection);
    } else if (error) {
        connection.closed = true;
    }
    if (connection.unsentSize() > kMostUnsentPerConnection) {
        settings_.log(fmt::format("connection {} closed: it left {} bytes unread", id, connection.unsentSize()));
        connection.closed = true;
        shut(connection);
    }
}

void GamePort::cutSlowReaders() {
    while (unsentBytes_ > settings_.unsentBytes) {
        Connection* furthest = nullptr;
        ConnectionId furthestId = 0;
        for (auto& [id, connection] : connections_) {
            if (!furthest || connection->unsentSize() > furthest->unsentSize()) {
                furthest = connection.get();
                furthestId = id;
            }
        }
        if (!furthest || furthest->unsentSize() == 0) return;
        settings_.log(fmt::format("connection {} closed: it left {} bytes unread, the most while all together left {}",
                                  furthestId, furthest->unsentSize(), unsentBytes_));
        furthest->closed = true;
        shut(*furthest);
    }
}

void GamePort::shut(Connection& connection) {
    asio::error_code ignored;
    connection.socket.close(ignored);
    unsentBytes_ -= connection.unsentSize();
    if (connection.unsent.capacity() >= kLargeBuffer || connection.received.capacity() >= kLargeBuffer)
        memoryToReturn_ = true;
    letGo(connection.unsent);
    letGo(connection.received);
    connection.unsentStart = 0;
    connection.receivedStart = 0;
}

}  // namespace standin
