#pragma once

#include "pack/ui/Recipe.h"

namespace pack {

/// Draws a recipe's picture. Safe on any thread.
Image paint(const Recipe& recipe);

}  // namespace pack
