/*
 * Draws a mesh in software, as a lit picture or as a flat shadow, without the graphics card. Both
 * paths measure the projected mesh, lay a viewport with a margin around it, rasterise the
 * triangles into grids and pack the blended result into pixels. For the picture, a depth buffer at
 * three times the resolution finds the nearest face of each sample, a second one from the sun's
 * side tells what is in shadow, and the shaded samples are averaged. Colours are summed already
 * multiplied by their coverage, and the final blending relies on that.
 */
#include "pack/art/Renderer.h"

#include "pack/art/Grid.h"

namespace pack::art {

namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 3;
// The depth of a cell that nothing covers. Larger depths are nearer, so a real surface replaces
// it.
constexpr double kFar = -1e9;
// Points from the scene towards the sun, so a positive dot product with a normal means that the
// surface faces it.
const Vec3 kSun = Vec3{-0.12, 0.58, 0.9}.unit();

/// Maps model space to the cells of a grid, with the distance towards the viewer in z.
struct Viewport {
    // Right, up and towards the viewer. `pointAt` undoes `cellOf` only while these are
    // perpendicular unit vectors.
    Transform axes;
    double cellsPerTile;
    // In cells from the model's origin, with y upwards, whereas rows count downwards. With {-10,
    // 20}, the origin falls on cell (10, 20).
    Vec2 topLeft;
    int width;
    int height;

    Vec3 cellOf(const Vec3& p) const {
        return {p.dot(axes.x) * cellsPerTile - topLeft.x, topLeft.y - p.dot(axes.y) * cellsPerTile, p.dot(axes.z)};
    }
    Vec3 pointAt(double x, double y, double depth) const {
        return axes.direction({(x + topLeft.x) / cellsPerTile, (topLeft.y - y) / cellsPerTile, depth});
    }
    // Scales the corner and the size along with the resolution, so cell (x, y) becomes exactly the
    // k by k cells that start at (x * k, y * k). `shadePixels` finds its samples that way.
    Viewport refined(int k) const { return {axes, cellsPerTile * k, topLeft * k, width * k, height * k}; }
    Vec2 centre() const { return {topLeft.x + width / 2.0, topLeft.y - height / 2.0}; }
};

// The extent must be in cells, projected with the same axes and scale, and not empty. Rounding the
// corner outwards keeps cells on whole coordinates: from 2.3 to 7.6 with margin 1, the left edge
// is 1 and the width 6 + 1 + 1 = 8, which reaches to 9.
Viewport viewportAround(const Extent& extent, const Transform& axes, double cellsPerTile, int margin) {
    const Vec2 topLeft = {std::floor(extent.low.x) - margin, std::ceil(extent.high.y) + margin};
    return {axes, cellsPerTile, topLeft, static_cast<int>(extent.high.x - topLeft.x) + 1 + margin,
            static_cast<int>(topLeft.y - extent.low.y) + 1 + margin};
}

/// Calls `plot(x, y, weights)` for each cell whose centre lies in the triangle; the weights are those of a, b and c.
template <class Plot>
void rasterise(const Vec3& a, const Vec3& b, const Vec3& c, const Viewport& view, Plot plot) {
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // A triangle seen edge-on covers no cell centre worth drawing, and its area would be a divisor
    // near zero.
    if (std::abs(area) < 1e-6) return;
    const int left = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
    const int right = std::min(view.width - 1, static_cast<int>(std::max({a.x, b.x, c.x})));
    const int top = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
    const int bottom = std::min(view.height - 1, static_cast<int>(std::max({a.y, b.y, c.y})));
    // The change of b's and c's weights per cell. Dividing by the signed area makes either winding
    // work. For a (0,0), b (4,0), c (0,4) the area is 16, and cell (1,1), with its centre at 1.5,
    // gets the weights 0.25, 0.375 and 0.375.
    const Vec2 towardsB = Vec2{c.y - a.y, a.x - c.x} * (1 / area), towardsC = Vec2{a.y - b.y, b.x - a.x} * (1 / area);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double dx = x + 0.5 - a.x, dy = y + 0.5 - a.y;
            const double wb = dx * towardsB.x + dy * towardsB.y, wc = dx * towardsC.x + dy * towardsC.y;
            // Edges count as inside, so neighbouring triangles leave no gap, but a centre on a
            // shared edge is plotted twice.
            if (wb >= 0 && wc >= 0 && wb + wc <= 1) plot(x, y, Vec3{1 - wb - wc, wb, wc});
        }
    }
}

struct Hit {
    // Points into the mesh, as `face` does, so the mesh must outlive the grid of hits.
    const Solid* solid = nullptr;
    const Face* face = nullptr;
    float depth = kFar;
    float second = 0, third = 0;  ///< The weights of the face's last two corners.
};

