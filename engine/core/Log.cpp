/*
 * Sends log lines to one process-wide sink and keeps lists of the problems met so far. A line
 * reaches the sink through `logLine`, which asks `isLogged` first; failed assertions and missing
 * content take the same way and are also noted in `problems()`. The sink and the lists are made on
 * first use.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct Output {
    LogLevel lowest = LogLevel::Error;
    LogSink sink = writeToStandardError;
};

/// Never destroyed, because destructors of static objects still log.
Output& output() {
    static auto* instance = new Output();
    return *instance;
}

/// Names can come from the server, so the lists are bounded.
bool rememberOnce(std::vector<std::string>& list, const std::string& entry) {
    // A full list still yields true for a new entry, so the 1001st is not remembered and
    // `reportMissing` logs it on each call.
    constexpr size_t kMostRemembered = 1000;
    if (std::ranges::find(list, entry) != list.end()) return false;
    if (list.size() < kMostRemembered) list.push_back(entry);
    return true;
}

}  // namespace

void setLogSink(LogLevel lowest, LogSink sink) {
    output() = {lowest, std::move(sink)};
}

void writeToStandardError(LogLevel, std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool isLogged(LogLevel level) {
    // An empty sink turns logging off, and `logLine` then never calls an empty function.
    return level >= output().lowest && output().sink;
}

void logLine(LogLevel level, std::string_view line) {
    if (isLogged(level)) output().sink(level, line);
}

std::string formatArguments(std::string_view pattern, fmt::printf_args arguments) {
    try {
        return fmt::vsprintf(fmt::string_view(pattern), arguments);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

bool softAssert(bool condition, std::string_view message, std::source_location where) {
    if (condition) return true;
    log("Assert failed: %s", message);
    logError("%s function:%s line:%d", where.file_name(), where.function_name(), where.line());
    // A repeated failure is logged each time but listed once, as its entry holds the message and
    // the place.
    rememberOnce(problems().failedAssertions, fmt::format("{} ({}:{})", message, where.file_name(), where.line()));
    return false;
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::string entry = fmt::format("{} {}", kind, name);
    if (rememberOnce(problems().missingContent, entry)) logError("missing %s", entry);
}

Problems& problems() {
    static auto* instance = new Problems();
    return *instance;
}

}  // namespace engine
