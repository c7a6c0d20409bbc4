#include "engine/render/PictureFile.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

// These two need <cstdio> first.
#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

constexpr unsigned kLongestSide = 8192;
constexpr int kFirstByteOfJpeg = 0xFF;

bool takeSize(Bitmap& bitmap, unsigned width, unsigned height, Decode decode) {
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return false;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    if (decode == Decode::Pixels) bitmap.pixels.resize(size_t{4} * width * height);
    return true;
}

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
    if (read && decode == Decode::Pixels) {
        image.format = PNG_FORMAT_RGBA;
        read = png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
        premultiply(bitmap.pixels);
    }
    png_image_free(&image);
    return read;
}

void decodeJpeg(jpeg_decompress_struct& decoder, Bitmap& bitmap) {
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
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
    errors.error_exit = [](j_common_ptr failed) { std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1); };
    if (setjmp(failure) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file);
    jpeg_read_header(&decoder, TRUE);
    const bool read = takeSize(bitmap, decoder.image_width, decoder.image_height, decode);
    if (read && decode == Decode::Pixels) decodeJpeg(decoder, bitmap);
    jpeg_destroy_decompress(&decoder);
    return read;
}

}  // namespace

std::optional<Bitmap> readPicture(const std::filesystem::path& path, Decode decode) {
    const auto close = [](std::FILE* open) { std::fclose(open); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    const bool isJpeg = std::ungetc(std::fgetc(file.get()), file.get()) == kFirstByteOfJpeg;
    Bitmap bitmap;
    if (!(isJpeg ? readJpeg : readPng)(file.get(), bitmap, decode)) return std::nullopt;
    return bitmap;
}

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
