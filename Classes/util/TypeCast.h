#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Parses the cells of the data tables, in which ";" separates numbers and ":" separates entries.
///
/// A separator at the end adds nothing, an empty piece between two separators counts (as 0, or as an empty string), and
/// an empty text gives nothing. A malformed number is read as far as it goes, and is 0 when it has no digits.
class TypeCast {
public:
    struct NameStruct {
        std::string prefix;
        std::string name;
        int number = 0;
    };

    static int toInt(std::string_view text);
    static float toFloat(std::string_view text);
    /// For texts of decimal digits only.
    static int64_t str2long(std::string_view text);

    static std::vector<std::string> string2StringVector(std::string_view text, std::string_view separator);
    static std::vector<int> string2IntVector(std::string_view text, std::string_view separator);
    static std::vector<float> string2FloatVector(std::string_view text, std::string_view separator);
    /// The text with every separator removed.
    static std::string string2StringNoSplit(std::string_view text, std::string_view separator);

    /// The numbers before and after the last separator; an absent one is 0.
    static std::pair<int, int> string2IntStruct(std::string_view text, std::string_view separator);
    static std::pair<float, float> string2FloatStruct(std::string_view text, std::string_view separator);
    /// Fills only the number, from the part after the last separator.
    static NameStruct str2NameStruct(std::string_view text, std::string_view separator);

    /// The last entry of "1;2:3;4". Entries of fewer than two numbers are skipped.
    static std::pair<int, int> string2IntIntPair(std::string_view text, std::string_view outer, std::string_view inner);
    /// The entries of "1;10:2;20". The first one of a key wins, and those of fewer than two numbers are skipped.
    static std::map<int, int> string2IntIntMap(std::string_view text, std::string_view outer, std::string_view inner);
};

/// Every piece between separators, empty ones included: "a," gives "a" and "". An empty separator cuts nothing.
std::vector<std::string> stringSplit(std::string_view text, std::string_view separator);
