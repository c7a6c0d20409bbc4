/*
 * Provides nodes that span the window, fill themselves with a colour or clip their children to a
 * polygon.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setOrigin(Origin::Layer);
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(windowSize());
}

ColorLayer* ColorLayer::create(Color fill, Size size) {
    ColorLayer* layer = create(fill);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fillRect(getLocalBounds(), fill_ * getColor());
}

void ClippingNode::setRect(const Rect& rect) {
    polygon_ = {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
}

void ClippingNode::drawWithChildren(Canvas& canvas) {
    // Stays in force for the children and has to be popped after them, or it would clip later
    // nodes too.
    canvas.pushPolygonClip(polygon_, inverted_);
    Node::drawWithChildren(canvas);
    canvas.popPolygonClip();
}

bool ClippingNode::clipsAt(Vec2 local) const {
    // True where the point is hidden: outside the polygon normally, inside it when inverted.
    return polygonContains(polygon_, local) == inverted_;
}

}  // namespace engine
