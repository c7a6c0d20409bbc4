#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Rows of RGBA bytes, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

struct Surface;

/// A picture that can be drawn. Its pixels are only made when it is first drawn, and again after the graphics context
/// was lost. Small ones share a surface, so that they draw in one batch.
class Texture {
public:
    /// Yields pixels with premultiplied alpha, of the texture's size.
    using Source = std::function<std::optional<Bitmap>()>;

    /// The cached picture of a packaged PNG or JPEG file; null, and reported, when it is missing.
    static std::shared_ptr<Texture> load(std::string_view path);
    /// Forgets the pictures that nothing uses.
    static void purgeUnused();
    /// One white pixel, for plain fills.
    static const Texture& white();

    Texture(int width, int height, Source source);

    Size getSize() const { return {width_, height_}; }
    /// Makes the pixels again, for checks that look at them; slow.
    std::optional<Bitmap> makePixels() const { return source_ ? source_() : std::nullopt; }
    const std::shared_ptr<Surface>& getSurface() const;
    /// Texture coordinates of a rectangle of pixels (origin top left) on the surface.
    Rect toSurface(const Rect& pixels) const;

private:
    int width_;
    int height_;
    Source source_;
    mutable std::shared_ptr<Surface> surface_;
    mutable Vec2 place_;
};

/// A rectangle of a texture, as one picture of a sheet or a whole file.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    /// In the texture, origin top left.
    Rect rect;
    /// From the centre of the untrimmed picture to the centre of `rect`.
    Vec2 offset;
    /// Untrimmed.
    Size size;

    /// Empty when the file is missing.
    static SpriteFrame fromFile(std::string_view path);
    explicit operator bool() const { return texture != nullptr; }
};

/// The frames of all loaded sheets, by name.
namespace sheets {

/// Loads a property list with the picture that it names, or with `picture`. Loading twice is harmless.
void add(std::string_view plist, std::string_view picture = {});
/// Empty, and reported, when no sheet has the name.
SpriteFrame find(std::string_view name);
bool contains(std::string_view name);
void purge();

}  // namespace sheets
}  // namespace engine
