#include "ui/menu/BuildingMenus.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/scene/Director.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/data/Legion.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Resource.pb.h"
#include "net/data/Troops.pb.h"
#include "tests/support/GameTest.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/LoggedLines.h"
#include "tile/building/BaseCenter.h"
#include "tile/building/Building.h"
#include "tile/building/PatrolAircraft.h"
#include "tile/building/Remains.h"
#include "tile/building/ResourceStorage.h"
#include "tile/building/ServiceBuildings.h"
#include "tile/building/StorageBuilding.h"
#include "tile/unit/Player.h"
#include "tutorial/TouchShield.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/army/SoldiersMakeUI.h"
#include "ui/building/AttackBuildingUI.h"
#include "ui/building/BuildingInfoUI.h"
#include "ui/building/BuildingSelectedUI.h"
#include "ui/building/BuildingUI.h"
#include "ui/building/BuildingUpgradeUI.h"
#include "ui/building/Confirmations.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/menu/EnergyManageUI.h"
#include "ui/menu/GarrisonTroopsUI.h"
#include "ui/menu/MenuKinds.h"
#include "ui/widget/LoadingWidget.h"
#include "ui/widget/ToastWidget.h"
#include "util/Formula.h"

namespace {

/// Whether the menu shows a child of that class: a panel, a popup or the bar.
template <class T>
T* childOf(const engine::Node& menu) {
    // Looks at direct children only, so a widget nested inside a panel is not found. The cast also
    // accepts classes derived from T, and the first match in child order wins. The result is null
    // when nothing fits.
    for (engine::Node* child : menu.getChildren()) {
        if (auto* wanted = dynamic_cast<T*>(child)) return wanted;
    }
    return nullptr;
}

// T cannot be deduced from the argument, so callers name it, as in shows<UpgradeResultUI>(*menu).
// A child that exists but is hidden still counts, because visibility is not looked at.
template <class T>
bool shows(const engine::Node& menu) {
    return childOf<T>(menu) != nullptr;
}

}  // namespace

// A few buttons spread over at least half the design's 960; past 52 % of it the row only grows with the buttons.
TEST(BuildingBar, SpreadsFewButtonsAndPacksMany) {
    // The margin is the room left beside the buttons, shared between the two sides of each one:
    // (480 - 110) / 2 = 185 for one button, (480 - 220) / 4 = 65 for two, and (499.2 - 330) / 6 =
    // 28.2 for three. Two buttons of 135 take their margin from 499.2, which is 52 % of 960:
    // (499.2 - 270) / 4 = 57.3. Five buttons of 110 fill 550 themselves, so nothing is left to
    // share.
    struct Case {
        size_t buttons;
        float buttonWidth, rowWidth, margin;
    };
    for (const Case& each : std::vector<Case>{
             {1, 110, 480, 185}, {2, 110, 480, 65}, {2, 135, 486, 57.3f}, {3, 110, 499.2f, 28.2f}, {5, 110, 550, 0}}) {
        const BuildingSelectedUI::RowMetrics row = BuildingSelectedUI::measureRow(each.buttons, each.buttonWidth);
        // The figures are floats with rounded expectations, so they are compared within a
        // hundredth. The message names the case, since the loop hides which one failed.
        EXPECT_NEAR(row.width, each.rowWidth, 0.01f) << each.buttons << " of " << each.buttonWidth;
        EXPECT_NEAR(row.margin, each.margin, 0.01f) << each.buttons << " of " << each.buttonWidth;
    }
}

class BuildingMenus : public GameTest {
protected:
    // The login's own messages are forgotten here, so that a test's counts of sent messages start
    // from zero.
    BuildingMenus() { play("login veteran \n forget"); }

    // Asked for on each use, so no test holds on to a host of its own.
    static BuildingUI& host() { return *MainScene::shareInstance()->getBuildingUI(); }
    /// The kind's finished building of the lowest level, whose next level the veteran's base centre allows.
    static Building* firstOf(BuildingEum kind) {
        // Level 0 and below are passed over as unfinished. The comparison is strict, so among
        // equals the first in the map's order stays: levels 3, 0, 2, 2 give the first of the two
        // at level 2. Without a finished building of the kind the result is null, which callers
        // must check before they dereference it.
        Building* lowest = nullptr;
        for (Building* building : MainScene::shareInstance()->getMapRender()->getBuildinges(kind)) {
            const int level = building->getCommonBuildingDetailInfo().level;
            if (level > 0 && (!lowest || level < lowest->getCommonBuildingDetailInfo().level)) lowest = building;
        }
        return lowest;
    }
    static BuildingManageUI* open(Building& building) {
        // The building opens its menu itself, and the menu is then looked up in the host under the
        // building's recorded kind. The result is null when the host has no menu there or one of
        // another class. The pointer belongs to the host and goes stale once that menu closes, so
        // tests open or look it up again after a close.
        building.openBuildingUI();
        return dynamic_cast<BuildingManageUI*>(host().getMenu(building.getRecordedKind()));
    }
    /// The names of the bar's buttons, which are their text ids.
    static std::vector<std::string> barOf(const BuildingManageUI& menu) {
        std::vector<std::string> names;
        // A panel takes the bar's place, and then the list is empty. Tests that read its front or
        // back need the bar to be up at that moment.
        if (!menu.getSelectedMenu()) return names;
        for (const ButtonHandle& button : menu.getSelectedMenu()->getButtons()) names.push_back(button->getName());
        return names;
    }
    void answer() { play("seconds 0.5"); }
    /// The upgrade panel's Upgrade, and the OK of a shortage popup, which buys what is missing with star stones.
    void confirmUpgrade(BuildingManageUI& menu) {
        // Plenty of energy keeps the energy gate from refusing, so the outcome depends on
        // resources, builders and star stones.
        UserData::shareInstance()->setEnergyNum(1'000'000);
        menu.buildingUpgradeCallback();
        // When something is missing, the first press opens a popup instead of sending, and its OK
        // goes on with the upgrade. When nothing is missing, the first press has already sent the
        // request and pressing OK as well would be wrong. With too few star stones even the OK
        // sends nothing and the star-stone shortage shows instead.
        if (shows<UpgradeResultUI>(menu) || shows<LackIdleWorkerUI>(menu)) menu.upgradeResultOkCallback();
        answer();
    }
};

// Short of star stones in a menu, the player is led to the star-stone packs, not to an empty building shop over them.
TEST_F(BuildingMenus, TheStarShortageOfAMenuLeadsToThePacks) {
    Building* turret = firstOf(BuildingEum::CANNON);
    ASSERT_NE(turret, nullptr);
    // Held weakly because the menu may close during the steps below. The handle then turns false,
    // where a plain pointer would dangle.
    const engine::Weak<BuildingManageUI> menu(open(*turret));
    ASSERT_TRUE(menu);
    menu->upgradeCallback();
    answer();
    ASSERT_TRUE(menu);
    UserData& user = *UserData::shareInstance();
    // Crystal and gas are emptied so that the upgrade has to be bought with star stones, and the
    // star stones are emptied so that this purchase fails too. Both shortages are needed to reach
    // the popup under test.
    user.setCrystalUserNum(0);
    user.setCrystalStoreNum(0);
    user.setGasUserNum(0);
    user.setGasStoreNum(0);
    user.setStarNum(0);
    confirmUpgrade(*menu);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(shows<LackStarStoneUI>(*menu));
    // Drops the messages of the upgrade panel, so that the script below sees just what the popup's
    // OK sends.
    play("forget");
    menu->lackStarOkCallback();
    play("expect-sent 3252 goodsType: 0 \n expect-received 3253 \n seconds 0.5");
    // Either outcome is accepted: the menu has closed altogether, or it is still there without the
    // popup.
    EXPECT_TRUE(!menu || !shows<LackStarStoneUI>(*menu));
    EXPECT_NE(MainScene::shareInstance()->getGameUI()->getStoreHouseUI(), nullptr);
    EXPECT_EQ(MainScene::shareInstance()->getGameUI()->getShopUI(), nullptr);
}

