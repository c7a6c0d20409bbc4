#pragma once

#include <optional>

#include "pack/core/Image.h"
#include "pack/ui/Catalogue.h"

namespace pack {

/// What all features' styles.json and texts.json define.
class Theme {
public:
    explicit Theme(Plan& plan);

    /// A colour's name or "#rrggbb[aa]", then optionally +N (N% lighter) or -N (darker), then /N (N% opaque).
    std::optional<Color> color(std::string_view description) const;

    /// The text of a "STR_" id, and any other string as it is. An unknown id stands for itself, with a warning.
    std::string text(const std::string& textOrId, const Json& place) const;

    Catalogue colors;
    Catalogue styles;
    Catalogue pieces;
    /// Variables for the families of pictures.json.
    Catalogue lists;
    Catalogue texts;
    /// Packaged path -> the installed font file that serves it.
    Catalogue fonts;

private:
    Plan& plan_;
};

/// "#rrggbb", or "#rrggbbaa" if the colour is not opaque.
std::string hex(const Color& color);

/// The colour mixed with white, or with black if `share` is negative.
Color lighter(const Color& color, double share);

}  // namespace pack
