#pragma once

#include "pack/art/Armature.h"

namespace pack::art {

/// Adds to `movement` the sprites of `layer`, a line that names a recipe, with the recipe's centre at `centre`.
void addEffect(Armature& armature, Movement& movement, const Library& library, const Line& layer, const Scope& scope,
               const Vec2& centre);

/// Reads one movement of an effects.json, "loop seconds=2 | recipe key=value | recipe ...", as a line whose first word
/// is the movement's name and whose children are the layers.
Line parseEffect(const std::string& name, const Json& text);

/// Writes the armature `stem`, whose movements are the children of `file`.
void writeEffectFile(Output& out, const Library& library, const std::string& stem, const Line& file);

}  // namespace pack::art
