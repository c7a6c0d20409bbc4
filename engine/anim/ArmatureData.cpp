/*
 * Turns JSON armature descriptions into shared data and keeps it in one registry, by file path and
 * by armature name. Parsing writes only to its own result, so helper threads can do it; the
 * registry has no lock, and results enter it from the calling thread or a posted callback. Poses
 * point at picture slots that parsing leaves empty and `find` fills, once the sheets are added.
 */
#include "engine/anim/ArmatureData.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/StringMap.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Serves one armature, since `data_` and `frames_` gather a single result. Bones come before
// movements, which need the bones' order and rest poses.
class ArmatureParser {
public:
    std::shared_ptr<ArmatureData> parse(Json json) {
        data_->name = json["name"].text();
        for (const Json bone : json["bones"].items()) data_->bones.push_back(parseBone(bone));
        for (const Json movement : json["movements"].items()) data_->movements.push_back(parseMovement(movement));
        return data_;
    }

private:
    /// The fields of a bone or a key that make its pose, found in one pass: a description holds thousands of keys.
    /// As with a lookup by name, the first of two alike counts.
    struct PoseFields {
        Json frame, x, y, scale, scaleX, scaleY, rotation, opacity, color, at, tween;

        explicit PoseFields(Json json) {
            json.forEachMember([this](std::string_view name, Json value) {
                if (Json* field = named(name); field && !*field) *field = value;
            });
        }

        Json* named(std::string_view name) {
            if (name == "frame") return &frame;
            if (name == "x") return &x;
            if (name == "y") return &y;
            if (name == "scale") return &scale;
            if (name == "scaleX") return &scaleX;
            if (name == "scaleY") return &scaleY;
            if (name == "rotation") return &rotation;
            if (name == "opacity") return &opacity;
            if (name == "color") return &color;
            if (name == "at") return &at;
            if (name == "tween") return &tween;
            return nullptr;
        }
    };

    // Gives each mention of a picture the same slot. Appending to a deque leaves its elements
    // where they are, so poses can keep these pointers while slots are added. An empty name gives
    // null, so a key can take the picture away.
    const SpriteFrame* frameNamed(std::string_view name) {
        if (name.empty()) return nullptr;
        const SpriteFrame*& frame = frames_[name];
        if (!frame) frame = &data_->frames.emplace_back(ArmatureData::NamedFrame{std::string(name), {}}).frame;
        return frame;
    }

    // Absent fields keep the value in `pose`. The single axes override `scale`: a scale of (2, 2)
    // with a `scaleX` of 3 ends as (3, 2).
    Bone::Pose changed(Bone::Pose pose, const PoseFields& fields) {
        if (fields.frame) pose.frame = frameNamed(fields.frame.text());
        pose.position = {fields.x.number(pose.position.x), fields.y.number(pose.position.y)};
        pose.scale = fields.scale.point(pose.scale);
        pose.scale = {fields.scaleX.number(pose.scale.x), fields.scaleY.number(pose.scale.y)};
        pose.rotation = fields.rotation.number(pose.rotation);
        // Taken before the colour is replaced, so a missing opacity keeps the former alpha; the
        // alpha that comes with `color` is overwritten. The clamp makes the narrowing below exact:
        // 300 becomes 255.
        const int opacity = std::clamp(fields.opacity.integer(pose.color.a), 0, 255);
        pose.color = fields.color.color(pose.color);
        pose.color.a = static_cast<uint8_t>(opacity);
        return pose;
    }

    BoneData parseBone(Json json) {
        BoneData bone{std::string(json["name"].text()), changed({}, PoseFields(json)), Blend::Normal, {}};
        if (json["additive"].flag()) bone.blend = Blend::Additive;
        for (const Json corner : json["outline"].items()) bone.outline.push_back(corner.point());
        return bone;
    }

    // Each key builds on the one before it in the file, the first on the rest pose: after a key
    // with x 10, one with only a rotation still has x 10. Sorting comes last, so inheritance
    // follows the file's order, not the times.
    std::vector<MovementData::Key> parseTrack(Json json, Bone::Pose pose) {
        std::vector<MovementData::Key> keys;
        keys.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            const PoseFields fields(json.at(i));
            pose = changed(pose, fields);
            keys.push_back({fields.at.number(), pose, fields.tween.flag()});
        }
        std::ranges::stable_sort(keys, {}, &MovementData::Key::at);
        return keys;
    }

    // Track i belongs to bone i. With bones `body` and `arm` and a track for `arm` alone, the
    // first track is empty and the second holds the keys; a track for an unknown bone is dropped.
    MovementData parseMovement(Json json) {
        MovementData movement;
        movement.name = json["name"].text();
        movement.frames = std::max(1.0f, json["frames"].number());
        movement.fps = std::clamp(json["fps"].number(30), 0.01f, 1000.0f);
        movement.loop = json["loop"].flag();
        // The tracks by bone name, the first of two alike.
        std::unordered_map<std::string_view, Json> tracks;
        json["tracks"].forEachMember([&](std::string_view name, Json track) { tracks.try_emplace(name, track); });
        movement.tracks.reserve(data_->bones.size());
        for (const BoneData& bone : data_->bones) {
            const auto track = tracks.find(bone.name);
            movement.tracks.push_back(parseTrack(track == tracks.end() ? Json() : track->second, bone.rest));
        }
        for (const Json event : json["events"].items()) {
            movement.events.push_back({event["at"].number(), std::string(event["name"].text())});
        }
        std::ranges::stable_sort(movement.events, {}, &MovementData::Event::at);
        return movement;
    }

    std::shared_ptr<ArmatureData> data_ = std::make_shared<ArmatureData>();
    // The keys are views, so the JSON text has to outlive the parser.
    std::unordered_map<std::string_view, const SpriteFrame*> frames_;
};

