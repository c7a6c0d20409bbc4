#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/ui/Drawings.h"

namespace pack {

struct Size {
    int width = 0;
    int height = 0;
};

/// One step of a recipe, with every name resolved.
struct Layer {
    enum class Kind { Face, Icon, Caption, Grey, Bright, Dim, Tint, Opaque };

    /// A filter changes the layers below it, and draws nothing.
    bool isFilter() const { return kind > Kind::Caption; }

    Kind kind = Kind::Face;
    /// A drawing's SVG document, or a caption's text.
    std::string content;
    Color color = {1, 1, 1};
    std::optional<Color> glow;
    /// The layer's box; its centre lies at (x, y) from the picture's, y up.
    double width = 0, height = 0, x = 0, y = 0;
    double rotation = 0;
    double opacity = 1;
    bool flipped = false;

    std::string fontFile;
    double fontSize = 0;
    /// Gives each character of a caption an equal share of the width, as a digit atlas needs.
    bool inCells = false;
    /// Lettering as a button's own title: flat, without the dark rim that captions on art carry.
    bool plain = false;
    /// With `plain`: a one-pixel dark outline round the letters, as the game draws round a button's title.
    bool outlined = false;
};

/// A picture described in one line: "90x90 cell green | lock scale=.5".
struct Recipe {
    Size size;
    std::vector<Layer> layers;

    /// Changes whenever the picture would.
    std::string fingerprint() const;
};

/// The size that a recipe starts with, if it does.
std::optional<Size> statedSize(const std::string& recipe);

/// Reads the string `line`, which must start with a size.
Recipe parseRecipe(const Json& line, const Theme& theme, const Drawings& drawings);

}  // namespace pack