// Every kind, by the table: information, upgrade, builders, cancel and finishing now, against the stand-in.
TEST_F(BuildingMenus, EveryKindGoesThroughTheCommonFlow) {
    UserData& user = *UserData::shareInstance();
    for (const MenuKind& kind : allMenuKinds()) {
        // Kinds without an information panel cannot take the first half of this flow. The Doctor
        // has a test of its own further down.
        if (!kind.information || kind.kind == BuildingEum::DOCTOR) continue;
        const std::string name = fmt::format("kind {}", static_cast<int>(kind.kind));
        Building* building = firstOf(kind.kind);
        ASSERT_TRUE(building) << name;
        const int level = building->getCommonBuildingDetailInfo().level;
        // The storages fill up again in the meantime.
        play("skip 36000 \n seconds 1 \n forget");

        BuildingManageUI* menu = open(*building);
        ASSERT_TRUE(menu) << name;
        EXPECT_EQ(barOf(*menu).front(), "STR_BUTTON_INFOMATION") << name;
        // Pressed twice before time passes: the second press meets a menu that is still waiting
        // and must not send again.
        menu->enterCallback();
        menu->enterCallback();
        EXPECT_EQ(sent(MessageId::OpenBuildingInfoPanel).size(), 1u) << name << ": one request while one waits";
        answer();
        EXPECT_TRUE(menu->getCanSend()) << name;
        EXPECT_FALSE(menu->getSelectedMenu()) << name << ": a panel replaces the bar";
        // Closes the panel. The menu is opened again below instead of being reused, because
        // closing a panel may replace the menu object.
        menu->closeCallback();
        play("forget");

        // The upgrade panel, its confirmation, and the running upgrade's bar.
        menu = open(*building);
        // A building at its top level has no next level to try, so the rest of the flow is left
        // out for it.
        if (building->getCommonBuildingDetailInfo().isMaxLevel) {
            EXPECT_EQ(std::ranges::count(barOf(*menu), "STR_BUTTON_UPGRADE"), 0) << name << ": at the top, no Upgrade";
            building->closeBuildingUI(false);
            continue;
        }
        menu->upgradeCallback();
        answer();
        // The demanded level is compared after the panel's answer has been handled. Only kinds
        // whose gates include the base centre's level are judged here; for the others the demand
        // does not stop the test.
        if ((kind.gates & UpgradeGate::BaseCentreLevel) &&
            building->getCommonBuildingDetailInfo().demandLevel > user.getUserBaseCenterLevel()) {
            // The veteran's base centre is too low for this one; the gates have a test of their own.
            building->closeBuildingUI(false);
            play("forget");
            continue;
        }
        confirmUpgrade(*menu);
        // Messages were last forgotten after the information panel, so exactly one upgrade request
        // must have gone out, whether it was sent by the first press or by the OK of a shortage
        // popup.
        ASSERT_EQ(sent(MessageId::UpgradeBuilding).size(), 1u) << name;
        EXPECT_EQ(building->getState(), BuildingState::Upgrading) << name;
        EXPECT_NE(building->getCommonBuildingDetailInfo().leftLevelUpTime, 0) << name;
        // The whole list is compared, so the order of the buttons counts as well as their
        // presence. A running upgrade replaces the normal bar of the same menu, without a
        // reopening.
        const std::vector<std::string> upgrading = barOf(*menu);
        EXPECT_EQ(upgrading, (std::vector<std::string>{"STR_BUTTON_INFOMATION", "STR_POPUP_FAST_BUILD",
                                                       "STR_BUTTON_CANCEL_LEVEL", "STR_POPUP_COMPLETE_IMMEDIATELY"}))
            << name;

        // Asks for the builders' panel, which needs an answer before the menu can send again. It
        // is closed afterwards so that the cancel below starts from a fresh menu.
        menu->upgradeFastCallback();
        answer();
        EXPECT_EQ(sent(MessageId::OpenSpeedUpUpgradeBuildingPanel).size(), 1u) << name;
        menu->closeCallback();

        // Cancelling keeps the level.
        menu = open(*building);
        menu->upgradeCancelCallback();
        EXPECT_TRUE(shows<UpgradeCancelUI>(*menu)) << name;
        // Confirms twice: once in the cancel popup and once as if in the refund warning that may
        // follow it. Whichever of the two sends the cancel, a single message is expected in the
        // end.
        menu->cancelOkCallback();
        menu->costWasteCallback();
        EXPECT_EQ(building->getState(),
                  kind.cancelMarksAtOnce ? BuildingState::UpgradeCancelled : BuildingState::Upgrading)
            << name << ": cancelled when confirmed, or only when the server says so";
        // The class UpgradeCompletedUI also serves as the refund warning. When that warning is up
        // it has taken the place of the confirmation, so the base centre's rule is checked only
        // without it.
        if (kind.kind == BuildingEum::BASCE_CENTER && !shows<UpgradeCompletedUI>(*menu)) {
            EXPECT_TRUE(shows<UpgradeCancelUI>(*menu)) << name << ": the confirmation waits for the answer";
        }
        answer();
        // From here the kinds agree again: whatever they showed before, after the answer the popup
        // is gone, the state is cancelled, the level is the one noted at the start and the normal
        // bar is back.
        EXPECT_FALSE(shows<UpgradeCancelUI>(*menu)) << name;
        EXPECT_EQ(sent(MessageId::CancelUpgradeBuilding).size(), 1u) << name << ": one cancel however often confirmed";
        EXPECT_EQ(building->getState(), BuildingState::UpgradeCancelled) << name;
        EXPECT_EQ(building->getCommonBuildingDetailInfo().level, level) << name;
        EXPECT_EQ(barOf(*menu).front(), "STR_BUTTON_INFOMATION") << name;

        // Upgrade again, buying what the refund left short, and finish at once.
        menu->upgradeCallback();
        answer();
        confirmUpgrade(*menu);
        // Nothing was forgotten since the first upgrade, so a second successful request makes two.
        // Any other count means that the purchase failed, and then the star-stone popup must be
        // the reason.
        if (sent(MessageId::UpgradeBuilding).size() != 2) {
            EXPECT_TRUE(shows<LackStarStoneUI>(*menu)) << name << ": short of star stones for the resources";
            building->closeBuildingUI(false);
            play("forget");
            continue;
        }
        // Lets the countdown run a little, so that the price below is worked out from the time
        // still left and not from the full duration.
        play("seconds 2");
        menu->upgradeCompletedCallback();
        EXPECT_TRUE(shows<UpgradeCompletedUI>(*menu)) << name;
        // The caption after the price reads right for one star stone as for many.
        play("expect-text of your star stones");
        EXPECT_EQ(menu->getCostStarNum(), Formula::shareInstance()->getResultStar(building->getLeftTime()))
            << name << ": the running countdown is priced";
        // Finishing may replace or remove the building. The weak handle makes that show up as a
        // failed assertion before the new level is read.
        const engine::Weak<Building> upgraded(building);
        // The drone roost's second look has no work movement yet, so it is only cancelled here.
        if (menu->getCostStarNum() > user.getStarNum() || kind.kind == BuildingEum::PATROL_AIRCRAFT) {
            // Too few star stones: the shortage popup, and the upgrade goes on.
            if (menu->getCostStarNum() > user.getStarNum()) {
                // The OK must not send a finish request that the player cannot pay for, and the
                // upgrade stays in progress, which is why it is cancelled below.
                menu->upgradeCompletedOkCallback();
                EXPECT_TRUE(shows<LackStarStoneUI>(*menu)) << name;
                EXPECT_TRUE(sent(MessageId::FinishBuilding).empty()) << name;
            }
            menu->upgradeCancelCallback();
            menu->cancelOkCallback();
            answer();
        } else {
            // After this OK the menu is gone, so the pointer must not be used again. The checks
            // below ask the host and the building instead.
            menu->upgradeCompletedOkCallback();
            EXPECT_FALSE(host().getMenu(kind.kind)) << name << ": the menu closes";
            // The base centre is set to normal before any answer arrives, so this is checked ahead
            // of the next play of time.
            if (kind.kind == BuildingEum::BASCE_CENTER) {
                EXPECT_EQ(building->getState(), BuildingState::Normal) << name << ": finished before the answer";
            }
            answer();
            EXPECT_EQ(sent(MessageId::FinishBuilding).size(), 1u) << name;
            ASSERT_TRUE(upgraded) << name;
            EXPECT_EQ(upgraded->getCommonBuildingDetailInfo().level, level + 1) << name;
        }
        play("forget");
    }
}

// Each case alters one field of the building's record so that a single gate refuses, then presses
// Upgrade and looks for that gate's own text. The cases run one after another in the same scene
// and must leave neither a changed record nor a visible tip behind.
TEST_F(BuildingMenus, ARefusedGateSendsNothingAndSaysWhy) {
    // The change is applied to the live record after the menu has opened, so the menu sees it when
    // the button is pressed. The tip is the translated text as the player reads it, with the
    // demanded level put into it.
    struct Case {
        BuildingEum kind;
        std::function<void(CommonBuildingDetailInfo&)> change;
        std::string tip;
    };
    const Case cases[] = {
        {BuildingEum::CANNON, [](auto& record) { record.energyState = EnergyState::SwitchedOff; },
         text("STR_BUILDING_LACK_RESOURCE")},
        {BuildingEum::CANNON, [](auto& record) { record.demandLevel = 99; },
         text("STR_POPUP_NEED_BASE_CENTER") + "99" + text("STR_HINT_LEVEL")},
        {BuildingEum::CANNON, [](auto& record) { record.energyNext = record.energy + 2'000'000; },
         text("STR_HINT_LACK_RESOURCE")},
        // The bunker asks only for the base centre's level, and the base centre for the commander's.
        {BuildingEum::BUNKER, [](auto& record) { record.demandLevel = 99; },
         text("STR_POPUP_NEED_BASE_CENTER") + "99" + text("STR_HINT_LEVEL")},
        {BuildingEum::BASCE_CENTER, [](auto& record) { record.demandLevel = 99; },
         text("STR_NEED_PLAYER_LEVEL") + "99" + text("STR_HINT_LEVEL")},
    };
    // Sets the stage for the energy case: its upgrade takes 2,000,000 more while the player has
    // 1,000,000. In the other cases the same amount keeps the energy gate from speaking up first.
    UserData::shareInstance()->setEnergyNum(1'000'000);
    for (const Case& each : cases) {
        Building* building = firstOf(each.kind);
        BuildingManageUI* menu = open(*building);
        // A full copy, not a reference, because the next line changes the record itself. It is
        // written back before the building is used again.
        const CommonBuildingDetailInfo kept = building->getCommonBuildingDetailInfo();
        each.change(building->getCommonBuildingDetailInfo());
        // Called on the menu directly, without opening the upgrade panel, so no answer from the
        // server can overwrite the changed record.
        menu->buildingUpgradeCallback();
        const std::string tip = "text:" + each.tip;
        EXPECT_TRUE(find(tip)) << each.tip;
        // One tip shows at a time.
        for (int frame = 0; frame < 600 && find(tip); ++frame) play("frames 1");
        play("expect-not-sent 2943");
        building->getCommonBuildingDetailInfo() = kept;
        building->closeBuildingUI(false);
    }
}

// The bunker's menu is open while replies about the cannon arrive. A menu that did not compare the
// building's id would take them for its own and change the bunker.
TEST_F(BuildingMenus, RepliesOfAnotherBuildingAreNotThisMenus) {
    Building* cannon = firstOf(BuildingEum::CANNON);
    Building* bunker = firstOf(BuildingEum::BUNKER);
    BuildingManageUI* menu = open(*bunker);
    // Gives the bunker time left on an upgrade, so its record has something that a misdirected
    // reply could act on. The level and the id are copied now for comparison afterwards.
    bunker->getCommonBuildingDetailInfo().leftLevelUpTime = 100;
    const int level = bunker->getCommonBuildingDetailInfo().level;
    const std::string uuid = bunker->getCommonBuildingDetailInfo().buildingUUID;

    VQNet::GCCancelUpgradeBuildingData cancel;
    cancel.set_buildinguuid(cannon->getCommonBuildingDetailInfo().buildingUUID);
    deliver(cancel);
    VQNet::GCUpgradeBuildingData upgrade;
    // Both replies carry the cannon's id, one for a cancel and one for a started upgrade, so both
    // ways of changing the state are tried.
    upgrade.set_buildinguuid(cancel.buildinguuid());
    upgrade.set_leveltime(50);
    deliver(upgrade);

    // The id is checked too, since a reply copied wholesale into the record would replace it with
    // the cannon's. The two states are then ruled out, and the menu must still be open on the same
    // building.
    EXPECT_EQ(bunker->getCommonBuildingDetailInfo().buildingUUID, uuid);
    EXPECT_EQ(bunker->getCommonBuildingDetailInfo().level, level);
    EXPECT_NE(bunker->getState(), BuildingState::UpgradeCancelled);
    EXPECT_NE(bunker->getState(), BuildingState::Upgrading);
    EXPECT_TRUE(host().getMenu(BuildingEum::BUNKER));
    EXPECT_EQ(menu->getBuilding(), bunker);
}

// An upgrade adds to the energy that the buildings use, and a cancel must take back the same
// amount. If a cannon goes from 10 to 15 and the total was 100, the upgrade makes it 105 and the
// cancel 100 again.
TEST_F(BuildingMenus, ACancelGivesBackTheEnergyThatItsUpgradeTook) {
    UserData& user = *UserData::shareInstance();
    user.setEnergyNum(1'000'000);
    Building* cannon = firstOf(BuildingEum::CANNON);
    BuildingManageUI* menu = open(*cannon);
    menu->upgradeCallback();
    answer();
    // A reference to the live record, so the amount taken is worked out now and kept as a number,
    // before the upgrade and its answer can change the fields. It is read after the panel's
    // answer, which may bring the figures for the next level.
    const CommonBuildingDetailInfo& record = cannon->getCommonBuildingDetailInfo();
    const int taken = record.energyNext - record.energy;
    const int before = user.getBuildingEnergy();
    menu->buildingUpgradeCallback();
    answer();
    EXPECT_EQ(user.getBuildingEnergy(), before + taken);

    // Another building's upgrade panel changes what the next upgrade would take, not what this one took.
    user.setUpgradeAddEnergy(12345);
    // With 12345 now noted as the next upgrade's amount, a cancel that used that value instead of
    // what was really taken would miss the earlier total by far.
    menu->upgradeCancelCallback();
    menu->cancelOkCallback();
    answer();
    EXPECT_EQ(user.getBuildingEnergy(), before);

    // The bunker's upgrade takes none, so its cancel gives none back.
    Building* bunker = firstOf(BuildingEum::BUNKER);
    // The same variable now points to the bunker's menu. The total is compared with the same
    // earlier figure after the upgrade and again after the cancel, so a give-back without a
    // matching charge would show.
    menu = open(*bunker);
    menu->upgradeCallback();
    answer();
    menu->buildingUpgradeCallback();
    answer();
    EXPECT_EQ(user.getBuildingEnergy(), before);
    menu->upgradeCancelCallback();
    menu->cancelOkCallback();
    answer();
    EXPECT_EQ(user.getBuildingEnergy(), before);
}

// The button offers the opposite of the present aim: at state 0 it offers air, at any other state
// ground. The test starts from whichever state the building has, so it works in both directions.
TEST_F(BuildingMenus, TheCannonTurnsItsAim) {
    Building* cannon = firstOf(BuildingEum::CANNON);
    BuildingManageUI* menu = open(*cannon);
    const int aim = cannon->getAttackState();
    const char* offered = aim == 0 ? "STR_BUTTON_ATTACK_AIR" : "STR_BUTTON_ATTACK_GROUND";
    EXPECT_EQ(barOf(*menu).back(), offered);
    auto* cannonMenu = dynamic_cast<CannonUI*>(menu);
    ASSERT_TRUE(cannonMenu);
    // Two presses before an answer must make one request. The script accounts for the first
    // message with expect-sent, so the expect-not-sent after it fails if the second press sent
    // another. At state 0 the request must carry 1.
    cannonMenu->setAttackStateCallback();
    cannonMenu->setAttackStateCallback();
    play(fmt::format("expect-sent 2978 attackState: {} \n expect-not-sent 2978", aim == 0 ? 1 : 0));
    answer();
    EXPECT_EQ(cannon->getAttackState(), aim == 0 ? 1 : 0);
    // The bar has to be redrawn by the answer without reopening the menu, since the last button
    // must no longer be the one offered before.
    EXPECT_NE(barOf(*menu).back(), offered);
}

// The siege mortar's resource popup comes over its upgrade panel, which its close goes back to; the other kinds close
// the panel under it, and the popup's close brings the bar.
TEST_F(BuildingMenus, OnlyTheSiegeMortarKeepsItsUpgradePanelUnderAResourceShortage) {
    for (const auto& [kind, stays] :
         {std::pair{BuildingEum::CANNON, false}, {BuildingEum::DESTRUCTION_HUGE_CANNON, true}}) {
        const std::string name = fmt::format("kind {}", static_cast<int>(kind));
        Building* building = firstOf(kind);
        ASSERT_TRUE(building) << name;
        BuildingManageUI* menu = open(*building);
        menu->upgradeCallback();
        answer();
        ASSERT_TRUE(shows<AttackBuildingUI>(*menu)) << name;
        // Energy is made plentiful and the crystal cost impossible, so that the resource shortage
        // is what stops the upgrade. The cost is changed after the panel's answer, which could
        // otherwise overwrite it.
        UserData::shareInstance()->setEnergyNum(1'000'000);
        building->getCommonBuildingDetailInfo().costCrystal = 1'000'000'000;
        menu->buildingUpgradeCallback();
        EXPECT_TRUE(shows<UpgradeResultUI>(*menu)) << name;
        // The expectation is tied to the kind: the cannon's panel is gone under the popup, while
        // the siege mortar's is still there. Either way nothing may have been sent yet.
        EXPECT_EQ(shows<AttackBuildingUI>(*menu), stays) << name;
        EXPECT_TRUE(sent(MessageId::UpgradeBuilding).empty()) << name;
        // Closing the popup sends nothing and leads back to one of two views. A panel and a bar
        // exclude each other, so the bar is expected exactly where the panel did not stay.
        menu->upgradeResultCloseCallback();
        EXPECT_EQ(shows<AttackBuildingUI>(*menu), stays) << name;
        EXPECT_EQ(menu->getSelectedMenu() != nullptr, !stays) << name << ": no bar over the open panel";
        // Closes the whole menu through the building. The menu's own close callback shuts a panel
        // and can bring a fresh menu, which would remain open into the next case.
        building->closeBuildingUI(false);
        play("forget");
    }
}

// A refund the storages cannot hold warns first. The siege mortar's warning sends the cancel on every press; the
// vault shows its upgrade cancelled as soon as it is confirmed, though only the warning opened.
TEST_F(BuildingMenus, ARefundWarningSendsAndMarksTheCancelAsEachKindDoes) {
    // cancels is how many requests two presses on the warning make, and marked is whether the
    // building already shows as cancelled before any of them. The two differ independently between
    // the kinds.
    struct Case {
        BuildingEum kind;
        size_t cancels;
        bool marked;
    };
    for (const auto& [kind, cancels, marked] :
         {Case{BuildingEum::CANNON, 1, false}, Case{BuildingEum::DESTRUCTION_HUGE_CANNON, 2, false},
          Case{BuildingEum::PROTECTIVE_WAREHOUSE, 1, true}}) {
        const std::string name = fmt::format("kind {}", static_cast<int>(kind));
        Building* building = firstOf(kind);
        ASSERT_TRUE(building) << name;
        BuildingManageUI* menu = open(*building);
        menu->upgradeCallback();
        answer();
        confirmUpgrade(*menu);
        ASSERT_EQ(sent(MessageId::UpgradeBuilding).size(), 1u) << name;
        // Raised once the upgrade is running, so it does not affect what was paid but makes the
        // refund far larger than the storages can take. That is what brings up the warning.
        building->getCommonBuildingDetailInfo().costCrystal = 1'000'000'000;
        menu->upgradeCancelCallback();
        menu->cancelOkCallback();
        ASSERT_TRUE(shows<UpgradeCompletedUI>(*menu)) << name << ": the refund warning";
        // Checked before the warning is pressed, so for the vault the state has changed while no
        // cancel has been sent. The other two still show the upgrade as running.
        EXPECT_EQ(building->getState(), marked ? BuildingState::UpgradeCancelled : BuildingState::Upgrading) << name;
        // Both presses come before an answer. One request is expected from the cannon and the
        // vault, and two from the siege mortar.
        menu->costWasteCallback();
        menu->costWasteCallback();
        EXPECT_EQ(sent(MessageId::CancelUpgradeBuilding).size(), cancels) << name;
        answer();
        building->closeBuildingUI(false);
        play("forget");
    }
}

// Once the tutorial's troops are done it points at the lander, so a closed barracks panel leaves the menu closed.
TEST_F(BuildingMenus, ABarracksPanelClosedDuringTheLanderHintLeavesTheMenuClosed) {
    // reopened says whether closing the panel brings a fresh menu. The first two cases share the
    // same step and differ in whether the tutorial is finished, and the last two differ in the
    // step, so both conditions are shown to be needed.
    struct Case {
        const char* name;
        bool tutorial;
        TutorialStep step;
        bool reopened;
    };
    for (const Case& c : {Case{"finished tutorial", false, TutorialStep::FinishTroops, true},
                          Case{"pointing at the lander", true, TutorialStep::FinishTroops, false},
                          Case{"another step", true, TutorialStep::OpenLander, true}}) {
        // The flag says finished, so the case's value is turned round. Flag and step are set
        // before the menu opens, since the close further down depends on both.
        UserData::shareInstance()->setIsFinishTutorial(!c.tutorial);
        TutorialController::shareInstance()->setGroupInfo(c.step);
        Building* barracks = firstOf(BuildingEum::BARRACKS);
        BuildingManageUI* menu = open(*barracks);
        ASSERT_TRUE(menu) << c.name;
        menu->enterCallback();
        answer();
        ASSERT_TRUE(shows<BuildingInfoUI>(*menu)) << c.name;
        menu->closeCallback();
        // Asks the host and not the old pointer, which may be stale after the close. The
        // building's close at the end removes the menu where one was reopened.
        EXPECT_EQ(host().getMenu(BuildingEum::BARRACKS) != nullptr, c.reopened) << c.name;
        barracks->closeBuildingUI(false);
        play("forget");
    }
    // The last case leaves the tutorial marked as unfinished in the shared player data, so the
    // mark is set back.
    UserData::shareInstance()->setIsFinishTutorial(true);
}

