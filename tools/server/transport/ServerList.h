#pragma once

#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace standin {

/// Serves the list of game servers, which names this one alone, over HTTP from threads of its own.
class ServerList {
public:
    /// Throws std::runtime_error if the port cannot be opened.
    explicit ServerList(const std::string& address);
    ~ServerList();

private:
    std::unique_ptr<httplib::Server> http_;
    std::future<void> listening_;
};

}  // namespace standin
