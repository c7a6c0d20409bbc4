/*
 * Reads battle touches as aircraft drops, taps or camera pans. A press on a free landing tile
 * starts dropping aircraft, and a release while the mode is active stops it. The release then
 * counts as a tap only when it ends neither a two-finger gesture nor a drop that moved, and the
 * finger ended near its start or never moved the map; FightController gets the tapped point.
 */
#include "controller/model/FightModel.h"

#include <cmath>

#include "controller/battle/FightController.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "engine/core/Log.h"
#include "tile/TileNode.h"
#include "ui/battle/FightingUI.h"
#include "ui/host/GameUI.h"

using engine::Touch;
using engine::Vec2;

namespace {

/// A finger that wandered off still taps when it is lifted less than this from its start.
constexpr float kReturnSlack = 3;

FightingUI* battleHud(const GridMapRender& world) {
    const GameUI* host = world.getGameUIDelegate();
    return host ? host->getFightingUI() : nullptr;
}

void hideObjectPanel(const GridMapRender& world) {
    if (battleHud(world)) world.getGameUIDelegate()->setObjectUIVisible(false);
}

/// Whether the HUD is deploying or fighting, with an air unit selected.
bool isReadyToDropAircraft(const FightingUI* hud) {
    const FightState state = hud->getCurFigthState();
    if (state != FightState::Deployment && state != FightState::Fighting) return false;
    const FightItem* item = FightController::shareInstance()->findSelectedItem();
    return item && item->type == FightItemType::Aircraft && !item->isLanding;
}

// An object that can take focus hides the landing tile under it, so a press there is left for the
// tap.
bool isAirDropPoint(const GridMapRender& world, Vec2 point) {
    const TileNode* object = world.findNodeWithPixelPoint(point);
    if (object && object->getCanFocus()) return false;

    const Vec2 tile = world.pixelToTile(point);
    return world.getGridMap()->isAirforceLandingArea(static_cast<int>(tile.x), static_cast<int>(tile.y));
}

}  // namespace

bool FightModel::touchBegan(const Touch& touch, bool multi) {
    if (!getIsActive()) {
        engine::log("fight.....");
        return false;
    }

    hideObjectPanel(world());
    const FightingUI* hud = battleHud(world());
    if (multi || !hud) return true;

    const Vec2 point = world().convertToNodeSpace(touch.location);
    if (isAirDropPoint(world(), point) && isReadyToDropAircraft(hud)) world().startMakeAirforce(point);
    return true;
}

bool FightModel::touchMoved(const Touch& /*touch*/, bool /*multi*/) {
    if (getIsActive()) hideObjectPanel(world());
    return false;
}

bool FightModel::touchEnded(const Touch& touch, bool multi) {
    if (!getIsActive()) return false;

    // Comes before the gesture check, so that a drop also stops when a two-finger release returns
    // early.
    world().endMakeAirforce();
    if (endsTwoFingerGesture(multi)) return false;

    hideObjectPanel(world());
    if (world().getisMakeAirforceTouchMoved()) {
        world().setisMakeAirforceTouchMoved(false);
        return true;
    }

    // A pan that comes back still taps: a travel of (2, -1) does, (2, 3) does not, as 3 is not
    // below the slack.
    const Vec2 travel = touch.location - touch.startLocation;
    const bool isTap =
        !world().getTouchMoved() || (std::abs(travel.x) < kReturnSlack && std::abs(travel.y) < kReturnSlack);
    if (!isTap) return true;
    if (const FightingUI* hud = battleHud(world())) {
        FightController::shareInstance()->focus(hud->getCurFigthState(), &world(),
                                                world().convertToNodeSpace(touch.location));
    }
    return true;
}

bool FightModel::endsTwoFingerGesture(bool multi) {
    // Fingers lift one by one. The first release has multi true and sets the flag; the last has it
    // false, clears the flag and is still refused. The next single release can tap again.
    if (multiTouchReleased_ && !multi) {
        multiTouchReleased_ = false;
        return true;
    }
    if (GameData::shareInstance()->getIsTouchTwo()) return true;

    multiTouchReleased_ = multi;
    return multi;
}
