// Selecting and dragging a building in the home base.

#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"
#include "ui/host/GameUI.h"
#include "util/GlobalUtils.h"

using engine::Touch;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr int kLiftedZ = 40000;
constexpr int kBrightest = 255;
constexpr int kDimmest = 135;
// Going down from 255 in steps of 4, the 30th tick lands on 135 exactly; the 31st would give 131,
// so it is clamped to 135 and the direction turns.
constexpr int kFlickerStep = 4;
constexpr float kBounceScale = 1.15f;

// The sign of the horizontal scale carries the facing of mirrored art, so code that sets a new
// scale multiplies by this to keep the building from flipping.
float mirrorOf(const engine::Node& node) {
    return node.getScaleX() < 0 ? -1 : 1;
}

}  // namespace

void Building::setTouchEnabled(bool enabled) {
    // Asking for the present state does nothing, so the listener is not registered a second time.
    if (enabled == isTouchEnabled()) return;
    enabled ? listenForTouches(0, engine::Swallow::Yes) : stopListeningForTouches();
}

Vec2 Building::locationInParent(const Touch& touch) const {
    return getParent()->convertToNodeSpace(touch.location);
}

bool Building::isTouchInside(const Touch& touch) const {
    // The parent is tested first because locationInParent dereferences it.
    return getParent() &&
           GlobalUtils::pointIsInDiamond(locationInParent(touch), getPosition(), static_cast<int>(getSize().width),
                                         static_cast<int>(getSize().height), gridMap_->getTileWidth() / 2,
                                         gridMap_->getTileHeight() / 2);
}

bool Building::handleTouchBegan(const Touch& touch) {
    if (!acceptsTouches()) return false;
    if (!isTouchInside(touch)) {
        touchState_ = TouchState::Cancelled;
        return false;
    }
    mapRender_->resumeAllBuildingLegalPosition(this);
    // Only a legal spot is remembered. A building left on an illegal spot and touched again keeps
    // the older, legal position to go back to.
    if (mapRender_->isBuildingCanPlace(this, getPosition())) previousPosition_ = getPosition();
    touchState_ = TouchState::Began;
    // Keeps the grabbed point under the finger. With the building at (100, 60) and the finger at
    // (110, 50) the offset is (-10, 10), so a finger at (150, 70) asks for (140, 80) before
    // snapping.
    touchOffset_ = getPosition() - locationInParent(touch);
    return true;
}

void Building::handleTouchMoved(const Touch& touch) {
    if (!acceptsTouches()) return;
    // A drag moves only a building that an earlier tap selected. The Cancelled state also keeps
    // handleTouchEnded from taking this gesture for a tap and toggling the selection.
    if (!canMove_ || !selected_) {
        touchState_ = TouchState::Cancelled;
        return;
    }
    // True only for the first move of a gesture, since the state becomes Moved below.
    if (touchState_ == TouchState::Began) closeBuildingUI(true);
    moving_ = true;

    const Vec2 from = getPosition();
    // Converting to a tile and back snaps the building to the grid; finger movements within one
    // tile leave `to` equal to `from`, and then no sound is played.
    const Vec2 to = gridMap_->tileToPixel(gridMap_->pixelToTile(locationInParent(touch) + touchOffset_));
    if (to != from) setPosition(to);
    setZOrder(kLiftedZ);
    gridMap_->showBuildingLayer();
    showPlacement(mapRender_->isBuildingCanPlace(this, from));
    if (to != from) GlobalUtils::playEffect(Sound::MoveBuilding);
    touchState_ = TouchState::Moved;
}

// The mark for a wrongly placed building is cleared only if it is this one, so a legal placement
// here does not erase the mark of another building.
void Building::showPlacement(bool legal) {
    setHintPanelVisible(!legal, legal);
    if (!legal) {
        mapRender_->setCurSelectedHitBuilding(this);
    } else if (mapRender_->getCurSelectedHitBuilding() == this) {
        mapRender_->setCurSelectedHitBuilding(nullptr);
    }
}

void Building::handleTouchEnded(const Touch& touch) {
    if (!acceptsTouches()) return;
    if (!isTouchInside(touch)) {
        touchState_ = TouchState::Cancelled;
        return;
    }
    const bool legal = mapRender_->isBuildingCanPlace(this, getPosition());
    if (selected_) showPlacement(legal);
    // On an illegal spot the building stays selected and previousPosition_ is kept, so the player
    // can drag on or the building can be put back later.
    if (selected_ && !legal) {
        engine::log("Position isn't Legal.");
        touchState_ = TouchState::Cancelled;
        return;
    }
    // Must come before select(). After a legal drag confirmSelection calls resumeLegalPosition,
    // which would pull the building back to its old place if previousPosition_ were still set.
    if (mapRender_->getCurSelectedHitBuilding() != this) previousPosition_ = {};

    // Only a tap toggles the selection. After a drag the state is Moved and the building stays
    // selected.
    if (touchState_ == TouchState::Began) selected_ = !selected_;
    selected_ ? select() : unselect();
    // Set last, because select() and confirmSelection() still tell a tap from a drag by this
    // field.
    touchState_ = TouchState::Ended;
    moving_ = false;
}

void Building::handleTouchCancelled(const Touch&) {
    touchState_ = TouchState::Cancelled;
    engine::log("Touch cancelled!");
}

