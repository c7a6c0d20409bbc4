#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

struct FT_FaceRec_;

namespace engine {

/// A typeface and its cache of glyph pictures. Measures are for a font size of 1, and scale linearly.
class Font {
public:
    struct Glyph {
        /// Null for a blank.
        std::unique_ptr<Texture> texture;
        /// From the pen to the picture's lower left corner, in pixels.
        Vec2 offset;
    };

    /// Fonts stay loaded for the whole run. An unknown name gives the default face.
    static Font& named(std::string_view path);

    float getAscent() const;
    float getLineHeight() const;
    float getAdvance(char32_t character);
    /// White, for tinting. With `outlineWidth` above 0 it is the glyph grown by that many pixels.
    const Glyph& getGlyph(char32_t character, int pixelSize, float outlineWidth);

private:
    explicit Font(FT_FaceRec_* face) : face_(face) {}
    FT_FaceRec_* faceFor(char32_t character) const;

    /// Null when not even the default face could be loaded.
    FT_FaceRec_* face_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine
