/*
 * Shows pictures, either whole or cut in nine. A sprite takes its content size from its frame
 * whenever the frame changes, while a nine-slice starts at the picture's size and stretches to
 * whatever it is given later.
 */
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

Sprite* spriteOf(SpriteFrame frame) {
    if (!frame) return nullptr;
    Sprite* sprite = Sprite::create();
    sprite->setFrame(std::move(frame));
    return sprite;
}

}  // namespace

Sprite* Sprite::create(std::string_view file) {
    return spriteOf(SpriteFrame::fromFile(file));
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return spriteOf(sheets::find(name));
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::setFile(std::string_view file) {
    SpriteFrame frame = SpriteFrame::fromFile(file);
    // Checked before anything is replaced, so the old picture stays on failure.
    if (!frame) return false;
    setFrame(std::move(frame));
    return true;
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    setFrame({frame_.texture, rect, {}, rect.size});
}

void Sprite::draw(Canvas& canvas) {
    canvas.drawFrame(frame_, {{}, frame_.size}, getColor(), flipX_, flipY_, blend_);
}

// The insets are computed from the frame, so `frame_` must stay declared before `insets_`.
NineSlice::NineSlice(std::string_view file) : frame_(SpriteFrame::fromFile(file)), insets_(thirdsOf(frame_.size)) {
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(frame_.size);
}

void NineSlice::draw(Canvas& canvas) {
    canvas.drawNineSlice(frame_, insets_, getLocalBounds(), getColor());
}

Insets thirdsOf(Size picture) {
    // Rounds down to whole pixels; the middle takes the rest: 32 splits into 10, 12 and 10.
    const float x = std::floor(picture.width / 3);
    const float y = std::floor(picture.height / 3);
    return {x, y, x, y};
}

}  // namespace engine
