#include "pack/art/Rig.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/art/Effect.h"
#include "pack/core/Sheet.h"

namespace pack::art {

namespace {

/// A rig's clips, with those of the rigs that it uses in their place.
std::vector<const Line*> clipsOf(const Library& library, const Line& rig) {
    std::vector<const Line*> clips;
    for (const Line& line : rig.children) {
        if (line.kind == "clip") {
            clips.push_back(&line);
        } else if (line.kind == "use") {
            const auto used = clipsOf(library, library.get("rig", line.word(0), line));
            clips.insert(clips.end(), used.begin(), used.end());
        } else {
            line.fail("a rig holds only \"clip\" and \"use\" lines");
        }
    }
    return clips;
}

std::vector<double> headingsOf(const Line& clip) {
    return clip.values(clip.option("views", "0"), {});
}

Vec2 pairOf(const Line& line, std::string_view key, const Scope& scope) {
    const std::vector<double> values = line.values(line.option(key, "0"), scope.variables, 2);
    return {values[0], values[1]};
}

/// Gives a mesh the points that the game reads from everything on the map, unless its model has set them.
void addUsualPoints(Mesh& mesh) {
    const double height = mesh.height();
    mesh.points.try_emplace("SortPoint");
    mesh.points.try_emplace("AttackPoint", Vec3{0, 0, height * 0.45});
    mesh.points.try_emplace("HPPoint", Vec3{0, 0, height + 0.35});
    mesh.points.try_emplace("FirePoint", Vec3{0, 0, height * 0.7});
}

/// Films one model in one look.
class Studio {
public:
    Studio(const Library& library, const Line& declaration, const Scope& scope)
        : library_(library),
          declaration_(declaration),
          scope_(scope),
          zoom_(declaration.number("zoom", scope.variables, 1)),
          detail_(declaration.number("detail", scope.variables, 1)),
          origin_(pairOf(declaration, "offset", scope) * -1) {}

    Armature film(const std::vector<const Line*>& clips) && {
        for (const Line* clip : clips) {
            const std::vector<double> headings = headingsOf(*clip);
            for (size_t view = 1; view <= headings.size(); ++view) {
                scope_.variables["view"] = static_cast<double>(view);
                scope_.variables["heading"] = headings[view - 1];
                filmView(*clip, headings.size() > 1 ? fmt::format("{}_0{}", clip->word(0), view) : clip->word(0));
            }
        }
        return std::move(armature_);
    }

private:
    /// The model at one moment of a clip.
    struct Shot {
        Mesh mesh;
        Vec2 ground;  ///< Where the model's origin is, and its shadow.
        Vec2 body;    ///< The same, raised by the clip's `lift`.
        double opacity;
    };

    Shot shoot(const Line& clip, double time) const {
        Scope scope = scope_;
        scope.variables["t"] = time;
        scope = library_.applied(clip, scope);
        const Vec2 ground = origin_ + pairOf(clip, "shift", scope);
        Shot shot = {{},
                     ground,
                     ground + Vec2{0, clip.number("lift", scope.variables, 0)},
                     clip.number("alpha", scope.variables, 1)};
        const Transform place = Transform{}.yawed(clip.number("yaw", scope.variables, 0));
        addModel(shot.mesh, library_, declaration_.word(1), declaration_, scope, place);
        if (const std::string* extra = clip.find("with")) addModel(shot.mesh, library_, *extra, clip, scope, place);
        addUsualPoints(shot.mesh);
        return shot;
    }

    /// The game places a health bar before it moves the armature onto its footprint, so that point counts from the
    /// node, which lies `nodeHeight` above the model's origin.
    Vec2 positionOf(const Shot& shot, const std::string& point) const {
        const Vec2 inModel = onScreen(shot.mesh.points.at(point), zoom_);
        if (point == "HPPoint") return shot.body - origin_ - Vec2{0, scope_["nodeHeight"]} + inModel;
        return (point == "SortPoint" ? shot.ground : shot.body) + inModel;
    }

    size_t pictureOf(const Mesh& mesh, Solids which) {
        const std::string key = fmt::format("{} {}", static_cast<int>(which), mesh.fingerprint(which == Solids::Still));
        return armature_.picture(key, [&] { return renderSolids(mesh, which, zoom_ * detail_); });
    }

    /// The engine would slide from one picture's centre to the next one's, so only an unchanged picture is tweened.
    void show(std::vector<Key>& track, int frame, size_t picture, const Vec2& origin, double opacity) {
        if (!track.empty()) track.back().tween = track.back().pose.picture == picture;
        const double scale = 1 / detail_;
        const Vec2 position = origin + armature_.picture(picture).centre * scale;
        track.push_back({frame, {picture, position, {scale, scale}, 0, opacity}, false});
    }

