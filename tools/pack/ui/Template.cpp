/*
 * Fills in templates by working out expressions over a scope of variables. interpolate passes the
 * inside of each pair of braces to fieldText, which has evaluate find its value, and substitute
 * applies this to all strings within a JSON value. rounds builds the scopes with which a caller
 * fills in the same template repeatedly. Faults go to the Json given as the place, so that they
 * point at the source.
 */
#include "pack/ui/Template.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace pack {

namespace {

// A recursive descent parser that computes as it reads: sum calls product, product calls factor,
// and each consumes its part from the front of rest_. For "2+3*4", sum gets 2, takes the plus and
// gets 12 from product, which makes 14. It holds only views and references, so its arguments must
// outlive it.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Scope& scope, const Json& place)
        : text_(text), rest_(text), scope_(scope), place_(place) {}

    double result() {
        const double value = sum();
        // Text left over means that the expression ended too early, as in "2 3". The finite check
        // catches a division by zero.
        if (!rest_.empty() || !std::isfinite(value)) fail("cannot work it out");
        return value;
    }

private:
    // Drops leading blanks even when the token does not match. factor and result rely on this:
    // after a failed take, rest_ starts at the next real character or is empty.
    bool take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    double sum() {
        double value = product();
        // Looping instead of recursing makes operators of equal rank work from the left: 10-3-2 is
        // 5.
        while (true) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take("*")) {
                value *= factor();
            } else if (take("//")) {
                // Rounds towards minus infinity, so -7//2 is -4, while fmod below keeps the sign
                // of the left side, so -7%3 is -1.
                value = std::floor(value / factor());
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take("-")) return -factor();
        if (take("(")) {
            const double value = sum();
            if (!take(")")) fail("a bracket is not closed");
            return value;
        }
        // A letter starts a name, and anything else must be a number. An empty rest also goes to
        // literal, which reports it.
        return !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0])) ? variable() : literal();
    }

    double literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail("expected a number");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double variable() {
        const std::string_view name = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
        rest_.remove_prefix(name.size());
        const auto found = scope_.find(name);
        if (found == scope_.end()) fail(fmt::format("\"{}\" is not known here", name));
        if (!found->second.isNumber()) fail(fmt::format("\"{}\" is no number", name));
        return found->second.number();
    }

    [[noreturn]] void fail(const std::string& reason) const {
        place_.fail(fmt::format("in \"{}\": {}", text_, reason));
    }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
    const Json& place_;
};

std::string fieldText(std::string_view field, const Scope& scope, const Json& place) {
    const size_t colon = field.find(':');
    const Json value = evaluate(field.substr(0, colon), scope, place);
    if (value.isString()) return value.string();
    if (value.isNull()) return "";
    // Ten significant digits hide binary rounding: 0.1+0.2 prints as 0.3, and a whole number
    // prints without a decimal point.
    if (colon == std::string_view::npos) return fmt::format("{:.10g}", value.number());
    // The width after the colon is an expression as well. With n = 7, "n:2" gives "07".
    return fmt::format("{:0{}}", value.integer(), evaluate(field.substr(colon + 1), scope, place).integer());
}

std::vector<Json> valuesOf(const Json& list) {
    if (!list.isString()) return list.items();
    int first = 0, last = 0;
    if (std::sscanf(list.string().c_str(), "%d..%d", &first, &last) != 2) list.fail("expected a list or \"1..5\"");
    std::vector<Json> values;
    // Both ends are included, so "1..5" gives five values, and "5..1" gives none.
    for (int value = first; value <= last; ++value) values.emplace_back(value);
    return values;
}

}  // namespace

Json evaluate(std::string_view expression, const Scope& scope, const Json& place) {
    // The whole expression is looked up as a name first. This lets strings, lists and nulls
    // through, while a name inside arithmetic must stand for a number.
    const auto variable = scope.find(expression);
    Json value = variable != scope.end() ? variable->second : Json(Arithmetic(expression, scope, place).result());
    return std::move(value).placedAt(place);
}

std::string interpolate(std::string_view text, const Scope& scope, const Json& place) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) place.fail("a brace is not closed");
        result += text.substr(0, open);
        result += fieldText(text.substr(open + 1, close - open - 1), scope, place);
        // Moves past the closing brace, so text that was just filled in is not searched again and
        // may itself contain braces.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

Json substitute(const Json& value, const Scope& scope) {
    if (value.isArray()) {
        Json result = Json::array().placedAt(value);
        for (const Json& item : value.items()) result.push(substitute(item, scope));
        return result;
    }
    if (value.isObject()) {
        Json result = Json::object().placedAt(value);
        // Only the values are filled in; the keys stay as they are.
        for (const auto& [key, member] : value.members()) result.set(key, substitute(member, scope));
        return result;
    }
    if (!value.isString()) return value;

    const std::string_view text = value.string();
    // True if the first colon or closing brace is the last character. "{list}" keeps the kind of
    // its value, while "{n:2}" and "{a}{b}" become text below.
    if (text.starts_with('{') && text.find_first_of(":}") == text.size() - 1) {
        return evaluate(text.substr(1, text.size() - 2), scope, value);
    }
    return Json(interpolate(text, scope, value)).placedAt(value);
}

// {"c": ["red", "blue"], "n": "1..2"} gives two scopes: c = red, n = 1, index = 0 and c = blue, n
// = 2, index = 1. Without members there are no rounds at all.
std::vector<Scope> rounds(const Json& each, const Scope& outer) {
    std::vector<Scope> scopes;
    for (const auto& [name, list] : each.members()) {
        // Filled in from the outer scope alone, so a list cannot use another member of the same
        // "each".
        const std::vector<Json> values = valuesOf(substitute(list, outer));
        // The first list sets the number of rounds, and each scope starts as a copy of the outer
        // one, whose variables the members may replace.
        if (scopes.empty()) scopes.assign(values.size(), outer);
        if (values.size() != scopes.size()) list.fail(fmt::format("\"{}\" needs {} values", name, scopes.size()));
        for (size_t index = 0; index < values.size(); ++index) {
            scopes[index]["index"] = static_cast<int>(index);
            scopes[index][name] = values[index];
        }
    }
    return scopes;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

}  // namespace pack
