#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Canvas;
class Font;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    /// A packaged font file; an unknown name gives the default face.
    std::string font;
    float fontSize = 20;
    Color color;
    Color outline = colors::black;
    float outlineWidth = 0;
    /// A width above 0 wraps the lines; a height of 0 grows with them.
    Size box;
    bool wrap = true;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Above 0, a wider text is shrunk to this width.
    float maxWidth = 0;
};

/// UTF-8 text laid out in lines. Invalid bytes show as replacement characters.
class TextBlock {
public:
    void set(std::string_view text, const TextStyle& style);
    Size getSize() const { return size_; }
    /// Where the next character would stand: the foot of its line.
    Vec2 getEnd() const { return end_; }
    /// Draws with the lower left corner at `origin`.
    void draw(Canvas& canvas, Vec2 origin, Color fill, Color outline) const;

private:
    struct Placed {
        char32_t character;
        /// On the base line.
        Vec2 pen;
    };

    std::vector<Placed> glyphs_;
    Font* font_ = nullptr;
    float fontSize_ = 0;
    float outlineWidth_ = 0;
    Size size_;
    Vec2 end_;
};

}  // namespace engine
