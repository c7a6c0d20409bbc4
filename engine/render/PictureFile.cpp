/*
 * Reads PNG, JPEG and tiled packed pictures as premultiplied RGBA, and writes PNG. The first bytes
 * choose the decoder: the public readers or `readWhole` try `packed::isPacked`, which rewinds, and
 * then one peeked byte tells JPEG from PNG. Sizes are checked against one limit before pixels are
 * allocated. A box of a packed picture is read by seeking to the tiles it touches, while a box of
 * another kind is cut from the whole decoded picture.
 */
#include "engine/render/PictureFile.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

// These two need <cstdio> first.
#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// At this limit a picture takes 8192 * 8192 * 4 bytes, or 256 MiB.
constexpr unsigned kLongestSide = 8192;
constexpr int kFirstByteOfJpeg = 0xFF;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* open) { std::fclose(open); })>;

File openFile(const std::filesystem::path& path) {
    return File(std::fopen(path.c_str(), "rb"));
}

// Compares while the sides are still unsigned, so that the casts below cannot turn a huge value
// negative. With `SizeOnly` the pixel vector stays empty.
bool takeSize(Bitmap& bitmap, unsigned width, unsigned height, Decode decode) {
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return false;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    if (decode == Decode::Pixels) bitmap.pixels.resize(size_t{4} * width * height);
    return true;
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 is (25600 + 127) / 255 = 100. Opaque
// pixels would come out unchanged, so they are skipped.
void premultiply(std::vector<uint8_t>& pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

bool readPng(std::FILE* file, Bitmap& bitmap, Decode decode) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    bool read = png_image_begin_read_from_stdio(&image, file) && takeSize(bitmap, image.width, image.height, decode);
    // The format is set after the header is read, since that step fills in the file's own. It
    // makes libpng convert palettes, grey and 16-bit samples to 8-bit RGBA with straight alpha,
    // which is then premultiplied.
    if (read && decode == Decode::Pixels) {
        image.format = PNG_FORMAT_RGBA;
        read = png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
        premultiply(bitmap.pixels);
    }
    // Needed on the paths that stop after the header, where libpng still holds its reading state.
    png_image_free(&image);
    return read;
}

void decodeJpeg(jpeg_decompress_struct& decoder, Bitmap& bitmap) {
    // Must be set between reading the header and starting to decompress. The library fills the
    // fourth channel with 255, so the rows need no premultiplying.
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        // Each row is decoded straight into its place in the bitmap. The library advances
        // `output_scanline`, which is what ends the loop.
        JSAMPROW row = &bitmap.pixels[size_t{4} * decoder.output_width * decoder.output_scanline];
        jpeg_read_scanlines(&decoder, &row, 1);
    }
}

/// The library reports an error by a long jump, so nothing here may need a destructor.
bool readJpeg(std::FILE* file, Bitmap& bitmap, Decode decode) {
    std::jmp_buf failure;
    jpeg_error_mgr errors;
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&errors);
    decoder.client_data = &failure;
    // The default handler would end the process. A plain function pointer can capture nothing, so
    // the jump buffer travels in `client_data`.
    errors.error_exit = [](j_common_ptr failed) { std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1); };
    // Must come before the first library call that can fail, as an error jumps back here with a
    // value other than 0.
    if (setjmp(failure) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file);
    jpeg_read_header(&decoder, TRUE);
    // No scaling is requested, so the output size that `decodeJpeg` uses equals the image size
    // checked here.
    const bool read = takeSize(bitmap, decoder.image_width, decoder.image_height, decode);
    if (read && decode == Decode::Pixels) decodeJpeg(decoder, bitmap);
    jpeg_destroy_decompress(&decoder);
    return read;
}

/// The packer's own form, which decodes at about the speed of memory and a tile at a time. All numbers are little
/// endian:
///     "STWP", version 1, coding 0 (premultiplied RGBA rows, each tile compressed by zstd),
///     tile width and height (16 bits each), 2 bytes unused, width and height (32 bits each),
///     then for each tile, row by row, where its bytes end (32 bits), counted from the end of this table,
///     then the tiles' bytes.
namespace packed {

constexpr std::array<char, 4> kMagic = {'S', 'T', 'W', 'P'};
constexpr uint8_t kVersion = 1;
constexpr uint8_t kCoding = 0;
constexpr size_t kHeaderBytes = 20;

struct Header {
    int tileWidth, tileHeight;
    int width, height;

