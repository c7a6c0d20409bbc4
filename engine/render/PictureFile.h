#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Texture.h"

namespace engine {

enum class Decode { SizeOnly, Pixels };

/// Reads a PNG or JPEG file, whatever its name, with premultiplied alpha. Nothing when it is corrupt or absurdly large.
std::optional<Bitmap> readPicture(const std::filesystem::path& file, Decode decode);
bool writePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace engine
