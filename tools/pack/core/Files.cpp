/*
 * Reads and replaces whole files as bytes and lists the files below a folder.
 */
#include "pack/core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pack {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The partial file lies beside its target, so the rename stays within one file system and
    // readers never meet a half-written target.
    const fs::path partial = path.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the check below also catches a disk that fills
    // up at the end.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    fs::rename(partial, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace pack
