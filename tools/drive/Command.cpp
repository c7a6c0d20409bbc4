/*
 * Runs drive scripts a line at a time. `Command` constructors fill a table keyed by verb;
 * `runLine` finds the verb and hands the remaining words to its function through `Arguments`. Bad
 * input throws `Failure`. `Arguments` only views the line, so the line's text must outlive it.
 */
#include "tools/drive/Command.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "tools/drive/Targets.h"

namespace drive {
namespace {

// The usage and help are views, as is the table's key, so they must point to text that lasts as
// long as the table, such as literals.
struct Entry {
    std::string_view usage;
    std::string_view help;
    Command::Run run;
};

// Built on first use, because commands defined at namespace scope in other files may register
// before this file's own globals exist.
std::map<std::string_view, Entry>& commands() {
    static std::map<std::string_view, Entry> all;
    return all;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// The whole word must be a number: "12px" and "+3" are refused.
std::optional<double> parseNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

Arguments::Arguments(Game& game, std::string_view words) : game_(game), rest_(trimmed(words)) {}

bool Arguments::nextIsNumber() const {
    return parseNumber(rest_.substr(0, rest_.find(' '))).has_value();
}

// Quotes are dropped and may open mid-word: text:"Home base" becomes the one word text:Home base.
// An unclosed quote runs to the end of the line.
std::string Arguments::word() {
    if (empty()) throw Failure("an argument is missing");
    std::string taken;
    size_t end = 0;
    for (bool quoted = false; end < rest_.size() && (quoted || rest_[end] != ' '); ++end) {
        if (rest_[end] == '"') {
            quoted = !quoted;
        } else {
            taken += rest_[end];
        }
    }
    // Trimming again keeps `empty()` true when only blanks are left.
    rest_ = trimmed(rest_.substr(end));
    return taken;
}

double Arguments::number() {
    const std::string taken = word();
    if (const auto value = parseNumber(taken)) return *value;
    throw Failure(fmt::format("\"{}\" is no number", taken));
}

engine::Vec2 Arguments::point() {
    // A quoted number does not count as one here, so a target named by digits can be given in
    // quotes.
    if (!nextIsNumber()) return awaitTarget(game_, word()).getWorldBounds().centre();
    const double x = number();
    return {x, number()};
}

std::string Arguments::rest() {
    // Emptying the remainder lets the command pass the check for leftover arguments in `runLine`.
    return std::string(std::exchange(rest_, {}));
}

Command::Command(std::string_view usage, std::string_view help, Run run) {
    // The verb is the usage up to its first blank; a second command with the same verb replaces
    // the first.
    commands()[usage.substr(0, usage.find(' '))] = {usage, help, std::move(run)};
}

void runLine(Game& game, std::string_view line) {
    Arguments arguments(game, line);
    if (arguments.empty() || trimmed(line).starts_with('#')) return;
    const auto command = commands().find(arguments.word());
    if (command == commands().end()) throw Failure("no such command (see --help)");
    command->second.run(game, arguments);
    // Checked only after the command has run, so its effects stand even when this throws.
    if (!arguments.empty()) throw Failure(fmt::format("too many arguments for: {}", command->second.usage));
}

std::string describeCommands() {
    std::string text = "Commands, one a line:\n";
    for (const auto& [name, entry] : commands()) text += fmt::format("  {:<36}{}\n", entry.usage, entry.help);
    return text + R"(
A TARGET is a visible node: its name, or text:"What it reads", or tag:N. Outer/Inner looks below another target, and
Name#2 takes the second of that name. Among several screens the frontmost counts. A PLACE is a TARGET or X Y, in
pixels from the lower left. FIELDS are in protobuf's text form. Commands wait a few seconds for what they need.)";
}

}  // namespace drive
