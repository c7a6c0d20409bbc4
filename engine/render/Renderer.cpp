/*
 * Draws a `Canvas` through OpenGL ES 2 as batches of textured quads. `submit` builds the pipeline
 * if there is none, has `prepare` upload the pictures that the batches need, sends the frame's
 * vertices in one buffer and draws the batches in order. `context_` counts the contexts: after
 * `forgetContext`, surfaces with an older number get new textures and uploads when next drawn. A
 * dying surface just queues its handle, which the next `prepare` deletes, so its destructor makes
 * no OpenGL call. `submit` and `readPixels` need a current context.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

// The values double as attribute locations in the shader program.
enum Attribute : GLuint { kPosition, kTexel, kColor, kGrey };

// Positions are pixels from the lower left corner, mapped to -1 to 1: in a window 800 wide, x 200
// becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
    uniform vec2 window;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    attribute float grey;
    varying vec2 vTexel;
    varying vec4 vColor;
    varying float vGrey;
    void main() {
        gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
        vTexel = texel;
        vColor = color;
        vGrey = grey;
    })";

// The grey is a weighted sum of premultiplied channels, so it is premultiplied as well and alpha
// can stay as it is. A `grey` of 0 keeps the colour and 1 removes it.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 vTexel;
    varying vec4 vColor;
    varying float vGrey;
    void main() {
        vec4 color = texture2D(picture, vTexel) * vColor;
        gl_FragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vGrey), color.a);
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This just marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kGrey, "grey");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    softAssert(linked == GL_TRUE, "the shaders did not link");
    return program;
}

// Covers the 65536 vertices that a 16-bit index can reach, which is 16384 quads. The second quad
// gives 4, 5, 6, 4, 6, 7. The pattern is the same for all batches, so the buffer is filled once
// per context.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (int first = 0; first < 1 << 16; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    return indices;
}

/// Repeats the outermost pixels once, so that filtering at an edge does not reach a neighbour.
Bitmap withBorder(const Bitmap& inner) {
    Bitmap outer{inner.width + 2, inner.height + 2, {}};
    const size_t rowBytes = size_t{4} * inner.width;
    outer.pixels.reserve((rowBytes + 8) * outer.height);
    for (int y = -1; y <= inner.height; ++y) {
        // Clamping makes rows -1 and `height` repeat the first and last rows. Within a row, pixels
        // A B C become A A B C C. The picture must have at least one pixel.
        const uint8_t* row = &inner.pixels[rowBytes * std::clamp(y, 0, inner.height - 1)];
        outer.pixels.insert(outer.pixels.end(), row, row + 4);
        outer.pixels.insert(outer.pixels.end(), row, row + rowBytes);
        outer.pixels.insert(outer.pixels.end(), row + rowBytes - 4, row + rowBytes);
    }
    return outer;
}

void makeStorage(const Surface& surface, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface.width, surface.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// A surface of its own is its picture, so it is given its pixels as it is made rather than cleared first; a missing
/// picture leaves it clear. A shared one is made at its first upload, while the other threads decode.
void upload(Surface& surface, const Surface::Piece& piece, std::optional<Bitmap>& bitmap) {
    if (!surface.shared) return makeStorage(surface, bitmap ? bitmap->pixels.data() : nullptr);
    // The first piece to arrive allocates the shared texture; later ones must not, as that would
    // throw away what is already there.
    if (!std::exchange(surface.hasStorage, true)) makeStorage(surface, nullptr);
    if (!bitmap) return;
    bitmap = withBorder(*bitmap);
    // The border falls outside the piece's own rectangle, so a piece at (1, 1) is written from (0,
    // 0). Pieces on a shared surface therefore need a free pixel around them.
    glTexSubImage2D(GL_TEXTURE_2D, 0, piece.x - 1, piece.y - 1, bitmap->width, bitmap->height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap->pixels.data());
}

// ES 2 cannot add a base vertex to the indices, so the attributes are moved instead: a batch at
// quad 20000 starts at vertex 80000, beyond 16 bits, yet its indices start at 0. With a vertex
// buffer bound, the address is an offset into it.
void pointAttributesAt(size_t firstQuad) {
    using Vertex = Canvas::Vertex;
    const auto point = [&](Attribute attribute, int count, GLenum type, size_t offset) {
        const auto* address = reinterpret_cast<const void*>(firstQuad * 4 * sizeof(Vertex) + offset);
        glEnableVertexAttribArray(attribute);
        // Byte attributes are normalized, so a colour value of 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), address);
    };
    point(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(kTexel, 2, GL_FLOAT, offsetof(Vertex, texel));
    point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(kGrey, 1, GL_FLOAT, offsetof(Vertex, grey));
}

// The scissor carries over from one draw to the next, so a batch without one has to switch it off.
void applyScissor(const std::optional<Rect>& scissor) {
    if (!scissor) return glDisable(GL_SCISSOR_TEST);
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixel(scissor->minX()), pixel(scissor->minY()), pixel(scissor->size.width), pixel(scissor->size.height));
}

// Nested masks are counted in the stencil buffer. `Raise` at depth 0 turns 0 into 1 under its
// quads without painting, `Test` at depth 1 paints just where the count is 1, and the remaining
// kind at depth 1 takes it back to 0. The equality test keeps an inner mask inside the outer one.
void applyStencil(Canvas::Stencil stencil, int depth) {
    const bool paints = stencil == Canvas::Stencil::Test;
    glColorMask(paints, paints, paints, paints);
    if (paints && depth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : stencil == Canvas::Stencil::Raise ? GL_INCR : GL_DECR);
}

}  // namespace

Surface::~Surface() {
    Renderer::instance().discard(*this);
}

namespace {

/// A software renderer keeps each texture in this process's heap. Under glibc's sliding threshold most of them land in
/// the main heap, whose freed room is rarely given back; a fixed threshold maps each large block apart, so that a
/// deleted texture's memory is returned at once.
void returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    // A 256 by 256 texture at four bytes a pixel is 262144 bytes, exactly this size, so textures
    // from there up get a mapping of their own.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

Renderer& Renderer::instance() {
    static auto* renderer = [] {
        returnLargeBlocksAtOnce();
        // Never deleted, so a surface destroyed while the program exits can still reach `discard`.
        return new Renderer();
    }();
    return *renderer;
}

// The old handles are dropped without deleting them, since in a new context the same numbers may
// name other objects. A `program_` of 0 makes the next `submit` build the pipeline again.
void Renderer::forgetContext() {
    ++context_;
    program_ = 0;
    discarded_.clear();
}

void Renderer::discard(const Surface& surface) {
    // A handle from an earlier context is ignored, because deleting it could hit a newer texture
    // with the same number.
    if (surface.context == context_) discarded_.push_back(surface.handle);
}

void Renderer::createPipeline() {
    program_ = linkProgram();
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const auto indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void Renderer::prepare(const Canvas& canvas) {
    // Comes before new textures are made, so that the old ones' memory can be given back first.
    glDeleteTextures(static_cast<GLsizei>(discarded_.size()), discarded_.data());
    discarded_.clear();

    // All the pieces that wait, so that their pictures are made together, on several threads.
    std::vector<std::pair<Surface*, size_t>> waiting;
    // Runs parallel to `waiting`: an index that `makePixels` hands back names the same piece in
    // both.
    std::vector<const Texture*> pictures;
    std::unordered_set<const Surface*> seen;
    for (const Canvas::Batch& batch : canvas.getBatches()) {
        Surface& surface = *batch.surface;
        if (!seen.insert(&surface).second) continue;
        // Must come before `pending` is read, as a surface from an older context is set pending
        // here.
        bindStorage(surface);
        if (!std::exchange(surface.pending, false)) continue;
        for (size_t i = 0; i < surface.pieces.size(); ++i) {
            // Marked before the pixels exist, so a piece whose picture turns out missing is not
            // queued again in this context.
            if (std::exchange(surface.pieces[i].uploaded, true)) continue;
            waiting.emplace_back(&surface, i);
            pictures.push_back(surface.pieces[i].texture);
        }
    }
    // A large picture of its own goes up in bands while the rest are decoded.
    std::unordered_set<size_t> inRows;
    // The first band allocates the texture and later ones fill it from row `rows.first`. The
    // texture is bound each time because uploads for other pictures may come between two bands.
    const auto uploadRows = [&](size_t index, const Texture::Rows& rows) {
        const Surface& surface = *waiting[index].first;
        glBindTexture(GL_TEXTURE_2D, surface.handle);
        if (inRows.insert(index).second) makeStorage(surface, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, surface.width, rows.count, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.pixels);
    };
    // Bands are allowed just for surfaces that are not shared, since a shared piece needs its
    // border, which is built from the whole picture. The callbacks call OpenGL, so they must run
    // on the thread that has the context.
    Texture::makePixels(
        pictures,
        [&](size_t index, std::optional<Bitmap>& pixels) {
            // The bands have already filled this texture, and a further upload would replace them.
            if (inRows.contains(index)) return;
            const auto [surface, piece] = waiting[index];
            glBindTexture(GL_TEXTURE_2D, surface->handle);
            upload(*surface, surface->pieces[piece], pixels);
        },
        [&](size_t index) { return !waiting[index].first->shared; }, uploadRows);
}

void Renderer::submit(const Canvas& canvas) {
    if (program_ == 0) createPipeline();
    prepare(canvas);

    const Size window = canvas.getWindowSize();
    glViewport(0, 0, static_cast<GLsizei>(window.width), static_cast<GLsizei>(window.height));
    // Clearing obeys the scissor and the colour mask that the last batch of the previous frame
    // left, so both are reset first.
    applyScissor(std::nullopt);
    applyStencil(Canvas::Stencil::Test, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Fits premultiplied colours: white at half alpha is stored as 0.5 and over a channel of 0.4
    // gives 0.5 + 0.4 * 0.5 = 0.7.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "window"), window.width, window.height);

    const auto& vertices = canvas.getVertices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Canvas::Vertex), vertices.data(), GL_STREAM_DRAW);
    for (const Canvas::Batch& batch : canvas.getBatches()) drawBatch(batch);
}

void Renderer::drawBatch(const Canvas::Batch& batch) {
    // Made and uploaded by `prepare`.
    glBindTexture(GL_TEXTURE_2D, batch.surface->handle);
    applyScissor(batch.scissor);
    applyStencil(batch.stencil, batch.stencilDepth);
    pointAttributesAt(batch.firstQuad);
    // Six indices a quad, from the start of the index buffer. A batch can hold at most the 16384
    // quads that the buffer describes.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
}

void Renderer::bindStorage(Surface& surface) {
    // Stores the current context and compares the earlier one in a single step. Either way the
    // surface's texture is left bound.
    const bool stale = std::exchange(surface.context, context_) != context_;
    if (stale) glGenTextures(1, &surface.handle);
    glBindTexture(GL_TEXTURE_2D, surface.handle);
    if (stale) {
        // The default filter expects mipmaps, and without them the texture would count as
        // incomplete and sample as black. ES 2 also asks for clamping when a side is not a power
        // of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Made by the first upload.
        surface.hasStorage = false;
        // A new texture is empty, so pieces uploaded in an earlier context are queued again too.
        for (Surface::Piece& piece : surface.pieces) piece.uploaded = false;
        surface.pending = true;
    }
}

Bitmap Renderer::readPixels(Size window) {
    Bitmap shot{static_cast<int>(window.width), static_cast<int>(window.height), {}};
    const size_t rowBytes = size_t{4} * shot.width;
    shot.pixels.resize(rowBytes * shot.height);
    // Rows of four-byte pixels meet OpenGL's default row alignment of 4, so they arrive without
    // padding.
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    // OpenGL returns the bottom row first, while a `Bitmap` starts at the top. With 5 rows there
    // are two swaps and the middle row stays.
    for (int y = 0; y < shot.height / 2; ++y) {
        uint8_t* upper = &shot.pixels[rowBytes * y];
        std::swap_ranges(upper, upper + rowBytes, &shot.pixels[rowBytes * (shot.height - 1 - y)]);
    }
    // Blending also changes the alpha in the frame buffer, so it is set to opaque for the picture.
    for (size_t alpha = 3; alpha < shot.pixels.size(); alpha += 4) shot.pixels[alpha] = 255;
    return shot;
}

}  // namespace engine
