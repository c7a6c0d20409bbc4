/*
 * Turns the text of art sources into a tree of lines and reads typed values from them. Parsing
 * cuts a row into kind, words and options but leaves the values as text; formulas are evaluated
 * only when a caller asks, with the variables that hold at that moment. Each line keeps its file
 * and row, so that an error found much later still points at the source.
 */
#include "pack/art/Line.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/core/Json.h"

namespace pack::art {

namespace {

constexpr size_t kIndent = 2;

// A quote mark may stand anywhere in a token and is dropped: text='a b' becomes the single token
// text=a b.
std::vector<std::string> tokensOf(std::string_view text) {
    std::vector<std::string> tokens(1);
    bool quoted = false;
    for (const char c : text) {
        if (c == '\'') {
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            tokens.emplace_back();
        } else {
            tokens.back() += c;
        }
    }
    std::erase(tokens, "");
    return tokens;
}

}  // namespace

Line Line::parse(std::string_view text, std::string where) {
    Line line;
    line.where = std::move(where);
    line.text = text;
    // SVG is full of blanks, quotes and equals signs of its own, so it is not cut up.
    if (text.starts_with('<')) return line;

    for (std::string& token : tokensOf(text)) {
        // Only the first '=' separates, so a value may contain more of them. The first token
        // without one is the kind, even if options stand before it.
        if (const size_t sign = token.find('='); sign != std::string::npos) {
            line.options.emplace_back(token.substr(0, sign), token.substr(sign + 1));
        } else if (line.kind.empty()) {
            line.kind = std::move(token);
        } else {
            line.words.push_back(std::move(token));
        }
    }
    return line;
}

std::vector<Line> Line::parseFile(const std::string& text, const std::string& fileName) {
    std::vector<Line> roots;
    int number = 0;
    for (const std::string& row : split(text, '\n')) {
        // Skipped rows are counted as well, which keeps the numbers in error messages true to the
        // file.
        ++number;
        const size_t blanks = row.find_first_not_of(' ');
        if (blanks == std::string::npos || row.compare(blanks, 2, "//") == 0) continue;

        Line line = parse(row.substr(blanks), fmt::format("{}:{}", fileName, number));
        std::vector<Line>* siblings = &roots;
        // Goes down one level for every two blanks, each time into the children of the last line
        // added there. With four blanks, that is the last root and then its last child; if either
        // is absent, the line has no parent and fails.
        for (size_t depth = 0; depth < blanks; depth += kIndent) {
            if (siblings->empty() || blanks % kIndent != 0) line.fail("lines are indented by two blanks a level");
            siblings = &siblings->back().children;
        }
        siblings->push_back(std::move(line));
    }
    return roots;
}

// The kind is not counted: index 0 is the first word after it. The reference lives as long as the
// line.
const std::string& Line::word(size_t index) const {
    if (index >= words.size()) fail(fmt::format("{} needs at least {} words after it", kind, index + 1));
    return words[index];
}

bool Line::hasWord(std::string_view word) const {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// If a key is given twice, the first one counts.
const std::string* Line::find(std::string_view key) const {
    for (const auto& [name, value] : options) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::string Line::option(std::string_view key, const std::string& fallback) const {
    const std::string* value = find(key);
    return value ? *value : fallback;
}

std::vector<double> Line::values(std::string_view formulas, const Variables& variables, size_t count) const {
    std::vector<double> result;
    // The parser knows only the formula, so its error is thrown anew with the line's place in
    // front.
    try {
        result = evaluate(formulas, variables);
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
    // With a count of 3, "0.5" becomes 0.5, 0.5, 0.5, while "1,2" fails. A count of 0 accepts
    // whatever number of values there is.
    if (result.size() == 1 && count > 1) result.resize(count, result.front());
    if (count != 0 && result.size() != count) fail(fmt::format("\"{}\" should be {} numbers", formulas, count));
    return result;
}

double Line::number(std::string_view key, const Variables& variables, double fallback) const {
    const std::string* formula = find(key);
    return formula ? values(*formula, variables, 1).front() : fallback;
}

void Line::fail(const std::string& message) const {
    throw SourceError(where + ": " + message);
}

// Empty parts are kept, and there is always at least one part, so callers may use front() and
// back() unchecked.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string fileNameOf(const std::string& path) {
    return split(path, '/').back();
}

std::string replaced(std::string_view text, char mark, std::string_view replacement) {
    std::string result;
    for (const char& c : text) result += c == mark ? replacement : std::string_view(&c, 1);
    return result;
}

std::string bakedText(const std::string& text, const Line& line) {
    if (text.find("STR_") != std::string::npos) {
        line.fail("\"" + text + "\" is a text id, which a picture shows as it stands; write the text itself in quotes");
    }
    return text;
}

}  // namespace pack::art
