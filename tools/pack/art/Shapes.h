#pragma once

#include <array>
#include <vector>

#include "pack/art/Line.h"
#include "pack/art/Space.h"

namespace pack::art {

struct Corner {
    Vec3 position;
    Vec3 normal;
};

using Face = std::array<Corner, 3>;

/// The faces of the solid that `line` names, standing on the origin of its own coordinates. The line's second word is
/// the size of most solids, the far end of a rod that starts at `position`, and the outline of a plate.
std::vector<Face> facesOf(const Line& line, const Vec3& position, const Variables& variables);

}  // namespace pack::art
