// The screen host's building shop, and its info panel over a map object.

#include "GameUI.h"
#include "MainScene.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "tile/building/Building.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/hud/GameMainUI.h"
#include "ui/shop/ShopUI.h"
#include "util/NotBuiltYet.h"

void GameUI::addShopLayer(bool visible) {
    // An open shop only changes visibility: the building counts and resources are not handed over
    // again, and the open flag and main layer stay as they are.
    if (shop_) return shop_.setVisible(visible);
    ShopUI* shop = open(shop_, [this](ShopUI& shop) {
        shop.setGameUIDelegate(this);
        shop.initData();
        shop.setCloseButton();
        shop.setResourceBuildingNum(resourceBuildingNum_);
        shop.setDefenseBuildingNum(defenseBuildingNum_);
        shop.setArmyBuildingNum(armyBuildingNum_);
        shop.setGasNum(gasNum_);
        shop.setCrystalNum(crystalNum_);
        shop.setMoneyNum(moneyNum_);
        shop.setBottomText();
        shop.openFirstTab();
        shop.setResourcesButton();
        shop.setDefenseButton();
        shop.setArmyButton();
        shop.addShopItem();
    });
    // When no screen was opened, return before the open flag is set and the main layer hidden, or
    // the player would be left without either.
    if (!shop) return;
    shop->setVisible(visible);
    // removeShopLayer clears this flag, but only closeShop brings the main layer back.
    UserData::shareInstance()->setIsOpenShop(true);
    setMainLayerVisible(false);
    // At this tutorial step the bunker's card is highlighted, provided that both the card and the
    // tutorial view exist.
    if (isTutorialAt(TutorialStep::PickBunker)) {
        const uint32_t bunker = KindMaps::getBuildingTypeFromEum(BuildingEum::BUNKER);
        engine::Widget* card = shop->widgetWithBuildingType(static_cast<int>(bunker));
        TutorialView* view = TutorialController::shareInstance()->getViewDelegate();
        if (card && view) view->highlight(*card);
    }
}

void GameUI::removeShopLayer() {
    // With no shop open, the building menu below must not be reopened either.
    if (!shop_) return;
    shop_.remove();
    UserData::shareInstance()->setIsOpenShop(false);

    // The menu that sent the player here for star stones comes back.
    Building* building = GameData::shareInstance()->getClickBuilding();
    if (building && GameData::shareInstance()->getIsLackStar()) {
        // Closing before opening gives the building a new menu instead of the one from before the
        // shopping.
        building->closeBuildingUI(false);
        building->openBuildingUI();
    }
}

// The player's way out of the shop: removeShopLayer alone would leave the main layer hidden.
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
    // Null means that nothing is viewed any more.
    if (!object) return clearViewObject();

    if (fillObjectPanel(*object)) setObjectUIVisible(true);
    resetViewObjectUI();
    // The check runs until setObjectUIVisible(false) stops it, and clears the view once
    // viewedObject_ no longer refers to an object.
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
    // Showing keeps the viewed object; only hiding drops it and ends the check.
    if (visible) return;

    viewedObject_.reset();
    unschedule(&GameUI::forgetVanishedObject);
}

void GameUI::forgetVanishedObject() {
    if (!viewedObject_) clearViewObject();
}
