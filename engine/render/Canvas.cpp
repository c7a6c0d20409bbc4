/*
 * Turns drawing calls into textured quads and groups them into batches. Shapes, frames and lines
 * all end in addQuad(), which drops what cannot be seen, picks a batch and records four vertices
 * in call order. The vertices are put in batch order when they are first read, and only if some
 * quad joined an earlier batch. Polygon clips are themselves quads, recorded in a mode that raises
 * or lowers the stencil count, so pushes and pops must pair up. begin() leaves the scissor and
 * stencil state as it is, so clips must be closed before the next recording.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Vertex indices are 16 bits wide.
constexpr size_t kMostQuadsInBatch = 16384;
/// How far back a quad looks for a batch of its own surface, which keeps a recording's cost linear.
constexpr size_t kMostBatchesCrossed = 64;
// Without extent, all corners of a quad sample the same point, the centre of a pixel.
const Rect kMiddleOfWhite(0.5f, 0.5f, 0, 0);
const Rect kEverywhere(-1e7f, -1e7f, 2e7f, 2e7f);

// Additive quads differ from normal ones just in their zero alpha, so both can share a batch. A
// channel of 200 with alpha 128 and opacity 0.5 becomes 50, and the stored alpha 64.
Color premultiplied(Color color, float opacity, Blend blend) {
    const float alpha = color.a * opacity / 255;
    const auto scaled = [alpha](int channel) { return static_cast<uint8_t>(channel * alpha + 0.5f); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::Additive ? uint8_t{0} : scaled(255)};
}

/// The four cuts along one side. The borders shrink when the side is too short for them.
std::array<float, 4> cuts(float start, float length, float first, float last) {
    // Borders of 20 and 40 cut a length of 100 at 0, 20, 60, 100. A length of 30 halves them and
    // gives 0, 10, 10, 30, with an empty middle.
    const float fit = first + last > length ? length / (first + last) : 1;
    return {start, start + first * fit, start + length - last * fit, start + length};
}

Rect spared(const Rect& rect) {
    return {rect.minX() - 1, rect.minY() - 1, rect.size.width + 2, rect.size.height + 2};
}

/// The window pixels that a quad may touch, with a pixel to spare for the rasterizer's and the scissor's rounding.
Rect footprintOf(const std::array<Vec2, 4>& corners, const std::optional<Rect>& scissor) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const Rect bounds = spared({left, bottom, right - left, top - bottom});
    return scissor ? bounds.intersected(spared(*scissor)) : bounds;
}

}  // namespace

void Canvas::begin(Size window, bool traced) {
    window_ = window;
    state_ = {};
    recorded_.clear();
    batchOfQuad_.clear();
    reordered_ = false;
    arranged_ = true;
    vertices_.clear();
    batches_.clear();
    polygonClips_.clear();
    Texture::startRecording();
    traced_ = traced;
    drawer_ = nullptr;
    drawingText_ = false;
    traces_.clear();
}

void Canvas::drawTexture(const Texture& texture, const Rect& source, const Rect& target, Color tint, Blend blend) {
    const Affine& transform = state_.transform;
    const Vec2 corner = transform.apply(target.origin);
    // The edges go through the linear part of the transform without its translation, so rotation
    // and skew are kept. Corners run lower left, lower right, upper right, upper left.
    const Vec2 across = Vec2(transform.a, transform.b) * target.size.width;
    const Vec2 up = Vec2(transform.c, transform.d) * target.size.height;
    addQuad(texture, {corner, corner + across, corner + across + up, corner + up}, source, tint, blend);
}

void Canvas::drawFrame(const SpriteFrame& frame, const Rect& target, Color tint, bool flipX, bool flipY, Blend blend) {
    if (!frame || frame.size.empty() || frame.rect.size.empty()) return;
    // A flip makes the scale negative, which mirrors both the quad and its trim offset about the
    // target's centre: an offset of 5 at scale 2 becomes -10.
    const Vec2 scale(target.size.width / frame.size.width * (flipX ? -1 : 1),
                     target.size.height / frame.size.height * (flipY ? -1 : 1));
    const Size size(frame.rect.size.width * scale.x, frame.rect.size.height * scale.y);
    const Vec2 centre = target.centre() + Vec2(frame.offset.x * scale.x, frame.offset.y * scale.y);
    drawTexture(*frame.texture, frame.rect, {centre - size.centre(), size}, tint, blend);
}

void Canvas::drawNineSlice(const SpriteFrame& frame, const Insets& insets, const Rect& target, Color tint) {
    if (!frame || target.size.empty()) return;
    const auto sourceX = cuts(frame.rect.minX(), frame.rect.size.width, insets.left, insets.right);
    const auto sourceY = cuts(frame.rect.minY(), frame.rect.size.height, insets.top, insets.bottom);
    const auto x = cuts(target.minX(), target.size.width, insets.left, insets.right);
    // Bottom comes before top here because the target's y grows upwards while the source's grows
    // downwards; for the same reason row 0 of the source is paired with y[2] to y[3].
    const auto y = cuts(target.minY(), target.size.height, insets.bottom, insets.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part(x[column], y[2 - row], x[column + 1] - x[column], y[3 - row] - y[2 - row]);
            const Rect source(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]);
            if (!part.size.empty()) drawTexture(*frame.texture, source, part, tint);
        }
    }
}

void Canvas::fillRect(const Rect& rect, Color color) {
    drawTexture(Texture::white(), kMiddleOfWhite, rect, color);
}

void Canvas::fillPolygon(std::span<const Vec2> polygon, Color color) {
    const auto corner = [&](size_t i) { return state_.transform.apply(polygon[std::min(i, polygon.size() - 1)]); };
    // Quads fan out from corner 0, which is why the polygon must be convex. A pentagon gives 0, 1,
    // 2, 3 and then 0, 3, 4, 4: the index is held at the last corner, so the second quad collapses
    // to a triangle. Fewer than three corners draw nothing.
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
        addQuad(Texture::white(), {corner(0), corner(i), corner(i + 1), corner(i + 2)}, kMiddleOfWhite, color,
                Blend::Normal);
    }
}

void Canvas::drawLine(Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 along = (to - from).normalized();
    // Half the width goes to either side, in the node's space, so the transform scales the
    // thickness too.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    fillPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void Canvas::drawPolygon(std::span<const Vec2> polygon, Color color, float width) {
    for (size_t i = 0; i < polygon.size(); ++i) drawLine(polygon[i], polygon[(i + 1) % polygon.size()], color, width);
}

void Canvas::drawRect(const Rect& rect, Color color, float width) {
    const std::array<Vec2, 4> corners{
        rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    drawPolygon(corners, color, width);
}

void Canvas::pushPolygonClip(std::span<const Vec2> polygon, bool inverted) {
    Rect bounds = kEverywhere;
    if (!inverted && !polygon.empty()) {
        const Vec2 first = state_.transform.apply(polygon.front());
        // Starts at the first corner, so that the window's origin is not counted into the bounds.
        bounds = {first, {}};
        for (const Vec2 corner : polygon) bounds = bounds.united({state_.transform.apply(corner), {}});
    }
    polygonClips_.push_back(bounds);
    stencil_ = Stencil::Raise;
    // Raising is recorded at the outer depth and lowering at the inner one, the counts that the
    // affected pixels hold at that moment. An inverted clip raises the whole window and then
    // lowers the polygon: from depth 0, the polygon ends at 0 and its surroundings at 1, which is
    // what the test then asks for.
    inverted ? fillWindow() : fillPolygon(polygon, colors::white);
    ++stencilDepth_;
    if (inverted) {
        stencil_ = Stencil::Lower;
        fillPolygon(polygon, colors::white);
    }
    stencil_ = Stencil::Test;
}

void Canvas::popPolygonClip() {
    stencil_ = Stencil::Lower;
    // Lowers while the depth is still the inner one; stepping it back first would record the wrong
    // count.
    fillWindow();
    --stencilDepth_;
    if (!polygonClips_.empty()) polygonClips_.pop_back();
    stencil_ = Stencil::Test;
}

void Canvas::fillWindow() {
    // A fresh state puts the rectangle in window pixels, free of the node's transform. The scissor
    // is no part of the state and still cuts the fill, so a polygon clip must be pushed and popped
    // under the same scissor.
    const State inner = std::exchange(state_, {});
    fillRect({{}, window_}, colors::white);
    state_ = inner;
}

size_t Canvas::batchFor(Surface* surface, const Rect& footprint) {
    const auto joins = [&](const Batch& batch) {
        return batch.surface == surface && batch.scissor == scissor_ && batch.stencil == stencil_ &&
               batch.stencilDepth == stencilDepth_ && batch.quadCount < kMostQuadsInBatch;
    };
    // A quad that writes the stencil changes what the quads after it may cover, so nothing moves across one, and it
    // moves across nothing itself.
    size_t joined = batches_.size();
    for (size_t i = batches_.size(), crossed = 0; i-- > 0 && crossed < kMostBatchesCrossed; ++crossed) {
        // Tested before the overlap, since joining a batch crosses just the ones after it. With
        // batches on surfaces A and B, a new quad of A joins the first if it misses the quads of
        // B; otherwise it opens a third.
        if (joins(batches_[i])) {
            joined = i;
            break;
        }
        const bool crossable =
            stencil_ == Stencil::Test && batches_[i].stencil == Stencil::Test && !footprints_[i].meets(footprint);
        if (!crossable) break;
    }
    if (joined == batches_.size()) {
        batches_.push_back({surface, scissor_, stencil_, stencilDepth_, 0, 0});
        // Entries left from an earlier recording are reused, so the list may be longer than the
        // batches; index it by batch, not from its end.
        if (footprints_.size() < batches_.size()) footprints_.emplace_back();
        footprints_[joined].bounds = footprint;
        footprints_[joined].quads.clear();
    }
    reordered_ = reordered_ || joined + 1 < batches_.size();
    Footprint& covered = footprints_[joined];
    covered.bounds = covered.bounds.united(footprint);
    covered.quads.push_back(footprint);
    return joined;
}

bool Canvas::Footprint::meets(const Rect& area) const {
    // The bounds reject most distant areas cheaply before the quads are compared one by one.
    return bounds.intersects(area) &&
           std::ranges::any_of(quads, [&](const Rect& quad) { return quad.intersects(area); });
}

void Canvas::arrange() const {
    // Repeated reads cost nothing until addQuad() clears the flag.
    if (std::exchange(arranged_, true)) return;
    size_t first = 0;
    for (Batch& batch : batches_) {
        // Batches of 3, 2 and 4 quads start at 0, 3 and 5.
        batch.firstQuad = first;
        first += batch.quadCount;
    }
    // Without reordering, the recorded vertices already lie in batch order and getVertices()
    // returns them uncopied.
    if (!reordered_) return;
    vertices_.resize(recorded_.size());
    std::vector<size_t> next;
    next.reserve(batches_.size());
    for (const Batch& batch : batches_) next.push_back(batch.firstQuad);
    for (size_t quad = 0; quad < batchOfQuad_.size(); ++quad) {
        const auto from = recorded_.begin() + static_cast<std::ptrdiff_t>(quad * 4);
        // Copies each quad to the next free slot of its batch, which keeps the recording order
        // within a batch. For quads in batches 0, 1, 0 the slots are 0, 2, 1.
        std::copy(from, from + 4, vertices_.begin() + static_cast<std::ptrdiff_t>(next[batchOfQuad_[quad]]++ * 4));
    }
}

const std::vector<Canvas::Vertex>& Canvas::getVertices() const {
    arrange();
    return reordered_ ? vertices_ : recorded_;
}

const std::vector<Canvas::Batch>& Canvas::getBatches() const {
    arrange();
    return batches_;
}

bool Canvas::isOffScreen(const std::array<Vec2, 4>& corners) const {
    // The scissor, when set, replaces the window as the visible area; a quad that merely touches
    // its edge counts as outside.
    const Rect view = scissor_.value_or(Rect({}, window_));
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return right <= view.minX() || left >= view.maxX() || top <= view.minY() || bottom >= view.maxY();
}

void Canvas::addQuad(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& pixels, Color tint,
                     Blend blend) {
    // Stencil quads are kept whatever their opacity, because a clip must count even under a fully
    // transparent node.
    const bool transparent = stencil_ == Stencil::Test && (tint.a == 0 || state_.opacity == 0);
    if (transparent || isOffScreen(corners)) return;

    const size_t batch = batchFor(texture.getSurface().get(), footprintOf(corners, scissor_));
    ++batches_[batch].quadCount;
    batchOfQuad_.push_back(static_cast<uint32_t>(batch));
    arranged_ = false;

    // Quads that write the stencil show nothing themselves, so they leave no trace.
    if (traced_ && stencil_ == Stencil::Test) {
        Rect clip = scissor_.value_or(kEverywhere);
        for (const Rect& polygon : polygonClips_) clip = clip.intersected(polygon);
        traces_.push_back({drawer_, drawingText_, corners, clip, tint.a * state_.opacity / 255,
                           blend == Blend::Additive, &texture, pixels});
    }

    const Rect texels = texture.toSurface(pixels);
    const Color color = premultiplied(tint, state_.opacity, blend);
    const float grey = state_.grey ? 1 : 0;
    // The lower corners take the texels' maxY because texture rows run from the top down.
    recorded_.insert(recorded_.end(), {{corners[0], {texels.minX(), texels.maxY()}, color, grey},
                                       {corners[1], {texels.maxX(), texels.maxY()}, color, grey},
                                       {corners[2], {texels.maxX(), texels.minY()}, color, grey},
                                       {corners[3], {texels.minX(), texels.minY()}, color, grey}});
}

}  // namespace engine
