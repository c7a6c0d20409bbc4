#pragma once

#include <memory>
#include <string>

namespace standin {

/// Serves the list of game servers, which names this one alone, over HTTP from a thread of its own. Every exchange,
/// from the connection to the last byte of the answer, has a few seconds at most, and a slow one holds up no other.
class ServerList {
public:
    /// Throws std::runtime_error if the port cannot be opened.
    explicit ServerList(const std::string& address);
    ~ServerList();

private:
    struct Service;
    std::unique_ptr<Service> service_;
};

}  // namespace standin
