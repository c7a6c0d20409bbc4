/*
 * Sets up a single-player battle: it picks the map's origin by the background's name, loads the
 * map, and fills it with buildings, troops and scenery before markBuildings runs. What is placed
 * comes from one of two sources, the viewed player's records in GameData or the objects that
 * MapLoader reads from the tile map. Each source has its own methods for buildings and troops,
 * since the first gives positions in pixels and the second in tiles, and both place them through
 * map_ and world_. The map must therefore be loaded before anything is added.
 */
#include "world/PVELayer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "controller/model/FightModel.h"
#include "core/GridMapRender.h"
#include "core/MapDepth.h"
#include "core/MapLoader.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "data/table/BuildingDataParse.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "tile/building/Building.h"
#include "tile/unit/Player.h"
#include "tutorial/TutorialStep.h"
#include "ui/hud/GameMainUI.h"
#include "util/TypeCast.h"

using engine::Vec2;

namespace {

struct StageMap {
    std::string_view sizeName;
    Vec2 origin;
    StageMapSize size;
};
// The first entry whose size name occurs anywhere in the background's name wins. A background
// called "snow_30x30", say, gives the origin (-1776, -626) and Map30x30.
constexpr StageMap kStageMaps[] = {
    {"20x20", {-2012, -834}, StageMapSize::Map20x20},
    {"30x30", {-1776, -626}, StageMapSize::Map30x30},
    {"40x40", {-1305, -281}, StageMapSize::Map40x40},
};
constexpr Vec2 kDefaultOrigin{400, 600};

// These names do double duty: they select the map objects that are scenery, and addScenery uses
// them as the folder under wbk/remain. An object that is neither in this list nor a building or a
// player is passed over.
constexpr std::string_view kSceneryTypes[] = {"buildingDebris", "buildingRuins", "crater",    "crystal", "gas",
                                              "remain",         "stone",         "decoration"};
/// The `state` of a building that is a ruin from the start.
constexpr int kDestroyed = -1;

/// The defences of the opening battle make a show and little damage, and its big buildings cannot fall.
struct TutorialGun {
    BuildingEum kind;
    int range;
    float secondsBetweenShots;
    int bulletId;
};
// A cannon, for example, ends up with attack 5, range "9", 2 seconds between shots, bullet 7 and
// 1000 HP. A building that is not listed gets its HP only; its other figures stay as localRecordOf
// left them.
constexpr TutorialGun kTutorialGuns[] = {
    {BuildingEum::CANNON, 9, 2, 7},
    {BuildingEum::BUNKER, 8, 2, 1},
    {BuildingEum::DESTRUCTION_HUGE_CANNON, 11, 3, 11},
    {BuildingEum::ELECTRO_MAGNETIC_GUN, 9, 3, 3},
};
constexpr BuildingEum kTutorialStrongholds[] = {BuildingEum::BASCE_CENTER, BuildingEum::DESTRUCTION_HUGE_CANNON,
                                                BuildingEum::ELECTRO_MAGNETIC_GUN};
constexpr int kTutorialAttack = 5;
constexpr int kTutorialStrongholdHp = 9'000'000;
constexpr int kTutorialHp = 1000;

/// The building takes its figures from the record when it is set up.
void applyTutorialValues(const Building& building, CommonBuildingDetailInfo& record) {
    for (const TutorialGun& gun : kTutorialGuns) {
        if (!building.isKind(gun.kind)) continue;
        record.attack = kTutorialAttack;
        record.attackRange = std::to_string(gun.range);
        record.attackType = "0";
        record.attackSpeed = gun.secondsBetweenShots;
        record.groundBulletIndex = gun.bulletId;
    }
    const bool stronghold =
        std::ranges::any_of(kTutorialStrongholds, [&building](BuildingEum kind) { return building.isKind(kind); });
    record.HP = stronghold ? kTutorialStrongholdHp : kTutorialHp;
}

/// The record that the server would have sent for a building of the map's object layer.
CommonBuildingDetailInfo localRecordOf(const PVEElement& element) {
    CommonBuildingDetailInfo record;
    record.buildingId = element.buildingID;
    record.level = element.level;
    record.energyState = EnergyState::Powered;
    // An id without an entry in the table still gives a record, only without grid, name and
    // description. A size of 4 by 3 is written as "4;3".
    if (const auto* type = BuildingDataParse::shareInstance()->getBuildingInfoData(element.buildingID)) {
        record.grid =
            fmt::format("{};{}", static_cast<int>(type->gridSize.width), static_cast<int>(type->gridSize.height));
        record.namestringID = type->name;
        record.descstringID = type->description;
    }
    return record;
}

void standOrFall(Building& building, int state) {
    // Any state but -1 counts as standing. A ruin is also moved to the depth of the tiles.
    if (state != kDestroyed) return building.setState(BuildingState::Normal);
    building.setState(BuildingState::Ruin);
    building.setZOrder(MapDepth::Tiles);
}

/// An art name such as "Character_Gunner_03" ends in the level.
int levelOfArt(const std::string& animationIndex) {
    constexpr size_t kLevelPart = 2;
    const std::vector<std::string> parts = TypeCast::string2StringVector(animationIndex, "_");
    // The third part is read: "03" gives 3. A name with fewer parts, such as "Character_Gunner",
    // gives level 1.
    return parts.size() > kLevelPart ? std::atoi(parts[kLevelPart].c_str()) : 1;
}

}  // namespace

