/*
 * Tells game screens where the forced tutorial stands, from the controller's current action, and
 * lets them move it on.
 */
#include "tutorial/TutorialStep.h"

#include "data/game/UserData.h"
#include "tutorial/TutorialController.h"

namespace {

// Checks for the finish first, because the controller's step is stale afterwards.
const TutorialAction* runningAction() {
    return isTutorialRunning() ? TutorialController::shareInstance()->curTutorialAction() : nullptr;
}

}  // namespace

bool isTutorialRunning() {
    return !UserData::shareInstance()->getIsFinishTutorial();
}

TutorialStep currentTutorialStep() {
    const TutorialAction* action = runningAction();
    return action ? action->getID() : TutorialStep::None;
}

bool isTutorialInGroup(int group) {
    const TutorialAction* action = runningAction();
    return action && action->getGroup() == group;
}

bool completeTutorialStep(TutorialStep step) {
    // A repeated call for a step already passed stops here.
    if (!isTutorialAt(step)) return false;
    TutorialController::shareInstance()->excuteNextTutorial();
    return true;
}
