/*
 * Checks a text in two passes, first as a whole for encoding and separator, then point by point
 * for forbidden characters and for something visible.
 */
#include "server/services/FairText.h"

#include <utf8.h>

namespace standin {
namespace {

bool isSpace(char32_t point) {
    return point == U' ' || point == 0xA0 || point == 0x1680 || (point >= 0x2000 && point <= 0x200B) ||
           point == 0x202F || point == 0x205F || point == 0x3000 || point == 0xFEFF;
}

}  // namespace

bool isFairText(std::string_view text) {
    // Validity comes first because utf8::next throws on malformed input.
    if (!utf8::is_valid(text.begin(), text.end()) || text.find("###") != std::string_view::npos) return false;
    bool blank = true;
    for (auto next = text.begin(); next != text.end();) {
        const char32_t point = utf8::next(next, text.end());
        const bool control = point < 0x20 || (point >= 0x7F && point <= 0x9F);
        const bool direction = (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
        if (control || direction) return false;
        // Turns false at the first point that is not a space; an empty text stays blank and is
        // refused.
        blank = blank && isSpace(point);
    }
    return !blank;
}

}  // namespace standin