bool PVELayer::init() {
    GameLayer::init();
    if (const GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) {
        hud->getLayout().widget("JiDiIcon").setActive(true);
    }
    PlayerFactory::shareInstance()->preLoadingArmatureFile();
    return true;
}

void PVELayer::loadinPVE(const std::string& mapName, const std::string& backgroundName, int /*size*/) {
    // Set anew for each stage, so a background that names no size gets the default and not the
    // origin of the stage before. The size in StageData is left untouched in that case.
    origin_ = kDefaultOrigin;
    for (const StageMap& stageMap : kStageMaps) {
        if (backgroundName.find(stageMap.sizeName) == std::string::npos) continue;
        origin_ = stageMap.origin;
        GameData::shareInstance()->getStageData()->setCurStageMapSize(stageMap.size);
        break;
    }

    const std::string tileMap = "wbk/map/pve/" + mapName + ".tmx";
    loadingMap(tileMap, "wbk/map/mapBg/pve/" + backgroundName + ".jpg", kMapScale, origin_);
    addPVEElement(tileMap, isTutorialInGroup(TutorialGroup::OpeningBattle));
    markBuildings();
}

bool PVELayer::loadingMap(const std::string& tileMap, const std::string& background, float scale, Vec2 origin) {
    const bool loaded = createMap(tileMap, background, scale, origin);
    world_->setControlModel(FightModel::create());
    centreMap(std::max(coveringScale(), 1.0f));
    return loaded;
}

// Both axes are divided by the tile height, x too: at a height of 50, the pixel (100, 150) becomes
// the tile (2, 3). A height of 0 gives a default Vec2 instead of a division by zero.
Vec2 PVELayer::editorPixelToTile(Vec2 pixel) const {
    const float tileHeight = map_->getTileSize().height;
    return tileHeight > 0 ? pixel / tileHeight : Vec2();
}

void PVELayer::addPVEElement(const std::string& tileMap, bool local) {
    if (local) return addLocalPVEElement(tileMap);

    GameData* game = GameData::shareInstance();
    prepareArt(game->getViewedPlayerBuildingInfo());
    for (int index = 0; const auto& record : game->getViewedPlayerBuildingInfo()) addStageBuilding(record, index++);
    world_->refreshDefenseBuildingAttack();
    for (const MapRemainData& remain : game->getViewdPlayerMapRemain()) {
        addScenery(remain.type, remain.icon, map_->tileToPixel(editorPixelToTile({remain.X, remain.Y})));
    }
    std::vector<std::pair<PlayerEnum, int>> units;
    // The level is taken from the art name here and again in addStageTroop. Both must read it the
    // same way, or the art prepared would not be that of the units created.
    for (const TroopInfo& record : game->getViewedPlayerTroopInfo())
        units.emplace_back(GameData::getPlayerEnumFromType(record.troopType), levelOfArt(record.animationIndex));
    PlayerFactory::shareInstance()->prepareArt(units);
    for (int index = 0; const TroopInfo& record : game->getViewedPlayerTroopInfo()) addStageTroop(record, index++);
}

