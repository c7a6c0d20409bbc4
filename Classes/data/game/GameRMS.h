#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's own small files in the writable folder. Their contents never reach the log.
class GameRMS {
public:
    /// Replaces the file whole, readable by its owner alone. On failure the old content stays.
    static bool writeFile(const std::string& name, std::string_view content);
    /// Up to the first NUL; empty when the file cannot be read.
    static std::string readFile(const std::string& name);
    /// The bytes as they are, NULs included, so that a damaged file can be told from a short one; nothing when the
    /// file cannot be read.
    static std::optional<std::string> readWholeFile(const std::string& name);

    /// Writes {"values": [...]}.
    static bool writeJason(const std::string& name, const std::vector<std::string>& values);
    /// Appends the strings of such a file. False only when it is missing or empty; a malformed one adds nothing.
    static bool readJason(const std::string& name, std::vector<std::string>& values);
};
