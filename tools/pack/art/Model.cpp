/*
 * Builds a model's mesh by walking its tree of lines. Each line is first multiplied into copies,
 * then placed, then turned into a point, a nested model or a solid, and its children go through
 * the same steps within its place. What is inherited travels down in a context that is copied at
 * each step, so siblings do not affect each other; only the mesh is shared. If the ruin variable
 * is above 0, each solid is wrecked just before it is stored.
 */
#include "pack/art/Model.h"

#include <algorithm>

namespace pack::art {

namespace {

// Counts models within models, not groups. The limit turns endless recursion into an error at the
// line that went too deep.
constexpr int kDeepestNesting = 32;

/// What the groups around a line hand down to it.
struct Context {
    Scope scope;
    Transform place;
    // Once set, it holds for everything below the line.
    bool moving = false;
    int depth = 0;
};

// If a line has several of these words, the first in this order wins.
Finish finishOf(const Line& line) {
    if (line.hasWord("stripes")) return Finish::Stripes;
    if (line.hasWord("ribs")) return Finish::Ribs;
    return line.hasWord("panels") ? Finish::Panels : Finish::Plain;
}

// Takes the third corner of each face for its height, so the result depends on the order of the
// corners. It is never below 0.
double topOf(const Solid& solid) {
    double top = 0;
    for (const Face& face : solid.faces) top = std::max(top, face[2].position.z);
    return top;
}

/// Burns a solid out and, unless it is part of the foundations, topples it or blows it away.
void wreck(Solid& solid, int seed) {
    constexpr double kFoundationHeight = 0.4, kLostShare = 0.25, kCollapse = 0.33, kTilt = 50;
    constexpr Color kSoot = {0.24, 0.21, 0.2};
    // Must come before the glow is cleared: lamps get a fixed, heavy share of soot, other solids
    // one between 0.3 and 0.7 that varies with the seed.
    solid.color = solid.color.mixed(kSoot, solid.glow > 0 ? 0.85 : 0.3 + 0.4 * chance(seed, 1));
    solid.glow = 0;
    solid.moving = false;
    // Low solids stay where they are, but are already sooty and dark by now.
    if (topOf(solid) < kFoundationHeight) return;
    // The solid stays in the mesh without faces, so it still counts towards the seeds of those
    // after it.
    if (chance(seed, 2) < kLostShare) return solid.faces.clear();

    Vec3 centre;
    for (const Face& face : solid.faces) centre = centre + face[0].position * (1.0 / solid.faces.size());
    // Ranges from -0.5 to 0.5, so kTilt allows 25 degrees either way. A different number for each
    // use keeps the throws independent, while the same seed repeats the same wreck.
    const auto spread = [seed](int which) { return chance(seed, which) - 0.5; };
    // The shift grows with the height of the centre: a solid at height 2 lands up to 1 away along
    // each axis.
    const Transform fall = Transform{}
                               .moved({centre.x + spread(3) * centre.z, centre.y + spread(4) * centre.z, 0.2})
                               .yawed(spread(5) * kTilt)
                               .pitched(spread(6) * kTilt)
                               .rolled(spread(7) * kTilt);
    for (Face& face : solid.faces) {
        for (Corner& corner : face) {
            // The corners are taken relative to the centre, so that the solid shrinks and turns
            // about itself. Its height falls to 0.66 of what it was.
            corner.position = fall.point((corner.position - centre) * Vec3{0.8, 0.8, 2 * kCollapse});
            // Flattens whatever the tilt would push below the ground.
            corner.position.z = std::max(corner.position.z, 0.0);
            corner.normal = fall.direction(corner.normal);
        }
    }
}

class Builder {
public:
    Builder(Mesh& mesh, const Library& library) : mesh_(mesh), library_(library) {}

