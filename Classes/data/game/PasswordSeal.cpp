/*
 * Turns a password into printable text with libsodium's secretbox, and back. The sealed text is a
 * mark followed by the hexadecimal form of nonce, authentication tag and ciphertext. Sealing
 * creates the key file if there is no usable one, whereas unsealing only reads it, since a new key
 * could open nothing sealed before.
 */
#include "data/game/PasswordSeal.h"

#include <sodium.h>

#include <vector>

#include "data/game/GameRMS.h"

namespace password {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view kSealMark = "$sealed1$";
constexpr const char* kKeyFile = "AK";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

std::string toHex(const Bytes& bytes) {
    // sodium_bin2hex also writes a terminating zero, which needs the extra character and is
    // dropped again below.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

/// Empty for a text that is not hexadecimal throughout.
Bytes fromHex(std::string_view hex) {
    Bytes bytes(hex.size() / 2);
    if (bytes.empty()) return {};
    // With no end pointer given, sodium_hex2bin fails unless it has consumed the whole text, so an
    // odd digit or a trailing line break counts as an error.
    const bool isHex =
        sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) == 0;
    return isHex ? bytes : Bytes();
}

std::optional<Bytes> storedKey() {
    Bytes key = fromHex(GameRMS::readFile(kKeyFile));
    if (key.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return key;
}

std::optional<Bytes> storedOrNewKey() {
    if (auto key = storedKey()) return key;
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    // The key has to be on disk before it is used; otherwise the password could not be opened
    // after a restart.
    if (!GameRMS::writeFile(kKeyFile, toHex(key))) return std::nullopt;
    return key;
}

}  // namespace

std::optional<std::string> seal(std::string_view plain) {
    if (sodium_init() < 0) return std::nullopt;
    const std::optional<Bytes> key = storedOrNewKey();
    if (!key) return std::nullopt;

    const Bytes message(plain.begin(), plain.end());
    // The overhead is 24 bytes of nonce and 16 of tag. An 8-byte password makes 48 bytes, or 96
    // digits after the 9-character mark.
    Bytes sealed(kOverhead + message.size());
    unsigned char* nonce = sealed.data();
    // The same key serves every password, so each sealing needs a fresh nonce. It isn't secret and
    // travels in front.
    randombytes_buf(nonce, kNonceSize);
    crypto_secretbox_easy(nonce + kNonceSize, message.data(), message.size(), nonce, key->data());
    return std::string(kSealMark) + toHex(sealed);
}

std::string unseal(std::string_view stored) {
    if (!stored.starts_with(kSealMark)) return std::string(stored);
    const Bytes sealed = fromHex(stored.substr(kSealMark.size()));
    const std::optional<Bytes> key = storedKey();
    // The length test must precede the subtraction below, which would wrap around for a shorter
    // text.
    if (!key || sealed.size() <= kOverhead || sodium_init() < 0) return {};

    Bytes message(sealed.size() - kOverhead);
    const unsigned char* nonce = sealed.data();
    const bool authentic = crypto_secretbox_open_easy(message.data(), nonce + kNonceSize, sealed.size() - kNonceSize,
                                                      nonce, key->data()) == 0;
    return authentic ? std::string(message.begin(), message.end()) : std::string();
}

bool looksSealed(std::string_view stored) {
    // An empty text is a prefix of everything, so it has to be ruled out first. A cut-off "$sea"
    // counts as sealed.
    return !stored.empty() && (stored.starts_with(kSealMark) || kSealMark.starts_with(stored));
}

}  // namespace password
