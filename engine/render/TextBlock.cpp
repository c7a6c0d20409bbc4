/*
 * Lays UTF-8 text out in lines and draws it as glyph textures on a canvas. Setting the text
 * decodes it, breaks it into lines measured for a font size of 1, settles the final size, and
 * stores a pen position for each visible character. Drawing reads those stored positions and picks
 * a glyph resolution to suit the canvas transform, so a change of zoom needs no new layout.
 * Heights grow upward from the lower left corner.
 */
#include "engine/render/TextBlock.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr float kLargestGlyphPixels = 160;

// Views the string decoded in `set`, so it must not outlive that call.
struct Line {
    std::u32string_view characters;
    /// For a font size of 1.
    float width;
};

float advanceOf(Font& font, char32_t character) {
    return character < U' ' ? 0 : font.getAdvance(character);
}

/// Takes the first line off `rest`. It breaks at the last space that fits, or inside a word that is too long.
Line takeLine(std::u32string_view& rest, Font& font, float room) {
    Line line{{}, 0};
    std::optional<Line> beforeSpace;
    size_t end = 0;
    for (; end < rest.size() && rest[end] != U'\n'; ++end) {
        // Noted before the width check, so a space that itself overflows still breaks the line.
        // With room 5 and advances of 1, "ab cde" overflows at "e", gives "ab" and leaves "cde".
        if (rest[end] == U' ') beforeSpace = Line{rest.substr(0, end), line.width};
        const float advance = advanceOf(font, rest[end]);
        // At least one character is taken however narrow the room, or the loop in `set` would
        // never end.
        if (room > 0 && end > 0 && line.width + advance > room) {
            line = beforeSpace.value_or(Line{rest.substr(0, end), line.width});
            rest.remove_prefix(line.characters.size() + (beforeSpace ? 1 : 0));
            return line;
        }
        line.width += advance;
    }
    line.characters = rest.substr(0, end);
    // Skips the newline too, so one at the very end of the text adds no empty line.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
}

template <class Alignment>
float shareOfSlack(Alignment alignment) {
    // The enumerators count 0, 1, 2, which gives 0, a half and the whole of the slack; their order
    // matters.
    return static_cast<float>(alignment) / 2;
}

/// Glyphs are rendered larger for a scaled-up screen, in a few steps so that a zoom does not flood the cache.
float sharpnessFor(const Affine& transform) {
    const float scale = Vec2(transform.c, transform.d).length();
    return scale <= 1.01f ? 1 : scale <= 1.5f ? 1.5f : 2;
}

}  // namespace

void TextBlock::set(std::string_view text, const TextStyle& style) {
    font_ = &Font::named(style.font);
    fontSize_ = std::max(style.fontSize, 1.0f);
    outlineWidth_ = style.outlineWidth;

    const std::u32string characters = decodeUtf8(text);
    std::vector<Line> lines;
    float widest = 0;
    for (std::u32string_view rest = characters; !rest.empty();) {
        lines.push_back(takeLine(rest, *font_, style.wrap ? style.box.width / fontSize_ : 0));
        widest = std::max(widest, lines.back().width);
    }
    // Widths scale with the font size, so the line breaks stay: widest 10 at size 20 with a limit
    // of 150 gives size 15.
    if (style.maxWidth > 0 && widest * fontSize_ > style.maxWidth) fontSize_ = style.maxWidth / widest;

    const float lineHeight = std::ceil(font_->getLineHeight() * fontSize_);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    size_ = {style.box.width > 0 ? style.box.width : std::ceil(widest * fontSize_),
             style.box.height > 0 ? style.box.height : textHeight};

    // An empty text counts as one line, so that `end_` is still placed properly.
    float top = size_.height - (size_.height - std::max(textHeight, lineHeight)) * shareOfSlack(style.verticalAlign);
    end_ = {size_.width * shareOfSlack(style.align), top - lineHeight};
    glyphs_.clear();
    glyphs_.reserve(characters.size());
    for (const Line& line : lines) {
        Vec2 pen((size_.width - line.width * fontSize_) * shareOfSlack(style.align),
                 top - font_->getAscent() * fontSize_);
        for (const char32_t character : line.characters) {
            if (character > U' ') glyphs_.push_back({character, pen});
            pen.x += advanceOf(*font_, character) * fontSize_;
        }
        top -= lineHeight;
        end_ = {pen.x, top};
    }
}

void TextBlock::draw(Canvas& canvas, Vec2 origin, Color fill, Color outline) const {
    // Also covers a block that was never set, whose `font_` is null.
    if (glyphs_.empty()) return;
    const Affine& transform = canvas.state().transform;
    const float pixelSize = std::clamp(std::round(fontSize_ * sharpnessFor(transform)), 1.0f, kLargestGlyphPixels);
    // Brings glyph pixels back to layout units: size 20 on a doubled screen renders at 40 and
    // draws at 0.5.
    const float scale = fontSize_ / pixelSize;
    const bool onPixels = transform.a == 1 && transform.d == 1;

    const auto drawGlyphs = [&](float grownBy, Color color) {
        for (const Placed& placed : glyphs_) {
            const Font::Glyph& glyph = font_->getGlyph(placed.character, static_cast<int>(pixelSize), grownBy / scale);
            if (!glyph.texture) continue;
            Vec2 corner = origin + placed.pen + glyph.offset * scale;
            if (onPixels) {
                // Rounds the final position, then takes the translation off again: 10.3 with a
                // shift of 0.5 becomes 10.5, landing on 11.
                corner = {std::round(corner.x + transform.tx) - transform.tx,
                          std::round(corner.y + transform.ty) - transform.ty};
            }
            const Size size = glyph.texture->getSize();
            canvas.drawTexture(*glyph.texture, {{}, size}, {corner, size * scale}, color);
        }
    };
    canvas.setDrawingText(true);
    // All outlines go first, so none covers a neighbour's fill.
    if (outlineWidth_ > 0) drawGlyphs(outlineWidth_, outline);
    drawGlyphs(0, fill);
    canvas.setDrawingText(false);
}

}  // namespace engine
