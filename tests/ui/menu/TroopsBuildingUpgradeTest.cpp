/*
 * Drives the barracks upgrade panel through a scripted login and hand-made server replies, then
 * checks which rows, notices and troop views it shows. The fixture's helpers pick a building, read
 * the panel's layout and deliver a reply for that building. One test follows a list that changes
 * while the panel is open, the other hands an empty list straight to a panel with no menu or reply
 * involved. The panel reads its troops through a pointer, so the vector behind it must outlive its
 * use.
 */
#include "ui/menu/TroopsBuildingUpgradeUI.h"

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "tests/support/GameTest.h"
#include "tile/building/TroopsBuilding.h"
#include "ui/army/SoldierInfoViewUI.h"
#include "ui/building/BuildingUI.h"
#include "ui/menu/BuildingMenus.h"

class TroopsBuildingUpgrade : public GameTest {
protected:
    TroopsBuildingUpgrade() { play("login veteran \n forget"); }

    // Returns the first barracks above level 0 that can still be upgraded. The result is null when
    // none qualifies or the cast fails, so callers must check it.
    static TroopsBuilding* barracks() {
        for (Building* building : MainScene::shareInstance()->getMapRender()->getBuildinges(BuildingEum::BARRACKS)) {
            const CommonBuildingDetailInfo& record = building->getCommonBuildingDetailInfo();
            if (record.level > 0 && !record.isMaxLevel) return dynamic_cast<TroopsBuilding*>(building);
        }
        return nullptr;
    }
    static bool saysNone(const TroopsBuildingUpgradeUI& panel) {
        return panel.getLayout().widget("BuildingTroopPanel").widget("ImageView_160").widget("noTroops")->isVisible();
    }
    // Counts the direct children of the scroll view's inner container, so anything added there
    // counts as a row.
    static size_t rowsOf(const TroopsBuildingUpgradeUI& panel) {
        return panel.getLayout().scroll("BuildingTroopsScrollview")->getInnerContainer()->getChildren().size();
    }
    /// An upgrade-panel reply of the building that lists these troops.
    void deliverUnlocks(const TroopsBuilding& building, const std::vector<TroopInfo>& troops) {
        VQNet::GCOpenUpgradeMachineryFactoryPanelData reply;
        // The UUID names the building the reply is for; of each troop only the type and string ID
        // are filled in.
        reply.mutable_commonbuildinginfodata()->set_buildinguuid(building.getCommonBuildingDetailInfo().buildingUUID);
        for (const TroopInfo& troop : troops) {
            VQNet::TroopInfoData& wire = *reply.add_troopinfodata();
            wire.set_trooptype(troop.troopType);
            wire.set_stringid(troop.stringID);
        }
        deliver(reply);
    }
};

// The panel lays out the list of the first reply. The stand-in's own reply comes next and refills the list under the
// open panel (the veteran's barracks unlocks nothing more), so the old view buttons' places are gone and do nothing.
TEST_F(TroopsBuildingUpgrade, ViewButtonsIndexTheListAsItIsNow) {
    TroopsBuilding* building = barracks();
    ASSERT_TRUE(building);
    building->openBuildingUI();
    auto* menu =
        dynamic_cast<TroopsMenuUI*>(MainScene::shareInstance()->getBuildingUI()->getMenu(BuildingEum::BARRACKS));
    ASSERT_TRUE(menu);
    const PlayerData& player = *GameData::shareInstance()->getPlayerData();
    const std::vector<TroopInfo> troops{player.getTroopTemplateFromMap(1), player.getTroopTemplateFromMap(2)};

    menu->upgradeCallback();
    deliverUnlocks(*building, troops);
    TroopsBuildingUpgradeUI* panel = menu->getTroopsBuildingUpgradeUI();
    ASSERT_TRUE(panel);
    // Compares addresses, not contents: the panel shares the building's own vector, so a later
    // reply changes what an index means to it.
    EXPECT_EQ(panel->getTroopUnlockVector(), &building->getPanelData().nextLevelTroops);
    EXPECT_FALSE(panel->getLayout().widget("InformationPanel")->isVisible());
    EXPECT_TRUE(panel->getLayout().widget("BuildingTroopPanel")->isVisible());
    EXPECT_EQ(rowsOf(*panel), 2u);
    EXPECT_FALSE(saysNone(*panel));

    play("seconds 0.5");
    ASSERT_EQ(sent(MessageId::OpenUpgradeBuildingPanel).size(), 1u);
    EXPECT_EQ(menu->getTroopsBuildingUpgradeUI(), panel) << "one panel; a later reply only refreshes the list";
    const size_t refilled = building->getPanelData().nextLevelTroops.size();
    // With two troops delivered first, this leaves 0 or 1 entries, which puts place 1 out of
    // range.
    EXPECT_LT(refilled, troops.size());
    // Covers a stale place, a negative one and the one just past the end. With an empty refill
    // these are 1, -1 and 0.
    for (int place : {1, -1, static_cast<int>(refilled)}) {
        panel->viewTroopInfoCallback(place);
        EXPECT_FALSE(panel->getTroopView()) << place;
    }
    EXPECT_TRUE(panel->getLayout()->isVisible());

    // Two entries again make place 1 valid without reopening the panel.
    deliverUnlocks(*building, troops);
    panel->viewTroopInfoCallback(1);
    SoldierInfoViewUI* view = panel->getTroopView();
    ASSERT_TRUE(view);
    EXPECT_FALSE(panel->getLayout()->isVisible()) << "the panel hides behind the troop's view";
    // Place 0 is in range here, so it is the open view that keeps a second one from replacing it.
    panel->viewTroopInfoCallback(0);
    EXPECT_EQ(panel->getTroopView(), view) << "one view at a time";
    panel->returnCallback();
    EXPECT_FALSE(panel->getTroopView());
    EXPECT_TRUE(panel->getLayout()->isVisible());
}

TEST_F(TroopsBuildingUpgrade, AnEmptyListShowsNoRowsAndSaysSo) {
    const std::vector<TroopInfo> none;
    TroopsBuildingUpgradeUI* panel = TroopsBuildingUpgradeUI::create();
    panel->initData();
    panel->setTroopUnlockVector(&none);
    panel->setNextBuildingPanel("Troops unlocked at the next level");
    EXPECT_EQ(rowsOf(*panel), 0u);
    EXPECT_TRUE(saysNone(*panel));
    // In an empty list even place 0 equals the size, so no view may open.
    panel->viewTroopInfoCallback(0);
    EXPECT_FALSE(panel->getTroopView());
}
