#include "server/transport/ServerList.h"

#include <httplib.h>

#include "server/Server.h"

namespace standin {
namespace {

using namespace std::chrono_literals;

constexpr int kStateQuick = 1;
constexpr int kThreads = 2;

}  // namespace

ServerList::ServerList(const std::string& address) : http_(std::make_unique<httplib::Server>()) {
    const std::string list =
        fmt::format(R"({{"gamelist":[{{"name":"Frontier","host":"{}","state":{}}}]}})", address, kStateQuick);
    http_->Get("/auth_server/gamelist", [list](const httplib::Request&, httplib::Response& response) {
        response.set_content(list, "application/json");
    });

    // A client with no server chosen sends its game frames here, and must not hold a thread for long.
    http_->set_read_timeout(1s);
    http_->set_keep_alive_timeout(1);
    http_->set_keep_alive_max_count(1);
    http_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };

    if (!http_->bind_to_port(address, kServerListPort)) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, kServerListPort));
    }
    listening_ = std::async(std::launch::async, [this] { http_->listen_after_bind(); });
}

ServerList::~ServerList() {
    // stop() does nothing until the listening thread has got going.
    while (!http_->is_running() && listening_.wait_for(1ms) != std::future_status::ready) continue;
    http_->stop();
    listening_.wait();
}

}  // namespace standin
