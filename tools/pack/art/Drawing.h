#pragma once

#include "pack/art/Library.h"

namespace pack::art {

/// The SVG document of the drawing `name`, with every "{formula}", "{paint}", "{light}" and "{text}" filled in. Its
/// origin is its centre.
std::string svgOf(const Library& library, const std::string& name, const Line& user, const Scope& scope);

Image renderSvg(const std::string& svg, const Line& user);

/// "#rrggbb".
std::string hexOf(const Color& color);

}  // namespace pack::art
