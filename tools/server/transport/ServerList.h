#pragma once

#include <memory>
#include <string>

namespace standin {

/// Serves the list of game servers, which names this one alone, over HTTP, from a thread of its own or from the
/// owner's calls to `poll`. Every exchange, from the connection to the last byte of the answer, has a few seconds at
/// most, and a slow one holds up no other.
class ServerList {
public:
    enum class Serving {
        OwnThread,
        /// No thread: for a process that forks, whose children would inherit a thread's locks but not the thread.
        Polled,
    };

    /// Throws std::runtime_error if the port cannot be opened.
    explicit ServerList(const std::string& address, Serving serving = Serving::OwnThread);
    ~ServerList();

    /// Runs what is ready of the exchanges, when served by polling and called in the process that made the list.
    void poll();

private:
    struct Service;
    std::unique_ptr<Service> service_;
};

}  // namespace standin
