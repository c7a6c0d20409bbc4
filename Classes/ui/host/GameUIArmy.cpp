// The screen host's army screens: production, the lander, the space station, research, the commander and mechas.

#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/record/BuildingRecords.h"
#include "main/MainScene.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/Building.h"
#include "ui/army/CommanderMechaUI.h"
#include "ui/army/MechaMainUI.h"
#include "ui/army/MountTroopsUI.h"
#include "ui/army/PopulationManageUI.h"
#include "ui/army/ResearchCenterResearchUI.h"
#include "ui/army/SoldiersMakeUI.h"
#include "ui/building/BuildingUI.h"
#include "ui/host/GameUI.h"

namespace {

/// Keeps the research list that the server just sent; the screen reads it from the player store.
void storeResearch(const VQNet::GCClickHomeResearchCenterData& reply) {
    PlayerData& player = *GameData::shareInstance()->getPlayerData();
    // The reply replaces the list; without clearing, a second opening would add its entries to
    // those of the first.
    player.clearScienceVector();
    for (const auto& science : reply.science()) player.addScience(ScienceInfoData::fromWire(science));
}

/// The menu that opened an army screen would still take the touches under it.
void putMenuAway(Building* building) {
    BuildingUI* menus = MainScene::shareInstance()->getBuildingUI();
    // A null building, or no building menus at all, means there is nothing to close.
    if (building && menus) menus->closeBuildingUI(static_cast<BuildingEum>(building->getTypeEnum()), false);
}

/// The closing menu gives the HUD its buttons back after the screen has opened, so they are taken again a frame later.
void keepHudInert(GameUI& host) {
    host.scheduleOnce("army-hud", 0, [&host] { host.setMainButtonTouchable(false); });
}

}  // namespace

void GameUI::openSoldiersMake(Building* factory, const VQNet::GCOpenBuildTroopsPanelData& reply,
                              std::function<void()> close) {
    // All army screens share this one callback, so storing a new one discards any that has not run
    // yet.
    armyScreenClosed_ = std::move(close);
    putMenuAway(factory);
    keepHudInert(*this);
    // Emptied directly and not through `closeSoldiersMakeUI`, which would run the callback just
    // stored. Without this, `open` would find the slot taken and the new reply would not be shown.
    production_.remove();
    // The set-up runs inside `open`, before the screen joins its container, so capturing the
    // arguments by reference is enough. The close handler runs later and therefore captures only
    // the host.
    open(production_, [&](SoldiersMakeUI& screen) {
        screen.fill(reply, [this] {
            closeSoldiersMakeUI();
            // `closeSoldiersMakeUI` does not wake the HUD's buttons, so it is done here, after the
            // opener's callback has run.
            setMainButtonTouchable(true);
        });
    });
}

void GameUI::openMountTroops(Building* lander, const VQNet::GCOpenLoadingSpaceButtonData& reply,
                             std::function<void()> close) {
    armyScreenClosed_ = std::move(close);
    putMenuAway(lander);
    keepHudInert(*this);
    loading_.remove();
    open(loading_, [&](MountTroopsUI& screen) {
        screen.setLanderTroopInfo(LanderSpaceData::fromWire(reply.landertroopinfo()));
        screen.setGameUIDelegate(this);
        screen.setGridMapRenderDelegate(MainScene::shareInstance()->getMapRender());
        screen.initData();
        screen.setTroopVector();
        screen.setLocalVector();
        // `closeMountTroopsUI` gives the HUD its touches back itself, so this handler needs no
        // further step.
        screen.setCloseButton([this] { closeMountTroopsUI(); });
        screen.setText();
        screen.setCountButton();
        screen.addGarrisonTroops();
        screen.addExistingTroops();
        screen.setLanderDelegate(lander);
        screen.removeLander();
    });
}

void GameUI::closeMountTroopsUI() {
    // The lander is started through the screen, so this has to come before the slot is emptied.
    // With no screen up it is skipped, but the touches still come back and a pending callback
    // still runs.
    if (loading_) loading_->startLander();
    loading_.remove();
    setMainButtonTouchable(true);
    afterArmyScreen();
}

