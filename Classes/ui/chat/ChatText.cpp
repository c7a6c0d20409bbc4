/*
 * Cleans, cuts and splits UTF-8 text as pure functions with no shared state. The two cutting
 * functions find character borders by looking for continuation bytes, which have the form
 * 10xxxxxx, so they expect valid UTF-8 such as shown returns.
 */
#include "ui/chat/ChatText.h"

#include <utf8.h>

#include <iterator>

namespace chattext {
namespace {

constexpr size_t kCodeLength = 4;

/// Controls, and the marks and overrides that reorder or hide text.
bool isHidden(char32_t code) {
    // The line feed is the one control character that stays.
    if (code < 0x20 && code != '\n') return true;
    if (code >= 0x7f && code < 0xa0) return true;
    if (code >= 0x200b && code <= 0x200f) return true;
    if (code >= 0x202a && code <= 0x202e) return true;
    if (code >= 0x2066 && code <= 0x2069) return true;
    return code == 0xfeff || code == 0x061c;
}

/// A code is "&&" and the two bytes after it; bytes of a longer character are never taken into one.
bool isCodeAt(std::string_view text, size_t at) {
    const auto single = [&](size_t index) { return static_cast<unsigned char>(text[index]) < 0x80; };
    // The length test comes first because the later tests read up to at + 3; `at` must not exceed
    // the size, or the subtraction wraps.
    return text.size() - at >= kCodeLength && text.compare(at, 2, "&&") == 0 && single(at + 2) && single(at + 3);
}

}  // namespace

std::string shown(std::string_view untrusted) {
    std::string mended;
    // Mending has to come before the loop, since utf8::next throws on broken input.
    utf8::replace_invalid(untrusted.begin(), untrusted.end(), std::back_inserter(mended));
    std::string clean;
    for (auto it = mended.begin(); it != mended.end();) {
        const auto start = it;
        const char32_t code = utf8::next(it, mended.end());
        if (!isHidden(code)) clean.append(start, it);
    }
    return clean;
}

std::string firstCharacters(std::string_view text, int count) {
    size_t end = 0;
    for (int taken = 0; end < text.size(); ++end) {
        // Stops at the first byte of character count + 1. For "aéb" and count 2 that is byte 3, so
        // all of "aé" is kept.
        if ((static_cast<unsigned char>(text[end]) & 0xc0) != 0x80 && taken++ == count) break;
    }
    return std::string(text.substr(0, end));
}

std::string firstBytes(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    // text[end] is the first byte left out; while it continues a character, the cut moves back.
    // "aé" cut to 2 bytes gives "a".
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

std::vector<Segment> segments(std::string_view text) {
    std::vector<Segment> parts;
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        if (isCodeAt(text, at)) {
            if (!plain.empty()) parts.push_back({std::move(plain), false});
            // A moved-from string has no promised content, so it is emptied before the next run.
            plain.clear();
            parts.push_back({std::string(text.substr(at, kCodeLength)), true});
            at += kCodeLength;
        } else {
            plain += text[at++];
        }
    }
    if (!plain.empty()) parts.push_back({std::move(plain), false});
    return parts;
}

}  // namespace chattext
