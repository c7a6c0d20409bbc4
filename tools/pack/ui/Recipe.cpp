/*
 * Parses a one-line picture recipe into layers with every colour, number, drawing and text
 * resolved. parseRecipe takes the size from the start of the line, splitLayers cuts the rest at
 * the bars, and a LayerReader turns the words of one layer into a Layer. Within a layer the
 * options are read before the subject, because a drawing's SVG depends on the final colours and
 * numbers.
 */
#include "pack/ui/Recipe.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace pack {

namespace {

constexpr const char* kCaptionFont = "fonts/Nasalization.TTF";
/// The face that the screens write their titles in, for a caption that stands in for one.
constexpr const char* kRegularFont = "fonts/Slicker.TTF";
/// A caption's font size, as a share of its box's height.
constexpr double kCaptionHeight = 0.72;

// These names are tried before captions and drawings, so a drawing called "grey" could not be
// reached as a subject.
const std::map<std::string, Layer::Kind> kFilters = {{"grey", Layer::Kind::Grey},
                                                     {"bright", Layer::Kind::Bright},
                                                     {"dim", Layer::Kind::Dim},
                                                     {"opaque", Layer::Kind::Opaque},
                                                     {"tint", Layer::Kind::Tint}};

/// The words of one layer. A quoted caption is one word, and keeps its opening quote.
using Words = std::vector<std::string>;

// "90x90 cell green | lock scale=.5" gives {cell, green} and {lock, scale=.5}. There is at least
// one layer, so a recipe with nothing but a size yields an empty one, which LayerReader::read
// rejects.
std::vector<Words> splitLayers(const std::string& recipe) {
    std::vector<Words> layers(1);
    std::istringstream in(recipe);
    std::string word;
    in >> word;  // The size.
    // Skipping blanks at the end sets only the eof flag, so it is tested too; otherwise a spurious
    // word would follow the last one.
    while (in >> std::ws && !in.eof()) {
        // Looked at before reading, as std::quoted strips the quotes. This keeps a quoted '|' a
        // caption instead of a separator.
        const bool quoted = in.peek() == '\'';
        in >> std::quoted(word, '\'');
        if (word == "|" && !quoted) {
            layers.emplace_back();
        } else {
            layers.back().push_back(quoted ? "'" + word : word);
        }
    }
    return layers;
}

// Reads a single layer. Options, colours and numbers pile up in the members, so a reader must not
// be used for a second layer.
class LayerReader {
public:
    LayerReader(const Json& line, Size size, const Theme& theme, const Drawings& drawings)
        : line_(line), theme_(theme), drawings_(drawings) {
        // The box starts as the whole picture, so a layer fills it unless an option says
        // otherwise.
        numbers_ = {{"w", size.width}, {"h", size.height}, {"x", 0},       {"y", 0},   {"scale", 1},
                    {"rotate", 0},     {"n", 1},           {"opacity", 1}, {"font", 0}};
    }

    Layer read(const Words& words) {
        if (words.empty()) line_.fail("a layer is empty");
        // The first word is the subject, and the rest are options, read from left to right.
        for (size_t i = 1; i < words.size(); ++i) readOption(words[i]);
        place();

        const std::string& subject = words.front();
        if (kFilters.contains(subject)) {
            layer_.kind = kFilters.at(subject);
        } else if (subject.starts_with('\'') || subject.starts_with("STR_")) {
            // starts_with counts as 1 or 0 here, so an opening quote is cut off and a STR_ id
            // stays whole.
            readCaption(subject.substr(subject.starts_with('\'')));
        } else {
            layer_.kind = drawings_.isIcon(subject, line_) ? Layer::Kind::Icon : Layer::Kind::Face;
            // Receives the numbers after place(), so w and h are the scaled box.
            layer_.content = drawings_.svg(subject, colors_, numbers_, line_);
        }
        return layer_;
    }

private:
    double number(const char* name) const { return numbers_.at(name).number(); }

    Color color(const std::string& word) const {
        const std::optional<Color> result = theme_.color(word);
        if (!result) line_.fail("\"" + word + "\" is no colour or option");
        return *result;
    }

