/*
 * Plays skeletal animations: it advances a frame position, poses each bone from its key track, and
 * draws the bones or moves the nodes that stand in for them. Starting or seeking a movement sets
 * the position and poses at once; update then carries it on, fires the events passed and loops or
 * completes. Listeners may start, stop or retire the armature from inside a call, so run_ changes
 * with every such start, stop or seek, and the code that called a listener compares it before
 * touching the state again.
 */
#include "engine/anim/Armature.h"

#include <algorithm>

#include "engine/anim/ArmatureData.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The getters return references, so their fallback needs storage that outlives the call.
const std::string kNone;
/// Sums of frame times fall short of a whole frame by a rounding error.
constexpr float kTolerance = 1e-3f;

// The picture is not blended: it stays that of the earlier key. Rotation is mixed as a plain
// number, so 350 to 10 passes through 180. Colour channels are cut to whole numbers: 100 to 200 at
// 0.25 gives 125.
Bone::Pose mix(const Bone::Pose& from, const Bone::Pose& to, float share) {
    const auto channel = [=](float a, float b) { return static_cast<uint8_t>(a + (b - a) * share); };
    return {from.frame,
            from.position + (to.position - from.position) * share,
            from.scale + (to.scale - from.scale) * share,
            from.rotation + (to.rotation - from.rotation) * share,
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)}};
}

// Needs the keys in ascending order. With tweened keys at 0 and 10, frame 4 mixes them at 0.4.
// Before the first key, or on an empty track, the rest pose holds; after the last key, its pose
// does.
Bone::Pose poseAt(const std::vector<MovementData::Key>& track, float frame, const Bone::Pose& rest) {
    const auto next = std::ranges::upper_bound(track, frame + kTolerance, {}, &MovementData::Key::at);
    if (next == track.begin()) return rest;
    const MovementData::Key& key = *(next - 1);
    if (!key.tween || next == track.end()) return key.pose;
    // The tolerance can pick a key slightly ahead of the frame, which would make the share
    // negative. The divisor is above zero, since next lies beyond the searched position and key
    // does not.
    return mix(key.pose, next->pose, std::max(0.0f, frame - key.at) / (next->at - key.at));
}

}  // namespace

const std::string& Bone::getName() const {
    return data_->name;
}

Vec2 Bone::getPositionInParent() const {
    return armature_->getTransform().apply(pose_.position);
}

Vec2 Bone::getWorldPosition() const {
    return armature_->convertToWorldSpace(pose_.position);
}

Rect Bone::getBoundingBox() const {
    // A bone without a picture still has a place, so it yields an empty box there.
    if (!pose_.frame) return {pose_.position, {}};
    const Size size = pose_.frame->rect.size;
    return transform().apply(Rect(pose_.frame->offset - size.centre(), size));
}

std::vector<Vec2> Bone::getOutline() const {
    std::vector<Vec2> outline = data_->outline;
    for (Vec2& corner : outline) corner = transform().apply(corner);
    return outline;
}

// The node takes over from the bone's picture: draw skips the bone and poseBones moves the node.
// Only the position is set here; rotation, scale and opacity come with the next pose.
void Bone::setDisplay(Node* display) {
    armature_->removeChild(display_);
    display_ = display;
    if (!display) return;
    display->setPosition(pose_.position);
    armature_->addChild(display);
}

Armature::Armature(std::string_view name) : data_(armatures::find(name)) {
    setOrigin(Origin::Anchor);
    // An unknown name leaves an armature without bones or movements, which is why the other
    // methods test data_.
    if (!data_) return;
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].armature_ = this;
        bones_[i].data_ = &data_->bones[i];
    }
    // Posing comes before measuring, as the bounds are those of the posed pictures. This shows the
    // first movement's opening pose without playing it.
    poseBones(data_->movements.empty() ? nullptr : &data_->movements.front());
    Node::setContentSize(Armature::getLocalBounds().size);
}

Armature::~Armature() = default;

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

const std::string& Armature::getArmatureName() const {
    return data_ ? data_->name : kNone;
}

int Armature::getMovementCount() const {
    return data_ ? static_cast<int>(data_->movements.size()) : 0;
}

std::vector<std::string> Armature::getMovementNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < getMovementCount(); ++i) names.push_back(data_->movements[i].name);
    return names;
}

bool Armature::hasMovement(std::string_view name) const {
    return data_ && std::ranges::find(data_->movements, name, &MovementData::name) != data_->movements.end();
}

const std::string& Armature::getCurrentMovement() const {
    return movement_ ? movement_->name : kNone;
}

int Armature::getFrameCount() const {
    return movement_ ? static_cast<int>(movement_->frames) : 0;
}

void Armature::play(std::string_view movement, Loop loop) {
    // An empty name is ignored silently, while an unknown one is reported; either way the current
    // movement goes on.
    if (!data_ || movement.empty()) return;
    const auto found = std::ranges::find(data_->movements, movement, &MovementData::name);
    if (found == data_->movements.end()) return reportMissing("movement", fmt::format("{}/{}", data_->name, movement));
    begin(*found, loop);
}

void Armature::playByIndex(int index, Loop loop) {
    if (!data_) return;
    if (index < 0 || index >= getMovementCount())
        return reportMissing("movement", fmt::format("{}/{}", data_->name, index));
    begin(data_->movements[index], loop);
}

