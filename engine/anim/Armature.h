#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Armature;
struct ArmatureData;
struct BoneData;
struct MovementData;
struct SpriteFrame;

/// The registered armature descriptions, by name.
namespace armatures {

/// Registers a description with its sheet. Doing so again is cheap, and makes its armatures the ones behind their
/// names.
void add(std::string_view picture, std::string_view plist, std::string_view description);
/// Registers a description with the sheets that it names.
void add(std::string_view description);
/// Parses on another thread. `done` runs once, in a later frame, whatever became of the files; capture a `Weak` in it.
void addInBackground(std::string_view picture, std::string_view plist, std::string_view description,
                     std::function<void()> done);
/// Parses side by side, before it returns, those of the descriptions that are not known yet, so that adding them next
/// finds them parsed. Registers nothing: which armatures are known, and in which order they were added, stays the
/// callers' to say. A missing or corrupt file is left to `add` to report.
void prepare(std::span<const std::string> descriptions);
bool contains(std::string_view name);
/// Forgets all descriptions. Live armatures keep theirs.
void purge();

}  // namespace armatures

/// One part of an armature. It lives as long as its armature.
class Bone {
public:
    struct Pose {
        const SpriteFrame* frame = nullptr;
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        Color color;
    };

    const std::string& getName() const;
    /// In the armature's own space, that is, before its mirror and scale.
    Vec2 getPosition() const { return pose_.position; }
    /// In the space of the armature's parent, mirror included.
    Vec2 getPositionInParent() const;
    Vec2 getWorldPosition() const;
    /// The shown picture's rectangle in the armature's space; just the position when it shows none.
    Rect getBoundingBox() const;
    /// The collision polygon in the armature's space; empty when the bone has none.
    std::vector<Vec2> getOutline() const;

    void setVisible(bool visible) { visible_ = visible; }
    /// Shows a node, which follows the bone, in place of its pictures; null brings them back.
    void setDisplay(Node* display);
    Node* getDisplay() const { return display_; }

private:
    friend class Armature;
    Affine transform() const { return Affine::from(pose_.position, pose_.rotation, pose_.scale); }

    Armature* armature_ = nullptr;
    const BoneData* data_ = nullptr;
    Pose pose_;
    Weak<Node> display_;
    bool visible_ = true;
};

enum class Loop { AsData = -1, Once = 0, Forever = 1 };
enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// An animated figure. Its position is the origin of its bones and its children. It plays on while hidden, and a
/// listener may play another movement or remove it.
class Armature : public Node {
public:
    using MovementListener = std::function<void(MovementEvent event, const std::string& movement)>;
    using FrameListener = std::function<void(const std::string& event)>;

    /// Never null: an unknown name is reported and gives an armature without bones or movements.
    static Armature* create(std::string_view name) { return make<Armature>(name); }
    explicit Armature(std::string_view name);
    ~Armature() override;

    /// Empty when the name was unknown.
    const std::string& getArmatureName() const;
    int getMovementCount() const;
    std::vector<std::string> getMovementNames() const;
    bool hasMovement(std::string_view name) const;

    /// Starts a movement from its beginning. An unknown one is reported and changes nothing.
    void play(std::string_view movement, Loop loop = Loop::AsData);
    void playByIndex(int index, Loop loop = Loop::AsData);
    void pause() { playing_ = false; }
    void resume() { playing_ = movement_ && !complete_; }
    /// Holds the present pose; there is no current movement afterwards.
    void stop();
    /// Shows a frame of the current movement and plays on from it, firing no event for it.
    void goToFrame(int frame);
    void setSpeed(float factor) { speed_ = factor; }
    float getSpeed() const { return speed_; }

    /// Empty when none was played, or after `stop`.
    const std::string& getCurrentMovement() const;
    int getCurrentFrame() const { return static_cast<int>(frame_); }
    int getFrameCount() const;
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return complete_; }
    /// Whether the current movement starts over at its end rather than completing.
    bool isLooping() const { return looping_; }

    /// Each replaces the one listener of its kind. `Complete` fires once, for a movement that does not loop.
    void setMovementListener(MovementListener listener) { movementListener_ = std::move(listener); }
    void setFrameListener(FrameListener listener) { frameListener_ = std::move(listener); }

    /// Null when there is no such bone.
    Bone* getBone(std::string_view name);
    std::vector<Bone>& getBones() { return bones_; }
    /// The box around the present pose. The content size is that of the first pose.
    Rect getLocalBounds() const override;
    /// Outlines the bones' collision polygons, for its parent's `draw`: the canvas is in the parent's space.
    void drawDebugShapes(Canvas& canvas, Color color) const;

    void update(float dt) override;
    void onEnter() override;

protected:
    void draw(Canvas& canvas) override;

private:
    void begin(const MovementData& movement, Loop loop);
    void poseBones(const MovementData* movement);
    /// False when a listener played something else or removed the armature.
    bool fireFrameEvents(float upTo);
    bool notify(MovementEvent event);

    std::shared_ptr<const ArmatureData> data_;
    std::vector<Bone> bones_;
    const MovementData* movement_ = nullptr;
    MovementListener movementListener_;
    FrameListener frameListener_;
    float frame_ = 0;
    float speed_ = 1;
    size_t nextEvent_ = 0;
    /// Counts the starts and stops, to notice one made by a listener.
    unsigned run_ = 0;
    bool looping_ = false;
    bool playing_ = false;
    bool complete_ = false;
};

}  // namespace engine