    void addShot(Movement& movement, int frame, const Shot& shot, size_t shadow) {
        const Mesh& mesh = shot.mesh;
        show(movement.tracks[{Depth::Shadow, "shadow"}], frame, shadow, shot.ground, shot.opacity);
        show(movement.tracks[{Depth::Body, "body"}], frame, pictureOf(mesh, Solids::Still), shot.body, shot.opacity);
        if (std::any_of(mesh.solids.begin(), mesh.solids.end(), [](const Solid& solid) { return solid.moving; })) {
            show(movement.tracks[{Depth::Motion, "motion"}], frame, pictureOf(mesh, Solids::Moving), shot.body,
                 shot.opacity);
        }
        for (const auto& [name, point] : mesh.points) {
            std::vector<Key>& track = movement.tracks[{Depth::Point, name}];
            const Vec2 position = positionOf(shot, name);
            const Vec2 change = track.empty() ? Vec2{1, 1} : position - track.back().pose.position;
            if (std::hypot(change.x, change.y) >= 1) track.push_back({frame, {{}, position}, false});
        }
    }

    void filmView(const Line& clip, const std::string& name) {
        Movement movement = Movement::from(name, clip, scope_.variables);
        const int poses = std::clamp(static_cast<int>(clip.number("poses", scope_.variables, 1)), 1, movement.frames);
        const Shot settled = shoot(clip, movement.loops ? 0 : 1);
        const size_t shadow = armature_.picture(fmt::format("shadow {}", settled.mesh.fingerprint()),
                                                [&] { return renderShadow(settled.mesh, zoom_ * detail_); });
        // A clip that ends has its last pose at its last frame; a loop's would be its first again.
        const int spans = std::max(movement.loops ? poses : poses - 1, 1);
        for (int pose = 0; pose < poses; ++pose) {
            const int frame = std::min(pose * movement.frames / spans, movement.frames - 1);
            addShot(movement, frame, shoot(clip, static_cast<double>(pose) / spans), shadow);
        }
        for (const Line& layer : clip.children) addLayer(movement, layer, settled);
        armature_.add(std::move(movement));
    }

    void addLayer(Movement& movement, const Line& layer, const Shot& shot) {
        const std::string point = layer.option("at", "SortPoint");
        if (!shot.mesh.points.contains(point)) return;
        const Line& model = library_.get("model", declaration_.word(1), declaration_);
        addEffect(armature_, movement, library_, layer, library_.applied(model, scope_), positionOf(shot, point));
    }

    const Library& library_;
    const Line& declaration_;
    Scope scope_;
    double zoom_;
    /// Pixels of the sheet to one on screen; above 1 for figures that menus show enlarged.
    double detail_;
    Vec2 origin_;
    Armature armature_;
};

}  // namespace

void writeArmatures(Output& out, const Library& library, const Line& declaration) {
    const Line& rig = library.get("rig", declaration.word(2), declaration);
    const std::vector<double> looks = declaration.values(declaration.option("looks", rig.option("looks", "1")), {});
    Scope scope = library.applied(rig, library.applied(declaration, library.rootScope()));
    const std::string pictureEnding = rig.option("picture", ".pvr.ccz");

    // Levels with the same look share the sheet of the first of them.
    Armature armature;
    std::string sheetStem;
    for (size_t i = 0; i < looks.size(); ++i) {
        const std::string stem = replaced(declaration.word(0), '#', std::to_string(i + 1));
        if (i > 0 && looks[i] == looks[i - 1]) {
            Sheet().write(out, stem + pictureEnding, stem + ".plist");
        } else {
            scope.variables["look"] = looks[i];
            armature = Studio(library, declaration, scope).film(clipsOf(library, rig));
            armature.writeSheet(out, stem, pictureEnding);
            sheetStem = stem;
        }
        out.write(stem + ".ExportJson", armature.description(declaration.option("name", fileNameOf(stem)), sheetStem));
        // The game registers a sheet for shadows too. They are kept in the main one, so that a figure is one batch.
        if (const std::string* ending = rig.find("shadows")) Sheet().write(out, stem + "0" + *ending, stem + "0.plist");
    }
}

std::vector<Json> animationRows(const Library& library, const Line& declaration) {
    const std::string* table = declaration.find("table");
    if (!table) return {};
    const std::vector<double> typeAndId = declaration.values(*table, {}, 2);
    const std::string name = fileNameOf(declaration.word(0));
    const std::vector<const Line*> clips = clipsOf(library, library.get("rig", declaration.word(2), declaration));

    constexpr std::string_view kFirstVariant = "_01";
    std::vector<Json> rows;
    for (const Line* clip : clips) {
        const std::string& movement = clip->word(0);
        if (!movement.ends_with(kFirstVariant) || clip->hasWord("unlisted")) continue;
        const std::string state = movement.substr(0, movement.size() - kFirstVariant.size());
        const auto variants = std::count_if(clips.begin(), clips.end(), [&](const Line* other) {
            return other->word(0).starts_with(state + "_0") && !other->hasWord("unlisted");
        });
        rows.push_back(Json::array({typeAndId[1], typeAndId[0], declaration.word(1), name, state,
                                    static_cast<int>(variants), 1, static_cast<int>(headingsOf(*clip).size())}));
    }
    return rows;
}

}  // namespace pack::art
