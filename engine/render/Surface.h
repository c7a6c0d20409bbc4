#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// One texture of the graphics context, holding one large picture or many small ones.
struct Surface {
    struct Piece {
        int x, y;
        const Texture* texture;
        bool uploaded = false;
    };

    Surface(int width, int height, bool shared) : width(width), height(height), shared(shared) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    int width;
    int height;
    /// Each piece of a shared surface has a free border of one pixel, which the renderer fills with its edge.
    bool shared;
    /// A texture that gives up its place takes its piece away.
    std::vector<Piece> pieces;
    /// Some piece waits for its upload.
    bool pending = false;

    // The renderer's.
    unsigned handle = 0;
    unsigned context = 0;
    bool hasStorage = false;
};

}  // namespace engine
