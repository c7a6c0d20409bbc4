#include "server/transport/GamePort.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "server/Server.h"

namespace standin {
namespace {

using asio::ip::tcp;

constexpr size_t kMaxRequestSize = 256 << 10;
/// A client that leaves this much unread is cut off.
constexpr size_t kMaxBacklog = 16 << 20;

}  // namespace

struct GamePort::Acceptor {
    explicit Acceptor(const std::string& address)
        : socket(context, tcp::endpoint(asio::ip::make_address_v4(address), kGamePort)) {
        socket.non_blocking(true);
    }

    asio::io_context context;
    tcp::acceptor socket;
};

struct GamePort::Connection {
    explicit Connection(tcp::socket accepted) : socket(std::move(accepted)) {
        asio::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        closed = static_cast<bool>(error);
    }

    /// False once the stream has ended.
    bool read() {
        char chunk[16 << 10];
        asio::error_code error;
        while (!error && received.size() < kMaxRequestSize) {
            received.append(chunk, socket.read_some(asio::buffer(chunk), error));
        }
        return !error || error == asio::error::would_block;
    }

    void write() {
        asio::error_code error;
        while (!error && !unsent.empty()) unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
        if ((error && error != asio::error::would_block) || unsent.size() > kMaxBacklog) closed = true;
    }

    tcp::socket socket;
    std::string received;
    std::string unsent;
    bool closed = false;
};

GamePort::GamePort(const std::string& address, std::function<void(std::string_view)> log) : log_(std::move(log)) {
    try {
        acceptor_ = std::make_unique<Acceptor>(address);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, kGamePort, error.what()));
    }
}

GamePort::~GamePort() = default;

void GamePort::poll(Listener& listener) {
    acceptAll();
    for (auto& [id, connection] : connections_) {
        const bool open = connection->read();
        deliverFrames(id, *connection, listener);
        if (!open) connection->closed = true;
    }
    std::erase_if(connections_, [&listener](const auto& entry) {
        entry.second->write();
        if (entry.second->closed) listener.onClosed(entry.first);
        return entry.second->closed;
    });
}

void GamePort::send(ConnectionId connection, std::string_view bytes) {
    if (const auto found = connections_.find(connection); found != connections_.end()) found->second->unsent += bytes;
}

void GamePort::close(ConnectionId connection) {
    if (const auto found = connections_.find(connection); found != connections_.end()) found->second->closed = true;
}

void GamePort::closeAll() {
    for (auto& [id, connection] : connections_) connection->closed = true;
}

void GamePort::acceptAll() {
    for (;;) {
        asio::error_code error;
        tcp::socket socket = acceptor_->socket.accept(error);
        if (error) return;
        connections_.emplace(++lastId_, std::make_unique<Connection>(std::move(socket)));
    }
}

void GamePort::deliverFrames(ConnectionId id, Connection& connection, Listener& listener) {
    std::string_view rest = connection.received;
    while (!connection.closed && rest.size() >= kFrameHeaderSize) {
        const size_t length = frameLength(rest);
        if (length < kFrameHeaderSize || length > kMaxRequestSize) {
            log_(fmt::format("connection {} closed: a frame claims {} bytes", id, length));
            connection.closed = true;
        } else if (length <= rest.size()) {
            listener.onFrame(id, frameId(rest), rest.substr(kFrameHeaderSize, length - kFrameHeaderSize));
            rest.remove_prefix(length);
        } else {
            break;
        }
    }
    connection.received.erase(0, connection.received.size() - rest.size());
}

}  // namespace standin