// Row C of the separate panels: only the energy station (per hour) and the protect warehouse show theirs.
TEST_F(BuildingMenus, TheSeparatePanelsShowRowCOnlyWhereItMeansSomething) {
    // One row is checked in two panels for each kind, first in the information panel and then in
    // the upgrade panel, with the same expected visibility in both.
    struct Case {
        BuildingEum kind;
        bool rowC;
    };
    for (const Case& c : {Case{BuildingEum::ENERGY_STATION, true}, Case{BuildingEum::PROTECTIVE_WAREHOUSE, true},
                          Case{BuildingEum::BUNKER, false}, Case{BuildingEum::ELECTRO_MAGNETIC_GUN, false},
                          Case{BuildingEum::RADAR, false}}) {
        const std::string name = fmt::format("kind {}", static_cast<int>(c.kind));
        Building* building = firstOf(c.kind);
        ASSERT_TRUE(building) << name;
        BuildingManageUI* menu = open(*building);
        menu->enterCallback();
        answer();
        auto* information = childOf<BuildingInfoUI>(*menu);
        ASSERT_TRUE(information) << name;
        EXPECT_EQ(information->getLayout().widget("RowC")->isVisible(), c.rowC) << name << ": information";
        // The row is shared with the warehouse, so the unit tells them apart: the station's text
        // must end in a slash and the translated word for hours.
        if (c.kind == BuildingEum::ENERGY_STATION) {
            EXPECT_TRUE(information->getLayout()
                            .label("WorkerNum")
                            ->getText()
                            .ends_with("/" + TextReader::shareInstance()->getText("STR_HINT_HOURS")))
                << "the recovery is shown per hour";
        }
        menu->closeCallback();
        // Closing the information panel may have replaced the menu, so the building is asked to
        // open it again and the new pointer is used from here.
        menu = open(*building);
        menu->upgradeCallback();
        answer();
        auto* upgrade = childOf<BuildingUpgradeUI>(*menu);
        // A kind may show no panel of this class for its upgrade, and then there is no row C to
        // check. The building's menu is still closed before the next kind.
        if (!upgrade) {
            building->closeBuildingUI(false);
            continue;
        }
        EXPECT_EQ(upgrade->getLayout().widget("RowC")->isVisible(), c.rowC) << name << ": upgrade";
        EXPECT_EQ(upgrade->getIsEnergyStation(), c.kind == BuildingEum::ENERGY_STATION) << name;
        building->closeBuildingUI(false);
        play("forget");
    }
}

// Compares the same panels with the vault on and then off. Each expectation is an equality with
// !powered, so it works both ways: a zero must show when the vault is off, and must not show when
// it is on.
TEST_F(BuildingMenus, ASwitchedOffVaultShowsNoProtection) {
    Building* vault = firstOf(BuildingEum::PROTECTIVE_WAREHOUSE);
    ASSERT_TRUE(vault);
    for (const bool powered : {true, false}) {
        const char* name = powered ? "powered" : "switched off";
        // The switch goes through the server, so its answer is awaited before the menu opens.
        // Otherwise the panel could be built from the old power state.
        vault->requestPower(powered);
        answer();
        BuildingManageUI* menu = open(*vault);
        menu->enterCallback();
        answer();
        auto* information = childOf<BuildingInfoUI>(*menu);
        ASSERT_TRUE(information) << name;
        const Layout shown = information->getLayout();
        EXPECT_EQ(shown.label("WorkerNum")->getText() == "0", !powered) << name << ": gas protected";
        EXPECT_EQ(shown.label("ProtectPercent")->getText() == "0%", !powered) << name;
        menu->closeCallback();
        menu = open(*vault);
        menu->upgradeCallback();
        answer();
        auto* upgrade = childOf<BuildingUpgradeUI>(*menu);
        ASSERT_TRUE(upgrade) << name;
        // The upgrade panel writes the present percentage, a plus sign and more after it. Switched
        // off, the present part is zero, while the part after the plus is left unchecked.
        EXPECT_EQ(upgrade->getLayout().label("ProtectPercent")->getText().starts_with("0%+"), !powered) << name;
        vault->closeBuildingUI(false);
        play("forget");
    }
}

// The storages' upgrade panel tells the player's totals what the next level would hold and yield.
TEST_F(BuildingMenus, AStoragesUpgradePanelNotesItsNextLevel) {
    UserData& user = *UserData::shareInstance();
    for (const BuildingEum kind : {BuildingEum::CRYSTAL_STORAGE, BuildingEum::GAS_STORAGE}) {
        const std::string name = fmt::format("kind {}", static_cast<int>(kind));
        // The cast gives access to the totals of a storage, and its result is null both when no
        // such building exists and when it is of another class. The one assertion covers both.
        auto* storage = dynamic_cast<StorageBuilding*>(firstOf(kind));
        ASSERT_TRUE(storage) << name;
        BuildingManageUI* menu = open(*storage);
        menu->upgradeCallback();
        answer();
        const bool crystal = kind == BuildingEum::CRYSTAL_STORAGE;
        // Crystal and gas are noted in separate fields of the player's data, so each kind is
        // compared with its own. The values are read after the answer, which is when the panel has
        // noted them.
        const int64_t next = crystal ? user.getNextCrystal() : user.getNextGas();
        EXPECT_EQ(next, storage->getTotalStorageNext()) << name;
        // Guards against a comparison that holds for the wrong reason: with both figures still
        // unset, the equality above would pass but this one would fail.
        EXPECT_GT(storage->getTotalStorageNext(), storage->getTotalStorage()) << name;
        EXPECT_GT(crystal ? user.getUpgradeAddCrystalYield() : user.getUpgradeAddGasYield(), 0) << name;
        storage->closeBuildingUI(false);
        play("forget");
    }
}

TEST_F(BuildingMenus, ASwitchedOffGunSaysItChargesNothing) {
    Building* gun = firstOf(BuildingEum::ELECTRO_MAGNETIC_GUN);
    ASSERT_TRUE(gun);
    // Powered comes first, so the label's absence is checked before its presence. The picture is
    // taken only in the switched-off round, where the label shows.
    for (const bool powered : {true, false}) {
        gun->requestPower(powered);
        answer();
        BuildingManageUI* menu = open(*gun);
        menu->enterCallback();
        answer();
        auto* panel = childOf<BuildingInfoUI>(*menu);
        ASSERT_TRUE(panel) << powered;
        EXPECT_EQ(panel->getLayout().has("LackEnergyLabel"), !powered) << powered;
        if (!powered) play("shot menu-gun-switched-off.png");
        gun->closeBuildingUI(false);
        play("forget");
    }
}

TEST_F(BuildingMenus, ASwitchedOffStarGateSaysSoInAToast) {
    Building* gate = firstOf(BuildingEum::STARRYGATE);
    ASSERT_TRUE(gate);
    gate->requestPower(false);
    answer();
    auto* menu = dynamic_cast<StarryGateUI*>(open(*gate));
    ASSERT_TRUE(menu);
    // Pressed twice to show that a toast already on the screen is not doubled. The time played
    // afterwards also gives a wrongly sent request the chance to be seen.
    menu->exploreCallback();
    menu->exploreCallback();
    answer();
    EXPECT_TRUE(sent(MessageId::OpenStarryGate).empty());
    // Counts the menu's direct children of the toast class. A count is needed here because the
    // helper stops at the first match and could not tell one toast from two.
    EXPECT_EQ(std::ranges::count_if(menu->getChildren(),
                                    [](engine::Node* child) { return dynamic_cast<ToastWidget*>(child) != nullptr; }),
              1);
    gate->closeBuildingUI(false);
    // Power is given back and the answer awaited, so the gate does not stay switched off.
    gate->requestPower(true);
    answer();
}

// The gate asks only for the base centre's level, and says so in a toast, one at a time, as for its power.
TEST_F(BuildingMenus, AStarGateTooHighForTheBaseCentreSaysSoInAToast) {
    Building* gate = firstOf(BuildingEum::STARRYGATE);
    ASSERT_TRUE(gate);
    auto* menu = dynamic_cast<StarryGateUI*>(open(*gate));
    ASSERT_TRUE(menu);
    // The copy is taken before the demand is raised to 99 and is written back at the end, so the
    // gate's record is as it was once the test is over.
    const CommonBuildingDetailInfo kept = gate->getCommonBuildingDetailInfo();
    gate->getCommonBuildingDetailInfo().demandLevel = 99;
    menu->buildingUpgradeCallback();
    menu->buildingUpgradeCallback();
    play("expect-not-sent 2943");
    EXPECT_EQ(std::ranges::count_if(menu->getChildren(),
                                    [](engine::Node* child) { return dynamic_cast<ToastWidget*>(child) != nullptr; }),
              1);
    EXPECT_TRUE(find("text:" + text("STR_POPUP_NEED_BASE_CENTER") + "99" + text("STR_HINT_LEVEL")));
    gate->getCommonBuildingDetailInfo() = kept;
    gate->closeBuildingUI(false);
}

// The Doctor has no upgrade of its own: its Upgrade shows the panel's HP caption and its close button, and asks
// nothing.
TEST_F(BuildingMenus, TheDoctorsUpgradeIsABarePanel) {
    // Asked from the map directly, since the helper for finished buildings passes over those whose
    // level is not above 0.
    Building* doctor = MainScene::shareInstance()->getMapRender()->getBuilding(BuildingEum::DOCTOR, false);
    ASSERT_TRUE(doctor);
    BuildingManageUI* menu = open(*doctor);
    ASSERT_TRUE(menu);
    menu->upgradeCallback();
    // Checked without playing any time first, so the panel must come up at once and not with an
    // answer.
    EXPECT_TRUE(shows<BuildingUpgradeUI>(*menu));
    EXPECT_FALSE(menu->getSelectedMenu());
    play(fmt::format("expect BloodLabel {} \n expect-not-sent 2922 \n tap ExitButton", text("STR_POPUP_HP")));
    // The tap on the exit button closed the old panel, so the menu is looked up again. The old
    // pointer must not be used after the tap.
    menu = dynamic_cast<BuildingManageUI*>(host().getMenu(BuildingEum::DOCTOR));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->getSelectedMenu()) << "closing the panel gives a fresh menu with its bar";
    doctor->closeBuildingUI(false);
}