Grid<Hit> nearestHits(const Mesh& mesh, bool withMoving, const Viewport& view) {
    Grid<Hit> hits(view.width, view.height);
    for (const Solid& solid : mesh.solids) {
        if (solid.moving && !withMoving) continue;
        for (const Face& face : solid.faces) {
            // Skips faces that look away. With unit normals the sum runs from -3 to 3, so the
            // limit of -1 keeps smoothed faces near the silhouette, whose corner normals lean only
            // slightly backwards.
            if ((face[0].normal + face[1].normal + face[2].normal).dot(view.axes.z) < -1) continue;
            const Vec3 a = view.cellOf(face[0].position), b = view.cellOf(face[1].position);
            const Vec3 c = view.cellOf(face[2].position);
            rasterise(a, b, c, view, [&](int x, int y, const Vec3& weights) {
                // Depth can be interpolated linearly because the projection is parallel. On a tie
                // the face drawn first stays.
                const auto depth = static_cast<float>(weights.dot({a.z, b.z, c.z}));
                if (depth <= hits(x, y).depth) return;
                hits(x, y) = {&solid, &face, depth, static_cast<float>(weights.y), static_cast<float>(weights.z)};
            });
        }
    }
    return hits;
}

// For `Still` the right-hand comparison is false, so it matches solids whose `moving` is false.
bool isAmong(const Solid& solid, Solids which) {
    return which == Solids::All || solid.moving == (which == Solids::Moving);
}

// Stays empty if no solid matches, which callers test before they size an image.
template <class Project>
Extent extentThrough(const Mesh& mesh, Solids which, Project project) {
    Extent extent;
    for (const Solid& solid : mesh.solids) {
        if (!isAmong(solid, which)) continue;
        for (const Face& face : solid.faces) {
            for (const Corner& corner : face) extent.include(project(corner.position));
        }
    }
    return extent;
}

/// The mesh as the sun sees it.
class Sunlight {
public:
    // With `Moving`, the view surrounds the moving solids but the still ones are drawn too, since
    // they can shade them. With `Still`, moving solids cast no shadow, so the still picture
    // doesn't depend on them.
    Sunlight(const Mesh& mesh, Solids which, double zoom)
        : view_(viewOf(mesh, which, kTilePixels * zoom * 1.5)),
          hits_(nearestHits(mesh, which != Solids::Still, view_)) {}

