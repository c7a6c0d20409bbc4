/*
 * Measures and pictures characters with FreeType, one `Font` for each path asked for.
 * `Font::named` opens a face on first use and keeps the result; `getAdvance` and `getGlyph` then
 * pick a face for the character and cache what they work out. A glyph's texture holds a function
 * instead of pixels, so `render` runs once for the size and offset and again when the pixels are
 * wanted. Those functions keep the raw face pointer, so a face must outlive its textures.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <optional>

#include "engine/core/StringMap.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultFont = "fonts/default.ttf";
constexpr std::string_view kFallbackFont = "fonts/fallback.ttf";
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

FT_Library library() {
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

FT_Face openFace(std::string_view path) {
    const auto file = files::findPackaged(path);
    FT_Face face = nullptr;
    return file && FT_New_Face(library(), file->c_str(), 0, &face) == 0 ? face : nullptr;
}

// Takes the outer border, so the result is the filled glyph made larger, not a ring. The stroker
// replaces the glyph and frees the old one, hence the reference. The radius is in 64ths: a width
// of 1.5 gives 96.
void grow(FT_Glyph& glyph, float width) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library(), &stroker);
    FT_Stroker_Set(stroker, std::lround(width * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// Coverage as RGBA, with a clear margin so that the edges stay soft when the text is scaled.
Bitmap toBitmap(const FT_Bitmap& coverage) {
    Bitmap bitmap{static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2, {}};
    bitmap.pixels.resize(size_t{4} * bitmap.width * bitmap.height);
    for (unsigned y = 0; y < coverage.rows; ++y) {
        for (unsigned x = 0; x < coverage.width; ++x) {
            // White premultiplied by its own alpha: a coverage of 128 becomes 128 in all four
            // channels. Rows are stepped by `pitch`, which may exceed the width.
            std::fill_n(&bitmap.pixels[size_t{4} * ((y + 1) * bitmap.width + x + 1)], 4,
                        coverage.buffer[y * coverage.pitch + x]);
        }
    }
    return bitmap;
}

/// Calls `use` with the rendered glyph, which is gone afterwards; false when there is nothing to show.
template <class Use>
bool render(FT_Face face, char32_t character, int pixelSize, float outlineWidth, Use use) {
    FT_Glyph glyph = nullptr;
    // The size is state of the shared face, so it is set before each load. Embedded bitmaps are
    // refused because `grow` needs an outline.
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return false;
    }
    if (outlineWidth > 0) grow(glyph, outlineWidth);
    bool shown = false;
    // On success this frees the outline and puts the bitmap in `glyph`; on failure the outline
    // stays. One release at the end therefore serves both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& coverage = rendered.bitmap;
        shown = coverage.width > 0 && coverage.rows > 0 && coverage.pixel_mode == FT_PIXEL_MODE_GRAY;
        if (shown) use(rendered);
    }
    FT_Done_Glyph(glyph);
    return shown;
}

/// The picture keeps no pixels: the glyph is rendered again whenever they are needed.
Font::Glyph makeGlyph(FT_Face face, char32_t character, int pixelSize, float outlineWidth) {
    Font::Glyph made;
    render(face, character, pixelSize, outlineWidth, [&](const FT_BitmapGlyphRec& rendered) {
        const int width = static_cast<int>(rendered.bitmap.width) + 2;
        const int height = static_cast<int>(rendered.bitmap.rows) + 2;
        // Captures by value, because it runs after this call has returned.
        const auto again = [=]() -> std::optional<Bitmap> {
            std::optional<Bitmap> bitmap;
            render(face, character, pixelSize, outlineWidth,
                   [&](const FT_BitmapGlyphRec& glyph) { bitmap = toBitmap(glyph.bitmap); });
            if (bitmap && (bitmap->width != width || bitmap->height != height)) return std::nullopt;
            return bitmap;
        };
        made.texture = std::make_unique<Texture>(width, height, again);
        // FreeType's `top` is measured up from the baseline to the top row. With left 1, top 10
        // and 12 rows, the height is 14 and the offset (0, -3): 2 pixels below the baseline and 1
        // of margin.
        made.offset = Vec2(rendered.left - 1, rendered.top + 1 - height);
    });
    return made;
}

}  // namespace

Font& Font::named(std::string_view path) {
    static auto& fonts = *new StringMap<Font*>();
    if (const auto found = fonts.find(path); found != fonts.end()) return *found->second;

    FT_Face face = openFace(path);
    if (!face && path == kDefaultFont) files::reportMissingFile("font", path);
    // The default path makes a `Font` even without a face, which ends the recursion. Other failed
    // paths share the default's pointer and are not tried again.
    Font* font = face || path == kDefaultFont ? new Font(face) : &named(kDefaultFont);
    fonts.emplace(path, font);
    return *font;
}

float Font::getAscent() const {
    return face_ ? static_cast<float>(face_->ascender) / face_->units_per_EM : 1;
}

float Font::getLineHeight() const {
    return face_ ? static_cast<float>(face_->ascender - face_->descender) / face_->units_per_EM : 1;
}

// Index 0 is a face's sign for a missing character. The result may be null when no face could be
// loaded.
FT_Face Font::faceFor(char32_t character) const {
    if (face_ && FT_Get_Char_Index(face_, character) != 0) return face_;
    return named(kFallbackFont).face_;
}

// The entry starts at 0.5, which stays when there is no face. Unscaled advances are in font units:
// 600 of 1000 gives 0.6, whatever pixel size the face was last set to.
float Font::getAdvance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character, 0.5f);
    if (FT_Face face = isNew ? faceFor(character) : nullptr) {
        FT_Fixed advance = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / face->units_per_EM;
    }
    return entry->second;
}

const Font::Glyph& Font::getGlyph(char32_t character, int pixelSize, float outlineWidth) {
    // Widths are rounded to half pixels for both the key and the drawing, so near-equal requests
    // share a picture: 1.3 becomes 3 halves, or 1.5. The key's fields stay apart while the pixel
    // size fits in 16 bits.
    const auto halfPixels = static_cast<uint16_t>(std::lround(outlineWidth * 2));
    const uint64_t key = uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize) << 16 | halfPixels;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) entry->second = makeGlyph(faceFor(character), character, pixelSize, halfPixels / 2.0f);
    return entry->second;
}

}  // namespace engine