// Switching a storage off halves what it yields, and switching it on again gives the half back.
TEST_F(BuildingMenus, TheEnergyManagerCountsWhatASwitchChanges) {
    Building* station = firstOf(BuildingEum::ENERGY_STATION);
    auto* menu = dynamic_cast<EnergyStationUI*>(open(*station));
    ASSERT_TRUE(menu);
    menu->energyManageCallback();
    answer();
    auto* manager = childOf<EnergyManageUI>(*menu);
    ASSERT_TRUE(manager);
    const std::vector<CommonBuildingDetailInfo>& rows = manager->getBuildingInfoVector();
    // Picks a powered storage, because the first switch turns it off. Its yield must be above 1:
    // with 1, integer halving gives 0 and the total would not move, so the test could not tell a
    // working switch from a dead one.
    const auto storage = std::ranges::find_if(rows, [](const CommonBuildingDetailInfo& row) {
        return GameData::getBuildingEumFromId(row.buildingId) == BuildingEum::CRYSTAL_STORAGE &&
               row.energyState == EnergyState::Powered && row.crystalYield > 1;
    });
    ASSERT_NE(storage, rows.end());
    // The manager's callbacks take a row's index, so the iterator is turned into one. The half is
    // also kept as a number now, since the answers may change the rows. A yield of 301 gives 150
    // by integer division.
    const size_t j = static_cast<size_t>(storage - rows.begin());
    const int half = storage->crystalYield / 2;
    UserData& user = *UserData::shareInstance();
    const int before = user.getYieldCrystalNumber();
    // Switches off and straight on again without an answer between. The second press must be
    // dropped, not queued: after the wait the total is lower by the half, and the one message sent
    // says off.
    manager->closeEnergyCallback(j);
    manager->openEnergyCallback(j);
    answer();
    EXPECT_EQ(user.getYieldCrystalNumber(), before - half) << "the second switch waits for the first";
    play("expect-sent 2974 open: false \n expect-not-sent 2974");
    // With the first answer handled, the same press now goes through, and the total must be
    // exactly what it was, without a unit lost to rounding.
    manager->openEnergyCallback(j);
    answer();
    EXPECT_EQ(user.getYieldCrystalNumber(), before);
    station->closeBuildingUI(false);
}

TEST_F(BuildingMenus, ClearingTheDataClosesEveryMenu) {
    // Three menus of different kinds are open at once, which the host allows. Afterwards every
    // kind in the table is asked for, not just these three.
    for (const BuildingEum kind : {BuildingEum::CANNON, BuildingEum::RADAR, BuildingEum::LANDER}) open(*firstOf(kind));
    host().closeAllBuildingMenus();
    for (const MenuKind& kind : allMenuKinds()) EXPECT_FALSE(host().getMenu(kind.kind));
}

TEST_F(BuildingMenus, TheHostKeepsOneMenuOfAKind) {
    Building* cannon = firstOf(BuildingEum::CANNON);
    // Opening the same kind again must give back the menu that is already there. The pointers are
    // compared, so a replacement of the same class would fail.
    host().openBuildinUI(cannon, BuildingEum::CANNON);
    engine::Layer* first = host().getMenu(BuildingEum::CANNON);
    host().openBuildinUI(cannon, BuildingEum::CANNON);
    EXPECT_EQ(host().getMenu(BuildingEum::CANNON), first);
    host().closeBuildingUI(BuildingEum::CANNON, true);
    EXPECT_FALSE(host().getMenu(BuildingEum::CANNON));
    // The kind passed to the host decides where the menu is filed. For this kind none is made,
    // even though a valid building is handed over.
    host().openBuildinUI(cannon, BuildingEum::CRYSTAL_ORE);
    EXPECT_FALSE(host().getMenu(BuildingEum::CRYSTAL_ORE));
}

TEST_F(BuildingMenus, ClearedRemainsCloseTheirPopupForGood) {
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    // The server's list of remains makes them anew, so they are looked up each time.
    const auto clearSome = [&] {
        // An assertion that fails in here leaves the lambda and not the test, so the checks after
        // the call still run. The popup stays open with its request unanswered when this returns.
        Remains* wreck = nullptr;
        for (Building* building : world.getBuildinges()) {
            // The assignment inside the condition is intended. Each building overwrites the
            // pointer, so after a loop without a match it is null and the assertion below catches
            // it.
            if ((wreck = dynamic_cast<Remains*>(building))) break;
        }
        ASSERT_TRUE(wreck);
        host().openBuildinUI(wreck, BuildingEum::REMAINS);
        auto* menu = dynamic_cast<RemainsUI*>(host().getMenu(BuildingEum::REMAINS));
        ASSERT_TRUE(menu);
        menu->removeCallback();
        play("expect-sent 4306");
    };
    clearSome();
    // Taken before the answer is played, while the popup is still on the screen.
    play("expect Button_Remove \n expect Label_Resource3_Num \n shot menu-remains.png");
    answer();
    play("expect-received 4307");
    EXPECT_FALSE(host().getMenu(BuildingEum::REMAINS));

    // Also when the remains have gone from the map before the answer comes.
    clearSome();
    // The popup's remains are gone by the time its answer comes, so the popup has to close without
    // relying on them.
    world.removeRemains();
    answer();
    EXPECT_FALSE(host().getMenu(BuildingEum::REMAINS));
}

// The remains popup's buttons make no sound.
TEST_F(BuildingMenus, TheRemainsPopupsButtonsAreSilent) {
    Remains* wreck = nullptr;
    for (Building* building : MainScene::shareInstance()->getMapRender()->getBuildinges()) {
        if ((wreck = dynamic_cast<Remains*>(building))) break;
    }
    ASSERT_TRUE(wreck);
    // Made after the login and before the first opening, so that it hears the popup and not what
    // came before.
    HeardSounds heard;
    host().openBuildinUI(wreck, BuildingEum::REMAINS);
    // The buttons are tapped on the screen and not called directly, because a sound would belong
    // to the tap. The first round ends with the popup closed, so it is opened again for the second
    // button.
    play("wait Button_Exit \n tap Button_Exit \n wait-gone Button_Exit");
    host().openBuildinUI(wreck, BuildingEum::REMAINS);
    play("wait Button_Remove \n tap Button_Remove \n expect-sent 4306");
    EXPECT_THAT(heard.get(), testing::IsEmpty());
}

// Each kind's combined panel shows its own sub-panels, and says in its own words that the building is switched off.
TEST_F(BuildingMenus, TheCombinedPanelShowsWhatEachKindIsAbout) {
    // Each case names the panel to open, by information or by upgrade, the widgets that must be
    // visible and those that must not. Hidden widgets are part of the layout all the same, so they
    // are looked up and asked for their visibility.
    struct Case {
        BuildingEum kind;
        bool information;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {BuildingEum::CANNON, true, {"InformationPanel", "Panel_AttackInfo"}, {"Panel_Upgrade"}},
        {BuildingEum::CANNON, false, {"Panel_AttackInfo", "Panel_Upgrade"}, {"InformationPanel"}},
        {BuildingEum::CRYSTAL_STORAGE, false, {"InformationPanel", "Panel_Upgrade"}, {"Panel_AttackInfo"}},
        {BuildingEum::GAS_STORAGE, true, {"InformationPanel", "Panel_PatrolAircraftInfo"}, {"Panel_Upgrade"}},
        {BuildingEum::PATROL_AIRCRAFT, true, {"InformationPanel", "Panel_PatrolAircraftInfo"}, {"Panel_Upgrade"}},
        {BuildingEum::PATROL_AIRCRAFT, false, {"Panel_PatrolAircraftUpgrade", "Panel_Upgrade"}, {"InformationPanel"}},
        {BuildingEum::RESEARCH_CENTER, false, {"upgradePanel", "Panel_Upgrade"}, {"InformationPanel"}},
    };
    for (const Case& each : cases) {
        const std::string name = fmt::format("kind {} {}", static_cast<int>(each.kind), each.information);
        Building* building = firstOf(each.kind);
        ASSERT_TRUE(building) << name;
        BuildingManageUI* menu = open(*building);
        // Used for its effect only: it presses Information or Upgrade as the case says. Both
        // callbacks lead to the same panel class, which is why a single lookup follows.
        each.information ? menu->enterCallback() : menu->upgradeCallback();
        answer();
        auto* panel = childOf<AttackBuildingUI>(*menu);
        ASSERT_TRUE(panel) << name;
        for (const std::string& widget : each.shown)
            EXPECT_TRUE(panel->getLayout().widget(widget)->isVisible()) << name << widget;
        for (const std::string& widget : each.hidden)
            EXPECT_FALSE(panel->getLayout().widget(widget)->isVisible()) << name << widget;
        play(
            fmt::format("shot combined-{}-{}.png", static_cast<int>(each.kind), each.information ? "info" : "upgrade"));
        building->closeBuildingUI(false);
        play("forget");
    }

    // The roost lists a drone for each level, then a locked slot for each level still to come.
    auto* roost = dynamic_cast<PatrolAircraft*>(firstOf(BuildingEum::PATROL_AIRCRAFT));
    ASSERT_TRUE(roost);
    open(*roost)->enterCallback();
    answer();
    const int level = roost->getCommonBuildingDetailInfo().level;
    // The two lists add up to three slots. A roost at level 1 has one drone and two locked slots,
    // and one at level 3 has three drones and none locked.
    EXPECT_EQ(std::ssize(roost->getPatrolVertor()), level);
    EXPECT_EQ(roost->getPatrolVertor().size() + roost->getPatrolLevelVertor().size(), 3u);
    roost->closeBuildingUI(false);
}

