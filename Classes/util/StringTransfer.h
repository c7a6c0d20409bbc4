#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Converts between UTF-8 and wide characters up to U+FFFF.
class CUtf {
public:
    /// Writes as many characters as fit before a terminating 0 and yields their number. A text with an invalid sequence
    /// or a character beyond U+FFFF gives none.
    static size_t Utf8ToWcs(std::string_view text, std::span<char32_t> output);
    /// Writes the characters up to the first 0, as far as they fit before a terminating 0, and yields the bytes
    /// written.
    static size_t WcsToUtf8(std::u32string_view text, std::span<char> output);
    /// The bytes that `WcsToUtf8` needs, without the terminator.
    static size_t GetUtfLen(std::u32string_view text);
    /// The number of characters; 0 when the text is not valid UTF-8.
    static size_t GetWcsLen(std::string_view text);
};

/// One segment of a chat text.
struct ChatInfo {
    enum class Type { Expression = 0, Text = 1 };

    Type type = Type::Text;
    std::string text;

    bool operator==(const ChatInfo&) const = default;
};

/// Cuts one chat text into segments and characters. Both lists grow with every call.
class StringTransfer {
public:
    /// Leaves out invalid bytes and the characters beyond U+FFFF, which no font of the game has.
    static std::u32string stringToWchar(std::string_view text);

    /// Appends the text's characters, except "&", to the content.
    void parseString(std::string_view text);
    const std::vector<std::string>& getContentVector() const { return characters_; }
    void deleteVector() { characters_.clear(); }

    /// Appends the text's plain runs and expression codes ("&&" and two more bytes), and yields all segments so far. A
    /// code that is cut short is plain text.
    std::vector<ChatInfo> selectedString(std::string_view text);

private:
    std::vector<std::string> characters_;
    std::vector<ChatInfo> segments_;
};

/// The game ships no code-page tables, because all its texts are UTF-8 already: these two convert nothing and yield 0.
int convert(std::string_view fromCodePage, std::string_view toCodePage, std::string_view input, std::span<char> output);
int gbk2utf8(std::string_view input, std::span<char> output);
/// The text as UTF-8, which is the text itself.
std::string charConvert(std::string_view text);
