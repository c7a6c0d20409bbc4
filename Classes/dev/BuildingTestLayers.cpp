/*
 * Test scenes that put a few buildings on a map and let a menu or a timer drive them. Each init
 * loads the map first, then places its buildings through the shared helper, and then adds a menu
 * whose actions change building states. The bunker and cannon scenes also have a step that moves a
 * target and makes a building attack it. A building that could not be created is null, and the
 * shared state helper and both steps allow for that.
 */
#include "dev/BuildingTestLayers.h"

#include "core/BuildingFactory.h"
#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "dev/Spawners.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "tile/building/Building.h"
#include "tile/unit/Player.h"
#include "util/Time.h"

using engine::Vec2;

namespace {

constexpr float kMapScale = 2;
constexpr Vec2 kMapOrigin{-150, 550};
constexpr int kArtIndex = 1;
// Shared by the building records and by the soldier of the cannon scene.
constexpr int kLevel = 1;
constexpr int kTestHp = 1000;
constexpr float kMenuFontSize = 24;

}  // namespace

// Turns shares of the window into a point: 0.5 and 0.25 in a window of 800 by 600 give (400, 150).
Vec2 MapTestLayer::ofWindow(float x, float y) {
    const engine::Size window = engine::windowSize();
    return {window.width * x, window.height * y};
}

// Must run before anything is placed, since place needs render_, and before BunkerLayer's step,
// which draws its points from windowSize_.
void MapTestLayer::loadingMap() {
    windowSize_ = engine::windowSize();
    map_ = GridMap::create();
    render_ = GridMapRender::create(map_);
    addChild(render_);
    // The map gets its render before it loads the file, so the render is already set during the
    // load.
    map_->setMapRenderDelegate(render_);
    map_->loadingMap("wbk/map/map/map_base.tmx", "wbk/map/map/scenario_map_base_surface_001.png", kMapScale,
                     kMapOrigin);
}

// The share is a fraction of the window, as in ofWindow, not a point. The actions run later, when
// an entry is chosen, so they read the layer's members as they are then.
void MapTestLayer::addMenu(Vec2 share, const std::vector<Item>& items) {
    std::vector<engine::MenuItem*> entries;
    for (const Item& item : items) {
        entries.push_back(engine::MenuItem::createWithText(item.text, item.action, kMenuFontSize));
    }
    engine::Menu* menu = engine::Menu::create(entries);
    menu->setPosition(ofWindow(share.x, share.y));
    menu->alignVertically();
    addChild(menu);
}

// Takes a point in window coordinates and returns null when the factory makes no building. A
// building made here is already among the render's defenders, so the caller only keeps the pointer
// to steer it.
Building* MapTestLayer::place(BuildingEum kind, Vec2 windowPoint) {
    Building* building = BuildingFactory::shareInstance()->createBuildingWithEum(render_, kind, kArtIndex, false);
    if (!building) return nullptr;
    render_->addDefender(building);
    building->setMapRender(render_);
    // A record of the kind and level alone: enough to pick the animations.
    CommonBuildingDetailInfo record;
    // The record's id is derived from the kind, so the two cannot disagree.
    record.buildingId = static_cast<int>(KindMaps::getBuildingTypeFromEum(kind));
    record.level = kLevel;
    // Both are set to the same value, so the building starts with full health.
    record.HP = record.HPMax = kTestHp;
    building->updateCommonBuildingInfo(record);
    // Comes after the record is handed over, so that the id, level and health are already there
    // when the properties are set up.
    building->initProperty();
    // The building sits on the map, whose coordinates differ from the window's, so the point is
    // converted first.
    building->setPosition(render_->convertToNodeSpace(windowPoint));
    return building;
}

// The null test lives here so that menu actions and init can pass a building without checking that
// place succeeded.
void MapTestLayer::setState(Building* building, BuildingState state) {
    if (building) building->setState(state);
}

bool BuildingTestLayer::init() {
    loadingMap();
    barracks_ = place(BuildingEum::BARRACKS, ofWindow(0.5f, 0.5f));
    baseCenter_ = place(BuildingEum::BASCE_CENTER, ofWindow(0.3f, 0.6f));
    energyStation_ = place(BuildingEum::ENERGY_STATION, ofWindow(0.1f, 0.2f));
    spaceStation_ = place(BuildingEum::SPACE_STATION, ofWindow(0.8f, 0.3f));
    // Each entry reads its building's pointer when it is chosen; if place returned null, no state
    // changes.
    addMenu({0.8f, 0.7f}, {
                              {"BarracksNormal",
                               [this] {
                                   setState(barracks_, BuildingState::Normal);
                                   spawn::random(0, 1);
                               }},
                              {"BarracksUpdate", [this] { setState(barracks_, BuildingState::Upgrading); }},
                              {"BarracksDestroy", [this] { setState(barracks_, BuildingState::Destroyed); }},
                              {"BaseCenterNormal", [this] { setState(baseCenter_, BuildingState::Normal); }},
                              {"BaseCenterDestroy", [this] { setState(baseCenter_, BuildingState::Destroyed); }},
                              {"EnergyStationNormal", [this] { setState(energyStation_, BuildingState::Normal); }},
                              {"EnergyStationDestroy", [this] { setState(energyStation_, BuildingState::Destroyed); }},
                              {"SpaceStationNormal", [this] { setState(spaceStation_, BuildingState::Normal); }},
                              {"SpaceStationDestroy", [this] { setState(spaceStation_, BuildingState::Destroyed); }},
                          });
    return true;
}

