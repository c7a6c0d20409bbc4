#include "server/transport/ServerList.h"

#include <unistd.h>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/steady_timer.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>
#include <deque>
#include <istream>
#include <thread>

#include "server/Server.h"

namespace standin {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr int kStateQuick = 1;
constexpr size_t kMaxHeadBytes = 8 << 10;
/// After a failed accept, such as for want of descriptors, or with the most exchanges under way and all of them
/// answering, the list waits this long before it accepts again, rather than trying again at once in a loop.
constexpr auto kAcceptPause = 250ms;
constexpr std::string_view kListPath = "/auth_server/gamelist";

std::string response(std::string_view status, std::string_view type, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                       type, body.size(), body);
}

/// One connection: the request's head is read, the answer written, and the connection closed, all before the deadline.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(tcp::socket socket, const std::string& list)
        : socket_(std::move(socket)), deadline_(socket_.get_executor()), head_(kMaxHeadBytes), list_(list) {}

    void start(std::chrono::milliseconds time) {
        deadline_.expires_after(time);
        deadline_.async_wait([self = shared_from_this()](const asio::error_code& error) {
            if (!error) self->close();
        });
        asio::async_read_until(socket_, head_, "\r\n\r\n",
                               [self = shared_from_this()](const asio::error_code& error, size_t /*bytes*/) {
                                   error ? self->close() : self->answer();
                               });
    }

    bool isOpen() const { return !closed_; }
    /// Whether the request has yet to arrive.
    bool waitsForRequest() const { return !closed_ && answer_.empty(); }

    void close() {
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        deadline_.cancel();
        closed_ = true;
    }

private:
    void answer() {
        std::istream head(&head_);
        std::string method, target;
        head >> method >> target;
        const std::string_view path = std::string_view(target).substr(0, target.find('?'));
        if (method != "GET") {
            answer_ = response("405 Method Not Allowed", "text/plain", "");
        } else if (path != kListPath) {
            answer_ = response("404 Not Found", "text/plain", "");
        } else {
            answer_ = response("200 OK", "application/json", list_);
        }
        asio::async_write(socket_, asio::buffer(answer_),
                          [self = shared_from_this()](const asio::error_code&, size_t) { self->close(); });
    }

    tcp::socket socket_;
    asio::steady_timer deadline_;
    asio::streambuf head_;
    const std::string& list_;
    std::string answer_;
    bool closed_ = false;
};

}  // namespace

struct ServerList::Service {
    Service(const std::string& address, std::chrono::milliseconds exchangeTime)
        : list(fmt::format(R"({{"gamelist":[{{"name":"Frontier","host":"{}","state":{}}}]}})", address, kStateQuick)),
          exchangeTime(exchangeTime),
          acceptor(context, tcp::endpoint(asio::ip::make_address_v4(address), kServerListPort)),
          pause(context) {}

    void acceptNext() {
        // Full of exchanges that are all answering, which takes no time: a moment's pause.
        if (openExchanges() >= kMostExchanges && !stalest()) return pauseAccepting();
        acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) return pauseAccepting();
            if (openExchanges() >= kMostExchanges) {
                if (const auto making = stalest()) making->close();
            }
            auto exchange = std::make_shared<Exchange>(std::move(socket), list);
            underWay.push_back(exchange);
            exchange->start(exchangeTime);
            acceptNext();
        });
    }

    long openExchanges() {
        std::erase_if(underWay, [](const std::weak_ptr<Exchange>& exchange) {
            const auto held = exchange.lock();
            return !held || !held->isOpen();
        });
        return std::ssize(underWay);
    }

    /// The exchange that has waited longest for its request; null if every one has had it.
    std::shared_ptr<Exchange> stalest() const {
        for (const auto& exchange : underWay) {
            if (const auto held = exchange.lock(); held && held->waitsForRequest()) return held;
        }
        return nullptr;
    }

    void pauseAccepting() {
        pause.expires_after(kAcceptPause);
        pause.async_wait([this](const asio::error_code& error) {
            if (!error) acceptNext();
        });
    }

    const std::string list;
    const std::chrono::milliseconds exchangeTime;
    /// Oldest first.
    std::deque<std::weak_ptr<Exchange>> underWay;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    std::thread thread;
    const pid_t maker = getpid();
};

ServerList::ServerList(const std::string& address, Serving serving, std::chrono::milliseconds exchangeTime) {
    try {
        service_ = std::make_unique<Service>(address, exchangeTime);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, kServerListPort, error.what()));
    }
    service_->acceptNext();
    if (serving == Serving::OwnThread) {
        service_->thread = std::thread([service = service_.get()] { service->context.run(); });
    }
}

ServerList::~ServerList() {
    service_->context.stop();
    if (service_->thread.joinable()) service_->thread.join();
}

void ServerList::poll() {
    // A forked copy shares the reactor's descriptors with the process that made the list, which alone serves it.
    if (!service_->thread.joinable() && getpid() == service_->maker) service_->context.poll();
}

}  // namespace standin
