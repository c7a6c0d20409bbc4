/*
 * Turns a tap on the battle map into an action of the selected fight item. focus() resolves the
 * point to an object and to landing areas, then passes to focusGround or focusObject, which land
 * troops, order the commander, aim skills or direct fire through the senders. Both use focusMode_
 * untested, so they must be entered through focus(), which creates it. The HUD is borrowed and may
 * be null: the actions then still run, without its updates.
 */
#include "controller/battle/FightController.h"

#include "controller/battle/SendSoldierController.h"
#include "core/GridMapRender.h"
#include "engine/core/Log.h"
#include "tile/building/Building.h"
#include "tile/unit/Commander.h"
#include "tutorial/TutorialStep.h"
#include "ui/battle/FightingUI.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

/// Two landers whose tiles are this close along y are spread apart.
constexpr int kLanderSpacing = 5;
constexpr int kSpreadMin = 3;
constexpr int kSpreadMax = 6;

// Holding the controller in a resettable pointer lets releaseInstance drop one battle's state and
// the next shareInstance start with an empty one.
std::unique_ptr<FightController>& instance() {
    static std::unique_ptr<FightController> controller;
    return controller;
}

// Null counts as not alive, so callers can pass a failed lookup straight in.
bool isAlive(const TileNode* node) {
    return node && !node->getIsDie();
}

// After the landing, either of the two items steers the commander.
bool isCommanderItem(const FightItem& item) {
    return item.type == FightItemType::Commander || item.type == FightItemType::CommanderOrder;
}

/// Before this step of the opening battle the commander cannot land.
bool isCommanderLocked() {
    // The steps are compared by their enum number, so their order in the enum matters. Outside the
    // tutorial nothing is locked.
    return isTutorialRunning() &&
           static_cast<int>(currentTutorialStep()) < static_cast<int>(TutorialStep::LandCommander);
}

bool checkItem(const FightItem* item) {
    return engine::softAssert(item != nullptr, "item must isn't null!");
}

}  // namespace

FightController* FightController::shareInstance() {
    if (!instance()) instance() = std::make_unique<FightController>();
    return instance().get();
}

// Items and senders go with the controller, so pointers obtained from it must not be used
// afterwards.
void FightController::releaseInstance() {
    instance().reset();
}

bool FightController::hasInstance() {
    return instance() != nullptr;
}

FightController::FightController() : senders_(std::make_unique<SendSoldierController>()) {}

// Defined here because the unique_ptr needs the complete SendSoldierController to delete it.
FightController::~FightController() = default;

FightingUI* FightController::getFightingUIDelegate() const {
    return hud_;
}

void FightController::setFightingUIDelegate(FightingUI* hud) {
    hud_ = hud;
}

// The controller owns the item and the returned pointer is only borrowed. Items keep the order of
// adding, which decides what the find methods return first.
FightItem* FightController::addFightItem(std::unique_ptr<FightItem> item) {
    if (!checkItem(item.get())) return nullptr;
    return items_.emplace_back(std::move(item)).get();
}

// Matches by address and returns how many items left the list: 1, or 0 for null or an unlisted
// item.
int FightController::removeFightItem(const FightItem* item) {
    if (!checkItem(item)) return 0;
    const auto found =
        std::find_if(items_.begin(), items_.end(), [item](const auto& own) { return own.get() == item; });
    if (found == items_.end()) return 0;
    // Callers may still hold the item: it lives on, unlisted, until the controller goes.
    removed_.push_back(std::move(*found));
    items_.erase(found);
    return 1;
}

// Unlike removeFightItem, this destroys the listed items at once, so no pointer to them may be
// used afterwards.
void FightController::removeAllItems() {
    items_.clear();
}

FightItem* FightController::findItemWithTag(int tag) const {
    for (const auto& item : items_) {
        if (item->tag == tag) return item.get();
    }
    return nullptr;
}

// With several items of one type, such as landers, the first one added is returned.
FightItem* FightController::findItemWithType(FightItemType type) const {
    for (const auto& item : items_) {
        if (item->type == type) return item.get();
    }
    return nullptr;
}

FightItem* FightController::findSelectedItem() const {
    for (const auto& item : items_) {
        if (item->isSelected) return item.get();
    }
    return nullptr;
}

