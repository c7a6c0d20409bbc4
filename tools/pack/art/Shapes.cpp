/*
 * Builds a solid as a stack of outlines and covers the gaps between neighbouring outlines with
 * triangles. facesOf reads the kind and options of a line and chooses the outlines; prism, lathe
 * and plate stack them and pass them to skin, which makes the triangles and their normals. A rod
 * is made upright by prism and then turned to its direction. skin joins points by their index, so
 * the outlines of one stack need the same number of points. An end is closed by shrinking the
 * outline to a single place, not by a separate cap.
 */
#include "pack/art/Shapes.h"

#include <algorithm>

namespace pack::art {

namespace {

/// Faces that meet at a flatter angle than the one with this cosine are shaded as one curved surface.
constexpr double kSmoothCosine = 0.85;
constexpr int kRoundSides = 20;
constexpr double kBevel = 0.045;

/// A closed outline, counter-clockwise. Every solid is a stack of them, from the bottom up.
using Loop = std::vector<Vec3>;

// The half step puts flat sides, not corners, on the axes when there are four sides: the corners
// lie at 45, 135, 225 and 315 degrees. The corners touch the ellipse of `size`, so the flats lie a
// little inside it.
Loop circle(int sides, const Vec3& size) {
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        const double angle = (i + 0.5) * 360 / sides * kDegree;
        loop.push_back({std::cos(angle) * size.x / 2, std::sin(angle) * size.y / 2, 0});
    }
    return loop;
}

Loop chamferedRectangle(const Vec3& size, double cut) {
    const double x = size.x / 2, y = size.y / 2;
    return {{x, y - cut},  {x - cut, y},  {cut - x, y},  {-x, y - cut},
            {-x, cut - y}, {cut - x, -y}, {x - cut, -y}, {x, cut - y}};
}

// Outline points have z = 0, so the height comes from `shift` alone. An empty `scale` moves all
// points to `shift` but keeps their number, which is how ends are closed.
Loop placed(Loop loop, const Vec3& scale, const Vec3& shift) {
    for (Vec3& point : loop) point = point * scale + shift;
    return loop;
}

// Each gap between two outlines becomes a strip of quads. The normal is the cross product of a
// quad's diagonals, which still works where one edge has shrunk to a point. It points outwards
// because outlines run counter-clockwise and are stacked from the bottom up along the outside.
std::vector<Face> skin(const std::vector<Loop>& loops) {
    const int rows = static_cast<int>(loops.size()) - 1;
    const int sides = static_cast<int>(loops.front().size());
    const auto at = [&](int row, int side) { return loops[row][side % sides]; };
    std::vector<Vec3> normals;
    for (int row = 0; row < rows; ++row) {
        for (int side = 0; side < sides; ++side) {
            normals.push_back(
                (at(row + 1, side + 1) - at(row, side)).cross(at(row + 1, side) - at(row, side + 1)).unit());
        }
    }

    // Averages the normals of the quads around a point, leaving out those that turn too far from
    // the face being drawn. The same point can therefore have different normals in different
    // faces, which keeps sharp edges sharp.
    const auto corner = [&](int row, int side, const Vec3& own) {
        Vec3 sum;
        // A point of the first or last outline touches one strip, an inner one touches two.
        for (int r = std::max(row - 1, 0); r <= std::min(row, rows - 1); ++r) {
            // Adding `sides` before taking one away keeps the index from going negative at side 0.
            for (const int s : {side + sides - 1, side}) {
                const Vec3& neighbour = normals[r * sides + s % sides];
                // Neighbouring walls of a round 12-sided prism turn by 30 degrees, cosine 0.866,
                // and blend; with 11 sides they turn by 32.7 degrees, cosine 0.84, and stay flat
                // facets.
                if (neighbour.dot(own) > kSmoothCosine) sum = sum + neighbour;
            }
        }
        return Corner{at(row, side), sum.unit()};
    };
    std::vector<Face> faces;
    for (int row = 0; row < rows; ++row) {
        for (int side = 0; side < sides; ++side) {
            const Vec3& own = normals[row * sides + side];
            const Corner first = corner(row, side, own), opposite = corner(row + 1, side + 1, own);
            // Both triangles share the diagonal from `first` to `opposite` and run
            // counter-clockwise seen from outside.
            faces.push_back({first, corner(row, side + 1, own), opposite});
            faces.push_back({first, opposite, corner(row + 1, side, own)});
        }
    }
    return faces;
}

/// A prism with bevelled edges, whose top is `taper` times its base and lies `lean` further along x.
std::vector<Face> prism(const Loop& base, const Vec3& size, const Vec3& taper, double lean, double bevel) {
    // The bevel takes its width off both sides of the top: with size 1, taper 1 and bevel 0.045
    // the inset is 0.91. The lower bound of 0 stops a narrow top from turning inside out.
    const Vec3 inset = {std::max(taper.x - 2 * bevel / size.x, 0.0), std::max(taper.y - 2 * bevel / size.y, 0.0)};
    return skin({placed(base, {}, {}), base, placed(base, taper, {lean, 0, size.z - bevel}),
                 placed(base, inset, {lean, 0, size.z}), placed(base, {}, {lean, 0, size.z})});
}

/// Turns a profile about the z axis. A profile point is a share of the solid's radius and a share of its height.
std::vector<Face> lathe(const Loop& base, double height, const std::vector<Vec2>& profile) {
    std::vector<Loop> loops;
    for (const Vec2& step : profile) loops.push_back(placed(base, {step.x, step.x}, {0, 0, step.y * height}));
    return skin(loops);
}

// Both ends are included if `step` divides the span. The ring relies on this: -90 to 270 by 30
// gives 13 points, the last on the first, which closes the tube.
std::vector<Vec2> arc(const Vec2& centre, const Vec2& radii, int fromDegrees, int toDegrees, int step) {
    std::vector<Vec2> points;
    for (int angle = fromDegrees; angle <= toDegrees; angle += step) {
        points.push_back(centre + Vec2{radii.x * std::cos(angle * kDegree), radii.y * std::sin(angle * kDegree)});
    }
    return points;
}

std::vector<Face> rod(const Vec3& reach, double radius, double taper, int sides) {
    const Vec3 along = reach.unit();
    // The cross product with z vanishes for an upright rod, so a nearly upright one uses x
    // instead.
    const Vec3 across = along.cross(std::abs(along.z) < 0.99 ? Vec3{0, 0, 1} : Vec3{1, 0, 0}).unit();
    // The axes are perpendicular, of unit length and right-handed, so turning the prism keeps its
    // shape, its winding and the length of its normals.
    const Transform axes = {across, along.cross(across), along};
    const Vec3 size = {2 * radius, 2 * radius, reach.length()};
    std::vector<Face> faces = prism(circle(sides, size), size, {taper, taper}, 0, radius * 0.2);
    for (Face& face : faces) {
        for (Corner& corner : face) corner = {axes.point(corner.position), axes.direction(corner.normal)};
    }
    return faces;
}

std::vector<Face> plate(const std::vector<double>& coordinates, double thickness) {
    Loop outline;
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) outline.push_back({coordinates[i], coordinates[i + 1], 0});
    Vec3 centre;
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        centre = centre + outline[i] * (1.0 / static_cast<double>(outline.size()));
        // The sum is twice the signed area and is negative for a clockwise outline, which is then
        // reversed because skin would turn its faces inwards.
        area += outline[i].cross(outline[(i + 1) % outline.size()]).z;
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());
    const Vec3 top = {0, 0, thickness};
    // The wall stands straight for 0.4 of the thickness, then draws in by 12 percent towards the
    // average of the corners: a corner at 1 with the centre at 0.5 ends at 0.94.
    return skin({placed(outline, {}, centre), outline, placed(outline, {1, 1}, top * 0.4),
                 placed(outline, {0.88, 0.88}, centre * 0.12 + top), placed(outline, {}, centre + top)});
}

}  // namespace

