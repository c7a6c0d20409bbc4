/*
 * Creates the map model with the world that renders it, and supplies the steps by which subclasses
 * turn building records into buildings. A subclass calls init() and then loadBaseMap(), whose
 * virtual loadingMap() decides the scale and the control model. Either way of loading starts with
 * createMapWorld(), since world_ is null until then. The subclass then creates each building, adds
 * it to the world and binds its record.
 */
#include "world/GameLayer.h"

#include <algorithm>
#include <utility>

#include "controller/model/MoveModel.h"
#include "core/BuildingFactory.h"
#include "core/GameResource.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "tile/building/StorageBuilding.h"
#include "tile/unit/Player.h"
#include "ui/building/BuildingUI.h"
#include "ui/host/GameUI.h"

namespace {

constexpr engine::Vec2 kBaseMapOrigin{-2868, -1360};

constexpr int kRaiderCount = 3;
constexpr int kRaiderTroopType = 1;
constexpr int kRaiderHp = 100;
constexpr engine::Vec2 kFirstRaiderTile{78, 58};
constexpr int kTilesBetweenRaiders = 2;

}  // namespace

bool GameLayer::init() {
    onEvent(VarnokEventType::NewBuildingCancelled, this, &GameLayer::Event);
    return true;
}

// The value carries the BuildingEum of the cancelled building. init() subscribes before a map is
// loaded, so an event may arrive while there is no world; it is then ignored.
void GameLayer::Event(VarnokEventType type, int value) {
    if (type != VarnokEventType::NewBuildingCancelled || !world_) return;

    if (BuildingUI* menus = world_->getBuildingUIDelegate()) {
        menus->closeBuildingUI(static_cast<BuildingEum>(value), true);
    }
    if (GameUI* host = world_->getGameUIDelegate()) host->setMainLayerButtonVisiable(true);
}

// Call this only after a map has been loaded: the delegate goes straight to the world and no copy
// is kept here.
void GameLayer::setBuildingUIDelegate(BuildingUI* menus) {
    world_->setBuildingUIDelegate(menus);
}

void GameLayer::setGameUIDelegate(GameUI* host) {
    world_->setGameUIDelegate(host);
}

bool GameLayer::loadBaseMap() {
    return loadingMap("wbk/map/map/map_base.tmx", "wbk/map/mapBg/map_base.jpg", kMapScale, kBaseMapOrigin);
}

bool GameLayer::loadingMap(const std::string& tileMap, const std::string& background, float scale,
                           engine::Vec2 origin) {
    const bool loaded = createMap(tileMap, background, scale, origin);
    world_->fallingStarEffect(true);
    setUpBaseView();
    return loaded;
}

bool GameLayer::loadingArmatureMap(const std::string& tileMap, engine::Armature* background, float scale,
                                   engine::Vec2 origin) {
    createMapWorld();
    const bool loaded = map_->loadingArmatureMap(tileMap, background, scale, origin);
    world_->addMapControler();
    setUpBaseView();
    return loaded;
}

// The model has to exist first because the world is created from it. Both are in place before a
// map file is read, so they remain usable when loading fails.
void GameLayer::createMapWorld() {
    map_ = GridMap::create();
    world_ = GridMapRender::create(map_);
    addChild(world_);
    map_->setMapRenderDelegate(world_);
    GameResource::shareInstance()->setRenderDelegate(world_);
}

bool GameLayer::createMap(const std::string& tileMap, const std::string& background, float scale, engine::Vec2 origin) {
    createMapWorld();
    const bool loaded = map_->loadingMap(tileMap, background, scale, origin);
    world_->addMapControler();
    return loaded;
}

void GameLayer::setUpBaseView() {
    centreMap(1);
    world_->setControlModel(MoveModel::create());
    GameResource::shareInstance()->setGridMapDelegate(map_);
}

// The scale is set first because the offset is computed from the world's own scale. With the
// window centre at (960, 540), a background centre of (1000, 500) and scale 2, the world goes to
// (-1040, -460).
void GameLayer::centreMap(float scale) {
    world_->setRenderScale(scale);
    world_->setPosition(engine::windowCentre() - map_->getBgSize().centre() * world_->getScale());
}

// The larger ratio wins, so neither side leaves a gap. A 1920 by 1080 window over a 3000 by 1500
// background gives 0.64 and 0.72; at 0.72 the background measures 2160 by 1080. An empty
// background returns 1, which avoids dividing by zero.
float GameLayer::coveringScale() const {
    const engine::Size background = map_->getBgSize();
    if (background.empty()) return 1;
    return std::max(engine::windowSize().width / background.width, engine::windowSize().height / background.height);
}

void GameLayer::markBuildings() {
    world_->markAllBuildingHit();
    world_->markAllBuildingLocation();
}

void GameLayer::prepareArt(const std::vector<CommonBuildingDetailInfo>& records) {
    std::vector<std::pair<uint32_t, int>> kinds;
    for (const CommonBuildingDetailInfo& record : records) kinds.emplace_back(record.buildingId, record.level);
    BuildingFactory::shareInstance()->prepareArt(kinds);
}

Building* GameLayer::createBuilding(const CommonBuildingDetailInfo& record) const {
    return BuildingFactory::shareInstance()->createBuilding(world_, record.buildingId, record.level);
}

void GameLayer::bindRecord(Building& building, const CommonBuildingDetailInfo& record) {
    building.bindUID(record.buildingUUID);
    building.updateCommonBuildingInfo(record);
    building.initProperty();
}

// The two kinds keep their capacity in different fields of the record: gas in reserves, the other
// storages in crystalIncrease.
void GameLayer::setStorageCapacity(Building& building, const CommonBuildingDetailInfo& record) {
    if (auto* storage = dynamic_cast<StorageBuilding*>(&building)) {
        storage->setTotalStorage(building.isKind(BuildingEum::GAS_STORAGE) ? record.reserves : record.crystalIncrease);
    }
}

void GameLayer::addGuideEnemy() {
    const int level = GameData::shareInstance()->getPlayerData()->getTroopLevel(kRaiderTroopType);
    for (int i = 0; i < kRaiderCount; ++i) {
        Player* raider = PlayerFactory::shareInstance()->createPlayer(world_, kRaiderTroopType, level);
        // The raiders line up along one column, on tiles (78, 58), (78, 60) and (78, 62).
        raider->setPosition(world_->tileToPixel(kFirstRaiderTile + engine::Vec2(0, kTilesBetweenRaiders * i)));
        // At home the player's own buildings are registered as attackers, so the raiders go in as
        // defenders to stand on the opposite side.
        world_->addDefender(raider);
        raider->bindUID(fmt::format("UID_Guide5_{}", i));
        raider->initData();
        // Set after initData(), so that the fixed hit points are the last ones written, whatever
        // the troop level.
        raider->setMaxHp(kRaiderHp);
        raider->setBaseHp(kRaiderHp);
        raider->setState(UnitState::SearchTarget);
    }
}
