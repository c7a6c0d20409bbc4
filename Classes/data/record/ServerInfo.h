#pragma once

#include <string>

enum class SeverState : int { None = 0, Quick = 1, Normal = 2, Crowded = 3, Stopped = 4 };

/// One entry of the server list.
struct ServerInfo {
    /// The list names no ports: every game server listens on this one.
    static constexpr int kGamePort = 8084;

    std::string name;  ///< also its key
    std::string host;  ///< an IPv4 literal
    int port = kGamePort;
    SeverState state = SeverState::None;
};
