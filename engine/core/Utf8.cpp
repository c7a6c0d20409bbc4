/*
 * Converts between UTF-8 and UTF-32, replacing broken input one byte at a time.
 */
#include "engine/core/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    characters.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        // Decoding without checks is allowed only up to `invalid`. The bytes 61 FF 62 become "a",
        // U+FFFD and "b", as the loop resumes one byte after the bad one.
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += kReplacement;
        next = invalid + 1;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}  // namespace engine
