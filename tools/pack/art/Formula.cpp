/*
 * Computes numbers from short text formulas by recursive descent, as it reads and without building
 * a tree. Each evaluation has its own parser, which eats the text from the front; the looser an
 * operator binds, the earlier its method is called, from comparison down to a single factor. Bad
 * input throws an error that quotes the whole text. A repeatable hash supplies the random-looking
 * numbers, both to formulas and to C++ callers.
 */
#include "pack/art/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace pack::art {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

double clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}

// hump climbs from 0 to 1 at x = 0.5 and is back at 0 for x = 1. ease starts fast and slows down:
// 0.5 gives 1 - 0.5^3 = 0.875. rand rounds its argument to hundredths, so 0.101 and 0.104 give the
// same number.
const std::map<std::string_view, double (*)(double)> kFunctions = {
    {"sin", [](double x) { return std::sin(x * kTurn); }},
    {"cos", [](double x) { return std::cos(x * kTurn); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"frac", [](double x) { return x - std::floor(x); }},
    {"clamp", clamp01},
    {"hump", [](double x) { return std::sin(clamp01(x) * kTurn / 2); }},
    {"ease", [](double x) { return 1 - std::pow(1 - clamp01(x), 3); }},
    {"rand", [](double x) { return chance(static_cast<int>(std::lround(x * 100))); }},
};

class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : text_(text), rest_(text), variables_(variables) {}

    // Blanks are not skipped, so "1, 2" fails at the blank. Text left over after the last value is
    // an error too.
    std::vector<double> list() {
        std::vector<double> values = {comparison()};
        while (take(',')) values.push_back(comparison());
        if (!rest_.empty()) fail("cannot read the formula");
        return values;
    }

private:
    double comparison() {
        const double left = sum();
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        return left;
    }

    // The sign stays in the text for factor() to take, so a subtraction adds a negated product:
    // "5-2*3" is 5 + (-2 * 3) = -1.
    double sum() {
        double value = product();
        while (rest_.starts_with('+') || rest_.starts_with('-')) value += product();
        return value;
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('+')) return factor();
        if (take('-')) return -factor();
        if (take('(')) return bracketed();
        return !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front())) ? named() : literal();
    }

    double bracketed() {
        const double value = comparison();
        if (!take(')')) fail("a bracket is not closed");
        return value;
    }

    // A function's name counts as one only before a bracket; otherwise it is looked up as a
    // variable. Names hold letters alone, so a digit ends them.
    double named() {
        const auto end = std::find_if_not(rest_.begin(), rest_.end(), [](unsigned char c) { return std::isalpha(c); });
        const std::string_view name(rest_.begin(), end);
        rest_.remove_prefix(name.size());
        if (const auto function = kFunctions.find(name); function != kFunctions.end() && take('(')) {
            return function->second(bracketed());
        }
        const auto variable = variables_.find(name);
        if (variable == variables_.end()) fail("unknown name " + std::string(name));
        return variable->second;
    }

    double literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail("a number is missing");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    bool take(char sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw std::runtime_error(message + " in \"" + std::string(text_) + "\"");
    }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

std::vector<double> evaluate(std::string_view formulas, const Variables& variables) {
    return Parser(formulas, variables).list();
}

double chance(int a, int b, int c) {
    // The unsigned constants make the products wrap, also for negative arguments. The 1 added to c
    // keeps chance(0) from hashing to plain 0.
    uint32_t bits = a * 0x9e3779b1u ^ b * 0x85ebca77u ^ (c + 1) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    // Dividing by 2^32 keeps the result below 1, so that callers can scale it to an index.
    return (bits ^ bits >> 15) / 4294967296.0;
}

}  // namespace pack::art
