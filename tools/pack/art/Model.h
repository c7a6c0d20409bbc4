#pragma once

#include <map>

#include "pack/art/Library.h"
#include "pack/art/Shapes.h"

namespace pack::art {

enum class Finish { Plain, Stripes, Ribs, Panels };

struct Solid {
    std::vector<Face> faces;
    Color color;
    /// 0 for a surface that the sun lights, up to 1 for one that shines by itself.
    double glow = 0;
    Finish finish = Finish::Plain;
    /// Drawn apart from the rest, so that a large building needs only small frames for its animation.
    bool moving = false;
};

/// A model in one pose.
struct Mesh {
    std::vector<Solid> solids;
    std::map<std::string, Vec3> points;

    double height() const;
    /// Equal for meshes that look alike; with `stillOnly`, whatever their moving solids do.
    size_t fingerprint(bool stillOnly = false) const;
};

/// Adds the model `name` to `mesh`, in the pose that the scope's variables give it; wrecked if `ruin` is set.
void addModel(Mesh& mesh, const Library& library, const std::string& name, const Line& user, const Scope& scope,
              const Transform& place);

}  // namespace pack::art
