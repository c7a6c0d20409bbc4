#pragma once

#include "pack/core/Plan.h"

namespace pack {

/// Plans the effects and the music of all features' sounds.json.
void planSounds(Plan& plan);

}  // namespace pack
