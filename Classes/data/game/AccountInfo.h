#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How much of a stored account text can be trusted.
enum class AccountDamage {
    None,
    /// The device id and the server read back, the account did not: its password will not open or is missing beside a
    /// registered name, or the name itself is lost.
    Account,
    /// Not a text that the game writes: nothing in it is taken, the device id least of all.
    Whole,
};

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
    /// A guest's account name is longer than any name typed on this client.
    static bool isRegisteredName(std::string_view name);
    /// Judges the file's bytes as they are, NULs included. A guest's name with no password is a guest, as written.
    static AccountDamage damageOf(std::string_view stored);
};