// Serves both gestures: a tap picks the building up, the end of a drag puts it down. The panel for
// an illegal place appears only if the building may not be selected anywhere and cannot stand
// here.
void Building::select() {
    mapRender_->setCurSelectedBuilding(this);
    setArrowHintVisible(true);
    if (touchState_ == TouchState::Began) pickUp();
    if (touchState_ == TouchState::Moved) putDown();

    if (canSelectAnywhere_ || mapRender_->isBuildingCanPlace(this, getPosition())) {
        confirmSelection();
    } else {
        showHitPanel();
    }
    selectedHandler();
}

/// Frees the building's own tiles, so that it does not stand in its own way.
void Building::pickUp() {
    mapRender_->unmarkBuildingLocation(this, 0);
    mapRender_->unmarkBuildingHit(this, 1);
    mapRender_->markAllBuildingHit(this);
    mapRender_->markAllBuildingLocation(this);
}

void Building::putDown() {
    gridMap_->delayHidenBuildingLayer();
    GlobalUtils::playEffect(Sound::MoveOver);
    moveFinish();
}

void Building::confirmSelection() {
    // After a drag, handleTouchEnded has already cleared previousPosition_ for a legal spot, so
    // this call moves nothing and just reports the new tile to the server.
    if (touchState_ == TouchState::Moved) resumeLegalPosition(true, true);
    if (UserData::shareInstance()->getIsConnectNet() && state_ > BuildingState::NotPlaced) {
        mapRender_->notifySelectedBuilding(this, false);
        MainScene::shareInstance()->removeDailyTaskGuide(this);
        openBuildingUI();
        playBuildingOpenEffect();
    }
    setHintPanelVisible(false, false);
}

void Building::unselect() {
    // Another building may already be the current one, and its selection must survive.
    if (mapRender_->getCurSelectedBuilding() == this) mapRender_->setCurSelectedBuilding(nullptr);
    closeBuildingUI(false);
    unselectedHandler();
    setArrowHintVisible(false);
}

void Building::clearSelectedState() {
    mapRender_->setCurSelectedBuilding(nullptr);
    mapRender_->setCurSelectedHitBuilding(nullptr);
    if (GameUI* screens = mapRender_->getGameUIDelegate()) screens->clearViewObject();
}

// Puts the building back on its last legal spot and deselects it. With nothing to restore it still
// notifies the server if asked, but a building that cannot move does neither.
void Building::resumeLegalPosition(bool notify, bool legal) {
    if (!canMove_) return;
    // A zero vector means that no position is stored.
    if (previousPosition_ != Vec2()) {
        // The stored position is cleared as it is used, so a second call does not move the
        // building again.
        setPosition(std::exchange(previousPosition_, {}));
        gridMap_->delayHidenBuildingLayer();
        resumedLegalPosition_ = legal;
        mapRender_->reorderTileNode();
        selected_ = false;
        setArrowHintVisible(false);
        closeBuildingUI(false);
        setHintPanelVisible(false, false);
        unselectedHandler();
    }
    if (notify) positionChangeNotifyServer();
}

void Building::positionChangeNotifyServer() {
    // Moves of a building in a state below Normal stay local and are not sent.
    if (state_ < BuildingState::Normal) return;
    engine::log("building UUID:%s\n", record_.buildingUUID);
    const Vec2 tile = getTilePoint();
    VQNet::CGMoveBuildingData request;
    request.set_buildinguuid(record_.buildingUUID);
    request.set_x(static_cast<int>(tile.x));
    request.set_y(static_cast<int>(tile.y));
    send(MessageId::MoveBuilding, request);
}

// Starts the pulsing at full brightness, going down. The bounce plays only if bounceDone_ was
// still false, so repeated calls restart the pulse without bouncing again.
void Building::flicker() {
    if (!armature_) return;
    flickerBrightness_ = kBrightest;
    flickerStep_ = -1;
    schedule(&Building::flickerTick);
    if (std::exchange(bounceDone_, true)) return;

    // Both scale steps carry the sign: mirrored art goes to -1.15 and back to -1.
    const float mirror = mirrorOf(*armature_);
    armature_->runAction(
        act::sequence({act::back(engine::Ease::InOut, act::scaleTo(0.11f, mirror * kBounceScale, kBounceScale)),
                       act::scaleTo(0.08f, mirror, 1)}));
}

void Building::flickerTick() {
    flickerBrightness_ += flickerStep_ * kFlickerStep;
    if (flickerBrightness_ > kBrightest || flickerBrightness_ < kDimmest) {
        // Clamped before the conversion to uint8_t, where a value above 255 would wrap round to a
        // dark one.
        flickerBrightness_ = std::clamp(flickerBrightness_, kDimmest, kBrightest);
        flickerStep_ = -flickerStep_;
    }
    const auto level = static_cast<uint8_t>(flickerBrightness_);
    if (armature_) armature_->setColor({level, level, level});
}

// The argument decides about the next flicker: true suppresses its bounce, false allows it again.
void Building::stopFlicker(bool bounceDone) {
    if (!armature_) return;
    unschedule(&Building::flickerTick);
    // The pulse leaves the armature at some grey level, so the colour is set anew according to
    // power.
    armature_->setColor(powered_ ? engine::colors::white : kUnpoweredTint);
    armature_->stopAllActions();
    // A bounce that is cut short must not leave the building swollen.
    armature_->setScaleX(mirrorOf(*armature_));
    armature_->setScaleY(1);
    bounceDone_ = bounceDone;
}
