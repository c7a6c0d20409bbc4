#pragma once

#include "pack/core/Plan.h"

namespace pack {

/// Plans the text table, the fonts, the drawn pictures and the layouts of all features.
void planInterface(Plan& plan);

}  // namespace pack
