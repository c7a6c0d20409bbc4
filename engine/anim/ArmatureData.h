#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/render/Canvas.h"

namespace engine {

struct BoneData {
    std::string name;
    Bone::Pose rest;
    Blend blend = Blend::Normal;
    std::vector<Vec2> outline;
};

struct MovementData {
    struct Key {
        float at;
        Bone::Pose pose;
        bool tween;
    };
    struct Event {
        float at;
        std::string name;
    };

    std::string name;
    float frames = 1;
    float fps = 1;
    bool loop = false;
    /// One track a bone, in the order of time.
    std::vector<std::vector<Key>> tracks;
    std::vector<Event> events;
};

struct ArmatureData {
    struct NamedFrame {
        std::string name;
        SpriteFrame frame;
    };

    std::string name;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
    /// What the poses point at. The pictures are looked up when an armature is made, once its sheets are loaded.
    std::deque<NamedFrame> frames;
};

/// What one description file holds.
struct ArmatureDescription {
    std::vector<std::string> sheets;
    std::vector<std::shared_ptr<ArmatureData>> armatures;

    /// Nothing when the packaged file is missing or corrupt. Safe on any thread.
    static std::optional<ArmatureDescription> parse(std::string_view path);
    /// The description read from `text`, the file at `path`: touches nothing shared, so a thread that parses it may
    /// outlive everything else at the program's end.
    static std::optional<ArmatureDescription> parse(std::string_view path, const std::string& text);
};

namespace armatures {

/// The registered armature with its pictures looked up; null, and reported, for an unknown name.
std::shared_ptr<const ArmatureData> find(std::string_view name);

}  // namespace armatures
}  // namespace engine
