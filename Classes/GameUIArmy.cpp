// The screen host's army screens: production, the lander, the space station, research, the commander and mechas.

#include "GameUI.h"
#include "MainScene.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/record/BuildingRecords.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/army/CommanderMechaUI.h"
#include "ui/army/MechaMainUI.h"
#include "ui/army/MountTroopsUI.h"
#include "ui/army/PopulationManageUI.h"
#include "ui/army/ResearchCenterResearchUI.h"
#include "ui/army/SoldiersMakeUI.h"

namespace {

// Compared with buildingId when the base's own research centre is looked up.
constexpr int kResearchCenterType = 10;

/// The research centre of the base, for a list that somebody else asked for.
const CommonBuildingDetailInfo* ownResearchCenter() {
    // The first match wins. The result points at the list's own element, not at a copy, so read it
    // before the list changes, and expect null when the base has no research centre.
    for (const CommonBuildingDetailInfo& building : GameData::shareInstance()->getOwnBuildingData()) {
        if (building.buildingId == kResearchCenterType) return &building;
    }
    return nullptr;
}

/// The close buttons run this: the screen goes, then the opener hears of it.
std::function<void()> closer(std::function<void()> remove, std::function<void()> opener) {
    // Both callbacks are moved into the returned function, so a button can keep it after the reply
    // handler has ended. An empty opener is allowed and skipped.
    return [remove = std::move(remove), opener = std::move(opener)] {
        remove();
        if (opener) opener();
    };
}

}  // namespace

// Subscribes to the four replies that bring up army screens. The open methods below only fill
// armyOpener_ and send a request; the screen itself is built here when the reply arrives. All four
// share that one armyOpener_, which holds what the latest request stored.
void GameUI::listenForArmyPanels() {
    onReply(MessageId::OpenBuildTroopsPanelReply, this, [this](const VQNet::GCOpenBuildTroopsPanelData& panel) {
        // Any earlier screen goes first, so each reply builds a new one from its own panel data.
        production_.remove();
        open(production_, [&](SoldiersMakeUI& screen) {
            // The exchange empties the stored callback, so one request's opener is told only once.
            // A reply that no request preceded gets an empty callback, which closer skips.
            screen.fill(panel, closer([this] { closeSoldiersMakeUI(); }, std::exchange(armyOpener_.close, {})));
        });
    });
    onReply(MessageId::OpenLoadingSpaceButtonReply, this, [this](const VQNet::GCOpenLoadingSpaceButtonData& panel) {
        loading_.remove();
        open(loading_, [&](MountTroopsUI& screen) {
            screen.setLanderTroopInfo(LanderSpaceData::fromWire(panel.landertroopinfo()));
            screen.setGridMapRenderDelegate(MainScene::shareInstance()->getMapRender());
            screen.initData();
            screen.setTroopVector();
            screen.setLocalVector();
            screen.setCloseButton(closer([this] { closeMountTroopsUI(); }, std::exchange(armyOpener_.close, {})));
            screen.setText();
            screen.setCountButton();
            screen.addGarrisonTroops();
            screen.addExistingTroops();
            screen.removeLander();
        });
    });
    // The reply's content is not read: it only signals that the screen may open. The building name
    // comes from armyOpener_, stored when the request went out.
    onReply(MessageId::OpenPopulationManagerPanelReply, this, [this](const VQNet::GCOpenPopulationManagerPanelData&) {
        population_.remove();
        open(population_, [&](PopulationManageUI& screen) {
            // closePopulationManageUI turns the buttons back on, so the close button has to go
            // through that method; population_.remove() alone would leave them dead.
            setMainButtonTouchable(false);
            screen.setBuildingName(armyOpener_.name);
            screen.setGridMapRenderDelegate(MainScene::shareInstance()->getMapRender());
            screen.initTroopData();
            screen.initData("wbk/ui/ui_spaceStation.json");
            screen.addPerson();
            screen.setCloseButton(closer([this] { closePopulationManageUI(); }, std::exchange(armyOpener_.close, {})));
        });
    });
    onReply(MessageId::ClickHomeResearchCenterReply, this, [this](const VQNet::GCClickHomeResearchCenterData& list) {
        PlayerData& player = *GameData::shareInstance()->getPlayerData();
        // The reply carries the whole list, so the old entries are cleared before the new ones are
        // added.
        player.clearScienceVector();
        for (const auto& science : list.science()) player.addScience(ScienceInfoData::fromWire(science));
        research_.remove();
        open(research_, [&](ResearchCenterResearchUI& screen) {
            // Taking the flag also resets it, so a later reply without a request of its own counts
            // as opened from the menu.
            const bool fromInventory = std::exchange(armyOpener_.fromInventory, false);
            screen.setObjectTag(fromInventory ? ResearchCenterResearchUI::kFromInventory
                                              : ResearchCenterResearchUI::kFromMenu);
            screen.setGridMapRenderDelegate(MainScene::shareInstance()->getMapRender());
            screen.setButton(closer([this] { closeResearchUI(); }, std::exchange(armyOpener_.close, {})));
            screen.setText();
            const CommonBuildingDetailInfo* center = ownResearchCenter();
            // With no uuid from a request, the base's own centre supplies both uuid and level.
            // Replacing the whole struct loses nothing, since the flag and the close callback were
            // taken out above. Without a centre the uuid stays empty.
            if (armyOpener_.name.empty() && center)
                armyOpener_ = {.name = center->buildingUUID, .level = center->level};
            // The uuid is taken out while the level stays, so the next unrequested reply finds an
            // empty name and looks up the base's centre again.
            screen.setBuildingUUID(std::exchange(armyOpener_.name, {}));
            screen.setBuildingLevel(armyOpener_.level);
            screen.setData();
            screen.setUpgradePanel(0);
        });
    });
}

