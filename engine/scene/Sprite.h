#pragma once

#include <string_view>

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Sprites of one sheet batch by themselves; no special parent is needed.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// Null when the file is missing.
    static Sprite* create(std::string_view file);
    /// Null when no loaded sheet has the frame.
    static Sprite* createWithFrameName(std::string_view name);
    Sprite();

    /// Takes the picture and its size. False, with nothing changed, when the file is missing.
    bool setFile(std::string_view file);
    void setFrame(SpriteFrame frame);
    const SpriteFrame& getFrame() const { return frame_; }
    /// Shows only these pixels of the texture (origin top left), and takes their size.
    void setTextureRect(const Rect& rect);

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas) override;

private:
    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// A picture stretched to the content size with its corners and edges kept; anchored at its centre.
class NineSlice : public Node {
public:
    /// Cuts the picture in thirds. A missing file leaves the node blank.
    static NineSlice* create(std::string_view file) { return make<NineSlice>(file); }
    explicit NineSlice(std::string_view file);

    void setInsets(const Insets& insets) { insets_ = insets; }

protected:
    void draw(Canvas& canvas) override;

private:
    SpriteFrame frame_;
    Insets insets_;
};

/// The insets that cut a picture in thirds.
Insets thirdsOf(Size picture);

}  // namespace engine
