/*
 * Leads the player through the forced tutorial and the optional guides, one step at a time. The
 * forced part is tracked as a step ID together with its group and position, and resumes after the
 * last group stored in the user data. Steps are run through their actions, while the view shows
 * arrows, hints and dimming. Finished groups and the mask of optional guides are reported to the
 * server. Optional steps requested before they are opened wait in a list.
 */
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "data/game/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/data/Player.pb.h"
#include "net/messages/MessageManager.h"
#include "tutorial/TutorialMode.h"
#include "tutorial/TutorialView.h"

namespace {

// Indexed by group, starting with group 0. getCurTutorialIdx adds these up, so the counts must
// match the rows of the tutorial table.
constexpr std::array kStepsInGroup{1, 13, 2, 4, 1, 4, 3, 2, 8, 1, 5, 1, 3};
/// Choosing a name is reported as a step of its own, whatever the server has confirmed.
constexpr int kChooseNamePosition = 2;
constexpr std::string_view kViewMissing = "m_pViewDelegate must isn't null!";

engine::Ref<TutorialController>& instance() {
    static engine::Ref<TutorialController> controller;
    return controller;
}

int finishedGroup() {
    return UserData::shareInstance()->getFinishTutorialGroupID();
}

/// Lets every touch through to the game again.
void openUp(TutorialView& view) {
    view.setTouchEnabled(false);
    view.setSwallowsTouchEvent(false);
    view.closeTouchShield();
    view.closeTouchShield2();
    view.setDimmed(false);
}

}  // namespace

// Creates the controller on first use, and again if it is asked for after releaseInstance.
TutorialController* TutorialController::shareInstance() {
    if (!instance()) instance() = engine::make<TutorialController>();
    return instance();
}

void TutorialController::releaseInstance() {
    instance().reset();
}

TutorialController::TutorialController()
    : forced_(std::make_unique<TutorialMode>()), optional_(std::make_unique<NFTutorialMode>()) {}

TutorialController::~TutorialController() = default;

bool TutorialController::init() {
    forced_->readTutorialData();
    optional_->readTutorialData();
    return true;
}

void TutorialController::setViewDelegate(TutorialView* view) {
    view_ = view;
}

TutorialAction* TutorialController::tutorialAction(TutorialStep step) const {
    return forced_->action(static_cast<int>(step));
}

// Counts from the first row's ID: group 2, position 1 gives that ID + 1 + 13 + 1 - 1, thus 14
// more. This assumes consecutive IDs. The clamp keeps the sum within the table of counts.
TutorialStep TutorialController::getCurTutorialIdx(int group, int position) const {
    const auto& rows = forced_->getAllTutorialItem();
    if (rows.empty()) return TutorialStep::None;

    const int groupsBefore = std::clamp(group, 0, static_cast<int>(kStepsInGroup.size()));
    const int stepsBefore = std::accumulate(kStepsInGroup.begin(), kStepsInGroup.begin() + groupsBefore, 0);
    return static_cast<TutorialStep>(rows.front().id + stepsBefore + position - 1);
}

int TutorialController::lastGroup() const {
    return forced_->getTutorialGroupNum() - 1;
}

TutorialStep TutorialController::lastStep() const {
    const auto& rows = forced_->getAllTutorialItem();
    return rows.empty() ? TutorialStep::None : static_cast<TutorialStep>(rows.back().id);
}

// Resumes at the first step of the group after the last finished one, so a group left halfway
// starts over. With group 3 finished, it begins at group 4, position 1. If no tutorial is running,
// the waiting optional steps get their turn instead.
void TutorialController::startTutorial() {
    engine::softAssert(view_, kViewMissing);
    if (!isTutorialRunning()) return runPendingNFSteps();
    if (finishedGroup() == lastGroup()) return finishTutorial();

    group_ = finishedGroup() + 1;
    positionInGroup_ = 1;
    step_ = getCurTutorialIdx(group_, positionInGroup_);
    TutorialAction* action = curTutorialAction();
    if (!action) return;

    action->excute();
    if (view_) view_->setDimmed(action->isHint());
}

void TutorialController::runPendingNFSteps() {
    if (view_) {
        view_->closeHint();
        view_->showArrow(false);
        openUp(*view_);
    }
    // The list is emptied before the loop because excuteNFStep appends to it while optional steps
    // are not open. Appending to the list being walked would invalidate the loop's iterators.
    for (int id : std::exchange(pendingOptionalIds_, {})) excuteNFStep(id);
}

// Stores the last group and the finished flag locally, without waiting for the server, and calls
// back only afterwards, so the callback already finds the tutorial finished.
void TutorialController::finishTutorial() {
    engine::log("[finishTutorial]");
    if (view_) {
        view_->closeHint();
        view_->hideArrows();
        openUp(*view_);
    }
    UserData::shareInstance()->setFinishTutorialGroupID(lastGroup());
    UserData::shareInstance()->setIsFinishTutorial(true);
    finishCallback();
}

void TutorialController::finishCallback() {
    if (onFinish_) onFinish_();
}

