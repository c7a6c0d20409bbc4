#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps the stored password unreadable without this installation's key, which lies beside it in an owner-only file.
namespace password {

/// Printable, and free of "#". Makes the key on first use; nothing when it cannot be kept.
std::optional<std::string> seal(std::string_view plain);

/// A password that an earlier version stored plain comes back as it is. Empty when the key does not fit.
std::string unseal(std::string_view stored);

/// Whether a stored password was sealed, or begins as a sealed one does and was cut short: no plain password is taken
/// for one of those.
bool looksSealed(std::string_view stored);

}  // namespace password