// Finds the first item still to be sent. With a landed lander, the commander and an aircraft in
// the list, it returns the commander if withCommander is true and the aircraft otherwise.
FightItem* FightController::findNextItem(bool withCommander) const {
    for (const auto& item : items_) {
        if (item->isLanding || item->type == FightItemType::CommanderOrder) continue;
        if (item->type == FightItemType::Commander && !withCommander) continue;
        return item.get();
    }
    return nullptr;
}

// Keeps at most one item selected by clearing the flag on all the others, and moves the focus
// between their map nodes. An item that is not in the list leaves nothing selected.
void FightController::select(FightItem* item) {
    if (!checkItem(item)) return;
    for (const auto& each : items_) {
        each->isSelected = each.get() == item;
        TileNode* node = each->node;
        if (!node) continue;
        if (each->isSelected) {
            node->Focus(false);
        } else {
            node->Unfocus();
            if (auto* building = dynamic_cast<Building*>(node)) building->stopFlicker(false);
        }
    }
}

// Only the flag changes; unlike select(), this does not touch the node's focus.
void FightController::unselect(FightItem* item) {
    if (checkItem(item)) item->isSelected = false;
}

void FightController::unselectAll() {
    for (const auto& item : items_) item->isSelected = false;
}

void FightController::unmarkFocusedNode() {
    TileNode* node = focused_;
    if (!node) return;
    node->Unfocus();
    if (auto* building = dynamic_cast<Building*>(node)) building->stopFlicker(false);
}

// Moves the mark from a node to a point. An illegal point is marked too, with the blocked type, so
// the player sees why nothing lands.
void FightController::setRenderFocus(GridMapRender* render, Vec2 point, bool legal) {
    unmarkFocusedNode();
    if (focusMode_) focusMode_->setCurFocusType(legal ? FOCUS_TYPE_LANDING_POINT : FOCUS_TYPE_BLOCKED_POINT);
    if (render) render->focusPoint(point, legal);
}

void FightController::setNodeFocus(TileNode* node, bool showInfo) {
    if (!node) return;
    // The old node loses its mark before the new one is recorded in focused_, which is the only
    // record of what to unmark next time.
    unmarkFocusedNode();
    if (focusMode_) focusMode_->setCurFocusType(node->isBuilding() ? FOCUS_TYPE_BUILDING : FOCUS_TYPE_OBJECT);
    if (showInfo && hud_) hud_->viewObjectUI(node);
    if (auto* building = dynamic_cast<Building*>(node)) building->flicker();
    node->Focus(showInfo);
    focused_ = node;
}

void FightController::focus(FightState state, GridMapRender* render, Vec2 point) {
    if (!render) return;
    if (!focusMode_) focusMode_ = std::make_unique<FocusMode>();

    const Vec2 tile = render->pixelToTile(point);
    TileNode* object = render->findNodeWithPixelPoint(point);
    // A dead object does not become the focus object, but it is still passed on below, where each
    // action makes its own check.
    if (isAlive(object)) focusMode_->setFocusObject(object);
    focusMode_->setFoucusPoint(point);

    FightItem* item = findSelectedItem();
    // With nothing selected, only states up to Return go on. This relies on the numeric order of
    // FightState.
    if (!item && static_cast<int>(state) > static_cast<int>(FightState::Return)) return;
    if (item) engine::log("selectedItem->type:%d", static_cast<int>(item->type));

    const GridMap& map = *render->getGridMap();
    const bool buildingArea = render->isCanLandingBuildingArea(point);
    const bool ground = map.isGroundforceLandingArea(static_cast<int>(tile.x), static_cast<int>(tile.y));
    const bool air = map.isAirforceLandingArea(static_cast<int>(tile.x), static_cast<int>(tile.y));
    engine::log("isCanLandingBuildingArea:%d isGroundforceLanding:%d isAirforceLanding:%d", buildingArea, ground, air);

    // An object that cannot take the focus is treated as the ground beneath it.
    if (!object || !object->getCanFocus()) {
        focusGround(state, *render, item, point, ground, air, buildingArea);
    } else {
        focusObject(state, *render, item, *object, point, ground, air);
    }
}