// A step beyond the end is cut back to the last one. If the step has no row, group and position
// keep their former values.
void TutorialController::setGroupInfo(TutorialStep step) {
    step_ = std::min(step, lastStep());
    if (const TutorialItem* row = forced_->getTutorialItem(static_cast<int>(step_))) {
        group_ = row->group;
        positionInGroup_ = row->step;
    }
}

// Advances and reports, but does not run the new step; it returns the action for the caller. After
// the last step it reports the current group, finishes the tutorial and returns null.
TutorialAction* TutorialController::nextTutorial() {
    engine::softAssert(view_, kViewMissing);

    TutorialAction* next = nullptr;
    if (step_ < lastStep()) {
        // Must be worked out before setGroupInfo, which overwrites the group and position that it
        // tests.
        const bool nameChosen = group_ == TutorialGroup::Naming && positionInGroup_ == kChooseNamePosition;
        setGroupInfo(static_cast<TutorialStep>(static_cast<int>(step_) + 1));
        if (nameChosen) {
            sendFinishGroupMsg(TutorialGroup::Naming, kChooseNamePosition);
        } else {
            // Names the group before the new step's group. On entering group 5 this reports group
            // 4, and further steps within group 5 repeat the report until group 4 is stored as
            // finished.
            sendFinishGroupMsg(group_ - 1);
        }
        next = curTutorialAction();
    } else {
        sendFinishGroupMsg(group_);
        finishTutorial();
    }
    engine::log("finishID:%d", finishedGroup());
    return next;
}

// The view is prepared before the action runs, because a hint action opens its bubble while
// running. A hint hides the arrows, any other step closes the previous hint.
bool TutorialController::excuteAction(TutorialAction* action) {
    if (!action) return false;

    if (view_) {
        if (action->isHint()) {
            view_->hideArrows();
        } else {
            view_->closeHint();
        }
        view_->setDimmed(action->isHint());
    }
    action->excute();
    // Some steps report a group of their own choosing as soon as they have run, without waiting
    // for nextTutorial.
    if (action->getIsForceSendMsg()) {
        engine::log("FinishTutorialGroupID:%d ForceSendMsgIdx:%d", finishedGroup(), action->getForceSendMsgIdx());
        sendFinishGroupMsg(action->getForceSendMsgIdx());
    }
    if (view_) view_->setLastTime(engine::nowMs());
    return true;
}

void TutorialController::jumpTo(TutorialStep step) {
    setGroupInfo(step);
    excuteAction(curTutorialAction());
}

// Whole groups already stored as finished are not sent again. A report with a sub-step skips this
// check and is always sent.
void TutorialController::sendFinishGroupMsg(int group, int sub) {
    // The stored group moves only when the server confirms it, so a lost report is repeated by the next step.
    if (sub == kWholeGroup && group <= finishedGroup()) return;

    VQNet::CGFinishTutorialGroupData report;
    report.set_finishgroupidx(group);
    report.set_finishgroupsubidx(sub);
    send(MessageId::FinishTutorialGroup, report);
}

TutorialAction* TutorialController::tutorialNFAction(int id) const {
    return optional_->action(id);
}

TutorialAction* TutorialController::tutorialNFActionByIndex(size_t index) const {
    return optional_->actionByIndex(index);
}

// Returns whether optional steps are open, not whether the step ran: an unknown ID still gives
// true. False means that the ID was put in the waiting list.
bool TutorialController::excuteNFStep(int id) {
    if (opened_) {
        excuteNFAction(tutorialNFAction(id));
    } else {
        pendingOptionalIds_.push_back(id);
    }
    return opened_;
}

// Only hints are remembered as the current optional step and make the view take touches. The
// screen is dimmed only if the hint's item status is not yet set.
bool TutorialController::excuteNFAction(TutorialAction* action) {
    if (!action) return false;

    if (action->isHint()) {
        optionalId_ = static_cast<int>(action->getID());
        if (view_) view_->setTouchEnabled(true);
        if (view_ && !optional_->getItemStatus(optionalId_)) view_->setDimmed(true);
    }
    action->excute();
    if (view_) view_->setLastTime(engine::nowMs());
    return true;
}

// Does nothing while optional steps are not open. Otherwise it clears the hint or arrow, gives
// touches back to the game, marks the item as finished and then sends the mask. The mask is read
// only after the item has been marked.
void TutorialController::finishNFStep(int id) {
    if (!opened_) return;

    if (view_) {
        const TutorialAction* action = tutorialNFAction(id);
        if (action && action->isHint()) {
            view_->closeHint();
        } else {
            view_->showArrow(false);
        }
        openUp(*view_);
    }
    optional_->setItemFinish(id);
    sendNFGuideState(UserData::shareInstance()->getNFTutorialMask());
}

void TutorialController::finishNFAction(const TutorialAction* action) {
    if (action) optional_->setItemFinish(action->getGroup());
}

void TutorialController::refreshNFAction(int mask) {
    optional_->initItemState(mask);
}

void TutorialController::sendNFGuideState(int mask) {
    VQNet::CGFinishNonForceGuideData report;
    report.set_id(mask);
    send(MessageId::FinishNonForceGuide, report);
}
