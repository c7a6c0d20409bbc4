/*
 * Handles UTF-8 text byte by byte, codes text for URLs, tests points against lines and tiles, and
 * draws repeatable random numbers. The text functions find characters by their lead bytes and do
 * not check that the sequences are well formed. Only the random functions keep state: two
 * generators with the default seed, so the order and number of draws decide each result.
 */
#include "util/GlobalUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>

namespace {

// Kept apart so that draws from one never shift the other's sequence.
struct Generators {
    std::minstd_rand0 plain;
    std::minstd_rand0 ranged;
};

Generators& generators() {
    static Generators both;
    return both;
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t sequenceLength(char leadByte) {
    const auto lead = static_cast<unsigned char>(leadByte);
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    return lead < 0xF0 ? 3 : 4;
}

/// Where the character of that number begins; the text's length when there is none.
size_t offsetOfCharacter(std::string_view text, int number) {
    // Only a lead byte uses up a count, so the offset never falls on a continuation byte; a
    // negative number matches nothing.
    for (size_t offset = 0; offset < text.size(); ++offset) {
        if (!isContinuation(text[offset]) && number-- == 0) return offset;
    }
    return text.size();
}

bool isUnreservedInUrl(unsigned char byte) {
    constexpr std::string_view kMarks = "-_.!~*'()";
    return (byte < 0x80 && std::isalnum(byte)) || kMarks.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool startsWithEscape(std::string_view text) {
    const auto isHex = [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)) != 0; };
    return text.size() >= 3 && text[0] == '%' && isHex(text[1]) && isHex(text[2]);
}

}  // namespace

int GlobalUtils::calcCharCount(std::string_view text, bool asWidth) {
    int count = 0;
    for (const char byte : text) {
        if (!isContinuation(byte)) count += asWidth && sequenceLength(byte) > 1 ? 2 : 1;
    }
    return count;
}

std::string GlobalUtils::GetAppointLengthUtf8String(std::string_view text, int start, int count) {
    const size_t begin = offsetOfCharacter(text, start);
    // A start equal to the number of characters is missing too: "abc" from 3 comes back whole.
    if (begin == text.size()) return std::string(text);
    text.remove_prefix(begin);
    return std::string(text.substr(0, offsetOfCharacter(text, count)));
}

std::vector<std::string> GlobalUtils::GetUtf8Vector(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty() && !isContinuation(text.front())) {
        // A sequence cut off by the end of the text becomes a shorter last string, as substr clips
        // there.
        characters.emplace_back(text.substr(0, sequenceLength(text.front())));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

std::string GlobalUtils::urlencode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == ' ') {
            encoded += '+';
        } else if (isUnreservedInUrl(code)) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", code);
        }
    }
    return encoded;
}

std::string GlobalUtils::urldecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // A "%" without two hex digits passes through as it stands, so "100%" survives. A decoded
        // "+" is not read again: "%2B" yields "+", not a blank.
        if (startsWithEscape(text)) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(1, 2)), nullptr, 16));
            text.remove_prefix(3);
        } else {
            decoded += text.front() == '+' ? ' ' : text.front();
            text.remove_prefix(1);
        }
    }
    return decoded;
}

float GlobalUtils::EvaluatePointToLine(float x, float y, float x1, float y1, float x2, float y2) {
    // The size is the distance times the length of the segment: for (0, 0) to (10, 0), the point
    // (3, 2) gives -20.
    return (y2 - y1) * x + (x1 - x2) * y + (x2 * y1 - x1 * y2);
}

bool GlobalUtils::pointIsInDiamond(engine::Vec2 point, engine::Vec2 origin, int tilesX, int tilesY, int halfTileWidth,
                                   int halfTileHeight) {
    const int64_t width = halfTileWidth * (tilesX + tilesY);
    const int64_t height = halfTileHeight * (tilesX + tilesY);
    // The centre lies half the height under the origin, and sideways where the sides differ: 3 by
    // 1 tiles with halves of 32 and 16 put it (32, -32) away.
    const engine::Vec2 offset = point - origin - engine::Vec2(halfTileWidth * (tilesX - tilesY) / 2, -height / 2);
    const int64_t dx = std::abs(static_cast<int64_t>(offset.x));
    const int64_t dy = std::abs(static_cast<int64_t>(offset.y));
    return width * dx + height * dy < width * height / 2;
}

int GlobalUtils::getRandom() {
    return static_cast<int>(generators().plain());
}

float GlobalUtils::getRandom01() {
    constexpr double kSpan = std::minstd_rand0::modulus;
    return static_cast<float>((getRandom() - 1) / kSpan);
}

void GlobalUtils::restartRandom() {
    generators() = {};
}

int GlobalUtils::getRangeRandom(int low, int high) {
    // The standard distributions differ between libraries, and the sequence must not.
    std::minstd_rand0& generator = generators().ranged;
    constexpr int64_t kSpan = std::minstd_rand0::modulus - 2;
    // A reversed range counts as one choice and yields `low`, but still uses up a draw.
    const int64_t choices = std::clamp<int64_t>(int64_t{high} - low + 1, 1, kSpan);
    const int64_t share = kSpan / choices;
    int64_t draw = 0;
    // Draws beyond the last full share are repeated, or some values would come up more often. For
    // 1 to 6 a share is 357913940 draws, and those from 2147483640 on are thrown away.
    do {
        draw = static_cast<int64_t>(generator()) - 1;
    } while (draw >= choices * share);
    return static_cast<int>(low + draw / share);
}
