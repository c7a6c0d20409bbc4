/*
 * Runs two touch-blocking covers: a shutter that closes, waits and opens over the scene, and a
 * plain spinner. The shutter is a small state machine driven by its own animation: the end of the
 * closing movement leads through `finishClosing` to the waiting loop, and the end of the opening
 * movement leads to `stopLoading`. Waiting loops until a caller starts stage three. The listeners
 * read `stage_` and `kind_`, so both are set before a movement is played.
 */
#include "ui/widget/LoadingWidget.h"

#include "bus/EventManager.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "ui/BaseUI.h"
#include "util/DrawUtils.h"

using engine::Armature;
using engine::Loop;

namespace {

constexpr int kTransitionPriority = -258;
constexpr int kWaitPriority = -255;

Armature* addHiddenEffect(engine::Node& parent, const char* name) {
    DrawUtils::loadPngEffectArmature("wbk/effect/", name);
    Armature* armature = Armature::create(name);
    armature->setPosition(engine::windowCentre());
    armature->setVisible(false);
    parent.addChild(armature);
    return armature;
}

}  // namespace

bool LoadingWidget::init() {
    shutter_ = addHiddenEffect(*this, "UI_Transitions_01");
    // Each axis is stretched by itself, so the shutter spans a window whose shape differs from the
    // design's.
    shutter_->setScaleX(engine::windowSize().width / BaseUI::kDesignSize.width);
    shutter_->setScaleY(engine::windowSize().height / BaseUI::kDesignSize.height);

    // The closing movement has one frame event, at the moment the screen is covered.
    shutter_->setFrameListener([this](const std::string&) {
        // The stage check ignores frame events outside the closing movement. Only the home base is
        // announced here, ahead of the movement's end.
        if (stage_ != Stage::Closing || kind_ != TransitionKind::HomeBase) return;
        postEvent(VarnokEventType::EnterHomeBase, static_cast<int>(kind_));
    });
    shutter_->setMovementListener([this](engine::MovementEvent event, const std::string&) {
        if (event != engine::MovementEvent::Complete) return;
        if (stage_ == Stage::Closing) return finishClosing();
        if (stage_ == Stage::Opening) stopLoading();
    });
    return true;
}

void LoadingWidget::startSyncLoadingStageOne(TransitionKind kind) {
    kind_ = kind;
    // Stays set through waiting and opening, until `stopLoading` clears it.
    swallowing_ = true;
    enter(Stage::Closing);
    shutter_->play("idle_01_01", Loop::Once);
}

void LoadingWidget::startSyncLoadingStageTwo() {
    enter(Stage::Waiting);
    shutter_->play("idle_01_02", Loop::Forever);
}

void LoadingWidget::startSyncLoadingStageThree() {
    enter(Stage::Opening);
    shutter_->play("idle_01_03", Loop::Once);
}

void LoadingWidget::enter(Stage stage) {
    stage_ = stage;
    shutter_->setVisible(true);
    listenForTouches(kTransitionPriority, engine::Swallow::Yes);
}

void LoadingWidget::finishClosing() {
    // For these two kinds the shutter stays closed, still in the Closing stage, until a caller
    // starts another stage or stops it.
    if (kind_ == TransitionKind::HomeBase || kind_ == TransitionKind::None) return;
    // Waiting is entered before anyone is told: a receiver that opens the shutter at once would
    // otherwise have its opening overwritten by the waiting loop.
    startSyncLoadingStageTwo();
    if (kind_ == TransitionKind::StageDetail) postEvent(VarnokEventType::StageDetailRequested, eventValue_);
    // The call goes through a copy, so a callback that sets a new one does not destroy itself
    // while it runs.
    if (const auto send = send_; send && kind_ == TransitionKind::Callback) send();
}

void LoadingWidget::stopLoading() {
    stage_ = Stage::Idle;
    swallowing_ = false;
    shutter_->stop();
    shutter_->setVisible(false);
    stopListeningForTouches();
}

bool LoadingWidget::handleTouchBegan(const engine::Touch& /*touch*/) {
    engine::log("Touch enable:%d!", swallowing_ ? 1 : 0);
    return swallowing_;
}

bool LoadingLogin::init() {
    spinner_ = addHiddenEffect(*this, "UI_Panel_01");
    return true;
}

void LoadingLogin::startLoading() {
    spinner_->play("ui_loading_01");
    spinner_->setVisible(true);
    listenForTouches(kWaitPriority, engine::Swallow::Yes);
}

void LoadingLogin::stopLoading() {
    spinner_->stop();
    spinner_->setVisible(false);
    stopListeningForTouches();
}

bool LoadingLogin::handleTouchBegan(const engine::Touch& /*touch*/) {
    engine::log("Touch enable:%d!", 1);
    return true;
}
