#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "tutorial/TutorialAction.h"

class NFTutorialMode;
class TutorialMode;
class TutorialView;

/// Leads a new player through the forced tutorial, and owns the non-forced guide. One step is current at a time; the
/// screen that serves it calls `excuteNextTutorial` once the player has done what it asks.
class TutorialController : public engine::Object {
public:
    /// The sub-step of a report that a whole group is finished.
    static constexpr int kWholeGroup = -1;

    static TutorialController* shareInstance();
    static void releaseInstance();
    TutorialController();
    ~TutorialController() override;
    bool init() override;

    TutorialMode* getMode() const { return forced_.get(); }
    NFTutorialMode* getNFMode() const { return optional_.get(); }
    /// The overlay; null while the tutorial is not open.
    TutorialView* getViewDelegate() const { return view_; }
    void setViewDelegate(TutorialView* view);
    /// Whether the tutorial was opened since the last login.
    bool getIsOpened() const { return opened_; }
    void setIsOpened(bool opened) { opened_ = opened; }
    void setFinishCallback(std::function<void()> callback) { onFinish_ = std::move(callback); }

    /// The current group and item id. They are stale once the tutorial is finished.
    int getMainState() const { return group_; }
    TutorialStep getSubState() const { return step_; }
    /// Null before the tutorial starts.
    TutorialAction* curTutorialAction() const { return tutorialAction(step_); }
    TutorialAction* tutorialAction(TutorialStep step) const;
    /// The item id of a group's step, counted from 1.
    TutorialStep getCurTutorialIdx(int group, int position) const;

    /// Resumes at the first step of the group after the last finished one.
    void startTutorial();
    void finishTutorial();
    /// Makes a step current without running or reporting it. An id past the last stands for the last.
    void setGroupInfo(TutorialStep step);
    /// Makes the next step current and reports progress, but does not run it. Null after the last, which ends the
    /// tutorial.
    TutorialAction* nextTutorial();
    /// False for null.
    bool excuteAction(TutorialAction* action);
    void excuteNextTutorial() { excuteAction(nextTutorial()); }
    /// Makes a step current and runs it.
    void jumpTo(TutorialStep step);
    /// Sends nothing for a whole group that the server has confirmed.
    void sendFinishGroupMsg(int group, int sub = kWholeGroup);

    // The non-forced guide.
    TutorialAction* tutorialNFAction(int id) const;
    TutorialAction* tutorialNFActionByIndex(size_t index) const;
    int getCurNFID() const { return optionalId_; }
    /// Runs the step, or keeps it for later and yields false while the tutorial is not open.
    bool excuteNFStep(int id);
    bool excuteNFAction(TutorialAction* action);
    void finishNFStep(int id);
    void finishNFAction(const TutorialAction* action);
    void refreshNFAction(int mask);
    void sendNFGuideState(int mask);

private:
    void finishCallback();
    void runPendingNFSteps();
    int lastGroup() const;
    TutorialStep lastStep() const;

    std::unique_ptr<TutorialMode> forced_;
    std::unique_ptr<NFTutorialMode> optional_;
    engine::Weak<TutorialView> view_;
    std::function<void()> onFinish_;
    std::vector<int> pendingOptionalIds_;
    int group_ = 0;
    int positionInGroup_ = 0;
    TutorialStep step_{};
    int optionalId_ = -1;
    bool opened_ = false;
};

/// The tutorial overlay; null while the tutorial is not open.
inline TutorialView* tutorialView() {
    return TutorialController::shareInstance()->getViewDelegate();
}
