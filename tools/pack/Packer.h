#pragma once

#include <filesystem>

#include "pack/core/Plan.h"

namespace pack {

/// Brings the folder `packaged` up to date with `sources`. A bad source is reported, and the rest is still packed.
Report packContent(const std::filesystem::path& sources, const std::filesystem::path& packaged);

}  // namespace pack