void PVELayer::addStageBuilding(const CommonBuildingDetailInfo& record, int index) {
    Building* building = createBuilding(record);
    if (!building) return;

    if (building->isKind(BuildingEum::LANDER)) {
        world_->addNeutral(building);
        building->setIsCanSelected(false);
    } else {
        world_->addDefender(building);
    }
    bindRecord(*building, record);
    standOrFall(*building, record.state);
    building->addFloor();
    building->setPosition(map_->tileToPixel(editorPixelToTile({record.X, record.Y})));
    engine::log("PVE Building %d size:(%f, %f)", index, building->getSize().width, building->getSize().height);
}

void PVELayer::addStageTroop(const TroopInfo& record, int index) {
    const int level = levelOfArt(record.animationIndex);
    engine::log("animationIdx %d:%s level:%d", index, record.animationIndex, level);

    Player* unit = PlayerFactory::shareInstance()->createPlayer(world_, record.troopType, level);
    world_->addDefender(unit);
    unit->bindUID(record.UUID);
    unit->setType(record.troopType);
    unit->initData(&record);
    unit->setPosition(map_->tileToPixel(editorPixelToTile({record.X, record.Y}), true));
    // Stand comes first and the search at once after it, so these units look for a target from the
    // start; those of addLocalTroop are left standing.
    unit->setState(UnitState::Stand);
    unit->setState(UnitState::SearchTarget);
}

void PVELayer::addScenery(const std::string& type, const std::string& name, Vec2 position) {
    // Both names become parts of a file path, so a name that is not plain is turned away before
    // the path is built. A picture that cannot be created is simply left out.
    if (!engine::files::isPlainName(type) || !engine::files::isPlainName(name)) return;
    engine::Sprite* picture = engine::Sprite::create("wbk/remain/" + type + "/" + name + ".png");
    if (!picture) return;

    picture->setPosition(position);
    world_->addChild(picture, MapDepth::Remains);
}

void PVELayer::addLocalPVEElement(const std::string& tileMap) {
    MapLoader loader;
    loader.loadMap(tileMap);
    for (int index = 0; const PVEElement& element : loader.getPVEElements()) {
        if (element.type == "building") {
            addLocalBuilding(element, index);
        } else if (element.type == "player") {
            addLocalTroop(element, index);
        } else if (std::ranges::count(kSceneryTypes, element.type) > 0) {
            addScenery(element.type, element.fileName, map_->tileToPixel({element.x, element.y}, true));
            engine::log("Remain type:%s icon:%s", element.type, element.fileName);
        }
        // Counts every object, also scenery and those passed over, so no two objects of a map
        // share an index. With a building, a crater and a player in this order, the player gets
        // index 2 and the id "UID_TMP_2".
        ++index;
    }
}

void PVELayer::addLocalBuilding(const PVEElement& element, int index) {
    CommonBuildingDetailInfo record = localRecordOf(element);
    Building* building = createBuilding(record);
    if (!building) return engine::log("PVE Building create error, id:%d", element.buildingID);

    world_->addDefender(building);
    // The id is made up only now because it contains the name of the created building. The index
    // keeps two buildings of one name apart when they are created within the same millisecond.
    record.buildingUUID = fmt::format("{}_{}_{}", building->getObjectName(), engine::nowMs(), index);
    // Must change the record before updateCommonBuildingInfo passes it on. The tutorial is asked
    // again because addLocalPVEElement can be called on its own, outside the opening battle.
    if (isTutorialInGroup(TutorialGroup::OpeningBattle)) applyTutorialValues(*building, record);
    world_->bindTileNode(building, record.buildingUUID);
    building->updateCommonBuildingInfo(record);
    building->initProperty();
    building->addFloor();
    standOrFall(*building, element.state);
    building->stopTimerUpgrade();
    building->setPosition(map_->tileToPixel({element.x, element.y}));
}

void PVELayer::addLocalTroop(const PVEElement& element, int index) {
    Player* unit = PlayerFactory::shareInstance()->createPlayer(world_, element.buildingID, 1);
    world_->addDefender(unit);
    unit->bindUID(fmt::format("UID_TMP_{}", index));
    unit->setType(element.buildingID);
    unit->initData();
    unit->setPosition(map_->tileToPixel({element.x, element.y}, true));
    unit->setState(UnitState::Stand);
    engine::log("[Create Player:%d id:%d]", index, element.buildingID);
}
