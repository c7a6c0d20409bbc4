/*
 * Turns an account into one line of text and back, and judges how far a stored line can still be
 * used. Encoding escapes the three plain parts, seals the password and joins them; decoding splits
 * first and unescapes each part afterwards, so an escaped "#" cannot be taken for a separator. The
 * damage check splits the same way, but tests each part before it gives a verdict.
 */
#include "data/game/AccountInfo.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>

#include "data/game/PasswordSeal.h"
#include "engine/core/Log.h"
#include "util/GlobalUtils.h"
#include "util/TypeCast.h"

namespace {

constexpr std::string_view kSeparator = "###";
/// Starts a part in which "%23" stands for "#". Any other part is stored as it is, as it always was.
constexpr std::string_view kEscapedMark = "$escaped$";

// The order of the parts in the file; PartCount is their number. Stored accounts depend on it.
enum Part : size_t { Device, Server, Name, Password, PartCount };

bool needsEscaping(std::string_view part) {
    // A closing "#" matters because "a#" before the separator gives "a####", which would split one
    // character too early. A part that begins with the mark itself must be escaped too, or reading
    // would decode it.
    return part.find(kSeparator) != part.npos || part.ends_with('#') || part.find('\0') != part.npos ||
           part.starts_with(kEscapedMark);
}

std::string escape(const std::string& part) {
    if (!needsEscaping(part)) return part;
    std::string escaped(kEscapedMark);
    for (const char c : part) {
        // "%" is escaped along with "#", so that a typed "%23" survives: "50%#" becomes
        // "$escaped$50%25%23".
        const bool isSpecial = c == '#' || c == '%' || c == '\0';
        escaped += isSpecial ? fmt::format("%{:02X}", static_cast<int>(c)) : std::string(1, c);
    }
    return escaped;
}

std::string unescape(const std::string& stored) {
    if (!stored.starts_with(kEscapedMark)) return stored;
    std::string part;
    for (size_t i = kEscapedMark.size(); i < stored.size(); ++i) {
        char c = stored[i];
        // Needs two more characters after the "%"; a cut-off escape at the end is kept literally.
        if (c == '%' && i + 2 < stored.size()) {
            std::from_chars(&stored[i + 1], &stored[i + 1] + 2, c, 16);
            i += 2;
        }
        part += c;
    }
    return part;
}

/// Device ids are printable ASCII on every platform; a part of random bytes is not.
bool isDeviceId(std::string_view part) {
    return std::ranges::all_of(part, [](unsigned char c) { return c > ' ' && c < 0x7f; });
}

// Control characters are refused although they are valid UTF-8. An empty part passes.
bool isText(std::string_view part) {
    return utf8::is_valid(part.begin(), part.end()) &&
           std::ranges::none_of(part, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool AccountInfo::isRegisteredName(std::string_view name) {
    constexpr int kLongestRegisteredName = 16;
    return GlobalUtils::calcCharCount(name) <= kLongestRegisteredName;
}

std::optional<std::string> AccountInfo::encode() const {
    // No password gives an empty fourth part, which differs from the null that a failed seal
    // gives.
    const std::optional<std::string> sealed = password.empty() ? std::string() : password::seal(password);
    if (!sealed) return std::nullopt;
    const std::string parts[PartCount] = {escape(deviceUUID), escape(serverName), escape(userName), *sealed};
    return fmt::format("{}", fmt::join(parts, kSeparator));
}

AccountInfo AccountInfo::decode(const std::string& stored) {
    engine::softAssert(!stored.empty(), "Data error!");
    std::vector<std::string> parts = TypeCast::string2StringVector(stored, kSeparator);
    // With five parts nobody can tell which separator is false, so only device and server are
    // kept; the next line refills name and password as empty.
    if (parts.size() > PartCount) parts.resize(Name);
    parts.resize(PartCount);
    // The values follow the order of the struct's fields, not that of the file.
    return {unescape(parts[Name]), password::unseal(parts[Password]), unescape(parts[Server]), unescape(parts[Device])};
}

AccountDamage AccountInfo::damageOf(std::string_view stored) {
    if (stored.find('\0') != stored.npos) return AccountDamage::Whole;
    const std::vector<std::string> parts = TypeCast::string2StringVector(stored, kSeparator);
    // Every file this game writes has at least three parts, so a lone one may be an id cut short.
    if (parts.size() <= Server || !isDeviceId(parts[Device]) || !isText(unescape(parts[Server]))) {
        return AccountDamage::Whole;
    }
    if (parts.size() <= Name || parts.size() > PartCount) return AccountDamage::Account;

    const std::string name = unescape(parts[Name]);
    if (!isText(name)) return AccountDamage::Account;
    if (parts.size() <= Password)
        return !name.empty() && isRegisteredName(name) ? AccountDamage::Account : AccountDamage::None;
    const std::string& sealed = parts[Password];
    // Only a password that looks sealed has to open; any other text is accepted as it stands.
    const bool opens = !password::looksSealed(sealed) || !password::unseal(sealed).empty();
    return opens ? AccountDamage::None : AccountDamage::Account;
}