    /// From 0 in full shadow to 1.
    double reaching(const Vec3& point, const Vec3& normal) const {
        // Lifts the point 2.5 cells off its surface, or rounding in the depth grid would make the
        // surface shade itself.
        const Vec3 cell = view_.cellOf(point + normal * (2.5 / view_.cellsPerTile));
        double lit = 0;
        // Five neighbouring cells vote, which softens the edge: with two of them blocked, the
        // result is 0.6.
        for (const auto& [dx, dy] : {Vec2{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            lit += hits_.near(static_cast<int>(cell.x + dx), static_cast<int>(cell.y + dy)).depth <= cell.z;
        }
        return lit / 5;
    }

private:
    static Viewport viewOf(const Mesh& mesh, Solids which, double cellsPerTile) {
        const Vec3 right = Vec3{0, 0, 1}.cross(kSun).unit();
        const Transform axes = {right, kSun.cross(right), kSun};
        const auto project = [&](const Vec3& p) { return Vec2{p.dot(axes.x), p.dot(axes.y)} * cellsPerTile; };
        // The margin of 4 cells holds the shift of up to 2.5 cells and the step of 1 that
        // `reaching` adds. The extent isn't empty, since `renderSolids` has already returned in
        // that case.
        return viewportAround(extentThrough(mesh, which, project), axes, cellsPerTile, 4);
    }

    // Must be declared before `hits_`, which is initialised from it.
    Viewport view_;
    Grid<Hit> hits_;
};

Vec3 surfaceColor(const Solid& solid, const Vec3& point, const Vec3& normal) {
    const Vec3 color = {solid.color.r, solid.color.g, solid.color.b};
    // Rounding down keeps the result from 0 to 1 below zero too, as -0.3 gives 0.7, so patterns
    // run on across the origin.
    const auto phase = [](double value) { return value - std::floor(value); };
    // A face that looks along the axis has one phase all over and could turn dark as a whole, so
    // the limit on `facing` leaves it out. The ribs limit `normal.z` for the same reason.
    const auto seam = [&](double along, double facing) { return std::abs(facing) < 0.7 && phase(along * 1.6) < 0.07; };
    switch (solid.finish) {
        case Finish::Stripes: return phase((point.x - point.y + point.z) * 2.2) < 0.5 ? color : Vec3{0.13, 0.14, 0.17};
        case Finish::Ribs: return std::abs(normal.z) < 0.8 && phase(point.z * 7) < 0.35 ? color * 0.6 : color;
        case Finish::Panels: return seam(point.x, normal.x) || seam(point.y, normal.y) ? color * 0.74 : color;
        case Finish::Plain: break;
    }
    return color;
}

Vec3 shade(const Hit& hit, const Vec3& point, const Sunlight& sunlight, double openness) {
    static const Vec3 kHalfway = (kSun + kCamera.z).unit();
    static const Vec3 kBackLight = Vec3{0.75, -0.6, 0.25}.unit();
    const Face& face = *hit.face;
    const Vec3 normal =
        (face[0].normal * (1 - hit.second - hit.third) + face[1].normal * hit.second + face[2].normal * hit.third)
            .unit();
    const double sun = sunlight.reaching(point, normal);
    // Dims the light from the surroundings near the ground: 0.8 at height 0, rising to 1 at height
    // 1 and above.
    const double height = std::min(0.8 + point.z * 0.2, 1.0);
    // Light from the surroundings, the sun and a weak back light. Only the sun's share, and the
    // gloss below, are cut by shadow.
    const Vec3 light = Vec3{0.44, 0.48, 0.60} * ((0.85 + 0.2 * normal.z) * height) +
                       Vec3{0.74, 0.67, 0.52} * (sun * std::max(normal.dot(kSun), 0.0)) +
                       Vec3{0.10, 0.17, 0.25} * std::max(normal.dot(kBackLight), 0.0);
    const double gloss = 0.3 * sun * std::pow(std::max(normal.dot(kHalfway), 0.0), 24);

    const Vec3 color = surfaceColor(*hit.solid, point, normal);
    const Vec3 lit = (color * light + Vec3{gloss, gloss, gloss}) * openness;
    const double core = 0.3 * std::pow(std::max(normal.dot(kCamera.z), 0.0), 4);
    // Glow fades from the lit colour to the solid's own, brightened where it faces the viewer. At
    // glow 1, neither shadow nor creases darken it.
    return lit * (1 - hit.solid->glow) + (color + Vec3{core, core, core}) * hit.solid->glow;
}

/// Less than 1 in creases, and just behind a nearer solid.
double opennessAt(const Grid<Hit>& hits, int x, int y, double zoom) {
    const double depth = hits(x, y).depth;
    double closed = 0;
    for (const double pixels : {1.0, 2.0 + zoom}) {
        for (const Vec2& way : {Vec2{1, 0}, {0, 1}, {0.7, 0.7}, {0.7, -0.7}}) {
            const int dx = static_cast<int>(way.x * pixels * kSamples),
                      dy = static_cast<int>(way.y * pixels * kSamples);
            // Averaging opposite neighbours cancels the slope of a flat surface, so only a hollow
            // or a nearer solid raises the result. An empty neighbour pulls it far down, and the
            // clamp makes that 0.
            const double around = (hits.near(x + dx, y + dy).depth + hits.near(x - dx, y - dy).depth) / 2.0;
            // The height difference in pixels over the distance in pixels: 1.5 nearer at a
            // distance of 3 adds 0.5. Eight such terms can bring the openness down to 0.4.
            closed += std::clamp((around - depth) * kTilePixels * zoom / pixels, 0.0, 1.0);
        }
    }
    return 1 - closed * 0.075;
}

// Sums over a pixel's samples, each weighted by its share, so `color` and `glow` are already
// multiplied by `cover`.
struct Shaded {
    Grid<Vec3> color;
    Grid<Vec3> glow;
    Grid<double> cover;
};

/// Averages the samples of every pixel, shading a face once a pixel where its samples follow each other.
Shaded shadePixels(const Mesh& mesh, Solids which, const Viewport& view, double zoom) {
    const Viewport fine = view.refined(kSamples);
    const Grid<Hit> hits = nearestHits(mesh, which != Solids::Still, fine);
    const Sunlight sunlight(mesh, which, zoom);
    constexpr double kShare = 1.0 / (kSamples * kSamples);

    Shaded out = {{view.width, view.height}, {view.width, view.height}, {view.width, view.height}};
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            const Face* shadedFace = nullptr;
            Vec3 color;
            for (int sample = 0; sample < kSamples * kSamples; ++sample) {
                const int sx = x * kSamples + sample % kSamples, sy = y * kSamples + sample / kSamples;
                const Hit& hit = hits(sx, sy);
                // A still solid in front of a moving one takes the sample and is then skipped,
                // which leaves a hole where the still picture shows through.
                if (!hit.solid || !isAmong(*hit.solid, which)) continue;
                // A plain face is shaded once and reused for its following samples; a pattern can
                // change within the pixel and needs each sample.
                if (hit.face != shadedFace || hit.solid->finish != Finish::Plain) {
                    const Vec3 point = fine.pointAt(sx + 0.5, sy + 0.5, hit.depth);
                    color = shade(hit, point, sunlight, opennessAt(hits, sx, sy, zoom)) * kShare;
                    shadedFace = hit.face;
                }
                const Color& own = hit.solid->color;
                out.color(x, y) = out.color(x, y) + color;
                out.glow(x, y) = out.glow(x, y) + Vec3{own.r, own.g, own.b} * (hit.solid->glow * kShare);
                out.cover(x, y) += kShare;
            }
        }
    }
    return out;
}

}  // namespace

