#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

/// The lines that the game logs from its creation until it goes out of scope.
class LoggedLines {
public:
    LoggedLines() {
        engine::setLogSink(engine::LogLevel::Debug,
                           [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    ~LoggedLines() { engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    /// How many lines begin with `beginning`.
    size_t count(std::string_view beginning) const {
        return static_cast<size_t>(std::ranges::count_if(
            lines_, [beginning](const std::string& line) { return line.starts_with(beginning); }));
    }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};
