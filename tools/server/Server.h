#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

/// The client knows no other ports, so servers that run side by side need an address each, such as 127.0.0.2.
inline constexpr int kServerListPort = 8080;
inline constexpr int kGamePort = 8084;

struct ServerOptions {
    /// The IPv4 address to listen on, which the server list also hands out.
    std::string address = "127.0.0.1";
    /// Where the world is saved. With none it lives in memory only.
    std::filesystem::path dataFolder = {};
    /// The folder that holds balance/: the packaged folder, or content/ itself.
    std::filesystem::path contentFolder = {};
    /// Milliseconds since 1970; the system's clock if empty.
    std::function<int64_t()> clock = {};
    uint64_t seed = 1;
    /// Whether new accounts skip the tutorial and begin with a full base.
    bool veteranGuests = false;
    /// Takes each log line; they go to standard error if empty.
    std::function<void(std::string_view)> log = {};
    /// Serves the server list from `poll` rather than from a thread of its own: for a process that forks, whose
    /// children would inherit the thread's locks but not the thread.
    bool listServedByPoll = false;
    /// Game connections open at once, at most; 0 for as many as the process's descriptors allow, less a reserve.
    size_t gameConnections = 0;
    /// The bytes that game clients have not taken yet of their replies, all together, at most; 0 for the default.
    size_t unsentBytes = 0;
};

/// A small stand-in for the game's server: the server list over HTTP, and the game over TCP.
class Server {
public:
    /// Starts listening. Throws std::runtime_error if a port is taken or the content or the save cannot be read; a
    /// damaged save is left as it is.
    explicit Server(ServerOptions options);
    ~Server();

    /// Accepts connections, handles every request that has arrived and runs the timers that are due; saves all that
    /// they changed with one sync, and only then sends their answers. Never blocks, but for that sync.
    /// The server list is served from another thread, unless the options have it served here.
    void poll();
    /// Blocks until there is something for poll() to do, such as a request or the timers, or for `milliseconds` at
    /// most.
    void wait(int64_t milliseconds);
    /// Whether a request waits for work on another thread, such as a password's hash, whose end the next polls bring
    /// without anything arriving.
    bool isBusy() const;

    void setVeteranGuests(bool veteran);
    /// The times the world was synced to disk so far: a round of poll() syncs once at most.
    size_t syncs() const;
    /// Closes every game connection, as a failing network would.
    void dropConnections();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace standin
