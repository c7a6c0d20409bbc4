#pragma once

#include <functional>
#include <string>

namespace engine::http {

struct Response {
    /// True when the transfer completed with status 200.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
};

/// Starts a GET request. The callback runs once, at the start of a later frame; capture a `Weak` of the requester.
void get(const std::string& url, std::function<void(const Response&)> callback);

/// Moves the transfers on without blocking and delivers the finished ones. The director calls this every frame.
void poll();
bool isBusy();

}  // namespace engine::http