std::vector<Face> facesOf(const Line& line, const Vec3& position, const Variables& variables) {
    if (line.kind == "plate") {
        const std::vector<double> outline = line.values(line.word(1), variables);
        if (outline.size() < 6) line.fail("a plate needs three corners");
        return plate(outline, line.number("thick", variables, 0.06));
    }
    const std::vector<double> form = line.values(line.word(1), variables, 3);
    const std::vector<double> tapers = line.values(line.option("taper", "1"), variables, 2);
    const Vec3 size = {form[0], form[1], form[2]}, taper = {tapers[0], tapers[1]};
    const auto sides = [&](int usual) { return std::max(3, static_cast<int>(line.number("sides", variables, usual))); };
    // A rod is handled before the size check, since its three numbers are a far end and may well
    // be zero or negative.
    if (line.kind == "rod") return rod(size - position, line.number("r", variables, 0.05), taper.x, sides(12));

    const double thinnest = std::min({size.x, size.y, size.z});
    // A solid without extent has no faces. Leaving here also keeps the divisions by size.x and
    // size.y below from meeting zero.
    if (thinnest <= 0) return {};
    // A thin solid gets a smaller bevel: at a thickness of 0.1 it is 0.02 instead of 0.045.
    const double bevel = line.number("bevel", variables, std::min(kBevel, thinnest / 5));
    const double lean = line.number("lean", variables, 0);
    if (line.kind == "box") {
        return prism(chamferedRectangle(size, line.number("cut", variables, bevel)), size, taper, lean, bevel);
    }
    if (line.kind == "gem") return lathe(circle(sides(5), size), size.z, {{0, 0}, {0.7, 0}, {1, 0.68}, {0, 1}});

    const Loop round = circle(sides(kRoundSides), size);
    if (line.kind == "cyl") return prism(round, size, taper, lean, bevel);
    if (line.kind == "cone") return lathe(round, size.z, {{0, 0}, {1, 0}, {0, 1}});
    if (line.kind == "dome") return lathe(round, size.z, arc({0, 0}, {1, 1}, 0, 90, 18));
    if (line.kind == "ball") return lathe(round, size.z, arc({0, 0.5}, {1, 0.5}, -90, 90, 20));
    if (line.kind == "dish") {
        return lathe(round, size.z, {{0, 0}, {0.55, 0.25}, {1, 1}, {0.92, 1}, {0.7, 0.62}, {0.4, 0.36}, {0, 0.25}});
    }
    if (line.kind == "ring") {
        // The height is the thickness of the tube, here as a share of the ring's radius. A ring of
        // 2 x 2 x 0.4 has a tube of 0.2 around 0.8, so it reaches from 0.6 to 1 of the radius.
        const double tube = size.z / size.x;
        return lathe(round, size.z, arc({1 - tube, 0.5}, {tube, 0.5}, -90, 270, 30));
    }
    line.fail("there is no solid \"" + line.kind + "\"");
}

}  // namespace pack::art
