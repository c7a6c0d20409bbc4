// Tools for laying out and trying maps: tile keys, placement tiles, initial objects and deploying by tap.

#include <algorithm>

#include <fmt/format.h>

#include "controller/battle/FightController.h"
#include "core/BuildingFactory.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "tile/building/Building.h"
#include "tile/unit/Player.h"
#include "ui/battle/FightingUI.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

// Each axis gets 12 bits of the key, enough for coordinates 0 to 4095. The shift must match the
// width of the mask, or the two axes would overlap.
constexpr int kKeyMask = 0xfff;
constexpr int kKeyShift = 12;
constexpr Vec2 kCreateBuildingTile{68, 72};

}  // namespace

// Packs x above y: tile (3, 5) gives 3 * 4096 + 5 = 12293. Coordinates outside 0 to 4095 wrap
// round, so -1 becomes 4095 and tiles 4096 apart share a key.
int GridMapRender::createTilePointKey(Vec2 tile) {
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    return ((x & kKeyMask) << kKeyShift) | (y & kKeyMask);
}

int GridMapRender::createTileNodeKey(const TileNode* node) const {
    return createPixelPointKey(node->getPosition());
}

// When two nodes have the same key, the later one in the list replaces the earlier. The map holds
// bare pointers and does not keep the nodes alive, so it must not outlast them.
std::map<int, TileNode*> GridMapRender::createTileNodeMap(const NodeList& list) const {
    std::map<int, TileNode*> nodes;
    for (const engine::Ref<TileNode>& node : list) nodes[createTileNodeKey(node.get())] = node.get();
    return nodes;
}

// Gives null for an unknown key and, unlike operator[], adds no entry.
TileNode* GridMapRender::findNodeFromMap(const std::map<int, TileNode*>& nodes, int key) {
    const auto found = nodes.find(key);
    return found == nodes.end() ? nullptr : found->second;
}

// Orders by ascending sort value. The comparison must stay strict, because sorting needs equal
// nodes to compare false both ways round.
bool GridMapRender::big_second(const TileNode* a, const TileNode* b) {
    return a->getSortValue() < b->getSortValue();
}

int GridMapRender::getTouchedBuildingNum() const {
    int touched = 0;
    for (const auto& [uid, node] : objects_) {
        const auto* building = dynamic_cast<const Building*>(node.get());
        // A building whose touch has gone on to Moved no longer counts.
        if (building && building->getTouchState() == Building::TouchState::Began) ++touched;
    }
    engine::log("[Touched Building Num:%d]", touched);
    return touched;
}

void GridMapRender::caculateBuildingPlaceTiles(const Building* building) {
    const std::vector<Vec2> footprint = footprintAt(*building, building->getPosition());
    for (const engine::Ref<TileNode>& other : mainList()) {
        if (other.get() == building) continue;
        placeTiles_.insert(placeTiles_.end(), footprint.begin(), footprint.end());
    }
}

// One tile shared with placeTiles_ is enough, and while that list is empty the answer is false.
bool GridMapRender::isOnBuildingPlaceTiles(const Building* building) const {
    const std::vector<Vec2> footprint = footprintAt(*building, building->getPosition());
    return std::ranges::any_of(footprint,
                               [this](Vec2 tile) { return std::ranges::find(placeTiles_, tile) != placeTiles_.end(); });
}

// The size is ignored, so every new building is offered the same starting tile.
Vec2 GridMapRender::getCreateBuildingPoint(engine::Size /*size*/) const {
    return tileToPixel(kCreateBuildingTile);
}

void GridMapRender::BuildingSprites::add(const Building* building, engine::Sprite* sprite) {
    engine::softAssert(building && sprite, "building and sprite must is non't null!");
    // The soft assertion does not stop the call, so null arguments have to be turned away here as
    // well.
    if (!building || !sprite) return;
    // Adding a building a second time replaces its earlier sprite.
    sprites_[building] = sprite;
}

engine::Sprite* GridMapRender::BuildingSprites::find(const Building* building) const {
    const auto found = sprites_.find(building);
    return found == sprites_.end() ? nullptr : found->second.get();
}

void GridMapRender::initTileElementOnMap() {
    const GridMap& map = *map_;
    const auto putBuildings = [this](const GridMap::Points& tiles, BuildingEum kind) {
        for (const Vec2 tile : tiles) {
            // A kind the factory cannot make is skipped and the rest of the layout still goes up.
            if (Building* building = BuildingFactory::shareInstance()->createBuildingWithEum(this, kind, 1, false))
                initBuildingOnMap(building, tile);
        }
    };
    putBuildings(map.getInitBaseCenterPList(), BuildingEum::BASCE_CENTER);
    putBuildings(map.getInitEnergyStationPList(), BuildingEum::ENERGY_STATION);
    putBuildings(map.getInitCrystalStoragePList(), BuildingEum::CRYSTAL_STORAGE);
    putBuildings(map.getInitGasStoragePList(), BuildingEum::GAS_STORAGE);
    putBuildings(map.getInitCrystalOrePList(), BuildingEum::CRYSTAL_ORE);
    putBuildings(map.getInitGasOrePList(), BuildingEum::GASSY);

    const auto putUnits = [this](const GridMap::Points& tiles, PlayerEnum kind) {
        for (const Vec2 tile : tiles) {
            if (Player* unit = PlayerFactory::shareInstance()->createPlayerWithEnum(this, kind, 1))
                initPlayerOnMap(unit, tile);
        }
    };
    putUnits(map.getInitWorkerPList(), PlayerEnum::COLLECTION_WORKER);
    putUnits(map.getInitCommandPList(), PlayerEnum::BATTLE_DROID);
}

