#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/render/Texture.h"

namespace engine {

enum class Decode { SizeOnly, Pixels };

/// A rectangle of whole pixels, from the top left corner.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

/// What a picture file's header tells.
struct PictureHeader {
    int width = 0;
    int height = 0;
    /// A packed picture is stored in tiles of so many rows, which decode apart: a read whose rows start and end on
    /// such a boundary decodes nothing twice. 0 for a PNG or JPEG file, which decodes whole.
    int tileHeight = 0;
};

/// Reads a PNG, JPEG or packed picture, whatever its name, with premultiplied alpha. Nothing when it is corrupt or
/// absurdly large.
std::optional<Bitmap> readPicture(const std::filesystem::path& file, Decode decode);
std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);
/// Writes the pixels of `box`, which lies inside the picture, to `out`, one row every `stride` bytes. Of a packed
/// picture only the tiles under the box are decoded, so a frame of a sheet costs about its own size. On any thread.
/// False when the file is corrupt.
bool readPictureBox(const std::filesystem::path& file, const PixelBox& box, uint8_t* out, size_t stride);
bool writePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace engine