    void readOption(const std::string& word) {
        const size_t equals = word.find('=');
        if (word == "flip") {
            layer_.flipped = true;
        } else if (word == "cells") {
            layer_.inCells = true;
        } else if (word == "plain") {
            layer_.plain = true;
        } else if (word == "regular") {
            regular_ = true;
        } else if (word == "outlined") {
            layer_.outlined = true;
        } else if (word.starts_with("glow=")) {
            // Must come before the general "name=value" case, which would try to evaluate the
            // colour as arithmetic.
            layer_.glow = color(word.substr(equals + 1));
        } else if (equals != std::string::npos) {
            // Each expression sees the options to its left: in a 90 pixel wide picture, "w=w/2
            // h=w" makes both 45. Names without a default are accepted too, and reach the drawing.
            numbers_[word.substr(0, equals)] = evaluate(word.substr(equals + 1), numbers_, line_);
        } else {
            colors_.push_back(color(word));
        }
    }

    void place() {
        // Rounded to whole pixels and never below 1: a width of 90 with scale=.5 gives 45, and a
        // width of 4 with scale=.1 gives 1. The offsets x and y are not scaled.
        layer_.width = std::max(1.0, std::round(number("w") * number("scale")));
        layer_.height = std::max(1.0, std::round(number("h") * number("scale")));
        numbers_["w"] = layer_.width;
        numbers_["h"] = layer_.height;
        layer_.x = number("x");
        layer_.y = number("y");
        layer_.rotation = number("rotate");
        layer_.opacity = number("opacity");
        // The first colour becomes the layer's own, and without one it stays white. A drawing gets
        // the whole list.
        if (!colors_.empty()) layer_.color = colors_.front();
    }

    void readCaption(const std::string& textOrId) {
        const char* fontName = regular_ ? kRegularFont : kCaptionFont;
        const Json* font = theme_.fonts.find(fontName);
        if (!font) line_.fail(fmt::format("captions need the font \"{}\"", fontName));
        layer_.kind = Layer::Kind::Caption;
        layer_.content = theme_.text(textOrId, line_);
        layer_.fontFile = font->string();
        // A font of 0 means that none was given. The size then follows the scaled box, so a height
        // of 50 gives 36, whereas an explicit size is taken as it is, without the scale.
        layer_.fontSize = number("font") > 0 ? number("font") : layer_.height * kCaptionHeight;
    }

    const Json& line_;
    const Theme& theme_;
    const Drawings& drawings_;
    Scope numbers_;
    std::vector<Color> colors_;
    bool regular_ = false;
    Layer layer_;
};

}  // namespace

// Lists every field of Layer. A new field that affects the picture must be added here, or changing
// it would leave the fingerprint as it was.
std::string Recipe::fingerprint() const {
    std::string text = fmt::format("{}x{}", size.width, size.height);
    for (const Layer& l : layers) {
        text += fmt::format("|{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", static_cast<int>(l.kind), l.content,
                            hex(l.color), l.glow ? hex(*l.glow) : "", l.width, l.height, l.x, l.y, l.rotation,
                            l.opacity, l.flipped, l.fontFile, l.fontSize, l.inCells, l.plain, l.outlined);
    }
    return text;
}

std::optional<Size> statedSize(const std::string& recipe) {
    Size size;
    // "160x56 cell" yields two numbers. "64 cell" stops at the missing x after one, which then
    // serves as both sides.
    const int numbers = std::sscanf(recipe.c_str(), "%dx%d", &size.width, &size.height);
    if (numbers < 1) return std::nullopt;
    if (numbers == 1) size.height = size.width;
    return size;
}

Recipe parseRecipe(const Json& line, const Theme& theme, const Drawings& drawings) {
    const std::optional<Size> size = statedSize(line.string());
    if (!size) line.fail("a recipe starts with its size, such as 64 or 160x56");
    Recipe recipe{*size, {}};
    for (const Words& words : splitLayers(line.string())) {
        recipe.layers.push_back(LayerReader(line, *size, theme, drawings).read(words));
    }
    return recipe;
}

}  // namespace pack
