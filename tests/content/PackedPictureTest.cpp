#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "pack/core/Files.h"
#include "pack/core/Image.h"
#include "tests/engine/EngineTest.h"
#include "tools/drive/OffscreenContext.h"

namespace {

namespace fs = std::filesystem;
using engine::PixelBox;

/// Every pixel differs from its neighbours, most of them part see-through; 300 x 150 takes part tiles both ways.
pack::Image varied() {
    pack::Image image(300, 150);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t alpha = (x * 7 + y * 3) % 256;
            const uint32_t red = x % (alpha + 1), green = y % (alpha + 1), blue = (x + y) % (alpha + 1);
            image.row(y)[x] = alpha << 24 | red << 16 | green << 8 | blue;
        }
    }
    cairo_surface_mark_dirty(image.surface());
    return image;
}

/// The game's R, G, B, A bytes of a pixel of Cairo's.
std::array<uint8_t, 4> bytesOf(uint32_t word) {
    return {static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word),
            static_cast<uint8_t>(word >> 24)};
}

class PackedPicture : public testing::Test {
protected:
    PackedPicture() {
        std::string pattern = fs::temp_directory_path() / "packed-XXXXXX";
        root_ = mkdtemp(pattern.data());
    }
    ~PackedPicture() override { fs::remove_all(root_); }

    fs::path write(const std::string& name, const std::string& bytes) {
        pack::writeFile(root_ / name, bytes);
        return root_ / name;
    }

    fs::path root_;
};

TEST_F(PackedPicture, ReadsBackAsDrawnWholeOrAnyBoxAcrossItsTiles) {
    const pack::Image image = varied();
    const fs::path file = write("varied.png", image.packed());
    const auto header = engine::readPictureHeader(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 300);
    EXPECT_EQ(header->height, 150);
    EXPECT_GT(header->tileHeight, 0);

    // The whole, a box across tile edges both ways, the last part tiles, one pixel; rows further apart than the box
    // is wide, as in a larger picture.
    for (const PixelBox box : {PixelBox{0, 0, 300, 150}, {120, 60, 140, 70}, {256, 128, 44, 22}, {299, 149, 1, 1}}) {
        const size_t stride = size_t{4} * box.width + 8;
        std::vector<uint8_t> out(stride * box.height, 0xAB);
        ASSERT_TRUE(engine::readPictureBox(file, box, out.data(), stride)) << box.x << "," << box.y;
        int wrong = 0;
        for (int y = 0; y < box.height; ++y) {
            for (int x = 0; x < box.width; ++x) {
                const auto expected = bytesOf(image.row(box.y + y)[box.x + x]);
                wrong += !std::equal(expected.begin(), expected.end(), &out[stride * y + size_t{4} * x]);
            }
            wrong += out[stride * y + size_t{4} * box.width] != 0xAB;
        }
        EXPECT_EQ(wrong, 0) << box.x << "," << box.y;
    }
    const auto whole = engine::readPicture(file, engine::Decode::Pixels);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixels.size(), size_t{4} * 300 * 150);
}

TEST_F(PackedPicture, AShortFileOrABoxPastItsEdgeReadsAsNothing) {
    const std::string bytes = varied().packed();
    for (const size_t size : {size_t{3}, size_t{19}, size_t{60}, bytes.size() / 2, bytes.size() - 1}) {
        const fs::path file = write("short.png", bytes.substr(0, size));
        EXPECT_FALSE(engine::readPicture(file, engine::Decode::Pixels)) << size;
    }
    const fs::path file = write("whole.png", bytes);
    std::vector<uint8_t> out(size_t{4} * 20 * 10);
    for (const PixelBox box : {PixelBox{290, 0, 20, 10}, {0, 145, 20, 10}, {-1, 0, 20, 10}, {0, 0, 0, 10}}) {
        EXPECT_FALSE(engine::readPictureBox(file, box, out.data(), size_t{4} * 20)) << box.x << "," << box.y;
    }
}

/// Draws packed pictures as the game does: large ones in bands on several threads, no more than a few at a time.
class PackedPictureDrawing : public engine::EngineTest {
protected:
    static engine::Color pixel(int x, int y) {
        engine::Director::instance().draw();
        const engine::Bitmap shot = engine::Renderer::instance().readPixels(engine::windowSize());
        const uint8_t* at = &shot.pixels[4 * ((shot.height - 1 - y) * shot.width + x)];
        return {at[0], at[1], at[2]};
    }

    std::unique_ptr<drive::OffscreenContext> context_ = std::make_unique<drive::OffscreenContext>(engine::windowSize());
};

TEST_F(PackedPictureDrawing, LargePicturesMoreThanCanBeHeldAtOnceDrawWholeInOneFrame) {
    // Stripes of 260 rows, red, green, blue, white, red from the top: a band in the wrong rows shows.
    constexpr int kStripe = 260;
    const std::array<uint32_t, 4> stripes = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff};
    pack::Image striped(1000, 5 * kStripe);
    for (int y = 0; y < striped.height(); ++y) {
        for (int x = 0; x < striped.width(); ++x) striped.row(y)[x] = stripes[(y / kStripe) % stripes.size()];
    }
    cairo_surface_mark_dirty(striped.surface());
    // Three of 5 MB each, more than the decoding holds at once.
    const std::string bytes = striped.packed();
    for (const char* name : {"a.png", "b.png", "c.png"}) pack::writeFile(package_.folder() / name, bytes);
    constexpr float kScale = 0.07f;
    for (const auto& [name, x] : {std::pair{"a.png", 40.0f}, {"b.png", 100.0f}, {"c.png", 160.0f}}) {
        engine::Sprite* sprite = add(engine::Sprite::create(name));
        sprite->setScale(kScale);
        sprite->setPosition(x, 50);
    }
    frames(1);

    const std::array<engine::Color, 5> expected = {engine::colors::red, engine::colors::green, engine::colors::blue,
                                                   engine::colors::white, engine::colors::red};
    for (const int x : {40, 100, 160}) {
        for (size_t stripe = 0; stripe < expected.size(); ++stripe) {
            const float fromTop = (static_cast<float>(stripe) + 0.5f) * kStripe * kScale;
            const int y = static_cast<int>(50 + 5 * kStripe * kScale / 2 - fromTop);
            EXPECT_EQ(pixel(x, y), expected[stripe]) << x << ", stripe " << stripe;
        }
    }
}

}  // namespace
