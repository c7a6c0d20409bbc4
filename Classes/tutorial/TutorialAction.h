#pragma once

#include <functional>

#include "bus/EventManager.h"
#include "main/SceneState.h"
#include "tutorial/TutorialStep.h"

struct TutorialItem;

/// Which class a step is of.
enum class TutorialActionKind { Hint = 0, Action = 1, ActionHint = 2 };

/// One step of a guide. Running it enters a sub-state of the main scene, or raises an event for the screen that it
/// concerns.
class TutorialAction {
public:
    virtual ~TutorialAction() = default;
    static TutorialActionKind itemType(const TutorialItem& row);

    /// The row must outlive the step.
    void setData(const TutorialItem* row);
    const TutorialItem* getData() const { return row_; }
    /// `None` without a row.
    TutorialStep getID() const;
    /// `TutorialGroup::None` without a row.
    int getGroup() const;
    TutorialActionKind getKind() const { return kind_; }
    /// Whether the player goes on by tapping anywhere.
    bool isHint() const { return kind_ == TutorialActionKind::Hint; }

    virtual void enter() {}
    virtual void excute();
    void setCallback(std::function<void()> callback) { onFinish_ = std::move(callback); }
    void finish();

    MainState getMainState() const { return mainState_; }
    void setMainState(MainState state) { mainState_ = state; }
    SubState getSubState() const { return subState_; }
    void setSubState(SubState state) { subState_ = state; }
    MainState getTargetMainState() const { return targetMainState_; }
    void setTargetMainState(MainState state) { targetMainState_ = state; }
    SubState getTargetSubState() const { return targetSubState_; }
    void setTargetSubState(SubState state) { targetSubState_ = state; }
    /// A tap does not advance a locked hint.
    bool getIsLock() const { return lock_; }
    void setIsLock(bool lock) { lock_ = lock; }
    bool getIsShowArrow() const { return showArrow_; }
    void setIsShowArrow(bool show) { showArrow_ = show; }
    bool getIsArrowRotation() const { return arrowRotation_; }
    void setIsArrowRotation(bool rotate) { arrowRotation_ = rotate; }
    /// Whether running the step reports the group `getForceSendMsgIdx` as finished.
    bool getIsForceSendMsg() const { return forceSend_; }
    void setIsForceSendMsg(bool send) { forceSend_ = send; }
    int getForceSendMsgIdx() const { return forceSendGroup_; }
    void setForceSendMsgIdx(int group) { forceSendGroup_ = group; }
    /// Raised in place of entering the sub-state.
    VarnokEventType getGuideEventType() const { return guideEvent_; }
    void setGuideEventType(VarnokEventType type) { guideEvent_ = type; }
    /// While it is set, the overlay swallows every tap.
    bool getForceLock() const { return forceLock_; }
    void setForceLock(bool lock) { forceLock_ = lock; }

private:
    const TutorialItem* row_ = nullptr;
    TutorialActionKind kind_ = TutorialActionKind::Hint;
    MainState mainState_ = MainState::Unset;
    SubState subState_ = SubState::Unset;
    MainState targetMainState_ = MainState::Unset;
    SubState targetSubState_ = SubState::Unset;
    VarnokEventType guideEvent_ = VarnokEventType::None;
    int forceSendGroup_ = TutorialGroup::None;
    bool lock_ = false;
    bool showArrow_ = true;
    bool arrowRotation_ = false;
    bool forceSend_ = false;
    bool forceLock_ = false;
    std::function<void()> onFinish_;
};

/// A step that shows a hint bubble while the player does what it asks.
class TutorialActionHint : public TutorialAction {
public:
    void excute() override;
    /// False when the row is unknown or done, or has no text.
    bool openHint(int id);
    int getHintedID() const { return hintedId_; }

protected:
    virtual bool asksForTap() const { return false; }

private:
    int hintedId_ = -1;
};

/// A hint alone: the player taps anywhere to go on.
class TutorialHint : public TutorialActionHint {
public:
    TutorialHint() { setIsShowArrow(false); }

protected:
    bool asksForTap() const override { return true; }
};
