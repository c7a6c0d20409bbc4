#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/art/Formula.h"

namespace pack::art {

/// One line of an art source, "kind word word key=value ...", with the lines indented below it. Single quotes keep
/// blanks in a value. A line that starts with '<' is SVG, and has only its text.
struct Line {
    std::string where;  ///< "file:line".
    std::string text;
    std::string kind;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<Line> children;

    static Line parse(std::string_view text, std::string where);
    /// The lines of a file that are not indented. Blank lines and those that start with "//" are left out.
    static std::vector<Line> parseFile(const std::string& text, const std::string& fileName);

    const std::string& word(size_t index) const;
    bool hasWord(std::string_view word) const;
    /// The option's value, or null.
    const std::string* find(std::string_view key) const;
    std::string option(std::string_view key, const std::string& fallback) const;

    /// The values of `formulas`. With a `count`, there must be that many, or one that stands for all.
    std::vector<double> values(std::string_view formulas, const Variables& variables, size_t count = 0) const;
    double number(std::string_view key, const Variables& variables, double fallback) const;

    /// Throws a SourceError that points at this line.
    [[noreturn]] void fail(const std::string& message) const;
};

std::vector<std::string> split(std::string_view text, char separator);
/// What follows the last slash.
std::string fileNameOf(const std::string& path);
/// `text` with `replacement` in place of every `mark`.
std::string replaced(std::string_view text, char mark, std::string_view replacement);
/// A text that an effect or a model paints into its pictures. Those are drawn as they stand, so a text id, which
/// would show as the id itself, fails the line.
std::string bakedText(const std::string& text, const Line& line);

}  // namespace pack::art
