/*
 * Expands the layers of an effect into keyed tracks of a movement and writes effect files. A layer
 * is a sprite, a figure or the name of a recipe, whose lines are added in turn inside a narrower
 * stage. The stage hands down variables, colours, centre and time span, while pictures and tracks
 * gather in the armature and movement that the builder refers to. The pictures of a sprite are
 * drawn once, and its formulas are then sampled as poses over its life.
 */
#include "pack/art/Effect.h"

#include <algorithm>

#include "pack/art/Drawing.h"

namespace pack::art {

namespace {

/// A sprite's formulas are sampled this often over its life, and the engine tweens between the samples.
constexpr int kUsualKeys = 8;
// Each call goes one level deeper, so a recipe that leads back to itself is reported instead of
// recursing without end.
constexpr int kDeepestNesting = 16;
/// The options that every recipe takes.
const std::set<std::string> kCommonKeys = {"x", "y", "at", "from", "to", "paint", "text"};

/// Where and when a recipe plays; times are shares of the movement's length.
struct Stage {
    // The variables, colours and text that the formulas of the lines may use.
    Scope scope;
    Vec2 centre;
    // Start and duration as shares of the movement: 0.25 and 0.5 cover its second and third
    // quarter.
    double begin = 0;
    double length = 1;
    int depth = 0;

    // The line's times are shares of this stage. From 0.5 to 1 within a stage that begins at 0.2
    // and lasts 0.4 gives a begin of 0.4 and a length of 0.2. Without `to` the line lasts as long
    // as the stage and may run past its end.
    Stage during(const Line& line) const {
        const double from = line.number("from", scope.variables, 0), to = line.number("to", scope.variables, from + 1);
        return {scope, centre, begin + from * length, (to - from) * length, depth + 1};
    }
};

// Keeps references only, so the armature, movement and library must outlive it. The movement is
// filled in place.
class EffectBuilder {
public:
    EffectBuilder(Armature& armature, Movement& movement, const Library& library)
        : armature_(armature), movement_(movement), library_(library) {}

    void add(const Line& line, Stage stage) {
        if (line.kind != "sprite" && line.kind != "figure") return addRecipe(line, stage);
        const double count = line.number("count", stage.scope.variables, 1);
        for (int i = 0; i < count; ++i) {
            stage.scope.variables["i"] = i;
            // The stage is worked out anew for every copy, so `from` and `to` may use "i" to
            // stagger them.
            addSprite(line, stage.during(line));
        }
    }

private:
    void addRecipe(const Line& call, const Stage& outer) {
        const Line& recipe = library_.get("recipe", call.kind, call);
        // Must come before the children are added, since this is what ends the recursion.
        if (outer.depth > kDeepestNesting) call.fail("the recipe uses itself");
        Stage stage = outer.during(call);
        const Variables& callers = outer.scope.variables;
        // Offsets add up through nested recipes, and are worked out with the caller's variables.
        stage.centre = stage.centre + Vec2{call.number("x", callers, 0), call.number("y", callers, 0)};
        stage.scope = scopeInside(recipe, call, outer.scope);
        for (const Line& child : recipe.children) add(child, stage);
    }

    /// The recipe's defaults, then the arguments of the call, each worked out in the caller's scope.
    Scope scopeInside(const Line& recipe, const Line& call, const Scope& callers) const {
        Scope scope = callers;
        for (const auto& [key, value] : recipe.options) {
            // Hides a variable of the same name in the caller before the defaults are applied. The
            // caller's other variables stay visible inside the recipe.
            if (!kCommonKeys.contains(key)) scope.variables[key] = 0;
        }
        scope = library_.applied(recipe, scope);
        for (const auto& [key, value] : call.options) {
            if (key == "paint") scope.paint = library_.color(value, callers, call);
            if (key == "text") scope.text = bakedText(value, call);
            // Comes after paint and text, which are common keys too but change the scope. The rest
            // of them serve the stage.
            if (kCommonKeys.contains(key)) continue;
            // Only options that the recipe itself declares are accepted, so a misspelt one fails.
            if (!recipe.find(key)) call.fail(call.kind + " has no parameter " + key);
            // Reads the caller's variables, not the scope being built, so "r=r*2" doubles the
            // caller's r whatever the recipe's default is.
            scope.variables[key] = call.number(key, callers.variables, 0);
        }
        return scope;
    }

    size_t pictureOf(const Line& line, const Scope& scope) {
        if (line.kind == "sprite") {
            // The finished SVG text is the key, so sprites that come out the same share one
            // picture, and a new one is rendered only for different text.
            const std::string svg = svgOf(library_, line.word(0), line, scope);
            return armature_.picture(svg, [&] { return Render{renderSvg(svg, line)}; });
        }
        Mesh mesh;
        const double zoom = line.number("zoom", scope.variables, 1);
        addModel(mesh, library_, line.word(0), line, scope, Transform{}.yawed(line.number("yaw", scope.variables, 0)));
        // A figure is recognised by its mesh and zoom, as the same mesh at another zoom needs its
        // own picture.
        return armature_.picture(std::to_string(mesh.fingerprint()) + '@' + std::to_string(zoom),
                                 [&] { return renderSolids(mesh, Solids::All, zoom); });
    }

