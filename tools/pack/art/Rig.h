#pragma once

#include "pack/art/Library.h"
#include "pack/core/Json.h"
#include "pack/core/Plan.h"

namespace pack::art {

/// Writes the files of the line "armature STEM MODEL RIG": the model in every clip of the rig, once for each of
/// `looks`.
void writeArmatures(Output& out, const Library& library, const Line& declaration);

/// The rows that such a line adds to the animation table, if it has `table=type,id`.
std::vector<Json> animationRows(const Library& library, const Line& declaration);

}  // namespace pack::art