    // Rounds up, so a partial tile at the edge counts: a width of 1000 with tiles of 256 gives
    // 1255 / 256 = 4 columns, the last one 232 wide.
    int columns() const { return (width + tileWidth - 1) / tileWidth; }
    int rows() const { return (height + tileHeight - 1) / tileHeight; }
};

// Starts at the highest byte, so the machine's own byte order and alignment do not matter: bytes
// 0x34, 0x12 give 0x1234. `size` is at most 4.
uint32_t readNumber(const uint8_t* bytes, int size) {
    uint32_t number = 0;
    for (int i = size - 1; i >= 0; --i) number = number << 8 | bytes[i];
    return number;
}

// Rewinds whatever the answer, so the next reader starts at the first byte.
bool isPacked(std::FILE* file) {
    std::array<char, 4> magic{};
    const bool packed = std::fread(magic.data(), 1, magic.size(), file) == magic.size() && magic == kMagic;
    std::rewind(file);
    return packed;
}

// Expects the file at its start and leaves it at the tile table. The magic is left to `isPacked`.
std::optional<Header> readHeader(std::FILE* file) {
    std::array<uint8_t, kHeaderBytes> bytes{};
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size() || bytes[4] != kVersion ||
        bytes[5] != kCoding) {
        return std::nullopt;
    }
    const Header header{static_cast<int>(readNumber(&bytes[6], 2)), static_cast<int>(readNumber(&bytes[8], 2)),
                        static_cast<int>(readNumber(&bytes[12], 4)), static_cast<int>(readNumber(&bytes[16], 4))};
    // A 32-bit side of 2^31 or more turns negative in the cast and fails the first test. Tile
    // sides of 0 are refused because `columns` and `rows` divide by them.
    const auto fits = [](int side) { return side > 0 && std::cmp_less_equal(side, kLongestSide); };
    if (!fits(header.width) || !fits(header.height) || header.tileWidth == 0 || header.tileHeight == 0) {
        return std::nullopt;
    }
    return header;
}

/// The pixels of one tile, `width` by `height`, into `pixels`.
bool decodeTile(const uint8_t* bytes, size_t size, int width, int height, std::vector<uint8_t>& pixels) {
    // One context per thread is reused between tiles, so threads can decode at the same time
    // without a lock.
    thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    const size_t expected = size_t{4} * width * height;
    pixels.resize(expected);
    // Zstd reports errors as values near the top of `size_t`, so this one comparison refuses both
    // an error and a tile that is too short.
    return ZSTD_decompressDCtx(context.get(), pixels.data(), expected, bytes, size) == expected;
}

// Needs the file at its start, because it reads the header itself. When it returns false, part of
// `out` may already have been written.
bool readBox(std::FILE* file, const PixelBox& box, uint8_t* out, size_t stride) {
    const auto header = readHeader(file);
    if (!header || box.x < 0 || box.y < 0 || box.width <= 0 || box.height <= 0 || box.x + box.width > header->width ||
        box.y + box.height > header->height) {
        return false;
    }
    const int columns = header->columns();
    std::vector<uint8_t> table(size_t{4} * columns * header->rows());
    if (std::fread(table.data(), 1, table.size(), file) != table.size()) return false;
    const long tilesStart = static_cast<long>(kHeaderBytes + table.size());
    // The table holds ends only, so a tile starts where the one before it ends, and the first
    // starts at 0.
    const auto end = [&](int tile) { return tile < 0 ? 0 : readNumber(&table[size_t{4} * tile], 4); };

    // Both ends are inclusive. With tiles of 256, x 100 and width 200 cover columns 0 to 299 / 256
    // = 1; with width 156 the last pixel is 255 and one column is enough.
    const int firstColumn = box.x / header->tileWidth, lastColumn = (box.x + box.width - 1) / header->tileWidth;
    const int firstRow = box.y / header->tileHeight, lastRow = (box.y + box.height - 1) / header->tileHeight;
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> pixels;
    for (int row = firstRow; row <= lastRow; ++row) {
        // The tiles of a row that the box covers lie one after the other.
        const int first = row * columns + firstColumn, last = row * columns + lastColumn;
        // One seek and one read fetch a whole run of tiles. The size is checked first, since the
        // ends come from the file and decide how much is allocated.
        const uint32_t from = end(first - 1), to = end(last);
        if (to < from || to - from > (uint32_t{1} << 30)) return false;
        bytes.resize(to - from);
        if (std::fseek(file, tilesStart + static_cast<long>(from), SEEK_SET) != 0 ||
            std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            return false;
        }
        const int top = row * header->tileHeight;
        const int height = std::min(header->tileHeight, header->height - top);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int tile = row * columns + column;
            const int left = column * header->tileWidth;
            const int width = std::min(header->tileWidth, header->width - left);
            // Ends must not fall or pass the run, or the tile would reach outside `bytes`. If the
            // ends are 100, 180 and 300 and the run is the last two tiles, `from` is 100 and the
            // last tile is 120 bytes at index 80.
            if (end(tile) < end(tile - 1) || end(tile) > to ||
                !decodeTile(&bytes[end(tile - 1) - from], end(tile) - end(tile - 1), width, height, pixels)) {
                return false;
            }
            // What of the tile lies in the box.
            const int x0 = std::max(left, box.x), x1 = std::min(left + width, box.x + box.width);
            const int y0 = std::max(top, box.y), y1 = std::min(top + height, box.y + box.height);
            // For x 100 and width 200 over tiles of 256, the first tile gives its columns 100 to
            // 255 to output column 0 onwards, and the second its columns 0 to 43 to output column
            // 156 onwards.
            for (int y = y0; y < y1; ++y) {
                std::memcpy(out + stride * (y - box.y) + size_t{4} * (x0 - box.x),
                            &pixels[size_t{4} * ((y - top) * width + (x0 - left))], size_t{4} * (x1 - x0));
            }
        }
    }
    return true;
}

}  // namespace packed

