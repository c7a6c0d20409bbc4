// The screen host's building shop, and its info panel over a map object.

#include "GameUI.h"
#include "MainScene.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "tile/building/Building.h"
#include "ui/hud/GameMainUI.h"
#include "util/NotBuiltYet.h"

void GameUI::addShopLayer(bool visible) {
    if (shop_) return shop_.setVisible(visible);
    notBuiltYet("ShopUI");
}

void GameUI::removeShopLayer() {
    if (!shop_) return;
    shop_.remove();
    UserData::shareInstance()->setIsOpenShop(false);

    // The menu that sent the player here for star stones comes back.
    Building* building = GameData::shareInstance()->getClickBuilding();
    if (building && GameData::shareInstance()->getIsLackStar()) {
        building->closeBuildingUI(false);
        building->openBuildingUI();
    }
}

void GameUI::closeShop() {
    removeShopLayer();
    setMainLayerVisible(true);
    hud_->setSendMsgLock(false);
}

void GameUI::addViewObjectUI() {
    notBuiltYet("ViewPlayerBuildingsUI");
}

void GameUI::viewObjectUI(TileNode* object) {
    viewedObject_ = object;
    if (!object) return clearViewObject();

    if (fillObjectPanel(*object)) setObjectUIVisible(true);
    resetViewObjectUI();
    schedule(&GameUI::forgetVanishedObject);
}

bool GameUI::fillObjectPanel(TileNode& /*object*/) {
    notBuiltYet("ViewPlayerBuildingsUI");
    return false;
}

void GameUI::resetViewObjectUI() {
    if (!objectPanel_ || !viewedObject_ || !MainScene::shareInstance()->getMapRender()) return;
    notBuiltYet("ViewPlayerBuildingsUI");
}

void GameUI::setObjectUIVisible(bool visible) {
    if (objectPanel_) notBuiltYet("ViewPlayerBuildingsUI");
    if (visible) return;

    viewedObject_.reset();
    unschedule(&GameUI::forgetVanishedObject);
}

void GameUI::forgetVanishedObject() {
    if (!viewedObject_) clearViewObject();
}
