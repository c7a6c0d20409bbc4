#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Other players' names and texts come from the server as they were typed. These make them safe to show: a text is
/// only ever shown, never used as a pattern, and it is cut between characters.
namespace chattext {

/// Broken UTF-8 becomes U+FFFD; control characters and the invisible ones that turn the direction of text are dropped.
std::string shown(std::string_view untrusted);
/// At most `count` characters.
std::string firstCharacters(std::string_view text, int count);
/// At most `bytes` bytes, the last character whole.
std::string firstBytes(std::string_view text, size_t bytes);

/// A run of plain text, or an emoticon code "&&00" to "&&09".
struct Segment {
    std::string text;
    bool emoticon = false;
};
/// The text in order; an "&" that starts no code is plain text.
std::vector<Segment> segments(std::string_view text);

}  // namespace chattext
