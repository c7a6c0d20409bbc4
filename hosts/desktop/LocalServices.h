#pragma once

#include <functional>
#include <string>

namespace desktop {

/// Installs the services of a machine without a store: a random device id kept in the writable folder, a sandbox
/// billing that takes no money and marks its receipts as tests, and analytics and sharing that only log.
void installLocalServices(std::function<void(const std::string& url)> openUrl);

}  // namespace desktop
