// Touch routing and the selection of buildings.

#include <cmath>
#include <vector>

#include "controller/model/ControlModel.h"
#include "core/GridMapRender.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "tile/building/Building.h"
#include "tile/building/Remains.h"
#include "tile/building/ResourceStorage.h"

using engine::Touch;

namespace {

/// A finger that stays within this many pixels on both axes is tapping.
constexpr float kTapSlack = 10;

void closeSelection(Building& building) {
    building.setIsSelected(false);
    building.setArrowHintVisible(false);
    building.closeBuildingUI(false);
}

void clearHints(Building& building) {
    building.setHintPanelVisible(false, false);
    building.unselectedHandler();
}

void unselect(Building& building) {
    closeSelection(building);
    clearHints(building);
}

/// A gas collector stands among the neutrals but is chosen like a building of the base: its bar and name go when
/// another building is chosen or the map is tapped, as every other bar does.
std::vector<Building*> withGasCollectors(std::vector<Building*> buildings, const std::vector<Building*>& neutrals) {
    for (Building* neutral : neutrals) {
        if (dynamic_cast<GasCollection*>(neutral)) buildings.push_back(neutral);
    }
    return buildings;
}

void reselect(Building& building) {
    building.setIsSelected(true);
    building.setHintPanelVisible(false, true);
    building.selectedHandler();
    building.setArrowHintVisible(true);
    building.openBuildingUI();
    building.setIsResumeLegalPosition(false);
}

}  // namespace

void GridMapRender::setControlModel(ControlModel* mode) {
    if (!engine::softAssert(mode, "mode mustn't null!")) return;

    if (controlModel_) controlModel_->exit();
    controlModel_ = mode;
    mode->setMapRender(this);
    mode->active();
}

void GridMapRender::setCurSelectedBuilding(Building* building) {
    selected_ = building;
}

void GridMapRender::setCurSelectedHitBuilding(Building* building) {
    misplaced_ = building;
}

bool GridMapRender::isSelectedBuildingHeld() const {
    if (!selected_) return false;
    const Building::TouchState state = selected_->getTouchState();
    return state == Building::TouchState::Began || state == Building::TouchState::Moved;
}

bool GridMapRender::touchBegan(const Touch& touch, bool multi) {
    if (multi && isSelectedBuildingHeld()) return true;

    lastTouched_ = touchedAtBegin_ = getTouchBuilding(touch, false);
    touchMoved_ = airforceTouchMoved_ = multiTouch_ = false;
    if (controlModel_) controlModel_->touchBegan(touch, multi);
    return true;
}

bool GridMapRender::touchMoved(const Touch& touch, bool multi) {
    if (multi && isSelectedBuildingHeld()) return true;

    multiTouch_ = multi;
    const bool consumed = controlModel_ && !multi && touchedAtBegin_ && controlModel_->touchMoved(touch, multi);
    const engine::Vec2 travel = touch.location - touch.startLocation;
    touchMoved_ = airforceTouchMoved_ = std::abs(travel.x) > kTapSlack || std::abs(travel.y) > kTapSlack;
    return consumed;
}

void GridMapRender::touchEnded(const Touch& touch, bool multi) {
    // The touch mode does not hear of every release, and no drop may outlast the finger.
    endMakeAirforce();
    if (multi && isSelectedBuildingHeld()) {
        touchMoved_ = false;
        return;
    }

    if (!placing_.building && !multiTouch_) moveFinish();
    engine::log("touchEnded isMulti:%d", multiTouch_);
    const bool beganOnMisplaced = touchedAtBegin_ && touchedAtBegin_.get() == misplaced_.get();
    if (!touchMoved_ && !multiTouch_ && !beganOnMisplaced) resumeSelectedHitBuilding();
    touchedAtBegin_.reset();
    if (controlModel_ && !multiTouch_) controlModel_->touchEnded(touch, multi);

    // The finger lifted last after a pinch is no tap either: the first one's release cleared the moved flag.
    Building* tapped =
        multi || multiTouch_ || touchMoved_ || placing_.building ? nullptr : getTouchBuilding(touch, true);
    if (tapped && tapped != selected_) {
        tapped->handleTouchBegan(touch);
        tapped->handleTouchEnded(touch);
        openRemainsMenu(*tapped);
    }
    touchMoved_ = false;
}

void GridMapRender::openRemainsMenu(Building& tapped) {
    // A ruin takes no touch of its own, so that it can be neither picked up nor dragged; the map opens its removal
    // menu for it, and a tap anywhere else closes it again.
    if (!dynamic_cast<Remains*>(&tapped) || !isMainCity_ || !UserData::shareInstance()->getIsConnectNet()) return;
    notifySelectedBuilding(&tapped, false);
    tapped.openBuildingUI();
    tapped.playBuildingOpenEffect();
}

bool GridMapRender::isBuildingTouchFinish() const {
    return !selected_ || lastTouched_.get() != selected_.get();
}

bool GridMapRender::hasTouchPriority(const Building* building) const {
    return (!placing_.building || building == placing_.building) && (!selected_ || building == selected_);
}

Building* GridMapRender::getTouchBuilding(const Touch& touch, bool any) const {
    for (Building* building : getTouchableBuildings()) {
        if ((any || hasTouchPriority(building)) && building->isTouchInside(touch)) return building;
    }
    return nullptr;
}

void GridMapRender::moveFinish() {
    if (touchMoved_) return;

    for (Building* building : withGasCollectors(ownBuildingsAndLanders(), buildingsOf(neutrals_))) {
        if (building->getCampType() == OBJECT_CAMP_ATTACKER && building->getIsResumeLegalPosition()) {
            reselect(*building);
            continue;
        }
        if (building->getIsSelected()) selected_.reset();
        unselect(*building);
    }
    for (Building* neutral : buildingsOf(neutrals_)) {
        if (dynamic_cast<Remains*>(neutral)) neutral->closeBuildingUI(false);
    }
}

void GridMapRender::unselectedAllBuilding() {
    for (const NodeList* list : {&attackers_, &neutrals_, &defenders_}) {
        for (Building* building : buildingsOf(*list)) unselect(*building);
    }
}

void GridMapRender::notifySelectedBuilding(const Building* building, bool resume) {
    for (Building* other : withGasCollectors(ownBuildingsAndLanders(), buildingsOf(neutrals_))) {
        if (other == building) continue;
        closeSelection(*other);
        if (resume) other->resumeLegalPosition(false, true);
        clearHints(*other);
    }
}

void GridMapRender::resumeAllBuildingLegalPosition(const Building* except) {
    for (Building* building : buildingsOf(attackers_)) {
        if (building != except) building->resumeLegalPosition(false, true);
    }
}

bool GridMapRender::resumeSelectedHitBuilding() {
    if (!misplaced_) return false;

    misplaced_->resumeLegalPosition(true, false);
    misplaced_.reset();
    return true;
}