void Armature::begin(const MovementData& movement, Loop loop) {
    ++run_;
    movement_ = &movement;
    looping_ = loop == Loop::AsData ? movement.loop : loop != Loop::Once;
    playing_ = true;
    complete_ = false;
    frame_ = 0;
    nextEvent_ = 0;
    poseBones(movement_);
    // Last, because the listener may begin another movement, and nothing here may overwrite that.
    notify(MovementEvent::Start);
}

// The bones keep the pose they had, as nothing poses them again here.
void Armature::stop() {
    ++run_;
    movement_ = nullptr;
    playing_ = false;
}

void Armature::goToFrame(int frame) {
    // Without a movement the count is 0, so every frame is refused and movement_ is not null
    // below.
    if (frame < 0 || frame >= getFrameCount()) return;
    ++run_;
    frame_ = static_cast<float>(frame);
    playing_ = true;
    complete_ = false;
    // Events at the target frame count as past: with events at 0, 5 and 9, going to 5 leaves the
    // one at 9 as next.
    nextEvent_ =
        std::ranges::upper_bound(movement_->events, frame_, {}, &MovementData::Event::at) - movement_->events.begin();
    poseBones(movement_);
}

void Armature::update(float dt) {
    if (!playing_) return;
    const float length = movement_->frames;
    frame_ += dt * movement_->fps * speed_;
    poseBones(movement_);
    // A long step goes round more than once: 25 frames from the start of a 10-frame loop wrap
    // twice, to 5, and each pass fires its own events.
    while (fireFrameEvents(std::min(frame_, length)) && frame_ + kTolerance >= length) {
        if (!looping_) {
            frame_ = length;
            // Set before the listener is told, so that a movement which it starts is not switched
            // off again.
            playing_ = false;
            complete_ = true;
            notify(MovementEvent::Complete);
            return;
        }
        // A position of 9.9995 already counts as 10, so the remainder can fall just below zero.
        frame_ = std::max(0.0f, frame_ - length);
        nextEvent_ = 0;
        poseBones(movement_);
        if (!notify(MovementEvent::LoopComplete)) return;
    }
}

// Returns false when a listener changed the run or retired the armature; the caller must then
// leave at once.
bool Armature::fireFrameEvents(float upTo) {
    const unsigned run = run_;
    const auto& events = movement_->events;
    while (nextEvent_ < events.size() && events[nextEvent_].at <= upTo + kTolerance) {
        // The index moves on before the call, so a listener that seeks or restarts has its own
        // index kept.
        const std::string& name = events[nextEvent_++].name;
        // Calls a copy, since the listener may replace frameListener_ while it runs.
        if (const FrameListener listener = frameListener_) listener(name);
        if (run != run_ || isRetired()) return false;
    }
    return true;
}

bool Armature::notify(MovementEvent event) {
    const unsigned run = run_;
    if (const MovementListener listener = movementListener_) listener(event, movement_->name);
    return run == run_ && !isRetired();
}

void Armature::poseBones(const MovementData* movement) {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        // Tracks and bones share their order: track i belongs to bone i.
        bone.pose_ = movement ? poseAt(movement->tracks[i], frame_, bone.data_->rest) : bone.data_->rest;
        if (Node* display = bone.display_) {
            display->setPosition(bone.pose_.position);
            display->setRotation(bone.pose_.rotation);
            display->setScaleX(bone.pose_.scale.x);
            display->setScaleY(bone.pose_.scale.y);
            // A display node takes over only the alpha of the bone's colour.
            display->setOpacity(bone.pose_.color.a);
        }
    }
}

Bone* Armature::getBone(std::string_view name) {
    const auto found = std::ranges::find(bones_, name, &Bone::getName);
    // The pointer leads into bones_, so it holds only while that vector is not resized.
    return found == bones_.end() ? nullptr : &*found;
}

Rect Armature::getLocalBounds() const {
    // Starts unset rather than as an empty box, which would pull the origin into the bounds.
    std::optional<Rect> bounds;
    for (const Bone& bone : bones_) {
        if (bone.pose_.frame) bounds = bounds ? bounds->united(bone.getBoundingBox()) : bone.getBoundingBox();
    }
    return bounds.value_or(Rect());
}

void Armature::draw(Canvas& canvas) {
    const Affine own = canvas.state().transform;
    for (const Bone& bone : bones_) {
        const SpriteFrame* frame = bone.pose_.frame;
        if (!frame || !bone.visible_ || bone.display_) continue;
        // Each bone starts from the armature's own transform, not from that of the bone drawn
        // before.
        canvas.state().transform = own * bone.transform();
        canvas.drawFrame(*frame, {-frame->size.centre(), frame->size}, bone.pose_.color * getColor(), false, false,
                         bone.data_->blend);
    }
    canvas.state().transform = own;
}

void Armature::drawDebugShapes(Canvas& canvas, Color color) const {
    const Affine outer = canvas.state().transform;
    // Unlike draw, this applies the armature's transform itself, so the canvas has to be in the
    // parent's space.
    canvas.state().transform = outer * getTransform();
    for (const Bone& bone : bones_) {
        const std::vector<Vec2> outline = bone.getOutline();
        if (outline.size() > 1) canvas.drawPolygon(outline, color);
    }
    canvas.state().transform = outer;
}

}  // namespace engine