TEST_F(BuildingMenus, ASwitchedOffBuildingSaysWhatItCosts) {
    // An empty warning means that no label may appear at all, and an empty row means that no
    // figure is checked. The last kind has neither, so for it the test shows that being switched
    // off goes unmentioned.
    struct Case {
        BuildingEum kind;
        std::string warning;
        /// The row that shows half its figure, in red; none for the drones, which are grounded instead.
        std::string halvedRow;
    };
    const Case cases[] = {
        {BuildingEum::CANNON, "STR_HINT_REDUCE_ATTACK", "PersonNum"},
        {BuildingEum::CRYSTAL_STORAGE, "STR_HINT_REDUCE_RESOURCE", "WorkerNum"},
        {BuildingEum::PATROL_AIRCRAFT, "STR_PATROLAIRCRAFT_LACK_ENERGY", ""},
        {BuildingEum::INTERFACE_LOCATION, "", ""},
    };
    for (const Case& each : cases) {
        const std::string name = fmt::format("kind {}", static_cast<int>(each.kind));
        Building* building = firstOf(each.kind);
        ASSERT_TRUE(building) << name;
        building->requestPower(false);
        answer();
        // Confirms that the switch has arrived in the record. Without this, a missing warning
        // could not be told from a building that is still powered.
        ASSERT_EQ(building->getCommonBuildingDetailInfo().energyState, EnergyState::SwitchedOff) << name;
        BuildingManageUI* menu = open(*building);
        menu->enterCallback();
        answer();
        auto* panel = childOf<AttackBuildingUI>(*menu);
        ASSERT_TRUE(panel) << name;
        const Layout layout = panel->getLayout();
        EXPECT_EQ(layout.has("LackEnergyLabel"), !each.warning.empty()) << name;
        if (!each.warning.empty()) {
            // The label's text sits in its children, so each child that is a label is compared
            // with the whole translated warning. One match is enough.
            bool said = false;
            for (engine::Node* child : layout.widget("LackEnergyLabel")->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) said |= label->getText() == text(each.warning);
            }
            EXPECT_TRUE(said) << name;
        }
        if (!each.halvedRow.empty()) {
            // The red figure is a child of the row's label and not the label itself, so the
            // children are searched. Only the colour is checked here, not the halved number.
            bool red = false;
            for (engine::Node* child : layout.label(each.halvedRow)->getChildren())
                red |= child->getColor() == engine::Color{255, 0, 0};
            EXPECT_TRUE(red) << name;
        }
        building->closeBuildingUI(false);
        // Each building is switched on again before the next case, so that no case starts with an
        // earlier building still off.
        building->requestPower(true);
        answer();
        play("forget");
    }
}

// Nothing on the bar opens the garrison, but it works when opened.
TEST_F(BuildingMenus, AGarrisonTakesATroopOffTheMapAndSendsItHome) {
    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    // Counts the attacker camp's units on the map that carry the id: 1 while the troop walks there
    // and 0 while it is stationed. A count also shows a troop that was put on the map twice.
    const auto walking = [&](const std::string& uuid) {
        return std::ranges::count_if(world.getSoldier(OBJECT_CAMP_ATTACKER),
                                     [&](const Player* unit) { return unit->getUUID() == uuid; });
    };
    auto* menu = dynamic_cast<BunkerUI*>(open(*firstOf(BuildingEum::BUNKER)));
    ASSERT_TRUE(menu);
    menu->garrisonTroopsCallback();
    answer();
    auto* panel = childOf<GarrisonTroopsUI>(*menu);
    ASSERT_TRUE(panel);
    // The rest needs a group to station, at least one open place and nobody stationed yet, so the
    // list's first entry can only be the troop put in below.
    ASSERT_FALSE(panel->getTroopGroups().empty());
    ASSERT_GT(panel->getOpenNumber(), 0);
    EXPECT_TRUE(panel->getStationedTroops().empty());
    // Copied as a string, since stationing the troop may rebuild the groups that it is read from.
    const std::string uuid = panel->getTroopGroups().front().uuids.front();
    EXPECT_EQ(walking(uuid), 1);

    // The index is that of the troop group, and the first unit of that group is expected to go. In
    // the retreat below the index is that of the stationed troop instead.
    panel->garrisonCallback(0);
    answer();
    play("expect-sent 3815 \n shot menu-garrison.png");
    ASSERT_EQ(panel->getStationedTroops().size(), 1u);
    EXPECT_EQ(panel->getStationedTroops().front().uuid, uuid);
    EXPECT_EQ(walking(uuid), 0) << "a stationed troop leaves the yard";

    panel->retreatCallback(0);
    answer();
    play("expect-sent 3817");
    EXPECT_TRUE(panel->getStationedTroops().empty());
    EXPECT_EQ(walking(uuid), 1) << "and walks there again once it is home";
}

TEST_F(BuildingMenus, TheBaseCentresUpgradeListsWhatItsNextLevelAllows) {
    BuildingManageUI* menu = open(*firstOf(BuildingEum::BASCE_CENTER));
    menu->upgradeCallback();
    answer();
    // The base centre uses this panel class for its upgrade, with the list of what gets unlocked
    // in place of the information part. The list must be visible and also hold entries.
    auto* panel = childOf<BuildingUpgradeUI>(*menu);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getAnimationScale(), 1.0f) << "the information panel's is 0.8";
    const Layout layout = panel->getLayout();
    EXPECT_TRUE(layout.widget("LockBuildPanel")->isVisible());
    EXPECT_FALSE(layout.widget("InformationPanel")->isVisible());
    EXPECT_FALSE(layout.scroll("LockBuildScrollview")->getInnerContainer()->getWidgets().empty());
    play("shot menu-base-centre-upgrade.png");
    const auto* centre = dynamic_cast<BaseCenter*>(firstOf(BuildingEum::BASCE_CENTER));
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->getUnlockBuildingInfoVector().size(), panel->getUnlockBuildingInfoVector().size())
        << "the base centre keeps the list that its panel shows";
}

// The base centre's bar says once where its tutorial would point, and its upgrade says what it sends and what came
// back.
TEST_F(BuildingMenus, TheBaseCentreLogsItsBarAndItsUpgrade) {
    // Must exist before the menu opens, because the bar writes its line while it is being built.
    LoggedLines logged;
    Building* centre = firstOf(BuildingEum::BASCE_CENTER);
    ASSERT_TRUE(centre);
    BuildingManageUI* menu = open(*centre);
    ASSERT_TRUE(menu);
    // Looks for a piece of the line that ends before the coordinates, which depend on the layout.
    // The count of one also rules out a second line for the same bar.
    EXPECT_EQ(logged.count("m_upgradeButtonPosition 2:("), 1u);
    menu->upgradeCallback();
    answer();
    confirmUpgrade(*menu);
    ASSERT_EQ(sent(MessageId::UpgradeBuilding).size(), 1u);
    EXPECT_EQ(logged.count("BaseCenterUI update!!!"), 1u);
    EXPECT_EQ(logged.count("Building id:" + centre->getCommonBuildingDetailInfo().buildingUUID + "\n"), 1u);
    EXPECT_EQ(logged.count("m_finishRightAwayButtonPosition:("), 1u) << "the running upgrade's bar";

    // Another kind's bar logs nothing of the sort.
    centre->closeBuildingUI(false);
    // Empties the log, so that the count below covers the cannon's menu alone and not the base
    // centre's lines.
    logged.clear();
    open(*firstOf(BuildingEum::CANNON));
    EXPECT_EQ(logged.count("m_upgradeButtonPosition"), 0u);
}

// Within the tutorial the base centre's running upgrade finishes free: the hand and the window over Complete now stand
// where the bar's row rectangle puts them, the hand goes with the tap, and the server's answer ends the countdown.
TEST_F(BuildingMenus, TheTutorialsFreeFinishPointsFromTheRowAndLeavesTheCountdownToTheServer) {
    Building* centre = firstOf(BuildingEum::BASCE_CENTER);
    ASSERT_TRUE(centre);
    BuildingManageUI* menu = open(*centre);
    // The upgrade is started by the normal flow before the tutorial is switched on. The menu is
    // then closed, so that opening it again builds the bar for the running upgrade under the
    // tutorial.
    menu->upgradeCallback();
    answer();
    confirmUpgrade(*menu);
    ASSERT_EQ(centre->getState(), BuildingState::Upgrading);
    centre->closeBuildingUI(false);
    play("forget");

    // The finished group has to be set before the login data arrives, and the tutorial's view is
    // there afterwards. The step is set before the menu opens, since the bar places hand and
    // window while it is made.
    UserData::shareInstance()->setFinishTutorialGroupID(TutorialGroup::Naming);
    deliver(VQNet::GCLoginFinishData());
    TutorialView* view = tutorialView();
    ASSERT_TRUE(view);
    TutorialController::shareInstance()->setGroupInfo(TutorialStep::FinishBaseCenter);
    menu = open(*centre);
    ASSERT_TRUE(menu);
    const engine::Widget* finish = menu->getFinishRightAwayButton();
    ASSERT_TRUE(finish);
    const BuildingSelectedUI& bar = *menu->getSelectedMenu();
    // Works out the expected spot separately: the middle of the row's right edge in world
    // coordinates, moved left by 0.65 of the button's width times the view's scale. A width of 110
    // at scale 1 gives 71.5.
    const engine::Rect row = bar.getRowRect();
    const engine::Vec2 edge = bar.convertToWorldSpace({row.maxX(), row.centre().y});
    const engine::Vec2 centreOfWindow =
        edge - engine::Vec2(0.65f * finish->getContentSize().width * view->getTargetScale().x, 0);
    // The window's rectangle is kept in the tutorial view's own space, so the world point is
    // converted before the two are compared.
    const engine::Vec2 expected = view->convertToNodeSpace(centreOfWindow);
    const engine::Rect window = view->getTouchShield()->getSwallowRect();
    EXPECT_NEAR(window.centre().x, expected.x, 0.5f);
    EXPECT_NEAR(window.centre().y, expected.y, 0.5f);
    EXPECT_EQ(window.size, finish->getContentSize());
    ASSERT_TRUE(view->getArrow()->isVisible());

    // Without a single star stone a priced finish would have to fail, so the request that goes out
    // below shows that the finish is free.
    UserData::shareInstance()->setStarNum(0);
    const int64_t left = centre->getLeftTime();
    ASSERT_GT(left, 0);
    menu->upgradeCompletedCallback();
    EXPECT_EQ(sent(MessageId::FinishBuilding).size(), 1u) << "free, and without a confirmation";
    EXPECT_FALSE(host().getMenu(BuildingEum::BASCE_CENTER));
    EXPECT_FALSE(view->getArrow()->isVisible());
    // Equality is right here because no time is played between the two readings. The countdown has
    // neither moved on nor been set to zero by the tap.
    EXPECT_EQ(centre->getLeftTime(), left) << "the countdown runs on until the answer";
    EXPECT_EQ(centre->getState(), BuildingState::Upgrading);
}