// The tile is in map tiles while node positions are in pixels, hence the conversion. The building
// must not be null, which initTileElementOnMap checks before calling.
void GridMapRender::initBuildingOnMap(Building* building, Vec2 tile) {
    addAttacker(building);
    building->setPosition(tileToPixel(tile));
    building->unselectedHandler();
}

void GridMapRender::initPlayerOnMap(Player* unit, Vec2 tile) {
    addDefender(unit);
    unit->setPosition(tileToPixel(tile));
}

std::vector<Building*> GridMapRender::createTestBuilding() {
    std::vector<Building*> buildings;
    // Ids for which the factory returns null are skipped, so the list may hold fewer than 20
    // buildings and an index in it need not equal the type id. The buildings are neither
    // positioned nor added to a camp here.
    for (uint32_t typeId = 0; typeId < 20; ++typeId) {
        Building* building = BuildingFactory::shareInstance()->createBuilding(this, typeId, 1);
        if (!building) continue;
        building->setCommonBuildingDetailInfo(CommonBuildingDetailInfo{});
        buildings.push_back(building);
    }
    return buildings;
}

void GridMapRender::searchEnemy() {
    constexpr double kRawRange = 2147483648.0;
    // Scales the raw number to 0 to 3: 536870912 is a quarter of the divisor and gives 1. The last
    // branch below takes every value other than 0, 1 and 2.
    const int pick = static_cast<int>(GlobalUtils::getRandom() / kRawRange * 4);
    PlayerFactory& units = *PlayerFactory::shareInstance();
    Player* enemy = pick == 0   ? units.createHugeLocke(this, 1)
                    : pick == 1 ? units.createMachineGunner(this, 1)
                    : pick == 2 ? units.createMechaSoldier(this, 1)
                                : units.createBattleDroid(this, 1);
    if (!enemy) return;
    const engine::Size window = engine::Director::instance().getWindowSize();
    const Vec2 point(static_cast<float>(GlobalUtils::getRangeRandom(0, static_cast<int>(window.width))),
                     static_cast<float>(GlobalUtils::getRangeRandom(0, static_cast<int>(window.height))));
    // The point was drawn in window coordinates; converting it puts the enemy within the window
    // wherever the map has been moved.
    enemy->setPosition(convertToNodeSpace(point));
    addDefender(enemy);
}

// Deploys one soldier of the chosen troop at the touch. Nothing happens outside the two battle
// states, without a chosen troop, with an empty stock or where the map refuses the point.
void GridMapRender::toPutAttackSoldier(const engine::Touch& touch) {
    MainScene& scene = *MainScene::shareInstance();
    if (scene.getSubState() != SubState::BattleView && scene.getSubState() != SubState::Fighting) return;
    FightingUI* hud = FightController::shareInstance()->getFightingUIDelegate();
    // Without a HUD the index is -1, which the next line treats as no troop chosen.
    const int troopIndex = hud ? hud->getCurSelectedTroopID() : -1;
    const TroopStruct* stock = troopIndex >= 0 ? UserData::shareInstance()->getTroopsWithIdx(troopIndex) : nullptr;
    if (!stock || stock->count <= 0) return;

    const Vec2 point = convertToNodeSpace(touch.location);
    if (!isCanPutAttackSoldier(point)) return;
    // Raised before the soldier is made, so a failed creation leaves a gap in the numbers but no
    // number is used twice.
    ++lastUnitNumber_;
    constexpr int kAirTroopIndex = 16;
    // Troop types are one above the index, so 0 gives 1 and 15 gives 16, except for index 16,
    // which gives 18. The level is looked up by type, not by index.
    const int troopType = troopIndex == kAirTroopIndex ? 18 : troopIndex + 1;
    const int level = GameData::shareInstance()->getPlayerData()->getTroopLevel(troopType);
    Player* soldier = PlayerFactory::shareInstance()->createPlayer(this, troopType, level);
    if (!soldier) return;
    engine::log("Create player type:%d", troopType);
    soldier->setType(troopType);
    putAttackSoldier(soldier, point);
    // The HUD cannot be null here, because without it no troop would have been chosen above. The
    // first soldier put down starts the fight; later ones find the state at Fighting and skip
    // this.
    if (scene.getSubState() == SubState::BattleView && hud->getCurFigthState() == FightState::Deployment) {
        hud->messageHandle("CMD_START_FIGHTING");
        scene.setSubState(SubState::Fighting);
    }
}

void GridMapRender::putAttackSoldier(Player* soldier, Vec2 point) {
    addAttacker(soldier);
    // The UID comes from lastUnitNumber_, so the caller must raise that number before each call,
    // or two soldiers would share a UID.
    soldier->bindUID(fmt::format("UID:{}", lastUnitNumber_));
    soldier->setPosition(point);
    soldier->initData(nullptr);
    // The search state comes last, once the soldier has its camp, UID, position and data.
    soldier->setState(UnitState::SearchTarget);
    if (FightingUI* hud = FightController::shareInstance()->getFightingUIDelegate()) hud->messageHandle("CMD_TROOP");
}

// Only moves the building and tells the HUD, if there is one; unlike putAttackSoldier it adds
// nothing to a camp.
void GridMapRender::putBuilding(Building* building, Vec2 point) {
    building->setPosition(point);
    if (FightingUI* hud = FightController::shareInstance()->getFightingUIDelegate()) hud->messageHandle("CMD_TROOP");
}
