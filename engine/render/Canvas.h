#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Records what the nodes draw as batches of quads, in the space of the node being drawn. It knows nothing of OpenGL.
class Canvas {
public:
    /// What a node inherits from its parent.
    struct State {
        Affine transform;
        float opacity = 1;
        bool grey = false;
    };

    struct Vertex {
        Vec2 position;
        Vec2 texel;
        /// Premultiplied; an alpha of 0 adds light.
        Color color;
        float grey;
    };

    /// What a batch does with the stencil buffer, which counts the polygon clips that a pixel lies in.
    enum class Stencil { Test, Raise, Lower };

    struct Batch {
        Surface* surface;
        std::optional<Rect> scissor;
        Stencil stencil;
        int stencilDepth;
        size_t firstQuad;
        size_t quadCount;
    };

    /// What a traced recording keeps of each quad that is drawn, for checks of what the player sees.
    struct Trace {
        /// What `setDrawer` named when the quad was added.
        const void* drawer;
        /// Part of a text's glyphs.
        bool text;
        /// In window pixels: the quad's corners, and the rectangle that its clips leave, which is unbounded without
        /// any.
        std::array<Vec2, 4> corners;
        Rect clip;
        /// The tint's alpha with the opacity, 0 to 1.
        float alpha;
        /// Adds light rather than covering.
        bool additive;
        const Texture* texture;
        /// The texture's pixels that it shows, origin top left.
        Rect source;
    };

    /// Starts a recording; a traced one also keeps a `Trace` of each quad.
    void begin(Size window, bool traced = false);
    State& state() { return state_; }
    /// Names what draws the quads from now on; the scene names the node whose own content it draws.
    void setDrawer(const void* drawer) { drawer_ = drawer; }
    /// Marks the quads from now on as glyphs of a text, until it is cleared.
    void setDrawingText(bool text) { drawingText_ = text; }
    const std::vector<Trace>& getTraces() const { return traces_; }

    /// Draws the pixels `source` of a texture (origin top left; a negative extent mirrors) into `target`.
    void drawTexture(const Texture& texture, const Rect& source, const Rect& target, Color tint,
                     Blend blend = Blend::Normal);
    /// Draws a frame whose untrimmed picture fills `target`.
    void drawFrame(const SpriteFrame& frame, const Rect& target, Color tint, bool flipX = false, bool flipY = false,
                   Blend blend = Blend::Normal);
    void drawNineSlice(const SpriteFrame& frame, const Insets& insets, const Rect& target, Color tint);

    void fillRect(const Rect& rect, Color color);
    /// The polygon must be convex.
    void fillPolygon(std::span<const Vec2> polygon, Color color);
    void drawLine(Vec2 from, Vec2 to, Color color, float width = 1);
    void drawPolygon(std::span<const Vec2> polygon, Color color, float width = 1);
    void drawRect(const Rect& rect, Color color, float width = 1);

    /// Runs `drawInside` with everything outside the rectangle cut away.
    template <class Draw>
    void clipToRect(const Rect& rect, Draw drawInside) {
        const auto outer = scissor_;
        const Rect box = state_.transform.apply(rect);
        scissor_ = outer ? outer->intersected(box) : box;
        drawInside();
        scissor_ = outer;
    }
    void pushPolygonClip(std::span<const Vec2> polygon, bool inverted);
    void popPolygonClip();

    Size getWindowSize() const { return window_; }
    /// In the order of the batches, four a quad.
    const std::vector<Vertex>& getVertices() const;
    /// One draw call each. A quad joins an earlier batch of its surface when none of the batches after that one
    /// touches the pixels that it covers, so that pictures of one surface drawn apart still draw in one call; what
    /// each pixel shows is the same as if the quads were drawn one by one in the order they were recorded.
    const std::vector<Batch>& getBatches() const;

private:
    void addQuad(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& texels, Color tint,
                 Blend blend);
    /// The batch that a quad covering `footprint` joins, or a new one.
    size_t batchFor(Surface* surface, const Rect& footprint);
    void fillWindow();
    bool isOffScreen(const std::array<Vec2, 4>& corners) const;
    /// Puts the quads in the order of their batches.
    void arrange() const;

    State state_;
    Size window_;
    std::optional<Rect> scissor_;
    Stencil stencil_ = Stencil::Test;
    int stencilDepth_ = 0;
    /// In the order of recording, with the batch of each quad.
    std::vector<Vertex> recorded_;
    std::vector<uint32_t> batchOfQuad_;
    /// What a batch covers, in window pixels: the bounds of its quads, and each quad's.
    struct Footprint {
        Rect bounds;
        std::vector<Rect> quads;
        bool meets(const Rect& area) const;
    };
    /// One a batch; kept past the recording, with their room, for the next.
    std::vector<Footprint> footprints_;
    /// Some quad joined a batch other than the last.
    bool reordered_ = false;
    mutable bool arranged_ = true;
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<Batch> batches_;
    /// The bounds of the polygon clips in force, in window pixels; an inverted one leaves everything.
    std::vector<Rect> polygonClips_;
    bool traced_ = false;
    const void* drawer_ = nullptr;
    bool drawingText_ = false;
    std::vector<Trace> traces_;
};

}  // namespace engine