// The base centre's cancel confirmation stays up until its answer, and also while another request of the menu waits.
TEST_F(BuildingMenus, TheBaseCentresCancelConfirmationStaysWhileARequestWaits) {
    Building* centre = firstOf(BuildingEum::BASCE_CENTER);
    ASSERT_TRUE(centre);
    BuildingManageUI* menu = open(*centre);
    menu->upgradeCallback();
    answer();
    confirmUpgrade(*menu);
    ASSERT_EQ(centre->getState(), BuildingState::Upgrading);
    // Its unanswered request shuts the menu's gate, which the next line confirms. The cancel that
    // follows therefore meets a menu that may not send.
    menu->upgradeFastCallback();
    ASSERT_FALSE(menu->getCanSend());
    menu->upgradeCancelCallback();
    menu->cancelOkCallback();
    EXPECT_TRUE(shows<UpgradeCancelUI>(*menu));
    EXPECT_TRUE(sent(MessageId::CancelUpgradeBuilding).empty());
    answer();
    // The first confirmation was dropped, not kept for later, so it has to be pressed again after
    // the gate has opened. This time it sends, and the popup still waits for the answer.
    menu->cancelOkCallback();
    EXPECT_EQ(sent(MessageId::CancelUpgradeBuilding).size(), 1u);
    EXPECT_TRUE(shows<UpgradeCancelUI>(*menu)) << "until the answer";
    answer();
    EXPECT_FALSE(shows<UpgradeCancelUI>(*menu));
    EXPECT_EQ(centre->getState(), BuildingState::UpgradeCancelled);
}