bool BunkerLayer::init() {
    loadingMap();
    bunkerA_ = place(BuildingEum::BUNKER, ofWindow(0.5f, 0.5f));
    // Only the first bunker is given a state here. The second serves as the target that step moves
    // about.
    setState(bunkerA_, BuildingState::Normal);
    bunkerB_ = place(BuildingEum::BUNKER, ofWindow(0.6f, 0.8f));
    // Acts on the first bunker, the one that attacks.
    addMenu({0.8f, 0.8f}, {{"BarracksDestroy", [this] { setState(bunkerA_, BuildingState::Destroyed); }}});
    schedule(&BunkerLayer::step, kStepSeconds);
    return true;
}

// Runs every kStepSeconds from init on, and does nothing unless both bunkers were made.
void BunkerLayer::step(float /*dt*/) {
    if (!bunkerA_ || !bunkerB_) return;
    // A point within the window, in whole units: the size is cut to an integer before the draw, so
    // a width of 800.5 draws up to 800.
    const Vec2 somewhere(static_cast<float>(spawn::random(0, static_cast<int>(windowSize_.width))),
                         static_cast<float>(spawn::random(0, static_cast<int>(windowSize_.height))));
    // Moved before the attack, so that the attack is aimed at the new place.
    bunkerB_->setPosition(render_->convertToNodeSpace(somewhere));
    bunkerA_->attack(bunkerB_);
    bunkerA_->runAttackAnimation();
}

bool CannonLayer::init() {
    loadingMap();
    cannon_ = place(BuildingEum::CANNON, ofWindow(0.5f, 0.5f));
    soldier_ = PlayerFactory::shareInstance()->createMechaSoldier(render_, kLevel);
    // The soldier may be null as well; it joins the attackers, while buildings from place join the
    // defenders.
    if (soldier_) {
        render_->addAttacker(soldier_);
        // Down right of the cannon, where the first shot may find it.
        const Vec2 cannon = cannon_ ? cannon_->getPosition() : render_->convertToNodeSpace(ofWindow(0.5f, 0.5f));
        // The y axis points up, so minus y is down. From a cannon at (300, 200) and a distance of
        // 50, the soldier stands at (350, 150).
        soldier_->setPosition(cannon + Vec2(kSoldierDistance, -kSoldierDistance));
    }
    hugeCannon_ = place(BuildingEum::DESTRUCTION_HUGE_CANNON, ofWindow(0.8f, 0.5f));
    interfaceLocation_ = place(BuildingEum::INTERFACE_LOCATION, ofWindow(0.6f, 0.7f));
    setState(interfaceLocation_, BuildingState::Normal);
    // The soldier stays put and the cannon is not told to attack until CannonAttack is chosen, as
    // that entry is what schedules step.
    addMenu({0.8f, 0.8f}, {
                              {"CannonAttack", [this] { schedule(&CannonLayer::step, kStepSeconds); }},
                              {"CannonIdle", [this] { setState(cannon_, BuildingState::Normal); }},
                              {"CannonGroundDeath", [] {}},
                              {"CannonAirDeath", [] {}},
                              {"DestructionHugeCannon", [] {}},
                              {"mechanicalWorkerCollect", [] {}},
                          });
    return true;
}

// Moves the soldier to a random corner around the cannon and attacks it there. The same corner may
// come up twice running.
void CannonLayer::step(float /*dt*/) {
    if (!cannon_ || !soldier_) return;
    // Corners 1 to 4: up right, up left, down left, down right.
    static constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // The draw runs from 1 to 4 and the array from 0 to 3, so a 3 becomes index 2, down left. The
    // index is not checked, so the draw's range must match the number of corners.
    const auto corner = static_cast<size_t>(Time::getRand(1, 4) - 1);
    soldier_->setPosition(cannon_->getPosition() + kCorners[corner] * kSoldierDistance);
    cannon_->attack(soldier_);
}

// Goes through setState, so nothing happens while crystalWarehouse_ is null.
void CannonLayer::crystalWarehouseNormal() {
    setState(crystalWarehouse_, BuildingState::Normal);
}

// As it always was: the upgrade handler shows the normal state.
void CannonLayer::crystalWarehouseUpdate() {
    setState(crystalWarehouse_, BuildingState::Normal);
}

void CannonLayer::crystalWarehouseDestroy() {
    setState(crystalWarehouse_, BuildingState::Destroyed);
}

// The gas collection handlers follow the same null rule as those of the warehouse. This one sets
// Created, a state that no other handler here uses.
void CannonLayer::gasCollectionCreate() {
    setState(gasCollection_, BuildingState::Created);
}

void CannonLayer::gasCollectionNormal() {
    setState(gasCollection_, BuildingState::Normal);
}

void CannonLayer::gasCollectionDestroy() {
    setState(gasCollection_, BuildingState::Destroyed);
}
