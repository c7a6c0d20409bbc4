#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

/// A picture that reports the touches on it without swallowing them, and dims while it is pressed.
class WidgetSprite : public engine::Sprite {
public:
    /// A cancelled touch is not reported.
    using Listener = std::function<void(WidgetSprite* sender, engine::TouchEvent event)>;

    /// Null when the picture is missing.
    static WidgetSprite* create(std::string_view file);

    /// Replaces the one listener.
    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }
    /// Of the latest touch, in the window.
    engine::Vec2 getTouchStartPos() const { return start_; }
    engine::Vec2 getTouchMovePos() const { return move_; }
    engine::Vec2 getTouchEndPos() const { return end_; }
    engine::Vec2 getTouchDeltaPos() const { return delta_; }

    bool handleTouchBegan(const engine::Touch& touch) override;
    void handleTouchMoved(const engine::Touch& touch) override;
    void handleTouchEnded(const engine::Touch& touch) override;
    void handleTouchCancelled(const engine::Touch& touch) override;

private:
    void report(engine::TouchEvent event);

    Listener listener_;
    engine::Vec2 start_, move_, end_, delta_;
};
