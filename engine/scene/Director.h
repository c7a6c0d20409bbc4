#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class Scene;

/// The game, as a host sees it.
class Application {
public:
    virtual ~Application() = default;
    /// The window's size is known; the game builds and runs its first scene.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

/// Runs the frames of the one scene.
class Director {
public:
    static Director& instance();

    /// Shows a scene in place of the running one, from the next frame on; the first scene enters at once.
    void runScene(Scene* scene);
    Scene* getRunningScene() const { return scene_; }
    /// Leaves the running scene and forgets it and any scene still to come, so that the next `runScene` enters at once.
    void endScene();

    void setWindowSize(Size size) { windowSize_ = size; }
    Size getWindowSize() const { return windowSize_; }
    /// How often the host should call for a frame, in seconds.
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double getFrameInterval() const { return frameInterval_; }

    /// A stopped director ignores the host's frames, and the time that passes meanwhile.
    void stop() { stopped_ = true; }
    void start();
    bool isStopped() const { return stopped_; }

    /// Runs a task at the start of the next frame. This alone may be called from any thread.
    void post(std::function<void()> task);
    /// Forgets the cached pictures, sheets, layouts and armatures. Live nodes keep what they use.
    void purgeCaches();

    // What the host calls.
    /// One frame without drawing, as long as the clock says: posted tasks, actions, updates, timers, then the frame's
    /// end.
    void step();
    void step(float dt);
    /// Collects the scene's quads without touching the graphics context; a traced recording also says what drew each.
    const Canvas& record(bool traced = false);
    /// Draws the scene into the current OpenGL ES 2.0 context, which needs a stencil buffer.
    void draw();
    /// The graphics context is a new one: shaders and textures are made again as they are needed.
    void contextRecreated();
    void pressBackKey();

private:
    Director() = default;
    void switchScene();

    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Size windowSize_{1136, 640};
    double frameInterval_ = 1.0 / 60;
    int64_t lastFrameMicroseconds_ = 0;
    bool stopped_ = false;
};

/// The window in pixels; there is no design resolution.
inline Size windowSize() {
    return Director::instance().getWindowSize();
}
inline Vec2 windowCentre() {
    return windowSize().centre();
}

}  // namespace engine
