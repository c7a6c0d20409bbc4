/*
 * Cuts chat text into characters and segments, and converts between UTF-8 and wide characters in
 * buffers of the caller. Both sides share one decoder, which skips invalid bytes, and one encoder.
 * The buffer functions keep room for a terminating 0 and write nothing into an empty output. A
 * `StringTransfer` keeps its two lists between calls, and `deleteVector` empties only the
 * characters.
 */
#include "util/StringTransfer.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view kExpressionMark = "&&";
// Counts the mark's own two bytes as well.
constexpr size_t kExpressionLength = 4;
constexpr char32_t kLastWideCharacter = 0xFFFF;

bool isTooWide(char32_t character) {
    return character > kLastWideCharacter;
}

std::string encode(char32_t character) {
    std::string bytes;
    // Only the low 16 bits count, so a character takes at most three bytes. `GetUtfLen` encodes
    // the same way, so its sum matches what `WcsToUtf8` writes when all fits.
    utf8::unchecked::append(character & kLastWideCharacter, std::back_inserter(bytes));
    return bytes;
}

/// Decodes what is valid, and steps over every other byte.
std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (auto from = text.begin(); from != text.end();) {
        const auto invalid = utf8::find_invalid(from, text.end());
        // The run up to `invalid` has just been checked, so the unchecked conversion may take it.
        // A broken sequence is then passed byte by byte: "a", 0xFF, "b" gives "ab".
        utf8::unchecked::utf8to32(from, invalid, std::back_inserter(characters));
        from = invalid == text.end() ? invalid : invalid + 1;
    }
    return characters;
}

std::u32string_view upToTerminator(std::u32string_view text) {
    return text.substr(0, text.find(U'\0'));
}

}  // namespace

size_t CUtf::Utf8ToWcs(std::string_view text, std::span<char32_t> output) {
    if (output.empty()) return 0;
    std::u32string characters = decode(text);
    if (!utf8::is_valid(text.begin(), text.end()) || std::any_of(characters.begin(), characters.end(), isTooWide)) {
        characters.clear();
    }
    // One place is kept for the 0, so an output of 4 takes 3 characters. An empty output has
    // returned above, before the subtraction could wrap.
    const size_t count = characters.copy(output.data(), output.size() - 1);
    output[count] = 0;
    return count;
}

size_t CUtf::WcsToUtf8(std::u32string_view text, std::span<char> output) {
    if (output.empty()) return 0;
    size_t written = 0;
    for (const char32_t character : upToTerminator(text)) {
        const std::string bytes = encode(character);
        // Stops before a character that would not fit whole with the 0 behind it: 3 bytes need an
        // output of at least 4.
        if (written + bytes.size() >= output.size()) break;
        written += bytes.copy(&output[written], bytes.size());
    }
    output[written] = 0;
    return written;
}

size_t CUtf::GetUtfLen(std::u32string_view text) {
    size_t length = 0;
    for (const char32_t character : upToTerminator(text)) length += encode(character).size();
    return length;
}

size_t CUtf::GetWcsLen(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end()) ? decode(text).size() : 0;
}

std::u32string StringTransfer::stringToWchar(std::string_view text) {
    std::u32string characters = decode(text);
    std::erase_if(characters, isTooWide);
    engine::log("stringToWchar wcharLen:%d\n", characters.size() + 1);
    return characters;
}

void StringTransfer::parseString(std::string_view text) {
    const std::u32string characters = stringToWchar(text);
    engine::log("parseString wcharLen:%d\n", characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        // An expression code loses its mark here but not its other characters: "a&&01" adds "a",
        // "0" and "1".
        if (characters[i] == U'&') continue;
        const std::string& bytes = characters_.emplace_back(encode(characters[i]));
        engine::log("parseString charText[%d]:%s charLen:%d\n", i, bytes, bytes.size());
    }
}

std::vector<ChatInfo> StringTransfer::selectedString(std::string_view text) {
    while (!text.empty()) {
        const size_t mark = text.find(kExpressionMark);
        const bool isCode = mark == 0 && text.size() >= kExpressionLength;
        // A mark at the front is cut off with its code, so no segment is empty and the loop always
        // moves on. "hi&&01yo" gives "hi", "&&01" and "yo".
        const std::string_view segment = mark == 0 ? text.substr(0, kExpressionLength) : text.substr(0, mark);
        segments_.push_back({isCode ? ChatInfo::Type::Expression : ChatInfo::Type::Text, std::string(segment)});
        text.remove_prefix(segment.size());
    }
    return segments_;
}

int convert(std::string_view, std::string_view, std::string_view, std::span<char>) {
    // The output stays untouched, so a caller must not read a result from it.
    return 0;
}

int gbk2utf8(std::string_view input, std::span<char> output) {
    return convert("gb2312", "utf-8", input, output);
}

std::string charConvert(std::string_view text) {
    return std::string(text);
}
