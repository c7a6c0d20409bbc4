/*
 * Turns collected pictures and movements into a sprite sheet and a JSON description that refers to
 * it. Pictures are numbered in the order in which they come, poses hold those numbers, and the
 * frame names in both outputs are made from them. Sheet and description therefore have to be
 * written with the same stem, after the last picture and movement are added. Bones are not
 * declared anywhere: they are gathered from the tracks of the movements.
 */
#include "pack/art/Armature.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/art/Drawing.h"
#include "pack/core/Sheet.h"

namespace pack::art {

namespace {

// Used for the sheet and for the poses, so that their frame names agree. A pose without a picture
// gets an empty name, which hides the bone.
std::string frameName(const std::string& stem, std::optional<size_t> picture) {
    return picture ? fmt::format("{}#{}", fileNameOf(stem), *picture) : "";
}

// Three decimals: 0.33333 becomes 0.333. This also lets values that differ by less count as
// unchanged between keys.
double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// The values of a pose, as a key or a bone of the description names them.
Json describe(const Pose& pose, const std::string& stem) {
    Json values = Json::object();
    values.set("frame", frameName(stem, pose.picture));
    values.set("x", rounded(pose.position.x));
    values.set("y", rounded(pose.position.y));
    values.set("scaleX", rounded(pose.scale.x));
    values.set("scaleY", rounded(pose.scale.y));
    values.set("rotation", rounded(pose.rotation));
    // Formulas may overshoot, so the opacity is clamped before it becomes a byte: 1.3 gives 255,
    // and 0.5 gives 128.
    values.set("opacity", std::round(std::clamp(pose.opacity, 0.0, 1.0) * 255));
    values.set("color", hexOf(pose.color));
    return values;
}

/// Each key names only what it changes. The first also names the position, which a point has in its rest pose too.
Json describe(const std::vector<Key>& track, const std::string& stem) {
    Json keys = Json::array();
    Json before = describe(Pose{}, stem);
    // With the position blanked, the comparison below finds x and y changed in the first key even
    // where they are 0.
    before.set("x", Json());
    before.set("y", Json());
    for (const Key& key : track) {
        Json changes = Json::object();
        changes.set("at", key.frame);
        if (key.tween) changes.set("tween", true);
        const Json values = describe(key.pose, stem);
        for (const auto& [name, value] : values.members()) {
            // Compares the written form, after rounding: scales of 1.0001 and 1.0002 are both 1
            // and add nothing.
            if (value.dump() != before[name].dump()) changes.set(name, value);
        }
        keys.push(std::move(changes));
        // Keeps the full values rather than the changes, so that the next key is compared with the
        // whole pose before it.
        before = values;
    }
    return keys;
}

Json describe(const Movement& movement, const std::string& stem) {
    Json tracks = Json::object();
    for (const auto& [bone, track] : movement.tracks) tracks.set(bone.name, describe(track, stem));
    Json events = Json::array();
    for (const int frame : movement.events) {
        Json event = Json::object();
        event.set("at", frame);
        event.set("name", "hit");
        // The tracks are sorted by depth and then by name, so the event goes to the lowest bone
        // drawn. Without tracks it names no bone.
        if (!movement.tracks.empty()) event.set("bone", movement.tracks.begin()->first.name);
        events.push(std::move(event));
    }

    Json result = Json::object();
    result.set("name", movement.name);
    result.set("frames", movement.frames);
    result.set("fps", kFramesPerSecond);
    result.set("loop", movement.loops);
    result.set("tracks", std::move(tracks));
    result.set("events", std::move(events));
    return result;
}

// The corners in order around the centre: an image of 40 by 20 starts at (-20, -10) and goes on to
// (20, -10).
Json rectangleAround(const Image& image) {
    const double x = image.width() / 2.0, y = image.height() / 2.0;
    return Json::array({Json::array({-x, -y}), Json::array({x, -y}), Json::array({x, y}), Json::array({-x, y})});
}

}  // namespace

// A movement has at least one frame: 0.5 seconds make 15, and 0.01 seconds would round to 0 but
// make 1.
Movement Movement::from(std::string name, const Line& line, const Variables& variables) {
    const int frames =
        std::max(1, static_cast<int>(std::lround(line.number("seconds", variables, 1) * kFramesPerSecond)));
    Movement movement = {std::move(name), frames, line.kind == "loop" || line.hasWord("loop")};
    if (const std::string* shares = line.find("event")) {
        for (const double share : line.values(*shares, variables)) {
            // A share of 1 would fall just past the end, so it is moved to the last frame. In 15
            // frames, 0.5 gives frame 7.
            movement.events.push_back(std::min(static_cast<int>(share * frames), frames - 1));
        }
    }
    return movement;
}

// The number is how many tracks of that depth exist already, so the first light track is
// "layer4_00" and the next "layer4_01". Counting starts anew in each movement, which lets
// movements share bones. The reference stays valid while other tracks are added, as a std::map
// does not move its entries. The caller must add a key, since describeBones reads the first one.
std::vector<Key>& Movement::freeTrack(Depth depth) {
    const auto used =
        std::count_if(tracks.begin(), tracks.end(), [&](const auto& t) { return t.first.depth == depth; });
    return tracks[{depth, fmt::format("layer{}_{:02}", static_cast<int>(depth), used)}];
}

size_t Armature::picture(const std::string& key, const std::function<Render()>& render) {
    // The size before the insertion is the index that a new picture will get.
    const auto [entry, isNew] = pictureNumbers_.try_emplace(key, pictures_.size());
    if (isNew) pictures_.push_back(render());
    return entry->second;
}

/// Bones rest without a picture, so that a movement shows only those it has tracks for. Points rest where the first
/// movement puts them, since the game reads them before it plays anything.
Json Armature::describeBones() const {
    std::map<Bone, Pose> firstPoses;
    for (const Movement& movement : movements_) {
        // try_emplace keeps the pose that is already there, so the movement added first decides.
        // The map's order also puts the bones in drawing order.
        for (const auto& [bone, track] : movement.tracks) firstPoses.try_emplace(bone, track.front().pose);
    }
    Json bones = Json::array();
    for (const auto& [bone, pose] : firstPoses) {
        Json entry = Json::object();
        entry.set("name", bone.name);
        if (bone.depth == Depth::Light) entry.set("additive", true);
        // A body bone must have a picture in its first key, or value() throws.
        if (bone.depth == Depth::Body) entry.set("outline", rectangleAround(pictures_[pose.picture.value()].image));
        if (bone.depth == Depth::Point) {
            entry.set("x", rounded(pose.position.x));
            entry.set("y", rounded(pose.position.y));
        }
        bones.push(std::move(entry));
    }
    return bones;
}

void Armature::writeSheet(Output& out, const std::string& stem, const std::string& pictureEnding) const {
    Sheet sheet;
    // Adds the pictures by number, under the names that the poses use.
    for (size_t i = 0; i < pictures_.size(); ++i) sheet.add(frameName(stem, i), pictures_[i].image);
    sheet.write(out, stem + pictureEnding, stem + ".plist");
}

std::string Armature::description(const std::string& name, const std::string& sheetStem) const {
    Json movements = Json::array();
    for (const Movement& movement : movements_) movements.push(describe(movement, sheetStem));
    Json armature = Json::object();
    armature.set("name", name);
    armature.set("bones", describeBones());
    armature.set("movements", std::move(movements));

    Json file = Json::object();
    file.set("sheets", Json::array({fileNameOf(sheetStem) + ".plist"}));
    file.set("armatures", Json::array({std::move(armature)}));
    return file.dump();
}

}  // namespace pack::art
