#pragma once

#include <vector>

#include "engine/render/Canvas.h"

namespace engine {

/// Plays a canvas into the current OpenGL ES 2.0 context. This is the only class that calls OpenGL.
class Renderer {
public:
    static Renderer& instance();

    void submit(const Canvas& canvas);
    /// Makes and uploads the pictures that a canvas draws and that the context does not hold yet, as `submit` does
    /// first; apart, so that the making can be timed apart from the drawing.
    void prepare(const Canvas& canvas);
    /// What the last `submit` drew, opaque.
    Bitmap readPixels(Size window);

    /// The context is gone with everything in it; nothing of it may be deleted or used again.
    void forgetContext();
    /// Frees a surface's texture at the next `submit`, when a context is sure to be current.
    void discard(const Surface& surface);

private:
    Renderer() = default;
    void createPipeline();
    /// Gives a surface its texture in the current context, and binds it.
    void bindStorage(Surface& surface);
    void drawBatch(const Canvas::Batch& batch);

    /// Counts the contexts, to tell a stale texture from a live one.
    unsigned context_ = 1;
    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::vector<unsigned> discarded_;
};

}  // namespace engine
