#include "pack/core/Image.h"

#include <png.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace pack {

namespace {

std::vector<uint8_t> straightRgba(const Image& image) {
    const int width = image.width();
    std::vector<uint8_t> bytes(size_t{4} * width * image.height());
    uint8_t* out = bytes.data();
    for (int y = 0; y < image.height(); ++y) {
        const uint32_t* row = image.row(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t alpha = row[x] >> 24;
            for (const int shift : {16, 8, 0}) {
                const uint32_t channel = row[x] >> shift & 0xff;
                *out++ = alpha == 0 || alpha == 255 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
            }
            *out++ = alpha;
        }
    }
    return bytes;
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.0; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::mixed(const Color& other, double share) const {
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
            std::lerp(a, other.a, share)};
}

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (width < 1 || height < 1 || cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height));
    }
}

const uint32_t* Image::row(int y) const {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface())) + ptrdiff_t{y} * width();
}

uint32_t* Image::row(int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())) + ptrdiff_t{y} * width();
}

Canvas Image::canvas() {
    return {cairo_create(surface()), cairo_destroy};
}

void Image::draw(const Image& other, double x, double y, double opacity) {
    // Cairo skips a surface that it believes blank, and does not see what was written through row().
    cairo_surface_mark_dirty(other.surface());
    cairo_surface_mark_dirty(surface());
    const Canvas cr = canvas();
    cairo_set_source_surface(cr.get(), other.surface(), x, y);
    cairo_paint_with_alpha(cr.get(), opacity);
}

Image Image::cropped(const Box& box) const {
    Image result(box.width, box.height);
    result.draw(*this, -box.x, -box.y);
    return result;
}

Image Image::scaled(int newWidth, int newHeight) const {
    Image result(newWidth, newHeight);
    cairo_surface_mark_dirty(surface());
    const Canvas cr = result.canvas();
    cairo_scale(cr.get(), static_cast<double>(newWidth) / width(), static_cast<double>(newHeight) / height());
    cairo_set_source_surface(cr.get(), surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    cairo_paint(cr.get());
    return result;
}

Box Image::visibleBox() const {
    const int columns = width();
    int left = columns, top = height(), right = -1, bottom = -1;
    for (int y = 0; y < height(); ++y) {
        const uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (pixels[x] >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left + 1, bottom - top + 1};
}

std::string Image::png() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = width();
    header.height = height();
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, straightRgba(*this).data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace pack
