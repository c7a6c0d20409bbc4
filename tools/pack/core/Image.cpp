/*
 * Holds pictures as Cairo surfaces of premultiplied 32-bit pixels and converts them to and from
 * bytes. Pixels are reached either through a Cairo canvas or directly through row(), so a surface
 * is flushed before direct reading and marked dirty after direct writing. packed cuts a picture
 * into tiles and has packedFile join their compressed bytes behind a header and a table.
 * throughJpeg encodes and decodes a picture to give it the losses of that format.
 */
#include "pack/core/Image.h"

#include <zstd.h>

#include <cstdio>
// The JPEG header needs FILE declared before it.
#include <jpeglib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pack {

namespace {

/// The game's picture file, as engine/render/PictureFile.cpp reads it.
constexpr char kPackedMagic[] = "STWP";
constexpr uint8_t kPackedVersion = 1;
/// How the tiles are stored: premultiplied RGBA rows, compressed by zstd.
constexpr uint8_t kPackedCoding = 0;
/// Small enough that a frame of a sheet decodes little around it, large enough to compress well.
constexpr int kTileWidth = 128;
constexpr int kTileHeight = 64;
constexpr int kZstdLevel = 9;

// Lowest byte first, whatever the machine's own order: 300 in two bytes becomes 2c 01.
void appendNumber(std::string& bytes, uint32_t number, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(number >> (8 * i) & 0xff));
}

// The file is a header of 20 bytes, the table and then the tiles, row by row from the top left.
std::string packedFile(const Image& image, int tileWidth, int tileHeight,
                       const std::function<std::string(const Box&)>& encode) {
    std::string table;
    std::string tiles;
    for (int top = 0; top < image.height(); top += tileHeight) {
        for (int left = 0; left < image.width(); left += tileWidth) {
            // Tiles at the right and bottom edges are cut to the picture: a width of 300 gives
            // 128, 128 and 44.
            tiles += encode(
                {left, top, std::min(tileWidth, image.width() - left), std::min(tileHeight, image.height() - top)});
            // An entry is the end of its tile, counted from the start of the tile data. A tile
            // starts where the one before it ends, so any tile can be found without decoding
            // others.
            appendNumber(table, static_cast<uint32_t>(tiles.size()), 4);
        }
    }
    std::string bytes(kPackedMagic, 4);
    bytes.push_back(static_cast<char>(kPackedVersion));
    bytes.push_back(static_cast<char>(kPackedCoding));
    appendNumber(bytes, tileWidth, 2);
    appendNumber(bytes, tileHeight, 2);
    // Two zero bytes fill the header up, so that the width starts at byte 12.
    appendNumber(bytes, 0, 2);
    appendNumber(bytes, image.width(), 4);
    appendNumber(bytes, image.height(), 4);
    return bytes + table + tiles;
}

/// Cairo's premultiplied 0xAARRGGBB words as R, G, B, A bytes.
std::string exactTile(const Image& image, const Box& box) {
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t{4} * box.width * box.height);
    for (int y = box.y; y < box.y + box.height; ++y) {
        const uint32_t* row = image.row(y) + box.x;
        for (int x = 0; x < box.width; ++x) {
            // Shifts work on the value of the word and not on its bytes in memory: 0x80402010
            // becomes 40 20 10 80.
            for (const int shift : {16, 8, 0, 24}) pixels.push_back(static_cast<uint8_t>(row[x] >> shift & 0xff));
        }
    }
    // Reserves the worst case, so that compression cannot run out of room, and is cut to the real
    // size afterwards.
    std::string bytes(ZSTD_compressBound(pixels.size()), '\0');
    const size_t size = ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), pixels.size(), kZstdLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    bytes.resize(size);
    return bytes;
}

std::string jpegOf(const Image& image, int quality) {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and may move it while it grows, so
    // `buffer` and `size` are final after jpeg_finish_compress.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = image.width();
    encoder.image_height = image.height();
    encoder.input_components = 4;
    // The fourth byte of a pixel is skipped, so transparency is not stored. The colour space must
    // be set before jpeg_set_defaults, which depends on it, and the quality after it.
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<uint32_t*>(image.row(y)));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // libjpeg's buffer comes from malloc. The returned string copies it before `owner` frees it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

/// Cairo's words are B, G, R, A in memory.
void decodeJpeg(const std::string& bytes, Image& image) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct decoder;
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    // Must stand between reading the header, which sets a default, and starting to decode. The
    // alpha bytes are filled with 255, so the result is opaque.
    decoder.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(image.row(static_cast<int>(decoder.output_scanline)));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The number has to reach the end of the text; "#12g456" stops at the g and is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits mean an opaque colour: "#ff8000" becomes ff8000ff, which gives 1, 0.502, 0 and 1.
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
    // Cairo reports failure through the status and not by a null pointer. It accepts a size of 0,
    // so that is checked here.
    if (width < 1 || height < 1 || cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height));
    }
}

const uint32_t* Image::row(int y) const {
    // Counts in pixels and not by Cairo's stride, which is the same here because ARGB32 rows have
    // no padding. ptrdiff_t keeps the product from overflowing an int.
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
    // The box's corner moves to (0, 0). Parts of the box outside this picture stay transparent.
    result.draw(*this, -box.x, -box.y);
    return result;
}

Image Image::scaled(int newWidth, int newHeight) const {
    Image result(newWidth, newHeight);
    cairo_surface_mark_dirty(surface());
    const Canvas cr = result.canvas();
    // The scale has to be set before the source, because Cairo fixes a source to the coordinates
    // in force when it is set.
    cairo_scale(cr.get(), static_cast<double>(newWidth) / width(), static_cast<double>(newHeight) / height());
    cairo_set_source_surface(cr.get(), surface(), 0, 0);
    // Repeats the edge pixels outwards; otherwise the filter would mix in transparency and fade
    // the borders.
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
    // A blank picture gives a box of one pixel, since an Image cannot have a size of 0.
    return right < 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left + 1, bottom - top + 1};
}

std::string Image::packed() const {
    cairo_surface_flush(surface());
    return packedFile(*this, kTileWidth, kTileHeight, [this](const Box& box) { return exactTile(*this, box); });
}

Image Image::throughJpeg(int quality) const {
    cairo_surface_flush(surface());
    Image result(width(), height());
    decodeJpeg(jpegOf(*this, quality), result);
    // decodeJpeg wrote the pixels through row(), which Cairo does not notice.
    cairo_surface_mark_dirty(result.surface());
    return result;
}

}  // namespace pack
