#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// The host names both folders before the game starts. The writable one is made when it is missing.
void setPackagedFolder(const std::filesystem::path& folder);
void setWritableFolder(const std::filesystem::path& folder);
const std::filesystem::path& writableFolder();
/// The packaged folder of the build that the running program belongs to.
std::filesystem::path packagedFolderBesideProgram();

/// The place of a packaged file; nothing when there is no such file or the path would leave the packaged folder.
std::optional<std::filesystem::path> findPackaged(std::string_view path);
std::optional<std::string> readPackaged(std::string_view path);
/// Reports a packaged file as missing, unless the path is blank or names a folder, as placeholders do.
void reportMissingFile(std::string_view kind, std::string_view path);
/// The path of `name` in the folder of the packaged file `sibling`.
std::string beside(std::string_view sibling, std::string_view name);
/// Whether a name from outside is safe to join into a path: it holds no separator and no "..".
bool isPlainName(std::string_view name);

std::optional<std::string> read(const std::filesystem::path& file);
/// What `read` has read since the program started, on any thread.
struct Reads {
    long files = 0;
    size_t bytes = 0;
};
Reads reads();
/// Replaces a file atomically, readable by its owner alone: a failure or a kill leaves the old content.
bool replace(const std::filesystem::path& file, std::string_view content);

/// Booleans kept in the writable folder between runs.
bool storedFlag(const std::string& key, bool fallback = false);
void storeFlag(const std::string& key, bool value);

}  // namespace engine::files
