#pragma once

#include <functional>
#include <string>

namespace desktop {

/// How the sandbox billing talks to the player, in place of a store's own purchase sheet. `confirm` asks a question
/// and answers whether the player agreed; `tell` reports. Either may be empty: then every purchase is agreed to, and
/// what would be told is only logged.
struct Checkout {
    std::function<bool(const std::string& question)> confirm;
    std::function<void(const std::string& message)> tell;
};

/// Installs the services of a machine without a store: a random device id kept in the writable folder, a sandbox
/// billing that takes no money and marks its receipts as tests, and analytics and sharing that only log.
void installLocalServices(std::function<void(const std::string& url)> openUrl, Checkout checkout = {});

}  // namespace desktop
