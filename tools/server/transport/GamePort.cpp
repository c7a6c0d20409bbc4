#include "server/transport/GamePort.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <filesystem>
#include <optional>

#include "server/Server.h"

namespace standin {
namespace {

using asio::ip::tcp;

constexpr size_t kMaxRequestSize = 256 << 10;
/// A client that leaves this much unread is cut off.
constexpr size_t kMaxBacklog = 16 << 20;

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

}  // namespace

struct GamePort::Acceptor {
    explicit Acceptor(const std::string& address)
        : socket(context, tcp::endpoint(asio::ip::make_address_v4(address), kGamePort)),
          spare(::open("/dev/null", O_RDONLY | O_CLOEXEC)) {
        socket.non_blocking(true);
    }
    ~Acceptor() {
        if (spare >= 0) ::close(spare);
    }

    /// With no descriptor to be had, takes the next connection on the spare one and closes it at once, so that its
    /// client learns of it now rather than waiting in the queue.
    void turnAwayOne() {
        if (spare >= 0) ::close(spare);
        asio::error_code error;
        tcp::socket turnedAway = socket.accept(error);
        turnedAway.close(error);
        spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }

    asio::io_context context;
    tcp::acceptor socket;
    int spare;
};

struct GamePort::Connection {
    Connection(tcp::socket accepted, int64_t now) : socket(std::move(accepted)), openedAt(now) {
        asio::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        closed = static_cast<bool>(error);
    }

    /// False once the stream has ended.
    bool read(int64_t now) {
        char chunk[16 << 10];
        asio::error_code error;
        while (!error && received.size() < kMaxRequestSize) {
            received.append(chunk, socket.read_some(asio::buffer(chunk), error));
        }
        if (!received.empty() && !partialSince) partialSince = now;
        return !error || error == asio::error::would_block;
    }

    void write() {
        asio::error_code error;
        while (!error && !unsent.empty()) unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
        if ((error && error != asio::error::would_block) || unsent.size() > kMaxBacklog) closed = true;
    }

    /// Since when the connection has been waiting for the rest of a frame; empty if it is not.
    std::optional<int64_t> waitingSince() const {
        if (!framed) return openedAt;
        return partialSince;
    }

    void shut() {
        asio::error_code ignored;
        socket.close(ignored);
        closed = true;
    }

    tcp::socket socket;
    std::string received;
    std::string unsent;
    const int64_t openedAt;
    /// When the bytes in `received` began to arrive.
    std::optional<int64_t> partialSince;
    bool framed = false;
    bool ended = false;
    bool closed = false;
};

GamePort::GamePort(Settings settings) : settings_(std::move(settings)) {
    if (settings_.connections == 0) settings_.connections = connectionsAllowed();
    try {
        acceptor_ = std::make_unique<Acceptor>(settings_.address);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", settings_.address, kGamePort, error.what()));
    }
}

GamePort::~GamePort() = default;

void GamePort::poll(Listener& listener) {
    acceptAll();
    const int64_t now = settings_.clock();
    for (auto& [id, connection] : connections_) {
        if (!connection->closed && !connection->read(now)) connection->ended = true;
    }
    // A frame of each connection in turn, so that the replies to a burst go out as they are made, and a connection
    // with many frames waiting takes no more than its share.
    for (int round = 0; round < kFramesPerPoll; ++round) {
        bool delivered = false;
        for (auto& [id, connection] : connections_) delivered |= deliverFrame(id, *connection, listener);
        if (!delivered) break;
    }
    for (auto& [id, connection] : connections_) {
        const std::string& received = connection->received;
        const bool wholeFrameWaits = received.size() >= kFrameHeaderSize && frameLength(received) <= received.size();
        if (connection->ended && !wholeFrameWaits) connection->closed = true;
        const auto since = connection->waitingSince();
        if (!connection->closed && !wholeFrameWaits && since && now - *since >= kFrameTimeout) {
            settings_.log(fmt::format("connection {} closed: no whole frame within {} s", id, kFrameTimeout / 1000));
            connection->closed = true;
        }
    }
    std::erase_if(connections_, [&listener](const auto& entry) {
        if (!entry.second->closed) entry.second->write();
        if (entry.second->closed) listener.onClosed(entry.first);
        return entry.second->closed;
    });
}

void GamePort::send(ConnectionId connection, std::string_view bytes) {
    const auto found = connections_.find(connection);
    if (found == connections_.end() || found->second->closed) return;
    found->second->unsent += bytes;
    found->second->write();
}

void GamePort::close(ConnectionId connection) {
    if (const auto found = connections_.find(connection); found != connections_.end()) found->second->closed = true;
}

void GamePort::closeAll() {
    for (auto& [id, connection] : connections_) connection->closed = true;
}

void GamePort::acceptAll() {
    const int64_t now = settings_.clock();
    if (now < acceptPausedUntil_) return;
    for (;;) {
        asio::error_code error;
        tcp::socket socket = acceptor_->socket.accept(error);
        if (error == asio::error::would_block || error == asio::error::try_again) return;
        if (isShortOfDescriptors(error) && evictStalest()) continue;
        if (error) {
            settings_.log(fmt::format("cannot accept a connection: {}", error.message()));
            if (isShortOfDescriptors(error)) acceptor_->turnAwayOne();
            acceptPausedUntil_ = now + kAcceptPause;
            return;
        }
        const auto open = std::ranges::count_if(connections_, [](const auto& entry) { return !entry.second->closed; });
        if (static_cast<size_t>(open) >= settings_.connections && !evictStalest()) {
            settings_.log(fmt::format("a connection was turned away: {} are open, and all busy", open));
            socket.close(error);
            acceptPausedUntil_ = now + kAcceptPause;
            return;
        }
        connections_.emplace(++lastId_, std::make_unique<Connection>(std::move(socket), now));
    }
}

bool GamePort::evictStalest() {
    Connection* stalest = nullptr;
    ConnectionId stalestId = 0;
    for (auto& [id, connection] : connections_) {
        const auto since = connection->waitingSince();
        if (connection->closed || !since) continue;
        if (!stalest || *since < *stalest->waitingSince()) {
            stalest = connection.get();
            stalestId = id;
        }
    }
    if (!stalest) return false;
    settings_.log(fmt::format("connection {} closed to make room: it has not finished its frame", stalestId));
    // At once, for its descriptor; the next poll reports it.
    stalest->shut();
    return true;
}

bool GamePort::deliverFrame(ConnectionId id, Connection& connection, Listener& listener) {
    if (connection.closed || connection.received.size() < kFrameHeaderSize) return false;
    const size_t length = frameLength(connection.received);
    if (length < kFrameHeaderSize || length > kMaxRequestSize) {
        settings_.log(fmt::format("connection {} closed: a frame claims {} bytes", id, length));
        connection.closed = true;
        return false;
    }
    if (length > connection.received.size()) return false;
    const std::string frame = connection.received.substr(0, length);
    connection.received.erase(0, length);
    connection.framed = true;
    connection.partialSince = connection.received.empty() ? std::nullopt : std::optional(settings_.clock());
    listener.onFrame(id, frameId(frame), std::string_view(frame).substr(kFrameHeaderSize));
    return true;
}

}  // namespace standin
