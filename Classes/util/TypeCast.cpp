/*
 * Turns table text into strings, numbers, pairs and maps, with stringSplit beneath every parser
 * that takes a separator. The list parsers go through string2StringVector, which drops an empty
 * last piece, while the last-two and record parsers read the raw split and so see that piece as 0.
 * Nested text is cut by the outer separator first, then each entry by the inner one. Nothing here
 * keeps state between calls.
 */
#include "util/TypeCast.h"

#include <cstdio>
#include <cstdlib>

namespace {

template <class Number>
std::vector<Number> numbersOf(std::string_view text, std::string_view separator, Number (*convert)(std::string_view)) {
    std::vector<Number> numbers;
    for (const std::string& piece : TypeCast::string2StringVector(text, separator)) numbers.push_back(convert(piece));
    return numbers;
}

// Unlike the lists, a trailing separator counts here: "3;4;" gives (4, 0). "1;2;3" gives (2, 3)
// and "7" gives (0, 7).
template <class Number>
std::pair<Number, Number> lastTwoOf(std::string_view text, std::string_view separator,
                                    Number (*convert)(std::string_view)) {
    const std::vector<std::string> pieces = stringSplit(text, separator);
    return {pieces.size() > 1 ? convert(pieces[pieces.size() - 2]) : Number{}, convert(pieces.back())};
}

std::vector<std::pair<int, int>> entriesOf(std::string_view text, std::string_view outer, std::string_view inner) {
    std::vector<std::pair<int, int>> entries;
    for (const std::string& piece : TypeCast::string2StringVector(text, outer)) {
        const std::vector<int> numbers = TypeCast::string2IntVector(piece, inner);
        // Numbers after the second are ignored, so "1;2;9" yields (1, 2).
        if (numbers.size() >= 2) entries.emplace_back(numbers[0], numbers[1]);
    }
    return entries;
}

}  // namespace

std::vector<std::string> stringSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 forever, so the loop is not entered for it.
    while (!separator.empty()) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, so the result has at least one piece; callers take back()
    // without a check because of this.
    pieces.emplace_back(text);
    return pieces;
}

int TypeCast::toInt(std::string_view text) {
    // strtoll needs a terminating zero, which a view does not promise, hence the copy.
    return static_cast<int>(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

float TypeCast::toFloat(std::string_view text) {
    return static_cast<float>(std::strtod(std::string(text).c_str(), nullptr));
}

int64_t TypeCast::str2long(std::string_view text) {
    uint64_t value = 0;  // unsigned, so that an overlong text wraps harmlessly
    // Each character is taken as a digit, with no sign or stop: "205" goes 2, 20, 205. An empty
    // text gives 0.
    for (const char digit : text) value = value * 10 + static_cast<uint64_t>(digit - '0');
    return static_cast<int64_t>(value);
}

std::vector<std::string> TypeCast::string2StringVector(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = stringSplit(text, separator);
    // Only one empty piece goes: "a;;" still gives "a" and "". For an empty text this leaves an
    // empty list.
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::vector<int> TypeCast::string2IntVector(std::string_view text, std::string_view separator) {
    return numbersOf(text, separator, toInt);
}

std::vector<float> TypeCast::string2FloatVector(std::string_view text, std::string_view separator) {
    return numbersOf(text, separator, toFloat);
}

std::string TypeCast::string2StringNoSplit(std::string_view text, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : stringSplit(text, separator)) joined += piece;
    return joined;
}

std::pair<int, int> TypeCast::string2IntStruct(std::string_view text, std::string_view separator) {
    return lastTwoOf(text, separator, toInt);
}

std::pair<float, float> TypeCast::string2FloatStruct(std::string_view text, std::string_view separator) {
    return lastTwoOf(text, separator, toFloat);
}

TypeCast::NameStruct TypeCast::str2NameStruct(std::string_view text, std::string_view separator) {
    NameStruct record;
    record.number = toInt(stringSplit(text, separator).back());
    return record;
}

std::pair<int, int> TypeCast::string2IntIntPair(std::string_view text, std::string_view outer, std::string_view inner) {
    // The message is all that sets an empty text apart; the result is (0, 0), as when no entry is
    // usable.
    if (text.empty()) std::puts("String to pair error!");
    const auto entries = entriesOf(text, outer, inner);
    return entries.empty() ? std::pair{0, 0} : entries.back();
}

std::map<int, int> TypeCast::string2IntIntMap(std::string_view text, std::string_view outer, std::string_view inner) {
    std::map<int, int> map;
    // insert leaves an existing key alone: "1;10:1;20" maps 1 to 10.
    for (const auto& entry : entriesOf(text, outer, inner)) map.insert(entry);
    return map;
}
