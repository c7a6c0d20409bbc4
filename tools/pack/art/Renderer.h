#pragma once

#include "pack/art/Model.h"

namespace pack::art {

/// A picture of a mesh, and where its centre lies from the mesh's origin.
struct Render {
    Image image;
    Vec2 centre = {};
};

/// `Moving` shows the moving solids as far as the still ones leave them visible.
enum class Solids { All, Still, Moving };

/// The screen rectangle of a mesh, from its origin.
struct Extent {
    Vec2 low = {1e9, 1e9};
    Vec2 high = {-1e9, -1e9};

    void include(const Vec2& point);
    bool empty() const { return low.x > high.x; }
};

Extent extentOf(const Mesh& mesh, Solids which, double zoom);

/// The mesh as the map's camera sees it; at zoom 1 it is as large as on the map.
Render renderSolids(const Mesh& mesh, Solids which, double zoom);
/// The shadow that the mesh casts on the ground.
Render renderShadow(const Mesh& mesh, double zoom);

}  // namespace pack::art