    /// The options on a model's own line win over those of its user, and may build on them.
    void addModel(const std::string& name, const Line& user, Context context) {
        if (++context.depth > kDeepestNesting) user.fail("the model uses itself");
        const Line& model = library_.get("model", name, user);
        context.scope = library_.applied(model, context.scope);
        context.place = context.place.scaled(model.number("scale", context.scope.variables, 1));
        for (const Line& child : model.children) addCopies(child, context);
    }

private:
    // "around=6" makes six copies turned by 0, 60 and so on to 300 degrees; adding "times=3" keeps
    // the first three. With "times=0" the line adds nothing.
    void addCopies(const Line& line, const Context& outer) {
        const double around = line.number("around", outer.scope.variables, 0);
        const double copies = line.number("times", outer.scope.variables, std::max(around, 1.0));
        for (int i = 0; i < copies; ++i) {
            Context context = outer;
            // A line without copies keeps the i of the lines around it, so nested parts can still
            // use it.
            if (around > 0 || line.find("times")) context.scope.variables["i"] = i;
            // The turn comes before addOne() moves by the line's position, which is what spreads
            // the copies over a ring.
            if (around > 0) context.place = context.place.yawed(i * 360 / around);
            addOne(line, context);
            if (!line.hasWord("mirror")) continue;
            context.place = context.place.mirrored();
            // Lets formulas below tell the mirrored copy from the first, which keeps the side it
            // inherited.
            context.scope.variables["side"] = -1;
            addOne(line, context);
        }
    }

    void addOne(const Line& line, Context context) {
        context.scope = library_.applied(line, std::move(context.scope));
        const Variables& variables = context.scope.variables;
        // Checked after the line's own options are applied, so the condition can use them. A 0
        // also drops the children.
        if (line.number("if", variables, 1) == 0) return;

        const std::vector<double> at = line.values(line.word(0), variables, 3);
        const Vec3 position = {at[0], at[1], at[2]};
        context.moving |= line.hasWord("moving");
        context.place = context.place.moved(position)
                            .yawed(line.number("yaw", variables, 0))
                            .pitched(line.number("pitch", variables, 0))
                            .rolled(line.number("roll", variables, 0))
                            .scaled(line.number("scale", variables, 1));
        if (line.kind == "point") {
            mesh_.points[line.word(1)] = context.place.origin;
        } else if (line.kind == "use") {
            addModel(line.word(1), line, context);
        } else if (line.kind != "group") {
            addSolid(line, position, context);
        }
        for (const Line& child : line.children) addCopies(child, context);
    }

    void addSolid(const Line& line, const Vec3& position, const Context& context) {
        const Variables& variables = context.scope.variables;
        // The bare word "glow" means 1, and an option such as "glow=0.5" overrides it.
        Solid solid = {facesOf(line, position, variables), library_.color(line.word(2), context.scope, line),
                       line.number("glow", variables, line.hasWord("glow")), finishOf(line), context.moving};
        for (Face& face : solid.faces) {
            for (Corner& corner : face) {
                // Scaling changes the length of a normal, so it is brought back to 1.
                corner = {context.place.point(corner.position), context.place.direction(corner.normal).unit()};
            }
        }
        // Has to follow the placing above, since wreck() measures heights from the ground of the
        // whole mesh. The seed is the solid's index, so a solid inserted earlier changes how the
        // later ones fall.
        if (context.scope["ruin"] > 0) wreck(solid, static_cast<int>(mesh_.solids.size()));
        mesh_.solids.push_back(std::move(solid));
    }

    Mesh& mesh_;
    const Library& library_;
};

}  // namespace

double Mesh::height() const {
    double top = 0;
    for (const Solid& solid : solids) top = std::max(top, topOf(solid));
    return top;
}

size_t Mesh::fingerprint(bool stillOnly) const {
    size_t hash = 0;
    // Rounds to steps of 1/500, so that tiny differences in arithmetic do not count: 1.0 and
    // 1.0004 both give 500.
    const auto mix = [&hash](double value) { hash = (hash ^ std::lround(value * 500)) * 0x100000001b3; };
    for (const Solid& solid : solids) {
        if (stillOnly && solid.moving) continue;
        for (const double value : {solid.glow, solid.color.r, solid.color.g, solid.color.b}) mix(value);
        for (const Face& face : solid.faces) {
            for (const double value : {face[0].position.x, face[0].position.y, face[0].position.z}) mix(value);
        }
    }
    return hash;
}

void addModel(Mesh& mesh, const Library& library, const std::string& name, const Line& user, const Scope& scope,
              const Transform& place) {
    Builder(mesh, library).addModel(name, user, {scope, place});
}

}  // namespace pack::art
