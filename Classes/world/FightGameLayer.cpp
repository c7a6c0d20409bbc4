/*
 * Fills the battle map with the viewed player's buildings. init() loads the base map through the
 * overridden loadingMap(), which installs a FightModel for control, then turns each record into a
 * defender. The defence refresh and the tile marking follow the loop, so they run once every
 * building is in place. A record that yields no building is passed over, and init() still
 * succeeds.
 */
#include "world/FightGameLayer.h"

#include "controller/model/FightModel.h"
#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "tile/building/Building.h"

namespace {
/// The defender's landers are invisible, and stand this much further down the map.
constexpr double kLanderRowFactor = 1.5;
}  // namespace

FightGameLayer::~FightGameLayer() {
    postEvent(VarnokEventType::ScreenDestroyed, DestroyedKind::GameLayer);
}

bool FightGameLayer::init() {
    GameLayer::init();
    loadBaseMap();

    GameData* game = GameData::shareInstance();
    UserData::shareInstance()->setIsOwnBaseCenter(false);
    game->getStageData()->setCurStageMapSize(StageMapSize::Base);
    prepareArt(game->getViewedPlayerBuildingInfo());
    for (const CommonBuildingDetailInfo& record : game->getViewedPlayerBuildingInfo()) addDefender(record);
    world_->refreshDefenseBuildingAttack();
    markBuildings();
    return true;
}

bool FightGameLayer::loadingMap(const std::string& tileMap, const std::string& background, float scale,
                                engine::Vec2 origin) {
    const bool loaded = createMap(tileMap, background, scale, origin);
    world_->fallingStarEffect(true);
    // Comes after createMap(), because the scale is worked out from the loaded background's size.
    centreMap(coveringScale());
    world_->setControlModel(FightModel::create());
    return loaded;
}

void FightGameLayer::addDefender(const CommonBuildingDetailInfo& record) {
    Building* building = createBuilding(record);
    if (!building) return;

    const bool isLander = building->isKind(BuildingEum::LANDER);
    if (isLander) building->setIsInvisible(true);
    world_->addDefender(building);
    bindRecord(*building, record);
    building->setState(record.leftLevelUpTime > 0 ? BuildingState::Upgrading : BuildingState::Normal);
    building->addFloor();
    building->setPosition(map_->tileToPixel({record.X, record.Y}));
    setStorageCapacity(*building, record);
    if (!isLander) return;

    // Landers get their final place here, replacing the position set above: row 41 gives 61.5,
    // which is cut to 61. The floor that every building received is taken off again.
    building->setPosition(map_->tileToPixel({record.X, static_cast<int>(record.Y * kLanderRowFactor)}));
    building->removeFloor();
    ++landerCount_;
}
