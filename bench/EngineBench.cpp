/*
 * Measures the engine's own cost on small made-up scenes: many sprites, many animated figures and
 * one laid-out row of widgets. The scene benchmarks put their nodes on a Stage, move them by a
 * fixed formula and then step, record or draw through the director. The sprite scene is also drawn
 * by a bare OpenGL loop, so that the difference between the two is what the engine adds. Pictures
 * and layouts come from a Package that each benchmark fills before its loop.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "tests/support/Package.h"
#include "tools/drive/OffscreenContext.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

/// Shows a scene of its own for as long as it lives.
class Stage {
public:
    // Stepping once inside show keeps the new scene's first frame out of the measured loop.
    Stage() : former_(Director::instance().getRunningScene()) { show(scene_); }
    // The members are still alive while this body runs, so the former scene is back before scene_
    // lets go of its own.
    ~Stage() { show(former_ ? former_.get() : Scene::create()); }
    Scene* operator->() const { return scene_; }

private:
    static void show(Scene* scene) {
        Director::instance().runScene(scene);
        Director::instance().step(kFrame);
    }

    Ref<Scene> former_;
    Ref<Scene> scene_ = Scene::create();
};

Vec2 placeOf(int index, int frame) {
    // Stays within x 20 to 1109 and y 20 to 619. Child 2 in frame 10 is at 104, 146; a child whose
    // index divides by three moves only sideways.
    return {20 + (index * 37 + frame) % 1090, 20 + (index * 53 + frame * (index % 3)) % 600};
}

void addSprites(const Stage& stage, Package& package) {
    package.picture("dot.png", 24, 24, colors::red);
    for (int i = 0; i < 2000; ++i) stage->addChild(Sprite::create("dot.png"));
}

void moveChildren(const Stage& stage, int frame) {
    int index = 0;
    for (Node* child : stage->getChildren()) child->setPosition(placeOf(index++, frame));
}

void SpritesThroughTheEngine(benchmark::State& state) {
    // Declared first and so destroyed last: the stage and its sprites go while the graphics
    // context still exists.
    const drive::OffscreenContext context(windowSize());
    Package package;
    const Stage stage;
    addSprites(stage, package);
    for (int frame = 0; state.KeepRunning(); ++frame) {
        moveChildren(stage, frame);
        Director::instance().step(kFrame);
        Director::instance().draw();
        // Waits until the drawing is done, so that its time falls inside the iteration.
        glFinish();
    }
    state.counters["draw calls"] = static_cast<double>(Director::instance().record().getBatches().size());
}
BENCHMARK(SpritesThroughTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same quads with nothing but OpenGL calls, in the state that the engine left behind.
void SpritesInABareLoop(benchmark::State& state) {
    const drive::OffscreenContext context(windowSize());
    Package package;
    const Stage stage;
    addSprites(stage, package);
    moveChildren(stage, 0);
    // One engine draw leaves the program, texture and buffers bound that the loop below relies on.
    Director::instance().draw();
    const auto vertices = Director::instance().record().getVertices();
    while (state.KeepRunning()) {
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Canvas::Vertex), vertices.data(), GL_STREAM_DRAW);
        // Four vertices make a quad of two triangles, so 8,000 vertices need 12,000 indices. The
        // null pointer is offset 0 in the index buffer that is still bound.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }
}
BENCHMARK(SpritesInABareLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

void ArmaturesSortedByDepth(benchmark::State& state) {
    Package package;
    package.walker();
    armatures::add("walker.json");
    const Stage stage;
    for (int i = 0; i < 300; ++i) {
        Armature* walker = Armature::create("Walker");
        walker->play("walk");
        stage->addChild(walker);
    }
    for (int frame = 0; state.KeepRunning(); ++frame) {
        moveChildren(stage, frame);
        // The smaller the y, the higher the order: 20 gives -20 and 600 gives -600. Two walkers in
        // three change their y from frame to frame, so the orders keep changing.
        for (Node* child : stage->getChildren()) child->setZOrder(-static_cast<int>(child->getPositionY()));
        Director::instance().step(kFrame);
        benchmark::DoNotOptimize(Director::instance().record().getBatches().size());
    }
}
BENCHMARK(ArmaturesSortedByDepth)->Unit(benchmark::kMicrosecond);

void RowOfTwentyWidgets(benchmark::State& state) {
    Package package;
    package.picture("cell.png", 64, 64, colors::blue);
    std::string children = R"({"type": "button", "name": "Buy", "image": "cell.png", "slice": 8, "text": "Buy"})";
    // The button, nine icons and nine amounts make 19 children, and the panel round them is the
    // twentieth widget.
    for (int i = 0; i < 9; ++i) {
        children += R"(, {"type": "image", "name": "Icon", "at": [40, 30], "image": "cell.png"})";
        children +=
            R"(, {"type": "label", "name": "Amount", "at": [90, 30], "text": "Crystal 12,500", "fontSize": 18})";
    }
    package.write("row.json", R"({"type": "panel", "size": [800, 60], "children": [)" + children + "]}");
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(readLayout("row.json"));
        // No director step runs in this loop, so the pool is drained here, or it would grow with
        // the iterations.
        FramePool::drain();
    }
}
BENCHMARK(RowOfTwentyWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