void GameUI::openPopulationManage(Building* station, const VQNet::GCOpenPopulationManagerPanelData& /*reply*/,
                                  std::function<void()> close) {
    armyScreenClosed_ = std::move(close);
    putMenuAway(station);
    keepHudInert(*this);
    population_.remove();
    open(population_, [&](PopulationManageUI& screen) {
        screen.setGameUIDelegate(this);
        // Takes effect at once, while `keepHudInert` repeats it a frame later, after the closing
        // menu has given the buttons back.
        setMainButtonTouchable(false);
        // Without a station the screen opens all the same, only with no building name set here.
        if (station) screen.setBuildingName(station->getCommonBuildingDetailInfo().namestringID);
        screen.setGridMapRenderDelegate(MainScene::shareInstance()->getMapRender());
        screen.initTroopData();
        screen.initData("wbk/ui/ui_spaceStation.json");
        screen.addPerson();
        screen.setCloseButton([this] { closePopulationManageUI(); });
    });
}

void GameUI::closePopulationManageUI() {
    population_.remove();
    // The touches come back before the opener's callback runs, so a callback that takes them away
    // again has the last word.
    setMainButtonTouchable(true);
    afterArmyScreen();
}

void GameUI::openResearch(Building* centre, const VQNet::GCClickHomeResearchCenterData& reply,
                          std::function<void()> close) {
    // Returns before anything changes: an earlier screen's callback stays stored, and the `close`
    // passed in is dropped without running.
    if (!centre) return;
    armyScreenClosed_ = std::move(close);
    putMenuAway(centre);
    keepHudInert(*this);
    const CommonBuildingDetailInfo& record = centre->getCommonBuildingDetailInfo();
    // Has to precede `open`, whose set-up fills the screen from the player store.
    storeResearch(reply);
    research_.remove();
    open(research_, [&](ResearchCenterResearchUI& screen) {
        screen.setObjectTag(ResearchCenterResearchUI::kFromMenu);
        screen.setGridMapRenderDelegate(MainScene::shareInstance()->getMapRender());
        screen.setButton([this] {
            closeResearchUI();
            setMainButtonTouchable(true);
        });
        screen.setText();
        screen.setBuildingUUID(record.buildingUUID);
        screen.setBuildingLevel(record.level);
        screen.setData();
        screen.setUpgradePanel(0);
    });
}

// Unlike `openResearch`, closes no building menu and leaves the HUD's touches alone. It stores no
// callback either: `closeResearchUI` runs whatever `armyScreenClosed_` holds by then.
void GameUI::showResearchOverInventory(const std::string& centerUUID, int centerLevel,
                                       const VQNet::GCClickHomeResearchCenterData& reply) {
    storeResearch(reply);
    research_.remove();
    open(research_, [&](ResearchCenterResearchUI& screen) {
        screen.setObjectTag(ResearchCenterResearchUI::kFromInventory);
        screen.setGridMapRenderDelegate(MainScene::shareInstance()->getMapRender());
        // Nothing here took the HUD's touches away, so closing does not give them back.
        screen.setButton([this] { closeResearchUI(); });
        screen.setText();
        screen.setBuildingUUID(centerUUID);
        screen.setBuildingLevel(centerLevel);
        screen.setData();
        screen.setUpgradePanel(0);
    });
}

void GameUI::addCommanderMechaLayer() {
    // If the commander screen is already open, `open` returns null without running the set-up, and
    // no second cover is registered.
    keepHudAwayWhileShown(open(commander_, [this](CommanderMechaUI& screen) {
        screen.initData();
        screen.setMainButton();
        screen.setCommanderPanel();
        screen.setDetailPanel();
        // 0 is also the initial value, so the equipment page comes up unless
        // `setCommanderEnterType` was given another number. The value is not reset here and holds
        // for later openings.
        if (commanderEnterType_ == 0) screen.equipCallback();
    }));
}

void GameUI::updateTaiNumberOnCommanderLayer() {
    if (commander_) commander_->updateTaiNumber();
}

// Turns the page of a commander screen that is already up; it does not open one.
void GameUI::openCommanderSkillPage() {
    if (commander_) commander_->openSkillUI();
}

void GameUI::openMechaMainUI() {
    // A mecha screen already up stays as it is, without its data being loaded again. The HUD
    // returns through `watchHudCovers` once this one goes, which is why `closeMechaMainUI` only
    // empties the slot.
    keepHudAwayWhileShown(open(mecha_, [](MechaMainUI& screen) {
        screen.initMechaData();
        screen.setMechaDisplay();
    }));
}
