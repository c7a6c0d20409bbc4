#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

/// The icon of one item in the workshop, in the item list or in a socket. A sideways drag beyond 35 points reports
/// each step as a drag; a release reports the end; a mostly vertical move is left to the list's scrolling. A second
/// press within 51 to 299 ms is a double click, which does nothing.
class DoctorSprite : public engine::Sprite {
public:
    enum class Event { Dragged = 1, Released = 2 };
    using Listener = std::function<void(DoctorSprite& icon, Event event)>;

    static DoctorSprite* create(std::string_view file);
    void onEnter() override;
    void onExit() override;
    bool handleTouchBegan(const engine::Touch& touch) override;
    void handleTouchMoved(const engine::Touch& touch) override;
    void handleTouchEnded(const engine::Touch& touch) override;
    void handleTouchCancelled(const engine::Touch& touch) override;

    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }
    /// Where a press takes the icon, in its parent's space: a card's whole face, say, around a smaller picture. Empty,
    /// as it starts, for the icon's own bounds.
    void setTouchArea(engine::Rect area) { touchArea_ = area; }
    /// Empties every field and flag.
    void reSetProperty();

    std::string icon;
    std::string uuid;
    std::string usePart;  ///< the slots that a stone fits
    std::string sockets;  ///< the stones of an equipment piece
    int templateId = 0;
    int listIndex = 0;
    int itemType = 0;
    int level = 0;
    int quality = 0;
    bool inDress = false;
    bool touchable = false;
    bool doubleClick = false;

    bool isCanDrag() const { return canDrag_; }
    void setIsCanDrag(bool canDrag) { canDrag_ = canDrag; }
    /// Set by a press on the icon, cleared once the touch turns into a scroll of the list.
    bool isShowDetail() const { return showDetail_; }
    void setIsShowDetail(bool show) { showDetail_ = show; }
    /// Set while a sideways drag runs.
    bool isSwallowTouch() const { return swallow_; }
    void setIsSwallowTouch(bool swallow) { swallow_ = swallow; }
    /// Once a drag has started, every further move is a drag step, whatever its direction.
    bool isIgnoreAngle() const { return dragLocked_; }
    void setIsIgnoreAngle(bool locked) { dragLocked_ = locked; }

    /// The clock's time in milliseconds, as presses are timed.
    static int64_t GetMillSecondNow();

    engine::Vec2 getTouchStartPos() const { return start_; }
    engine::Vec2 getTouchMovePos() const { return move_; }
    engine::Vec2 getTouchPrePos() const { return previous_; }

private:
    engine::Vec2 start_;
    engine::Vec2 move_;
    engine::Vec2 previous_;
    int64_t lastPressMs_ = 0;
    bool canDrag_ = true;
    bool showDetail_ = false;
    bool swallow_ = false;
    bool dragLocked_ = false;
    engine::Rect touchArea_;
    Listener listener_;
};
