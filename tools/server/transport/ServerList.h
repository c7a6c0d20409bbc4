#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace standin {

/// Serves the list of game servers, which names this one alone, over HTTP, from a thread of its own or from the
/// owner's calls to `poll`. Every exchange, from the connection to the last byte of the answer, has a few seconds at
/// most, and a slow one holds up no other. So that a flood of connections leaves descriptors for the game, only so
/// many exchanges are under way at once; a new connection then takes the place of the one that has waited longest
/// for its request, so that connections that say nothing hold up no list.
class ServerList {
public:
    /// From the connection to the last byte written. The list is a few dozen bytes, asked for once a start.
    static constexpr std::chrono::milliseconds kExchangeTime{2000};
    /// Within the descriptors that the game keeps free for the save and the list.
    static constexpr long kMostExchanges = 32;

    enum class Serving {
        OwnThread,
        /// No thread: for a process that forks, whose children would inherit a thread's locks but not the thread.
        Polled,
    };

    /// Throws std::runtime_error if the port cannot be opened.
    explicit ServerList(const std::string& address, Serving serving = Serving::OwnThread,
                        std::chrono::milliseconds exchangeTime = kExchangeTime);
    ~ServerList();

    /// Runs what is ready of the exchanges, when served by polling and called in the process that made the list.
    void poll();

private:
    struct Service;
    std::unique_ptr<Service> service_;
};

}  // namespace standin