// Assigning a whole new struct also clears the name, level and inventory flag that another
// screen's request may have left.
void GameUI::openSoldiersMakeUI(const std::string& buildingUUID, std::function<void()> close) {
    armyOpener_ = {.close = std::move(close)};
    VQNet::CGOpenBuildTroopsPanelData request;
    request.set_buildinguuid(buildingUUID);
    send(request);
}

void GameUI::openMountTroopsUI(const std::string& landerUUID, std::function<void()> close) {
    armyOpener_ = {.close = std::move(close)};
    VQNet::CGOpenLoadingSpaceButtonData request;
    request.set_buildinguuid(landerUUID);
    send(request);
}

// startLander runs on the live screen, so it has to come before the removal.
void GameUI::closeMountTroopsUI() {
    if (loading_) loading_->startLander();
    loading_.remove();
}

// The request carries only the uuid; the name waits in armyOpener_ for the reply handler to show
// it.
void GameUI::openPopulationManageUI(const std::string& stationUUID, std::string stationName,
                                    std::function<void()> close) {
    armyOpener_ = {.close = std::move(close), .name = std::move(stationName)};
    VQNet::CGOpenPopulationManagerPanelData request;
    request.set_buildinguuid(stationUUID);
    send(request);
}

void GameUI::closePopulationManageUI() {
    population_.remove();
    setMainButtonTouchable(true);
}

// Here the name field holds the centre's uuid, not a display name as for the space station.
void GameUI::openResearchUI(const std::string& centerUUID, int centerLevel, std::function<void()> close,
                            bool fromInventory) {
    armyOpener_ = {.close = std::move(close), .name = centerUUID, .level = centerLevel, .fromInventory = fromInventory};
    VQNet::CGClickHomeResearchCenterData request;
    request.set_buildinguuid(centerUUID);
    send(request);
}

// Opens at once from local data, with no request to the server.
void GameUI::addCommanderMechaLayer() {
    open(commander_, [this](CommanderMechaUI& screen) {
        screen.initData();
        screen.setMainButton();
        screen.setCommanderPanel();
        screen.setDetailPanel();
        // Enter type 0 goes straight on to the equip callback, after the panels are set up.
        if (commanderEnterType_ == 0) screen.equipCallback();
    });
}

// Does nothing while the commander screen is closed.
void GameUI::updateTaiNumberOnCommanderLayer() {
    if (commander_) commander_->updateTaiNumber();
}

void GameUI::openCommanderSkillPage() {
    if (commander_) commander_->skillCallback();
}

void GameUI::openMechaMainUI() {
    open(mecha_, [](MechaMainUI& screen) {
        screen.initMechaData();
        screen.setMechaDisplay();
    });
}