struct Registry {
    StringMap<ArmatureDescription> descriptions;
    StringMap<std::shared_ptr<ArmatureData>> byName;
};

/// As many as a phone has cores for: this thread and three more.
size_t parsingThreads() {
    // The system may answer 0 when it cannot tell, which becomes 1; 8 becomes 4.
    constexpr unsigned kMost = 4;
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMost);
}

Registry& registry() {
    // Never deleted, so it can still be reached while other statics are destroyed.
    static auto* instance = new Registry();
    return *instance;
}

}  // namespace

std::optional<ArmatureDescription> ArmatureDescription::parse(std::string_view path) {
    const auto text = files::readPackaged(path);
    return text ? parse(path, *text) : std::nullopt;
}

// `path` only serves to resolve the sheet names. `root` reads from `document`, which must stay
// alive until the armatures are built.
std::optional<ArmatureDescription> ArmatureDescription::parse(std::string_view path, const std::string& text) {
    const auto document = Json::parse(text);
    if (!document) return std::nullopt;
    const Json root(document.get());
    ArmatureDescription description;
    for (const Json sheet : root["sheets"].items()) description.sheets.push_back(files::beside(path, sheet.text()));
    for (const Json armature : root["armatures"].items())
        description.armatures.push_back(ArmatureParser().parse(armature));
    return description;
}

namespace armatures {

void add(std::string_view picture, std::string_view plist, std::string_view description) {
    sheets::add(plist, picture);
    add(description);
}

// A failed file is not remembered, so the next call tries it again. The names are assigned on
// every call: if two files both hold `hero`, the one added last owns it.
void add(std::string_view path) {
    auto known = registry().descriptions.find(path);
    if (known == registry().descriptions.end()) {
        auto parsed = ArmatureDescription::parse(path);
        if (!parsed) return files::reportMissingFile("armature description", path);
        known = registry().descriptions.emplace(path, std::move(*parsed)).first;
    }
    for (const std::string& sheet : known->second.sheets) sheets::add(sheet);
    for (const auto& armature : known->second.armatures) registry().byName[armature->name] = armature;
}

void addInBackground(std::string_view picture, std::string_view plist, std::string_view description,
                     std::function<void()> done) {
    const std::string path(description);
    // The file is read here and only parsed on the thread, which so reads no folder setting that the program's end
    // may already have destroyed.
    auto text = files::readPackaged(path);
    const auto parsing = std::async(std::launch::async, [path, text = std::move(text)]() {
                             return text ? ArmatureDescription::parse(path, *text) : std::nullopt;
                         }).share();
    // Always the next frame, however long the parse takes, so that a battle replays exactly.
    Director::instance().post([=, picture = std::string(picture), plist = std::string(plist)] {
        // `get` waits if the parse is still running. An entry made meanwhile under this path
        // stays, as `emplace` does not replace it. After a failed parse, `add` tries the file
        // again and reports it.
        if (const auto& parsed = parsing.get()) registry().descriptions.emplace(path, *parsed);
        add(picture, plist, path);
        if (done) done();
    });
}

void prepare(std::span<const std::string> descriptions) {
    std::vector<std::string> unknown;
    for (const std::string& path : descriptions) {
        if (!registry().descriptions.contains(path) && std::ranges::find(unknown, path) == unknown.end())
            unknown.push_back(path);
    }
    // One alone is parsed as quickly where it is added.
    if (unknown.size() < 2) return;

    // Each thread reads and parses whole files, and they are all done before this returns, so none outlives the
    // folder settings that reading takes.
    std::vector<std::optional<ArmatureDescription>> parsed(unknown.size());
    // Hands each index to one thread, so each slot of `parsed` has a single writer and needs no
    // lock.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index; (index = next++) < unknown.size();) {
            if (const auto text = files::readPackaged(unknown[index]))
                parsed[index] = ArmatureDescription::parse(unknown[index], *text);
        }
    };
    {
        // Starts at 1 since this thread works too: 3 files with 4 threads allowed get 2 helpers.
        // These join at the closing brace, so the slots are final before the loop below reads
        // them.
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < std::min(unknown.size(), parsingThreads()); ++i) helpers.emplace_back(work);
        work();
    }
    for (size_t index = 0; index < unknown.size(); ++index) {
        if (parsed[index]) registry().descriptions.emplace(unknown[index], std::move(*parsed[index]));
    }
}

bool contains(std::string_view name) {
    return registry().byName.contains(name);
}

void purge() {
    registry() = {};
}

std::shared_ptr<const ArmatureData> find(std::string_view name) {
    const auto found = registry().byName.find(name);
    if (found == registry().byName.end()) {
        if (!name.empty()) reportMissing("armature", name);
        return nullptr;
    }
    // Only empty slots are looked up, so a picture whose sheet came late is found by a later call.
    // Filling in place updates each pose that points at the slot.
    for (auto& [frameName, frame] : found->second->frames) {
        if (!frame) frame = sheets::find(frameName);
    }
    return found->second;
}

}  // namespace armatures
}  // namespace engine