bool readWhole(std::FILE* file, Bitmap& bitmap, Decode decode) {
    if (packed::isPacked(file)) {
        const auto header = packed::readHeader(file);
        if (!header || !takeSize(bitmap, header->width, header->height, decode)) return false;
        if (decode == Decode::SizeOnly) return true;
        // `readBox` reads the header again, so the file goes back to its start.
        std::rewind(file);
        return packed::readBox(file, {0, 0, bitmap.width, bitmap.height}, bitmap.pixels.data(),
                               size_t{4} * bitmap.width);
    }
    // Peeks at one byte and puts it back for the decoder. For an empty file both calls give `EOF`,
    // which is not 0xFF, so libpng gets the file and fails.
    const bool isJpeg = std::ungetc(std::fgetc(file), file) == kFirstByteOfJpeg;
    return isJpeg ? readJpeg(file, bitmap, decode) : readPng(file, bitmap, decode);
}

}  // namespace

std::optional<Bitmap> readPicture(const std::filesystem::path& path, Decode decode) {
    const File file = openFile(path);
    Bitmap bitmap;
    if (!file || !readWhole(file.get(), bitmap, decode)) return std::nullopt;
    return bitmap;
}

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& path) {
    const File file = openFile(path);
    if (!file) return std::nullopt;
    if (packed::isPacked(file.get())) {
        const auto header = packed::readHeader(file.get());
        if (!header) return std::nullopt;
        return PictureHeader{header->width, header->height, header->tileHeight};
    }
    Bitmap bitmap;
    if (!readWhole(file.get(), bitmap, Decode::SizeOnly)) return std::nullopt;
    return PictureHeader{bitmap.width, bitmap.height, 0};
}

bool readPictureBox(const std::filesystem::path& path, const PixelBox& box, uint8_t* out, size_t stride) {
    const File file = openFile(path);
    if (!file) return false;
    if (packed::isPacked(file.get())) return packed::readBox(file.get(), box, out, stride);
    // These formats are decoded whole on each call, so reading many boxes from one file repeats
    // the work.
    Bitmap whole;
    if (!readWhole(file.get(), whole, Decode::Pixels) || box.x < 0 || box.y < 0 || box.width <= 0 || box.height <= 0 ||
        box.x + box.width > whole.width || box.y + box.height > whole.height) {
        return false;
    }
    for (int y = 0; y < box.height; ++y) {
        std::memcpy(out + stride * y, &whole.pixels[size_t{4} * ((box.y + y) * whole.width + box.x)],
                    size_t{4} * box.width);
    }
    return true;
}

// Writes the samples as they stand, without dividing by alpha, and takes the rows as lying back to
// back. The fast flag gives up some compression for speed.
bool writePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr);
}

}  // namespace engine
