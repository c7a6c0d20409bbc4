#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Layer;
class ScrollView;
}  // namespace engine

/// A horizontal strip of cards seen through a window: the card nearest the window's centre is the largest and in front,
/// the others smaller, fainter and turned away. Dragging moves the strip, and letting go brings the nearest card to the
/// centre. Cards are nodes with an opacity, such as sprites.
class CoverView : public engine::Node {
public:
    static constexpr int kTopZ = 1000;
    static constexpr float kSnapSeconds = 0.2f;

    static CoverView* create(const engine::Rect& window, engine::Size stripSize, float distance, float scaleStep) {
        return engine::make<CoverView>(window, stripSize, distance, scaleStep);
    }
    CoverView(const engine::Rect& window, engine::Size stripSize, float distance, float scaleStep);
    bool init() override;

    void addCard(engine::Node* card) { addCard(card, kTopZ - CardNum_, 0); }
    void addCard(engine::Node* card, int z) { addCard(card, z, 0); }
    void addCard(engine::Node* card, int z, int tag);

    /// Where card 0 stands in the strip; setting it lays every card out again.
    engine::Vec2 getOffsetPosition() const { return offsetPosition_; }
    void setOffsetPosition(engine::Vec2 position);
    /// The index of the card at the centre of the window.
    int getCurCardIndex() const;
    void cardViewEnd_callBack(engine::Node* node);

    engine::Vec2 getSwPosition() const { return SwPosition_; }
    void setSwPosition(engine::Vec2 position) { SwPosition_ = position; }
    engine::Size getSwSize() const { return SwSize_; }
    void setSwSize(engine::Size size) { SwSize_ = size; }
    engine::Size getSlSize() const { return SlSize_; }
    void setSlSize(engine::Size size) { SlSize_ = size; }
    float getDisDistance() const { return DisDistance_; }
    void setDisDistance(float distance) { DisDistance_ = distance; }
    float getDisScale() const { return DisScale_; }
    void setDisScale(float scale) { DisScale_ = scale; }
    engine::Rect getSwBox() const { return SwBox_; }
    void setSwBox(const engine::Rect& box) { SwBox_ = box; }
    engine::Layer* getScrollLayer() const { return scrollLayer_; }
    void setScrollLayer(engine::Layer* layer) { scrollLayer_ = layer; }
    int getCardNum() const { return CardNum_; }
    void setCardNum(int count) { CardNum_ = count; }
    const std::vector<engine::Ref<engine::Node>>& getCards() const { return cards_; }

    bool handleTouchBegan(const engine::Touch& touch) override;
    void handleTouchMoved(const engine::Touch& touch) override;
    void handleTouchEnded(const engine::Touch& touch) override;
    void scrollViewDidScroll() {}
    void scrollViewDidZoom() {}

    void onEnter() override;
    void onExit() override;

private:
    void initData();
    void adjustCardScale();
    /// How far the card stands right of the window's centre, with the strip where it is now.
    float distanceFromCentre(const engine::Node& card) const;
    float contentOffsetX() const;
    float scaleAt(float distance) const;

    engine::Vec2 SwPosition_;
    engine::Size SwSize_;
    engine::Size SlSize_;
    float DisDistance_;
    float DisScale_;
    engine::Rect SwBox_;
    engine::Layer* scrollLayer_ = nullptr;
    int CardNum_ = 0;
    engine::Vec2 offsetPosition_;
    engine::Size windowSize_;
    std::vector<engine::Ref<engine::Node>> cards_;
    engine::ScrollView* scrollView_ = nullptr;
};
