/*
 * Passes touches on the home map to the buildings that may take them. A press goes to the building
 * found at the finger, a move to a selected building being dragged, and a release to those with
 * touch priority, unless the camera moved or more fingers are down.
 */
#include "controller/model/MoveModel.h"

#include <cmath>

#include "core/GridMapRender.h"
#include "tile/building/Building.h"
#include "tutorial/TutorialStep.h"

using engine::Touch;

namespace {

/// A finger within this many pixels of its start on both axes drags nothing.
constexpr float kDragSlack = 2;

}  // namespace

bool MoveModel::touchBegan(const Touch& touch, bool /*multi*/) {
    if (!getIsActive()) return false;

    if (Building* building = world().getTouchBuilding(touch, false)) building->handleTouchBegan(touch);
    return true;
}

bool MoveModel::touchMoved(const Touch& touch, bool /*multi*/) {
    const engine::Vec2 travel = touch.location - touch.startLocation;
    const bool isDrag = std::abs(travel.x) > kDragSlack || std::abs(travel.y) > kDragSlack;
    if (isTutorialRunning() || !isDrag || !getIsActive()) return false;

    const auto dragFirstOf = [&](const GridMapRender::NodeList& list) {
        for (Building* building : GridMapRender::buildingsOf(list)) {
            if (!world().hasTouchPriority(building) || !building->getIsSelected()) continue;
            // A building already moving keeps the drag even when the finger has slipped off it.
            if (!building->getIsMoving() && !building->isTouchInside(touch)) continue;
            building->handleTouchMoved(touch);
            return true;
        }
        return false;
    };
    // Both lists are asked before the results are joined; a direct || would skip the neutrals once
    // an own building had taken the drag.
    const bool draggedOwn = dragFirstOf(world().getAttackers());
    const bool draggedNeutral = dragFirstOf(world().getNeutrals());
    return draggedOwn || draggedNeutral;
}

bool MoveModel::touchEnded(const Touch& touch, bool multi) {
    if (!getIsActive()) return false;
    if (world().getMapMoved() || multi) return true;

    for (Building* building : world().getTouchableBuildings()) {
        // Asked anew each time: a building that takes the tap becomes the selected one.
        if (world().hasTouchPriority(building)) building->handleTouchEnded(touch);
    }
    return true;
}
