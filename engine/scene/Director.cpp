/*
 * Drives the running scene frame by frame. The host calls `step`, which runs posted tasks, network
 * polling, actions and updates in a fixed order, and separately `draw`, which records the scene
 * and submits it. Scene changes wait in `nextScene_` until the updates are over.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/io/Http.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/ui/LayoutReader.h"

namespace engine {
namespace {

/// A stall, such as a blocking connect, must not throw everything forward at once.
constexpr float kLongestFrameSeconds = 0.25f;

std::mutex tasksMutex;
std::vector<std::function<void()>> postedTasks;

void runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(tasksMutex);
        // Taken out under the lock but run without it, so a task may itself call `post` without
        // deadlock; what it posts runs in the next frame.
        tasks.swap(postedTasks);
    }
    for (const auto& task : tasks) task();
}

}  // namespace

Director& Director::instance() {
    static auto* director = new Director();
    return *director;
}

void Director::runScene(Scene* scene) {
    nextScene_ = scene;
    if (!scene_) switchScene();
}

void Director::switchScene() {
    if (!nextScene_) return;
    // Both members are updated before the callbacks, so `onExit` already sees the new scene as the
    // running one, while `former` keeps the old one alive.
    const Ref<Scene> former = std::exchange(scene_, std::exchange(nextScene_, nullptr));
    if (former.get() == scene_.get()) return;
    if (former) former->onExit();
    scene_->onEnter();
}

void Director::endScene() {
    nextScene_.reset();
    if (const Ref<Scene> former = std::exchange(scene_, nullptr)) former->onExit();
}

void Director::start() {
    stopped_ = false;
    // Zero marks that there is no previous frame, so the first step after a pause lasts 0 s.
    lastFrameMicroseconds_ = 0;
}

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(tasksMutex);
    postedTasks.push_back(std::move(task));
}

void Director::purgeCaches() {
    armatures::purge();
    sheets::purge();
    purgeLayouts();
    // Last, because the frames of the sheets hold their textures in use until they are purged.
    Texture::purgeUnused();
}

void Director::step() {
    const int64_t now = currentClock().steadyMicroseconds();
    const int64_t last = std::exchange(lastFrameMicroseconds_, now);
    step(last == 0 ? 0 : std::min(static_cast<float>(now - last) / 1e6f, kLongestFrameSeconds));
}

void Director::step(float dt) {
    if (stopped_) return;
    runPostedTasks();
    http::poll();
    Node::runAllActions(dt);
    Schedulable::runAll(dt);
    switchScene();
    FramePool::drain();
}

const Canvas& Director::record(bool traced) {
    static Canvas canvas;
    canvas.begin(windowSize_, traced);
    if (scene_) scene_->visit(canvas);
    return canvas;
}

void Director::draw() {
    Renderer::instance().submit(record());
}

void Director::contextRecreated() {
    Renderer::instance().forgetContext();
}

void Director::pressBackKey() {
    if (scene_) scene_->handleBackKey();
}

}  // namespace engine
