#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pack {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    /// The colour that lies `share` of the way to `other`.
    Color mixed(const Color& other, double share) const;
};

/// A rectangle of pixels, from the top left corner.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A Cairo context that draws into an Image.
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A picture in Cairo's format: premultiplied 0xAARRGGBB, rows from the top. It starts transparent.
class Image {
public:
    Image(int width = 1, int height = 1);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    uint32_t* row(int y);
    const uint32_t* row(int y) const;

    Canvas canvas();
    /// Draws `other` over this picture, with its top left corner at (x, y).
    void draw(const Image& other, double x, double y, double opacity = 1);

    Image cropped(const Box& box) const;
    Image scaled(int width, int height) const;
    /// The smallest box around all pixels that are not transparent; one pixel if there are none.
    Box visibleBox() const;

    /// The bytes of the game's own picture file: premultiplied pixels in tiles, each compressed apart, so that the
    /// game decodes them at about the speed of memory, and of a sheet only the tiles under the frames that it draws.
    std::string packed() const;
    /// This picture as a JPEG of `quality` shows it: large paintings such as maps are drawn so, as they always were.
    Image throughJpeg(int quality) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace pack
