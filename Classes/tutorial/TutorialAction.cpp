/*
 * Runs one step of a guide, built from a table row. A plain step raises its event or switches the
 * main scene's sub-state; a hint step does the same and then asks the tutorial's view for a
 * bubble. The row must be set before running, because the step's ID is read from it.
 */
#include "tutorial/TutorialAction.h"

#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialMode.h"
#include "tutorial/TutorialView.h"

namespace {

/// A row whose text reads so has no bubble.
constexpr std::string_view kNoText = "null";

}  // namespace

// Rows of the prologue are plain actions whatever their kind says, and so are rows of an unknown
// kind.
TutorialActionKind TutorialAction::itemType(const TutorialItem& row) {
    if (row.group == TutorialGroup::Prologue) return TutorialActionKind::Action;

    switch (static_cast<TutorialItemKind>(row.kind)) {
        case TutorialItemKind::Hint: return TutorialActionKind::Hint;
        case TutorialItemKind::HintWithAction: return TutorialActionKind::ActionHint;
        default: return TutorialActionKind::Action;
    }
}

// A null row clears the data but leaves the kind as it was.
void TutorialAction::setData(const TutorialItem* row) {
    row_ = row;
    if (row) kind_ = itemType(*row);
}

TutorialStep TutorialAction::getID() const {
    return row_ ? static_cast<TutorialStep>(row_->id) : TutorialStep::None;
}

int TutorialAction::getGroup() const {
    return row_ ? row_->group : TutorialGroup::None;
}

// An event replaces the sub-state change altogether. The scene is asked first, so a sub-state that
// is already active is not entered twice.
void TutorialAction::excute() {
    if (guideEvent_ != VarnokEventType::None) return postEvent(guideEvent_, static_cast<int>(getID()));

    MainScene* scene = MainScene::shareInstance();
    if (scene->getSubState() != subState_) scene->setSubState(subState_);
}

void TutorialAction::finish() {
    if (onFinish_) onFinish_();
}

void TutorialActionHint::excute() {
    TutorialAction::excute();
    openHint(static_cast<int>(getID()));
}

// The ID is noted before any check, so getHintedID also names a hint that was refused. If both
// modes know the ID, the forced mode's row wins.
bool TutorialActionHint::openHint(int id) {
    hintedId_ = id;

    const TutorialController* tutorial = TutorialController::shareInstance();
    const TutorialItem* optionalRow = tutorial->getNFMode()->getTutorialItem(id);
    const TutorialItem* row = tutorial->getMode()->getTutorialItem(id);
    if (!row) row = optionalRow;
    if (!row || row->done) return false;
    // A finished optional row also stops a hint with an action, even when the forced mode supplied
    // the row. Hints that wait for a tap are exempt.
    if (!asksForTap() && optionalRow && optionalRow->done) return false;
    if (row->textId.empty() || text(row->textId) == kNoText) return false;

    // Without a view nothing is shown, yet the result is still true.
    if (TutorialView* view = tutorial->getViewDelegate()) {
        const auto type = static_cast<TutorialHintType>(row->hintType);
        view->showHint({row->id, row->group, type, row->picture, row->textId}, asksForTap());
    }
    return true;
}
