#pragma once

#include "pack/core/Plan.h"

namespace pack {

/// Plans what comes of content/*/*.art and content/*/effects.json: armatures, effects, rendered pictures, maps and the
/// animation table.
void planArt(Plan& plan);

}  // namespace pack
