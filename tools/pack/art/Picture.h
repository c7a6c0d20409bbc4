#pragma once

#include "pack/art/Library.h"
#include "pack/core/Plan.h"

namespace pack::art {

/// Writes the files of a line "picture PATH WIDTH,HEIGHT [MODEL...]": its children from the first up, and over them the
/// model. With several models, a '*' in the path stands for the name of each; with `each=1,2,3`, a '#'
/// stands for each number, which is also the variable `i`.
void writePictures(Output& out, const Library& library, const Line& declaration);

}  // namespace pack::art
