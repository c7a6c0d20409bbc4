#pragma once

#include "pack/ui/Recipe.h"

namespace pack {

/// Draws a caption layer, outlined and shaded, centred in the box from (0, 0) to its size and shrunk to fit it.
void drawCaption(cairo_t* cr, const Layer& layer);

}  // namespace pack
