#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the window. Its position names its lower left corner, but it scales about its anchor, the centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    virtual void handleBackKey() {}
};

/// A layer filled with one colour. The fill's alpha does not reach the children.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color fill) { return make<ColorLayer>(fill); }
    static ColorLayer* create(Color fill, Size size);
    explicit ColorLayer(Color fill) : fill_(fill) {}

    void setFill(Color fill) { fill_ = fill; }
    Color getFill() const { return fill_; }

protected:
    void draw(Canvas& canvas) override;

private:
    Color fill_;
};

/// Shows its children only inside a convex polygon, or only outside it.
class ClippingNode : public Node {
public:
    static ClippingNode* create(std::vector<Vec2> polygon = {}) { return make<ClippingNode>(std::move(polygon)); }
    explicit ClippingNode(std::vector<Vec2> polygon) : polygon_(std::move(polygon)) {}

    void setPolygon(std::vector<Vec2> polygon) { polygon_ = std::move(polygon); }
    void setRect(const Rect& rect);
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawWithChildren(Canvas& canvas) override;
    bool clipsAt(Vec2 local) const override;

private:
    std::vector<Vec2> polygon_;
    bool inverted_ = false;
};

}  // namespace engine