// In the tutorial the base centre's upgrade panel confirms itself; sending goes on to the next step and closes the
// window and the hand that pointed at the panel.
TEST_F(BuildingMenus, TheTutorialsBaseCentreUpgradeConfirmsItselfAndPutsTheHandAway) {
    UserData::shareInstance()->setFinishTutorialGroupID(TutorialGroup::Naming);
    deliver(VQNet::GCLoginFinishData());
    TutorialView* view = tutorialView();
    ASSERT_TRUE(view);
    TutorialController::shareInstance()->setGroupInfo(TutorialStep::UpgradeBaseCenter);
    UserData::shareInstance()->setEnergyNum(1'000'000);
    Building* centre = firstOf(BuildingEum::BASCE_CENTER);
    ASSERT_TRUE(centre);
    // Short of resources, the confirmation asks first, and its OK sends; the answer's bar would point anew.
    UserData& user = *UserData::shareInstance();
    // Empty stores make the confirmation stop at its popup, and a billion star stones let the
    // popup's OK buy everything. That leaves a moment between opening the panel and sending, in
    // which the window can be set below.
    user.setCrystalUserNum(0);
    user.setCrystalStoreNum(0);
    user.setGasUserNum(0);
    user.setGasStoreNum(0);
    user.setStarNum(1'000'000'000);
    BuildingManageUI* menu = open(*centre);
    menu->upgradeCallback();
    answer();
    ASSERT_TRUE(shows<UpgradeResultUI>(*menu)) << "the panel's Upgrade was pressed by itself";
    // Puts up a window by hand, so that finding it empty afterwards proves that sending cleared it
    // and not that it was missing from the start.
    view->setTouchShield(engine::windowCentre(), {100, 100});
    menu->upgradeResultOkCallback();
    // The checks follow at once, without playing time. The step moves on, and window and hand go,
    // with the sending itself.
    ASSERT_EQ(sent(MessageId::UpgradeBuilding).size(), 1u);
    EXPECT_EQ(currentTutorialStep(), TutorialStep::FinishBaseCenter);
    EXPECT_EQ(view->getTouchShield()->getSwallowRect(), engine::Rect());
    EXPECT_FALSE(view->getArrow()->isVisible());
}

// What the upgrade panels' replies bring stays with the building, though no information panel was opened first.
TEST_F(BuildingMenus, AnUpgradePanelsReplyIsKeptByItsBuilding) {
    auto* roost = dynamic_cast<PatrolAircraft*>(firstOf(BuildingEum::PATROL_AIRCRAFT));
    ASSERT_TRUE(roost);
    // Emptied first, so that drones found later can only have come with the upgrade panel's reply.
    roost->setPatrolVertor({});
    open(*roost)->upgradeCallback();
    answer();
    EXPECT_FALSE(roost->getPatrolVertor().empty()) << "the drones, which the upgrade view's button shows";
    roost->closeBuildingUI(false);

    auto* hall = dynamic_cast<InterfaceLocation*>(firstOf(BuildingEum::INTERFACE_LOCATION));
    ASSERT_TRUE(hall);
    open(*hall)->enterCallback();
    answer();
    // The space is read from the building and not from the panel, so it shows that the reply was
    // stored where it outlives the menu.
    EXPECT_GT(hall->getSpace(), 0u);
    hall->closeBuildingUI(false);
}

// The legion building's upgrade panel goes out on every press and leaves the menu's gate alone: the legion list, the
// mail and the builders are not held up by it, and its answer does not open the gate for a list still on its way.
TEST_F(BuildingMenus, TheLegionHallsUpgradePanelNeitherWaitsForNorOpensTheGate) {
    Building* hall = firstOf(BuildingEum::INTERFACE_LOCATION);
    ASSERT_TRUE(hall);
    // Legion asks for power first, so the hall is set as powered and only the gate can hold the
    // request back.
    hall->getCommonBuildingDetailInfo().energyState = EnergyState::Powered;
    auto* menu = dynamic_cast<InterfaceLocationUI*>(open(*hall));
    ASSERT_TRUE(menu);
    // No time is played between these presses and the legion request. Two upgrade messages go out,
    // the gate stays open, and it is the legion request that shuts it.
    menu->upgradeCallback();
    menu->upgradeCallback();
    EXPECT_EQ(sent(MessageId::OpenUpgradeBuildingPanel).size(), 2u) << "sent on every press";
    EXPECT_TRUE(menu->getCanSend());
    menu->legionCallback();
    EXPECT_EQ(sent(MessageId::ShowLegions).size(), 1u) << "the legion list goes out while the panel waits";
    EXPECT_FALSE(menu->getCanSend());

    // An upgrade panel arriving while the list is on its way keeps the gate shut.
    VQNet::GCOpenUpgradeInterfaceLocationPanelData panel;
    // The reply carries the hall's own id, since a menu may pass over replies for another building
    // and the check below would then prove nothing.
    VQNet::CommonBuildingDetailInfoData& record = *panel.mutable_commonbuildinginfodata();
    record.set_buildinguuid(hall->getCommonBuildingDetailInfo().buildingUUID);
    record.set_level(hall->getCommonBuildingDetailInfo().level);
    record.set_energystate(EnergyState::Powered);
    // Handed over at once, before the frame in which the server's own answers arrive.
    VQNet::MessageManager::shareInstance()->deliver(MessageId::OpenUpgradeInterfaceLocationPanel, panel);
    EXPECT_FALSE(menu->getCanSend());
    // A press while the gate is shut must add no request, so the count stays at the one from
    // before.
    menu->legionCallback();
    EXPECT_EQ(sent(MessageId::ShowLegions).size(), 1u) << "one list at a time";
}

// The menu listens for the legion list from the moment it is made, and for one list only.
TEST_F(BuildingMenus, TheLegionHallOpensTheHubOnTheFirstLegionListItHears) {
    Building* hall = firstOf(BuildingEum::INTERFACE_LOCATION);
    // Opening the menu is enough: no button is pressed and no list is asked for, and the list
    // below arrives on its own.
    ASSERT_TRUE(open(*hall));
    GameUI& screens = *MainScene::shareInstance()->getGameUI();
    ASSERT_FALSE(screens.getLegionEnterUI());
    deliver(VQNet::GCShowLegionsData());
    EXPECT_TRUE(screens.getLegionEnterUI());
}

// Research, Explore and Legion ask for power before they look at the gate, so an unpowered building says why even
// while an answer is awaited.
TEST_F(BuildingMenus, AnUnpoweredBuildingSaysSoWhileARequestWaits) {
    for (const BuildingEum kind : {BuildingEum::RESEARCH_CENTER, BuildingEum::INTERFACE_LOCATION}) {
        Building* building = firstOf(kind);
        auto* menu = dynamic_cast<ScreenMenuUI*>(open(*building));
        ASSERT_TRUE(menu) << static_cast<int>(kind);
        // The information request is left unanswered to shut the gate. The power is taken away
        // only after that, so the request itself goes out normally.
        menu->enterCallback();
        ASSERT_FALSE(menu->getCanSend());
        building->getCommonBuildingDetailInfo().energyState = EnergyState::SwitchedOff;
        // Must show the power tip, not stay silent because of the shut gate. The order of the two
        // checks inside the callback is what this tells apart.
        menu->extraCallback();
        EXPECT_TRUE(find("text:" + text("STR_BUILDING_LACK_RESOURCE"))) << static_cast<int>(kind);
        building->getCommonBuildingDetailInfo().energyState = EnergyState::Powered;
        answer();
        building->closeBuildingUI(false);
        // Both kinds look for the same text, so the first tip has to be gone before the second
        // kind is tried. The limit of 600 frames keeps a lasting tip from hanging the loop.
        for (int frame = 0; frame < 600 && find("text:" + text("STR_BUILDING_LACK_RESOURCE")); ++frame) {
            play("frames 1");
        }
    }
}

// Make, Mount, Population and Research ask the server from the menu itself: one request while it waits, with the wait
// indicator up and the menu still open, and the answer ends the wait and opens the screen, behind which the menu
// closes. Closing the screen brings a fresh menu.
TEST_F(BuildingMenus, AScreensRequestWaitsInItsMenuAndItsAnswerOpensTheScreen) {
    // shown tells whether the kind's screen is open, through the pointer's conversion to bool, and
    // close shuts it. The barracks and the space craft centre share both the request and the
    // screen.
    struct Case {
        BuildingEum kind;
        MessageId request;
        std::function<bool(GameUI&)> shown;
        std::function<void(GameUI&)> close;
    };
    const Case cases[] = {
        {BuildingEum::BARRACKS, MessageId::OpenBuildTroopsPanel, [](GameUI& s) { return s.getSoldiersMakeUI(); },
         [](GameUI& s) { s.closeSoldiersMakeUI(); }},
        {BuildingEum::SPACE_CRAFT_CENTER, MessageId::OpenBuildTroopsPanel,
         [](GameUI& s) { return s.getSoldiersMakeUI(); }, [](GameUI& s) { s.closeSoldiersMakeUI(); }},
        {BuildingEum::LANDER, MessageId::OpenLoadingSpaceButton, [](GameUI& s) { return s.getMountTroopsUI(); },
         [](GameUI& s) { s.closeMountTroopsUI(); }},
        {BuildingEum::SPACE_STATION, MessageId::OpenPopulationManagerPanel,
         [](GameUI& s) { return s.getPopulationManageUI(); }, [](GameUI& s) { s.closePopulationManageUI(); }},
        {BuildingEum::RESEARCH_CENTER, MessageId::ClickHomeResearchCenter, [](GameUI& s) { return s.getResearchUI(); },
         [](GameUI& s) { s.closeResearchUI(); }},
    };
    GameUI& screens = *MainScene::shareInstance()->getGameUI();
    // The wait indicator belongs to the main scene and not to a menu, so one pointer serves for
    // every case.
    const LoadingLogin* indicator = childOf<LoadingLogin>(*MainScene::shareInstance());
    ASSERT_TRUE(indicator);
    for (const Case& each : cases) {
        const std::string name = fmt::format("kind {}", static_cast<int>(each.kind));
        Building* building = firstOf(each.kind);
        ASSERT_TRUE(building) << name;
        // Some of these buttons ask for power before anything else, so each building is set as
        // powered to leave the request as the only matter.
        building->getCommonBuildingDetailInfo().energyState = EnergyState::Powered;
        auto* menu = dynamic_cast<ScreenMenuUI*>(open(*building));
        ASSERT_TRUE(menu) << name;
        // The second press comes while the first waits. The checks below run before any time is
        // played, so they see the menu still open, the gate shut, the indicator running and no
        // screen yet.
        menu->extraCallback();
        menu->extraCallback();
        EXPECT_EQ(sent(each.request).size(), 1u) << name << ": one request while one waits";
        EXPECT_EQ(host().getMenu(each.kind), menu) << name << ": the menu waits for the answer";
        EXPECT_FALSE(menu->getCanSend()) << name;
        EXPECT_TRUE(indicator->isLoading()) << name;
        EXPECT_FALSE(each.shown(screens)) << name;

        answer();
        EXPECT_FALSE(indicator->isLoading()) << name << ": the answer ends the wait";
        EXPECT_TRUE(each.shown(screens)) << name;
        // These two kinds differ from the rest in that their menu is hidden and kept, not closed.
        // It must hold the very screen that the game shows, so the two pointers are compared.
        if (each.kind == BuildingEum::BARRACKS || each.kind == BuildingEum::SPACE_CRAFT_CENTER) {
            // The menu keeps its production screen, through which the host tells it of finished troops.
            const auto* troops = dynamic_cast<TroopsMenuUI*>(host().getMenu(each.kind));
            ASSERT_TRUE(troops) << name << ": the menu stays under its production screen";
            EXPECT_FALSE(troops->isVisible()) << name;
            EXPECT_EQ(troops->getSoldiersMakeUI(), screens.getSoldiersMakeUI()) << name;
        } else {
            EXPECT_FALSE(host().getMenu(each.kind)) << name << ": the menu closes behind the screen";
        }
        each.close(screens);
        // The host is asked again, because the earlier pointer may belong to a closed menu. For
        // the two production kinds the visibility check matters too, since their menu was hidden
        // before.
        ASSERT_TRUE(host().getMenu(each.kind)) << name << ": closing the screen brings a fresh menu";
        EXPECT_TRUE(host().getMenu(each.kind)->isVisible()) << name;
        building->closeBuildingUI(false);
        play("forget");
    }
}

// In the tutorial the base centre's upgrade confirms itself once its panel opens, and Complete now then finishes it for
// nothing, without a question; the menu goes with the request.
TEST_F(BuildingMenus, TheTutorialUpgradesTheBaseCentreByItselfAndFinishesItFree) {
    UserData& user = *UserData::shareInstance();
    user.setEnergyNum(1'000'000);
    // The tutorial resumes after the achievements are unlocked, and is moved on to the base centre's upgrade.
    user.setIsFinishTutorial(false);
    // The login data starts the tutorial from the last finished group, so both the flag and the
    // group have to be in place before it is delivered. The step is then set by hand.
    user.setFinishTutorialGroupID(TutorialGroup::UnlockAchievements);
    deliver(VQNet::GCLoginFinishData());
    TutorialController::shareInstance()->setGroupInfo(TutorialStep::UpgradeBaseCenter);
    Building* centre = firstOf(BuildingEum::BASCE_CENTER);
    ASSERT_TRUE(centre);
    const std::string uuid = centre->getCommonBuildingDetailInfo().buildingUUID;
    BuildingManageUI* menu = open(*centre);
    ASSERT_TRUE(menu);
    menu->upgradeCallback();
    answer();
    // Exactly one message with this building's id is accepted. It was sent by the panel itself
    // once its answer came, since the test has pressed nothing but Upgrade on the bar.
    EXPECT_THAT(sent(MessageId::UpgradeBuilding), testing::ElementsAre(testing::HasSubstr(uuid)));
    EXPECT_FALSE(isTutorialAt(TutorialStep::UpgradeBaseCenter)) << "sending it moves the tutorial on";
    // The first wait brought the panel, and this one brings the answer to the upgrade that the
    // panel sent. Only then is there time left to check.
    answer();
    ASSERT_GT(centre->getCommonBuildingDetailInfo().leftLevelUpTime, 0);
    centre->closeBuildingUI(false);
    play("forget");

    user.setStarNum(0);
    TutorialController::shareInstance()->setGroupInfo(TutorialStep::FinishBaseCenter);
    menu = open(*centre);
    ASSERT_TRUE(menu);
    const engine::Widget* finish = menu->getFinishRightAwayButton();
    ASSERT_NE(finish, nullptr);
    // The window opens left of the row's right end, by 0.65 of the button's width.
    const TutorialView* view = tutorialView();
    ASSERT_NE(view, nullptr);
    // Compares in world coordinates, so the window's centre is converted out of the tutorial
    // view's space. The expected point starts from the position that the menu itself reports.
    const engine::Vec2 window = view->convertToWorldSpace(view->getTouchShield()->getSwallowRect().centre());
    const engine::Vec2 expected = menu->getFinishRightAwayButtonPosition() -
                                  engine::Vec2(0.65f * finish->getContentSize().width * view->getTargetScale().x, 0);
    EXPECT_NEAR(window.x, expected.x, 0.5);
    EXPECT_NEAR(window.y, expected.y, 0.5);
    menu->upgradeCompletedCallback();
    EXPECT_THAT(sent(MessageId::FinishBuilding), testing::ElementsAre(testing::HasSubstr(uuid)));
    // The flag is set by the press and not by an answer. The two frames that follow let the menu
    // go before the host is asked for it.
    EXPECT_TRUE(GameData::shareInstance()->getIsClickFinish());
    play("frames 2");
    EXPECT_EQ(host().getMenu(BuildingEum::BASCE_CENTER), nullptr);
    user.setIsFinishTutorial(true);
}

// The gas extractor's information panel names it and captions its rows, from what the building knows, asking nothing.
TEST_F(BuildingMenus, TheGasExtractorsPanelNamesAndCaptionsWhatItShows) {
    GasCollection* extractor = nullptr;
    for (Building* building : MainScene::shareInstance()->getMapRender()->getBuildinges()) {
        // The extractor is found by its class among all buildings. As each cast overwrites the
        // pointer, it is null when none was found.
        if ((extractor = dynamic_cast<GasCollection*>(building))) break;
    }
    ASSERT_NE(extractor, nullptr);
    ASSERT_FALSE(extractor->getNamestringID().empty());
    ASSERT_NE(open(*extractor), nullptr);
    // Taps the real button on the bar by its text id, then waits long enough for a request to show
    // up, so that the empty list below means that none was sent.
    play("tap STR_BUTTON_INFOMATION \n seconds 0.5");
    EXPECT_TRUE(sent(MessageId::OpenBuildingInfoPanel).empty());
    AttackBuildingUI* panel = nullptr;
    // Searches everything shown in the scene and not just the menu's children, and keeps the first
    // panel found.
    drive::forEachShown(drive::sceneRoot(), [&panel](engine::Node& node) {
        if (!panel) panel = dynamic_cast<AttackBuildingUI*>(&node);
    });
    ASSERT_NE(panel, nullptr);
    const Layout layout = panel->getLayout();
    EXPECT_EQ(layout.label("Title")->getText(), text(extractor->getNamestringID()));
    EXPECT_TRUE(layout.label("Title")->isVisible());
    // The three captions sit in different parts of the layout and must read the same.
    for (const char* caption : {"BloodLabel", "PersonLimitLabel", "PersonLabel"}) {
        EXPECT_EQ(layout.label(caption)->getText(), text("STR_POPUP_HP")) << caption;
    }
    EXPECT_EQ(layout.widget("Panel_DescribleInfo").label("TextArea_Describle")->getText(),
              text(extractor->getDescstringID()));
    extractor->closeBuildingUI(false);
}
