/*
 * Shares the touches on a map between the world and the camera. The world gets the first look at
 * each move, and CZoom pans or zooms only with what the world does not consume. Single touches and
 * batches take parallel paths, and both keep the world's map-moved mark up to date.
 */
#include "core/camera/MapZoomController.h"

#include "core/GridMapRender.h"
#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "tutorial/TutorialStep.h"

using engine::Touch;

namespace {

// The lock counts only while a tutorial runs, so a mark left set in the user data has no effect
// afterwards.
bool isLockedByTutorial() {
    return isTutorialRunning() && UserData::shareInstance()->getGuideMapMoveLock();
}

bool isTutorialAtHome() {
    return isTutorialRunning() && inHomeBase();
}

}  // namespace

MapZoomController::MapZoomController(GridMapRender* world) : CZoom(world), world_(world) {}

bool MapZoomController::touchBegan(const Touch& touch) {
    CZoom::touchBegan(touch);
    world_->touchBegan(touch, isMultiTouch());
    world_->setMapMoved(false);
    return true;
}

void MapZoomController::touchMoved(const Touch& touch) {
    const bool mayMove = !isTutorialAtHome() && !isLockedByTutorial();
    world_->setTouchMoved(mayMove);
    if (!mayMove) return;

    // A consumed move stops here, so one finger cannot act on the world and pan the camera at
    // once.
    if (world_->touchMoved(touch, isMultiTouch())) return world_->setMapMoved(false);
    CZoom::touchMoved(touch);
    // A finger that pans the camera past a tap's slack is no tap: the building under it at the end is not selected.
    if (world_->getTouchMoved()) world_->setMapMoved(true);
}

void MapZoomController::touchEnded(const Touch& touch) {
    world_->touchEnded(touch, isMultiTouch());
    // Asked after the world has handled the end and before the last touched building is cleared,
    // then kept for the inertia decision below.
    const bool finished = world_->isBuildingTouchFinish();
    world_->clearLastTouchedBuilding();
    touchEndedWithInertia(touch, finished && !isLockedByTutorial());
    world_->setTouchMoved(false);
}

void MapZoomController::touchCancelled(const Touch& touch) {
    world_->endMakeAirforce();
    CZoom::touchCancelled(touch);
}

void MapZoomController::touchesBegan(Touches touches) {
    CZoom::touchesBegan(touches);
    for (const Touch& touch : touches) {
        world_->touchBegan(touch, touches.size() > 1);
        world_->setMapMoved(false);
    }
}

void MapZoomController::touchesMoved(Touches touches) {
    bool anyConsumed = false;
    for (const Touch& touch : touches) {
        const bool consumed = world_->touchMoved(touch, touches.size() > 1);
        world_->setMapMoved(!consumed);
        // One consumed finger withholds the whole batch from the camera.
        anyConsumed |= consumed;
    }
    if (!anyConsumed) CZoom::touchesMoved(touches);
}

void MapZoomController::touchesEnded(Touches touches) {
    const bool finished = world_->isBuildingTouchFinish();
    for (const Touch& touch : touches) world_->touchEnded(touch, touches.size() > 1);
    if (finished) CZoom::touchesEnded(touches);
}