void Extent::include(const Vec2& point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

Extent extentOf(const Mesh& mesh, Solids which, double zoom) {
    return extentThrough(mesh, which, [zoom](const Vec3& point) { return onScreen(point, zoom); });
}

Render renderSolids(const Mesh& mesh, Solids which, double zoom) {
    constexpr double kOutline = 0.4, kHalo = 0.55;
    const Extent extent = extentOf(mesh, which, zoom);
    if (extent.empty()) return {};
    const int haloRadius = static_cast<int>(std::min(1.5 + zoom, 5.0));
    // Leaves twice the blur radius on each side for the halo and the outline, which lie outside
    // the mesh.
    const Viewport view = viewportAround(extent, kCamera, kTilePixels * zoom, 2 * haloRadius);
    const Shaded shaded = shadePixels(mesh, which, view, zoom);
    const Grid<Vec3> halo = shaded.glow.blurred(haloRadius);

    Render render = {Image(view.width, view.height), view.centre()};
    for (int y = 0; y < view.height; ++y) {
        uint32_t* pixels = render.image.row(y);
        for (int x = 0; x < view.width; ++x) {
            const Grid<double>& cover = shaded.cover;
            const double rim =
                std::max({cover.near(x - 1, y), cover.near(x + 1, y), cover.near(x, y - 1), cover.near(x, y + 1)});
            // Takes the halo times what the glow leaves free, so a channel that already glows
            // fully gains nothing.
            const Vec3 shine = (halo(x, y) - shaded.glow(x, y) * halo(x, y)) * kHalo;
            // The opacity behind the uncovered part of the pixel. It is at least the brightest
            // channel of the shine, and the outline fades below zoom 1. Next to a fully covered
            // pixel without glow, an empty one becomes 0.4 opaque black at zoom 1.
            const double behind = std::max({rim * kOutline * std::min(zoom, 1.0), shine.x, shine.y, shine.z});
            pixels[x] = packPixel(shaded.color(x, y) + shine, cover(x, y) + (1 - cover(x, y)) * behind);
        }
    }
    return render;
}

Render renderShadow(const Mesh& mesh, double zoom) {
    // Slides a point along the sun's ray until its height is 0; `below` drops it straight down
    // instead.
    const auto cast = [](const Vec3& p) { return p - kSun * (p.z / kSun.z); };
    const auto below = [](const Vec3& p) { return Vec3{p.x, p.y, 0}; };
    Extent extent = extentThrough(mesh, Solids::All, [&](const Vec3& p) { return onScreen(cast(p), zoom); });
    if (extent.empty()) return {};
    const Extent footprint = extentThrough(mesh, Solids::All, [&](const Vec3& p) { return onScreen(below(p), zoom); });
    // The cast shadow and the footprint share one view, so the extent must hold both.
    extent.include(footprint.low);
    extent.include(footprint.high);
    const int softness = static_cast<int>(1.5 + zoom);
    const Viewport view = viewportAround(extent, kCamera, kTilePixels * zoom, 2 * softness);

    // Flattening can reverse a triangle's winding, so no face is skipped for its direction. There
    // is no depth test either: the value depends just on the glow, and a fully glowing solid
    // leaves no shadow.
    const auto silhouette = [&](auto flatten) {
        Grid<double> mask(view.width, view.height);
        for (const Solid& solid : mesh.solids) {
            for (const Face& face : solid.faces) {
                const auto cell = [&](int corner) { return view.cellOf(flatten(face[corner].position)); };
                rasterise(cell(0), cell(1), cell(2), view,
                          [&](int x, int y, const Vec3&) { mask(x, y) = 1 - solid.glow; });
            }
        }
        return mask;
    };
    // The sun's shadow stays fairly crisp, while the one from the blocked sky is blurred more as
    // the zoom grows.
    const Grid<double> sunless = silhouette(cast).blurred(1), skyless = silhouette(below).blurred(softness);

    Render render = {Image(view.width, view.height), view.centre()};
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            // Multiplies the light that each shadow lets through, so overlaps don't simply add up:
            // where both are full, 1 - 0.68 * 0.75 gives 0.49.
            const double alpha = 1 - (1 - 0.32 * sunless(x, y)) * (1 - 0.25 * skyless(x, y));
            render.image.row(y)[x] = packPixel(Vec3{0.03, 0.03, 0.1} * alpha, alpha);
        }
    }
    return render;
}

}  // namespace pack::art