void FightController::focusGround(FightState state, GridMapRender& render, FightItem* item, Vec2 point, bool ground,
                                  bool air, bool buildingArea) {
    if (state != FightState::Deployment && state != FightState::Fighting) {
        focusMode_->setCurFocusType(FOCUS_TYPE_NONE);
        if (hud_) hud_->focus(FOCUS_TYPE_NONE);
        return;
    }
    if (!item) return;

    // A landed item has nothing left to land, so only the commander's items still react. The order
    // goes out whatever buildingArea says; that value only picks the marker.
    if (item->isLanding) {
        if (!isCommanderItem(*item)) return;
        setRenderFocus(&render, point, buildingArea);
        return orderCommander(*item, nullptr, point);
    }

    switch (item->type) {
        case FightItemType::Skill: return aimSkill(*item, nullptr, point);
        case FightItemType::Lander:
        case FightItemType::Commander:
        case FightItemType::CommanderOrder:
            setRenderFocus(&render, point, ground);
            // The marker is already placed, so a tap on forbidden ground still shows, but lands
            // nothing.
            if (!ground) return;
            // landLander switches the fighting panel itself, so startFightingIfDeploying is not
            // needed. A CommanderOrder that has not landed only moves the marker.
            if (item->type == FightItemType::Lander) return landLander(state, render, *item, point);
            if (item->type == FightItemType::Commander && landCommander(*item, point)) startFightingIfDeploying(state);
            return;
        case FightItemType::Aircraft:
            setRenderFocus(&render, point, air);
            if (air && dropAircraft(render, *item, point)) startFightingIfDeploying(state);
            return;
        default: return;
    }
}

void FightController::focusObject(FightState state, GridMapRender& render, FightItem* item, TileNode& object,
                                  Vec2 point, bool ground, bool air) {
    // While viewing, a tap shows the object's info and no fight item is used.
    if (state == FightState::View) {
        setNodeFocus(&object, true);
        if (hud_) hud_->focus(FOCUS_TYPE_NONE);
        return;
    }
    if (state != FightState::Deployment && state != FightState::Fighting) {
        focusMode_->setCurFocusType(FOCUS_TYPE_NONE);
        return;
    }
    if (!item) return;

    if (item->isLanding && isCommanderItem(*item)) {
        setNodeFocus(&object, false);
        // The object itself is the target, so the point is left at zero.
        return orderCommander(*item, &object, {});
    }

    switch (item->type) {
        case FightItemType::Skill: return aimSkill(*item, &object, point);
        case FightItemType::FireFocus:
            // Only a defender can be the target; anything else leaves the order aiming.
            if (object.getIsDie() || object.getCampType() != OBJECT_CAMP_DEFENDER) return;
            setNodeFocus(&object, false);
            // The order is good for one target: the item is unselected and the HUD returns to the
            // commander with the fire button cooling, before the fire goes out.
            unselect(item);
            if (hud_) {
                hud_->setCommanderSelect();
                hud_->setFireState(FightingUI::FireCooling);
            }
            render.fireDefenceTile(&object);
            return;
        // Nothing lands on an object. Troops only get a marker here, and the landing itself is
        // left to focusGround.
        case FightItemType::Aircraft: return setRenderFocus(&render, point, air);
        case FightItemType::Lander:
        case FightItemType::Commander:
        case FightItemType::CommanderOrder: return setRenderFocus(&render, point, ground);
        default: return;
    }
}

// Shifts a tile along y when an earlier lander is fewer than 5 tiles away. With one used at y 20
// and a tap at y 22, a step of 4 gives 26; if ground forces cannot land there, taking off 8 gives
// 18, which is 4 on the other side. Each earlier tile is compared with the tile as shifted so far,
// and x is not considered.
Vec2 FightController::spreadLandingTile(GridMapRender& render, Vec2 point) {
    Vec2 tile = render.pixelToTile(point);
    const GridMap& map = *render.getGridMap();
    for (const Vec2 used : senders_->getLandingTiles()) {
        if (std::abs(used.y - tile.y) >= kLanderSpacing) continue;
        const int step = GlobalUtils::getRangeRandom(kSpreadMin, kSpreadMax);
        tile.y += static_cast<float>(step);
        if (!map.isGroundforceLandingArea(static_cast<int>(tile.x), static_cast<int>(tile.y))) {
            tile.y -= static_cast<float>(2 * step);
        }
    }
    // Recorded after the shift, so that later landers keep away from the real landing tile.
    senders_->getLandingTiles().push_back(tile);
    return tile;
}

void FightController::landLander(FightState state, GridMapRender& render, FightItem& item, Vec2 point) {
    LanderSender* lander = senders_->getLanderSender(item.uuid);
    // Without a sender the item stays unlanded and can be tried again.
    if (!lander) return;

    lander->send(render.tileToPixel(spreadLandingTile(render, point)));
    // Set before the HUD moves on, because findNextItem skips items marked this way.
    item.isLanding = true;
    if (!hud_) return;
    hud_->disableToopIcon(&item);
    hud_->switchNextTroopItem();
    if (state == FightState::Deployment) hud_->setFightingPanel();
}

