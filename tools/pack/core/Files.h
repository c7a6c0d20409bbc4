#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// The bytes of a file. Throws if it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Replaces a file in one step, making its folders. Throws if it cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// All files below `folder`, sorted; none if it does not exist.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

}  // namespace pack
