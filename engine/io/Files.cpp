/*
 * Finds and reads packaged files, and reads and replaces files in the writable folder. Packaged
 * paths pass through `findPackaged`, which keeps them relative to the packaged folder before
 * `read` loads the content. Flags are one small text file, parsed anew for each query and
 * rewritten whole through `replace` for each change.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFlagFile = "flags.txt";

struct Folders {
    fs::path packaged = packagedFolderBesideProgram();
    fs::path writable = ".";
};

Folders& folders() {
    static Folders instance;
    return instance;
}

bool writeAndSync(int descriptor, std::string_view content) {
    // One call may write only a part, or nothing when a signal interrupts it, so the loop goes on
    // with the rest.
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    // Syncing comes before the rename in `replace`, so that the new name does not appear ahead of
    // its content on disk.
    return ::fsync(descriptor) == 0;
}

struct ReadCounts {
    std::atomic<long> files = 0;
    std::atomic<size_t> bytes = 0;
};

ReadCounts& readCounts() {
    static ReadCounts counts;
    return counts;
}

/// One flag a line: its digit, then its key.
std::map<std::string, bool> readFlags() {
    std::map<std::string, bool> flags;
    std::istringstream lines(read(writableFolder() / kFlagFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The line "1music" sets "music" to true; any first character other than 1 means false.
        if (!line.empty()) flags[line.substr(1)] = line[0] == '1';
    }
    return flags;
}

}  // namespace

void setPackagedFolder(const fs::path& folder) {
    folders().packaged = folder;
}

void setWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) logError("cannot make the folder %s: %s", folder.string(), error.message());
    folders().writable = folder;
}

const fs::path& writableFolder() {
    return folders().writable;
}

fs::path packagedFolderBesideProgram() {
    std::error_code error;
    // A program at /game/bin/run gets /game/content. When the link cannot be read, the result is
    // the relative path "content".
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "content";
}

std::optional<fs::path> findPackaged(std::string_view path) {
    // The system's file calls would end the path at a null character and look for another file.
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path relative = fs::path(path).lexically_normal();
    // Works only on the normalized path, where leading ".." parts are all that remain: "a/../b" is
    // "b", while "a/../../b" is "../b" and refused. The test for empty must precede the look at
    // the first part.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;

    fs::path file = folders().packaged / relative;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<std::string> readPackaged(std::string_view path) {
    const auto file = findPackaged(path);
    return file ? read(*file) : std::nullopt;
}

void reportMissingFile(std::string_view kind, std::string_view path) {
    const bool blank = path.find_first_not_of(' ') == std::string_view::npos;
    if (!blank && !path.ends_with('/')) reportMissing(kind, path);
}

std::string beside(std::string_view sibling, std::string_view name) {
    // "ui/menu.json" and "back.png" give "ui/back.png".
    return (fs::path(sibling).parent_path() / name).string();
}

bool isPlainName(std::string_view name) {
    // The length is given because the third character is a null, at which the literal would
    // otherwise end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return name.find_first_of(kForbidden) == std::string_view::npos && name.find("..") == std::string_view::npos;
}

std::optional<std::string> read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    // A file that has become shorter than its measured size fails here. An empty file yields an
    // empty string, not nothing.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    ++readCounts().files;
    readCounts().bytes += size;
    return content;
}

Reads reads() {
    return {readCounts().files, readCounts().bytes};
}

bool replace(const fs::path& file, std::string_view content) {
    // The temporary file lies in the same folder, because a rename is atomic only within one file
    // system.
    const std::string temporary = file.string() + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    const bool written = writeAndSync(descriptor, content);
    // Closes the descriptor even when writing failed, and counts a failed close as a failed write.
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool storedFlag(const std::string& key, bool fallback) {
    const auto flags = readFlags();
    const auto found = flags.find(key);
    return found == flags.end() ? fallback : found->second;
}

void storeFlag(const std::string& key, bool value) {
    auto flags = readFlags();
    flags[key] = value;
    std::string content;
    for (const auto& [name, on] : flags) content += (on ? "1" : "0") + name + "\n";
    if (!replace(writableFolder() / kFlagFile, content)) logError("cannot store the flag %s", key);
}

}  // namespace engine::files