// One item stands for several aircraft and each tap sends one. With number 2, the first drop
// leaves 1 and the item stays usable; the second leaves 0 and marks it as landed. False means that
// nothing was sent, so the caller does not start the fight.
bool FightController::dropAircraft(GridMapRender& /*render*/, FightItem& item, Vec2 point) {
    AircraftSender* sender = senders_->getAircraftSender(item.typeId);
    if (!sender || item.number <= 0) return false;

    sender->send(point);
    item.number = std::max(item.number - 1, 0);
    if (item.number == 0) {
        item.isLanding = true;
        if (hud_) {
            hud_->disableToopIcon(&item);
            hud_->switchNextTroopItem();
        }
    }
    if (hud_) hud_->setTroopsNum(item.tag, item.number);
    return true;
}

// True only if the commander was really sent, since the caller starts the fight on that answer.
bool FightController::landCommander(FightItem& item, Vec2 point) {
    if (isCommanderLocked()) return false;
    CommanderSender* sender = senders_->getCommanderSender();
    if (!sender) return false;

    sender->send(point);
    item.isLanding = true;
    // The order item counts as landed too, and from then on a tap with it selected reaches
    // orderCommander.
    if (FightItem* order = findItemWithType(FightItemType::CommanderOrder)) order->isLanding = true;
    return true;
}

// Only a landing during deployment starts the fight; later ones find it already running.
void FightController::startFightingIfDeploying(FightState state) {
    if (state == FightState::Deployment && hud_) hud_->setFightingPanel();
}

void FightController::aimSkill(FightItem& item, TileNode* object, Vec2 point) {
    CommanderSender* sender = senders_->getCommanderSender();
    Commander* commander = sender ? sender->getCommander() : nullptr;
    if (!isAlive(commander)) return;
    const MechaSkill* skill = commander->getSkillSlot(item.skillIndex);
    // The item's slot may hold no skill.
    if (!skill) return;

    constexpr int kAimedAtPoint = 2;
    constexpr int kAimedAtObject = 3;
    // A skill aimed at a point fits any tap, on an object or not. One aimed at an object needs a
    // living one: on bare ground it does not fit, and the item stays selected for another try.
    const bool fits =
        skill->typeWay == kAimedAtPoint || (object && skill->typeWay == kAimedAtObject && isAlive(object));
    if (!fits) return;

    commander->touchSkillTarget(object, point, item.skillIndex);
    unselect(&item);
    // With the skill used, the selection returns to the commander's order item, so the next tap
    // steers him again.
    if (FightItem* order = findItemWithTag(FightItemTag::CommanderOrder)) select(order);
}

void FightController::orderCommander(FightItem& item, TileNode* object, Vec2 point) {
    // At this tutorial step the tap is meant for the skill, so the commander must not walk off.
    if (isTutorialAt(TutorialStep::AimSkill)) return;
    CommanderSender* sender = senders_->getCommanderSender();
    Commander* commander = sender ? sender->getCommander() : nullptr;
    if (!isAlive(commander)) return;

    commander->touchTileOrPoint(object, point);
    commander->Focus(false);
    // Tying the commander to the item lets select() focus and unfocus him along with it.
    item.node = commander;
}

// Landers and the commander count as sent once landed, aircraft only when their number is 0 as
// well; other types never hold the answer back. An empty list gives true. The loop runs on after
// the first unsent item so that each one is logged.
bool FightController::isAllSoldierSend() const {
    bool all = true;
    for (const auto& item : items_) {
        bool sent = true;
        switch (item->type) {
            case FightItemType::Lander:
            case FightItemType::Commander: sent = item->isLanding; break;
            case FightItemType::Aircraft: sent = item->isLanding && item->number == 0; break;
            default: break;
        }
        if (sent) continue;
        all = false;
        engine::log("item->tag:%d item->isLanding:%d item->number:%d", item->tag, all, item->number);
    }
    engine::log("isSendAll:%d", all);
    return all;
}

void FightController::setRetreatButtonTouch(bool enabled) {
    if (hud_) hud_->setRetreatButtonTouch(enabled);
}

// The clock is stopped before the HUD ends the fight; without a HUD nothing happens.
void FightController::endFight() {
    if (!hud_) return;
    hud_->stopFightingTime();
    hud_->endFight();
}
