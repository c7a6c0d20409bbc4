#pragma once

#include <optional>
#include <string>

/// The content of the account file.
struct AccountInfo {
    std::string userName;
    std::string password;
    std::string serverName;
    std::string deviceUUID;

    /// Device UUID, server name, account name and sealed password, joined by "###". A name that would disturb the
    /// separators is escaped. Nothing when the password cannot be sealed.
    std::optional<std::string> encode() const;
    /// Missing parts are empty, and so are name and password when there are too many parts.
    static AccountInfo decode(const std::string& stored);
};
