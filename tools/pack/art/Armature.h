#pragma once

#include <functional>
#include <map>
#include <optional>

#include "pack/art/Renderer.h"
#include "pack/core/Json.h"
#include "pack/core/Plan.h"

namespace pack::art {

constexpr int kFramesPerSecond = 30;

/// The order in which bones are drawn. `Light` bones add their colour to what is below.
enum class Depth { Shadow, Body, Motion, Back, Light, Front, Point };

struct Bone {
    Depth depth;
    std::string name;

    auto operator<=>(const Bone&) const = default;
};

struct Pose {
    std::optional<size_t> picture = {};
    Vec2 position = {};
    Vec2 scale = {1, 1};
    double rotation = 0;
    double opacity = 1;
    Color color = {1, 1, 1};
};

struct Key {
    int frame;
    Pose pose;
    bool tween;
};

struct Movement {
    std::string name;
    int frames = 1;
    bool loops = false;
    std::vector<int> events = {};
    std::map<Bone, std::vector<Key>> tracks = {};

    /// Reads `seconds=`, `loop` and `event=` (shares of the length) from `line`.
    static Movement from(std::string name, const Line& line, const Variables& variables);
    /// The track of a bone of that depth that this movement has not used yet.
    std::vector<Key>& freeTrack(Depth depth);
};

/// Collects an armature's pictures and movements, and writes its sheet and description.
class Armature {
public:
    /// The number of the picture known as `key`; `render` is called only the first time.
    size_t picture(const std::string& key, const std::function<Render()>& render);
    const Render& picture(size_t number) const { return pictures_[number]; }

    void add(Movement movement) { movements_.push_back(std::move(movement)); }

    /// Writes `stem` + ".plist" and `stem` + `pictureEnding`.
    void writeSheet(Output& out, const std::string& stem, const std::string& pictureEnding) const;
    /// The text of a description that takes its frames from the sheet written as `sheetStem`.
    std::string description(const std::string& name, const std::string& sheetStem) const;

private:
    Json describeBones() const;

    std::map<std::string, size_t> pictureNumbers_;
    std::vector<Render> pictures_;
    std::vector<Movement> movements_;
};

}  // namespace pack::art