    Pose poseOf(const Line& line, const Stage& stage, size_t picture) const {
        const Variables& variables = stage.scope.variables;
        const Image& image = armature_.picture(picture).image;
        Pose pose = {picture, stage.centre + Vec2{line.number("x", variables, 0), line.number("y", variables, 0)}};
        if (const std::string* formulas = line.find("size")) {
            const std::vector<double> size = line.values(*formulas, variables, 2);
            // The size is turned into a scale of the picture: a size of 32 on a picture 64 pixels
            // wide gives 0.5. The `scale` option is multiplied on top.
            pose.scale = {size[0] / image.width(), size[1] / image.height()};
        }
        pose.scale = pose.scale * line.number("scale", variables, 1);
        pose.rotation = line.number("turn", variables, 0);
        pose.opacity = line.number("alpha", variables, 1);
        // A sprite takes the paint of its scope unless told otherwise, while a figure defaults to
        // white, which keeps its own colours.
        pose.color =
            library_.color(line.option("tint", line.kind == "sprite" ? "paint" : "#ffffff"), stage.scope, line);
        return pose;
    }

    /// In a loop, a life that runs past the end goes on at the start.
    void addSprite(const Line& line, Stage stage) {
        // The picture is made once, with "u" at 0. Later values of "u" change only the pose.
        stage.scope.variables["u"] = 0;
        const size_t picture = pictureOf(line, stage.scope);
        const int frames = movement_.frames;
        const int birth = static_cast<int>(std::lround(stage.begin * frames));
        // At least one frame, so that a very short sprite still shows, and at most the whole
        // movement.
        const int life = std::clamp(static_cast<int>(std::lround(stage.length * frames)), 1, frames);
        // A life of 30 frames with 8 keys gives a key every 3 frames. More keys than frames give
        // one on each frame.
        const int step = std::max(1, life / static_cast<int>(line.number("keys", stage.scope.variables, kUsualKeys)));
        const Depth depth = line.hasWord("back") ? Depth::Back : line.hasWord("front") ? Depth::Front : Depth::Light;

        std::vector<Key>& track = movement_.freeTrack(depth);
        for (int frame = 0; frame < frames; ++frame) {
            // The remainder of a negative number is negative, hence the second one: born at 25 in
            // a loop of 30, the sprite has age 7 at frame 2.
            const int age = movement_.loops ? ((frame - birth) % frames + frames) % frames : frame - birth;
            const bool isLast = age == life - 1 || frame == frames - 1;
            if (age < 0 || age >= life) {
                // An empty key hides the sprite at the start and right after its life. Frame 0
                // gets a key in either branch, so the track is never empty.
                if (frame == 0 || age == life) track.push_back({frame, {}, false});
            } else if (frame == 0 || isLast || age % step == 0) {
                // Played once, "u" reaches 1 on the last frame. In a loop of full length it stops
                // one step short, because the next round starts at 0 again. The lower bound of 1
                // keeps a life of one frame from dividing by 0.
                stage.scope.variables["u"] = static_cast<double>(age) / std::max(movement_.loops ? life : life - 1, 1);
                // The last key does not tween, so the sprite does not blend into the empty key
                // after it.
                track.push_back({frame, poseOf(line, stage, picture), !isLast});
            }
        }
    }

    Armature& armature_;
    Movement& movement_;
    const Library& library_;
};

}  // namespace

void addEffect(Armature& armature, Movement& movement, const Library& library, const Line& layer, const Scope& scope,
               const Vec2& centre) {
    // The stage starts out as the whole movement, from 0 with length 1.
    EffectBuilder(armature, movement, library).add(layer, {scope, centre});
}

Line parseEffect(const std::string& name, const Json& text) {
    // "once seconds=0.5 | spark" gives a movement of 15 frames with one layer, "spark".
    const std::vector<std::string> parts = split(text.string(), '|');
    Line movement = Line::parse(parts.front(), text.where());
    if (movement.kind != "loop" && movement.kind != "once") text.fail("a movement starts with \"loop\" or \"once\"");
    // The name becomes word 0, where writeEffectFile looks for it and duplicates are found.
    movement.words = {name};
    movement.text += name;
    for (size_t i = 1; i < parts.size(); ++i) movement.children.push_back(Line::parse(parts[i], text.where()));
    return movement;
}

void writeEffectFile(Output& out, const Library& library, const std::string& stem, const Line& file) {
    // All movements of the file share one armature, and so one sheet in which equal pictures
    // appear once.
    Armature armature;
    const Scope scope = library.rootScope();
    for (const Line& line : file.children) {
        Movement movement = Movement::from(line.word(0), line, scope.variables);
        for (const Line& layer : line.children) addEffect(armature, movement, library, layer, scope, {});
        // The movement is handed over only when its layers are in, since it is moved from here.
        armature.add(std::move(movement));
    }
    armature.writeSheet(out, stem, ".png");
    out.write(stem + ".ExportJson", armature.description(fileNameOf(stem), stem));
}

}  // namespace pack::art
