// The screen host's building shop, and its info panel over a map object.

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "main/MainScene.h"
#include "tile/building/Building.h"
#include "tile/unit/Soldier.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/building/ViewPlayerBuildingsUI.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/shop/ShopUI.h"
#include "world/GameLayer.h"

void GameUI::addShopLayer(bool visible) {
    // A shop that is already open is just shown or hidden: its setup, the open flag and the
    // tutorial highlight below are not repeated.
    if (shop_) return shop_.setVisible(visible);
    ShopUI* shop = open(shop_, [this](ShopUI& shop) {
        shop.setGameUIDelegate(this);
        shop.initData();
        shop.setCloseButton();
        // Sent here for star stones, the player gets the shop without its figures or a tab of offers.
        if (enterType_ != ShopEnterType::FromHud) return;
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
    if (!shop) return;
    shop->setVisible(visible);
    // removeShopLayer takes this flag down again, so the shop has to be closed through it and not
    // through the slot alone.
    UserData::shareInstance()->setIsOpenShop(true);
    setMainLayerVisible(false);
    // At this tutorial step the player is pointed at the bunker's card. The card exists only once
    // the setup above has filled the shop, so the lookup comes last.
    if (isTutorialAt(TutorialStep::PickBunker)) {
        const uint32_t bunker = KindMaps::getBuildingTypeFromEum(BuildingEum::BUNKER);
        engine::Widget* card = shop->widgetWithBuildingType(static_cast<int>(bunker));
        TutorialView* view = TutorialController::shareInstance()->getViewDelegate();
        if (card && view) view->highlight(*card);
    }
}

// Leaves the main layer as it is; closeShop is the way out that also shows it. The early return
// keeps a second call from reopening the building's menu.
void GameUI::removeShopLayer() {
    if (!shop_) return;
    shop_.remove();
    UserData::shareInstance()->setIsOpenShop(false);

    // The menu that sent the player here for star stones comes back.
    Building* building = GameData::shareInstance()->getClickBuilding();
    // Closing before opening rebuilds the menu, so that it is set up again after the visit to the
    // shop.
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
    // The panel is created ahead of use and stays hidden until viewObjectUI has filled it.
    if (ViewPlayerBuildingsUI* panel = openIn(this, objectPanel_)) panel->setVisible(false);
}

// Fills the panel, shows it and places it over the object. The object is stored first because
// resetViewObjectUI reads it from the field, and null takes the panel away instead.
void GameUI::viewObjectUI(TileNode* object) {
    viewedObject_ = object;
    if (!object) return clearViewObject();

    if (fillObjectPanel(*object)) setObjectUIVisible(true);
    resetViewObjectUI();
    // From here on forgetVanishedObject watches the stored handle, until setObjectUIVisible(false)
    // stops it.
    schedule(&GameUI::forgetVanishedObject);
}

/// A soldier without a name has nothing to show.
bool GameUI::fillObjectPanel(TileNode& object) {
    if (!engine::softAssert(objectPanel_, "View player building UI must isn't null!")) return false;
    // The class type decides where the figures come from. A building mixes its detail record with
    // the live hit points of the object, the commander's name comes from the player's data, and a
    // soldier is described by its troop record alone.
    switch (object.getClassType()) {
        case OBJECT_CLASS_BUILDING: {
            const auto& building = static_cast<Building&>(object);
            const CommonBuildingDetailInfo& record = building.getCommonBuildingDetailInfo();
            objectPanel_->setItem(&object, record.level, record.namestringID, object.GetHp(), record.attack);
            return true;
        }
        case OBJECT_CLASS_COMMANDER: {
            const std::string& name = GameData::shareInstance()->getHumanData()->getCommanderData().nameStringId;
            objectPanel_->setCommanderItem(&object, name, object.GetHp(), static_cast<int>(object.GetAttack()),
                                           object.GetDefense());
            return true;
        }
        default: {
            // The default branch receives every remaining class type, so the cast is a checked
            // one: anything but a soldier gives null and returns false, which keeps the panel from
            // being shown for it.
            const auto* soldier = dynamic_cast<const Soldier*>(&object);
            if (!soldier || soldier->getTroopInfo().name.empty()) return false;
            const TroopInfo& troop = soldier->getTroopInfo();
            objectPanel_->setItem(&object, troop.level, troop.name, troop.hp, troop.attack);
            return true;
        }
    }
}

// Places the panel over the viewed object. It does nothing until the panel, the object, the game
// layer and its map renderer are all there.
void GameUI::resetViewObjectUI() {
    GameLayer* layer = MainScene::shareInstance()->getGameLayer();
    if (!objectPanel_ || !viewedObject_ || !layer || !layer->getMapRender()) return;
    const engine::Vec2 local = viewedObject_->getCenterPoint();
    // The object's centre is in the map's space and the panel is a child of this host, so the
    // point goes through world space. A point that lands on (300, 200) here, with an offset of (0,
    // 80), puts the panel at (300, 280).
    const engine::Vec2 world = layer->getMapRender()->convertToWorldSpace(local);
    const engine::Vec2 node = convertToNodeSpace(world);
    const engine::Vec2 offset = objectPanel_->getOffset();
    engine::log("Building localPoint:(%f, %f) nodePoint:(%f, %f) offset:(%f, %f)", local.x, local.y, node.x, node.y,
                offset.x, offset.y);
    objectPanel_->setPosition(node + offset);
}

// Hiding also forgets the object and stops the scheduled check. Showing does neither part in
// reverse: viewObjectUI stores the object and starts the check itself.
void GameUI::setObjectUIVisible(bool visible) {
    if (objectPanel_) objectPanel_->setUIVisible(visible);
    if (visible) return;

    viewedObject_.reset();
    unschedule(&GameUI::forgetVanishedObject);
}

// Runs on the schedule started by viewObjectUI and clears the view once the stored handle reads
// empty.
void GameUI::forgetVanishedObject() {
    if (!viewedObject_) clearViewObject();
}
