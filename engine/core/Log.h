#pragma once

#include <fmt/printf.h>

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends the lines of `lowest` level and above to `sink`. At first, errors go to standard error.
void setLogSink(LogLevel lowest, LogSink sink);
void writeToStandardError(LogLevel level, std::string_view line);
bool isLogged(LogLevel level);
void logLine(LogLevel level, std::string_view line);

std::string formatArguments(std::string_view pattern, fmt::printf_args arguments);

/// A type-safe `sprintf` for patterns that are data, such as localized texts. One that does not fit its arguments comes
/// back as it is.
template <class... Args>
std::string formatted(std::string_view pattern, const Args&... args) {
    return formatArguments(pattern, fmt::make_printf_args(args...));
}

/// Logs at debug level, with a `printf` pattern; `%s` takes a `std::string` too.
template <class... Args>
void log(std::string_view pattern, const Args&... args) {
    if (isLogged(LogLevel::Debug)) logLine(LogLevel::Debug, formatted(pattern, args...));
}

template <class... Args>
void logError(std::string_view pattern, const Args&... args) {
    logLine(LogLevel::Error, formatted(pattern, args...));
}

/// An assertion that never stops the game: a failure is logged and counted. Yields the condition.
bool softAssert(bool condition, std::string_view message, std::source_location where = std::source_location::current());

/// Logs and remembers that content is missing or corrupt, once for each kind ("picture", "text") and name.
void reportMissing(std::string_view kind, std::string_view name);

/// What went wrong so far without stopping the game. Scenarios fail on either list.
struct Problems {
    std::vector<std::string> missingContent;
    std::vector<std::string> failedAssertions;
};
Problems& problems();

}  // namespace engine
