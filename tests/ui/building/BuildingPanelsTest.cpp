/*
 * Drives the building panels, the description cards, the building bubble and the finish-now popup
 * of a logged-in game, and checks what a player would read from them. Each fixture test creates a
 * node, puts it into the main scene, feeds it through setters and then finds its labels, images
 * and lists by name. The order of the calls counts: the figures go in before the calls that write
 * them out, such as setData, setText or setNum, and the widgets are read last. The last test needs
 * no game, as it only parses a footprint string.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/scene/Director.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "ui/building/AttackBuildingUI.h"
#include "ui/building/BuildingInfoUI.h"
#include "ui/building/BuildingUpgradeUI.h"
#include "ui/building/Confirmations.h"
#include "ui/building/ViewPlayerBuildingsUI.h"
#include "ui/widget/DescribeWidget.h"

using Mode = AttackBuildingUI::Mode;

class BuildingPanels : public GameTest {
protected:
    BuildingPanels() { play("login veteran \n forget"); }

    template <class T>
    static T* shown(T* node) {
        // The scene keeps the node from here on. The raw pointer that comes back is good only
        // while the node stays in the scene, so a test must not touch a panel after removing it or
        // after a tap has closed it.
        MainScene::shareInstance()->addChild(node, 5);
        return node;
    }

    /// What a row reads, left to right, from the labels that the panel wrote into its host.
    static std::string row(const Layout& layout, std::string_view host) {
        // The host's own text is left out: only its direct children that are labels count. They
        // are sorted by x, since the order of the children need not be the order on screen, and
        // joined without a separator, so that a label "10" and a label "+5" to its right read
        // "10+5".
        std::vector<engine::Label*> parts;
        for (engine::Node* child : layout.label(host)->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) parts.push_back(label);
        }
        std::ranges::sort(parts, {}, [](const engine::Label* label) { return label->getPosition().x; });
        std::string line;
        for (const engine::Label* label : parts) line += label->getText();
        return line;
    }
};

// A name too long for its cell shrinks to it, and the other names of the row take the same size.
TEST_F(BuildingPanels, TheUnlockedBuildingsNamesShareOneSize) {
    BuildingUpgradeUI* panel = shown(BuildingUpgradeUI::create());
    panel->initData();
    std::vector<UnlockBuildingInfo> unlocks;
    // The trailing 1 is the count of the unlocked building. The text id fills both text fields of
    // the entry, and the two ids give the rows different names to fit.
    for (const char* name : {"STR_POPUP_HP", "STR_HINT_FREE_WORKER"})
        unlocks.push_back({{2, "3;3", "", name, name}, 1});
    panel->setUnlockBuildingInfoVector(unlocks);
    panel->setData("Command Spire", 1, [] {});
    panel->addUnlockBuild("Unlocks", "wbk/ui/ui_unlockBuilding.json");
    std::vector<float> sizes;
    for (engine::Widget* row : panel->getLayout().scroll("LockBuildScrollview")->getInnerContainer()->getWidgets()) {
        const engine::Label* name = Layout(row).label("UnlockName").get();
        // The style's maxWidth is the width of the cell, and half a unit is left for rounding.
        // Comparing the sizes alone would also pass if both names ran out of their cells.
        EXPECT_LE(name->getContentSize().width, name->getStyle().maxWidth + 0.5f);
        sizes.push_back(name->getStyle().fontSize);
    }
    // An assertion and not an expectation, because the next line indexes both entries and must not
    // run on a shorter list.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_FLOAT_EQ(sizes[0], sizes[1]);
}

// Row A writes the difference whatever its sign, so 10 to 8 reads "10+-2" and 10 to 10 reads
// "10+0". Rows B and C write a gain only when the next figure is the higher one, so both of these
// cases read a bare "10". Giving the three rows one shared formatter would break this.
TEST_F(BuildingPanels, TheUpgradePanelShowsEachRowsGainByItsOwnRule) {
    struct Case {
        int current, next;
        std::string rowA, rowB, rowC;
    };
    for (const Case& each : std::vector<Case>{
             {10, 15, "10+5", "10+5", "10+5"}, {10, 10, "10+0", "10", "10"}, {10, 8, "10+-2", "10", "10"}}) {
        BuildingUpgradeUI* panel = shown(BuildingUpgradeUI::create());
        panel->initData();
        // All three rows get the same pair of figures, so that any difference between their texts
        // comes from the rule of the row and not from its input.
        panel->setCurrentNumA(each.current);
        panel->setNextNumA(each.next);
        panel->setCurrentNumB(each.current);
        panel->setNextNumB(each.next);
        panel->setCurrentNumC(each.current);
        panel->setNextNumC(each.next);
        panel->setData("Bunker", 13, [] {});
        const Layout layout = panel->getLayout();
        // The current figure is 10 in every case, so the next figure is enough to tell in a
        // failure message which case it was.
        EXPECT_EQ(row(layout, "AddBlood"), each.rowA) << each.next;
        EXPECT_EQ(row(layout, "AddEnergy"), each.rowB) << each.next;
        EXPECT_EQ(row(layout, "AddPerson"), each.rowC) << each.next;
        panel->removeFromParent();
    }
}

// A crystal cost of 0 hides the crystal icon, while the gas cost of 400 keeps its text. The energy
// icon is hidden too, although the second figure given to setEnergyLabel is 5.
TEST_F(BuildingPanels, TheUpgradePanelHidesWhatCostsNothing) {
    BuildingUpgradeUI* panel = shown(BuildingUpgradeUI::create());
    panel->initData();
    panel->setCrystalNum(0);
    panel->setGasNum(400);
    panel->setIsEnergyStation(true);
    panel->setCurrentNumC(3);
    panel->setNextNumC(5);
    panel->setUpgradeTime("1h 20m");
    panel->setBloodLabel(text("STR_POPUP_HP"));
    panel->setEnergyOccupyLabel(text("STR_POPUP_ENERGY_CEILING"));
    panel->setPersonLabel(text("STR_POPUP_ENERGY_RECOVER"));
    panel->setDescribeId("STR_HINT_ENERGY_DESCRIBE");
    panel->setAnimationName("idle_01");
    panel->setLevelNum(3);
    panel->setCurrentLevel(3);
    panel->setData("Reactor", 3, [] {});
    panel->setInformationPanel();
    panel->setEnergyLabel(0, 5);
    play("seconds 1 \n shot panel-upgrade.png");
    const Layout layout = panel->getLayout();
    EXPECT_FALSE(layout.image("CrystalIcon")->isVisible());
    EXPECT_EQ(layout.label("GasLabel")->getText(), "400");
    EXPECT_FALSE(layout.image("EnergyIcon")->isVisible());
    // The gain is 5 - 3 = 2, and the hour unit follows it after a slash. In the test of the three
    // rows, which does not set the energy station flag, the same row ends with the gain.
    EXPECT_EQ(row(layout, "AddPerson"), "3+2/" + text("STR_HINT_HOURS"));
    EXPECT_NE(panel->getUpgradeButton(), nullptr);
}

TEST_F(BuildingPanels, AnUnlockedBuildingShowsItsCountAndOneDescriptionAtATime) {
    BuildingUpgradeUI* panel = shown(BuildingUpgradeUI::create());
    panel->initData();
    // The two entries differ in their type and in their count, 1 and 2. A count of 1 leaves the
    // Number label hidden and a count of 2 shows it, which gives the false and true expected
    // below, in the order of the entries.
    panel->setUnlockBuildingInfoVector(
        {{{13, "3;3", "", "STR_POPUP_HP", "STR_POPUP_HP"}, 1}, {{14, "3;3", "", "STR_POPUP_HP", "STR_POPUP_HP"}, 2}});
    panel->setData("Command Spire", 1, [] {});
    panel->addUnlockBuild("Unlocks", "wbk/ui/ui_unlockBuilding.json");
    game_.frames(2);
    const ScrollHandle list = panel->getLayout().scroll("LockBuildScrollview");
    std::vector<bool> counts;
    for (engine::Widget* row : list->getInnerContainer()->getWidgets()) {
        counts.push_back(Layout(row).label("Number")->isVisible());
    }
    EXPECT_THAT(counts, testing::ElementsAre(false, true));
    // The path names the row first and then the node in it. One tap on it has to bring up a
    // DescribeWidget.
    play("tap UnlockBuilding/Soldier \n expect DescribeWidget");
}

// A level of the Command Spire unlocks up to six kinds of building at the start, and all six show whole.
TEST_F(BuildingPanels, SixUnlockedBuildingsFitTheListWhole) {
    BuildingUpgradeUI* panel = shown(BuildingUpgradeUI::create());
    panel->initData();
    std::vector<UnlockBuildingInfo> unlocks;
    for (int type : {2, 4, 9, 10, 12, 13}) unlocks.push_back({{type, "3;3", "", "STR_POPUP_HP", "STR_POPUP_HP"}, 1});
    panel->setUnlockBuildingInfoVector(unlocks);
    panel->setData("Command Spire", 1, [] {});
    panel->addUnlockBuild("Unlocks", "wbk/ui/ui_unlockBuilding.json");
    game_.frames(2);
    const ScrollHandle list = panel->getLayout().scroll("LockBuildScrollview");
    const engine::Rect view = list->getWorldBounds();
    // Without this check a list that stayed empty would pass, because the loop below would have
    // nothing to compare.
    ASSERT_EQ(list->getInnerContainer()->getWidgets().size(), 6u);
    for (engine::Widget* row : list->getInnerContainer()->getWidgets()) {
        // World bounds put the cell and the list into one coordinate system, whatever the scroll's
        // inner container does to its children. Only the left and right edges are compared, so a
        // cell that is cut off above or below would not be noticed here.
        const engine::Rect cell = Layout(row).widget("bgView")->getWorldBounds();
        EXPECT_GE(cell.minX(), view.minX());
        EXPECT_LE(cell.maxX(), view.maxX());
    }
}

// The bonus goes in apart from the base figure: 300 with a bonus of 0 reads "300", and 40 with a
// bonus of 6 reads "40+6". This differs from the upgrade panel, which takes a current and a next
// figure and works out the gain itself.
TEST_F(BuildingPanels, TheInformationPanelShowsBonusesOnlyAboveZero) {
    BuildingInfoUI* panel = shown(BuildingInfoUI::create());
    panel->setTitle("Bunker");
    panel->initData();
    panel->setCurrentNumA(300);
    panel->setHpAdd(0);
    panel->setCurrentNumB(40);
    panel->setAtkAdd(6);
    panel->setLevelNum(4);
    panel->setText();
    panel->setNum();
    panel->setEnergyLabel(0);
    panel->setImage(13, "idle_01");
    panel->setPanel("STR_HINT_ENERGY_DESCRIBE");
    panel->setAttackRangeNum("4");
    panel->setMakePanel();
    play("seconds 1 \n shot panel-information.png");
    const Layout layout = panel->getLayout();
    EXPECT_EQ(row(layout, "BloodNum"), "300");
    EXPECT_EQ(row(layout, "PersonNum"), "40+6");
    EXPECT_EQ(layout.label("LevelNum")->getText(), "4");
    EXPECT_FALSE(layout.image("energyIcon")->isVisible());
    // The unit's text begins with its blank: "4 tiles", not "4  tiles".
    ASSERT_EQ(text("STR_POPUP_GRID").front(), ' ');
    EXPECT_EQ(layout.label("AttackDistanceNumber")->getText(), "4" + text("STR_POPUP_GRID"));
}

// Two value rows stand at the height of the picture's middle, not in a corner over a bare block, and the description
// still begins under both.
TEST_F(BuildingPanels, FewValueRowsStandBesideThePicturesMiddle) {
    BuildingInfoUI* panel = shown(BuildingInfoUI::create());
    panel->setTitle("Command Spire");
    panel->initData();
    panel->setCurrentNumA(47900);
    panel->setCurrentNumB(45);
    panel->setLevelNum(8);
    panel->setText();
    panel->setNum();
    panel->setEnergyLabel(0);
    panel->setWorkerTextUnVisible();
    panel->setImage(1, "idle_01");
    panel->setPanel("STR_HINT_ENERGY_DESCRIBE");
    play("seconds 1");
    const Layout layout = panel->getLayout();
    const engine::Rect first = layout.widget("RowA")->getWorldBounds();
    const engine::Rect second = layout.widget("RowB")->getWorldBounds();
    // World y grows upwards, so maxY is the top of the building's picture and minY the foot of the
    // level figure. The middle is therefore that of the picture together with the level under it,
    // not of the picture alone.
    const float picture =
        (layout.widget("BaseBuilding")->getWorldBounds().maxY() + layout.widget("LevelNum")->getWorldBounds().minY()) /
        2;
    // The top of the first row and the foot of the second enclose both rows, so half their sum is
    // the middle of the pair, whatever the gap between them is.
    EXPECT_NEAR((first.maxY() + second.minY()) / 2, picture, 1.5f);
    EXPECT_GT(first.minY(), second.maxY()) << "the rows keep their order";
    // The top edge of the description has to lie below the foot of the lower row. Moving the rows
    // down to the middle must not push them into it.
    EXPECT_LT(layout.widget("DescriptionPanel")->getWorldBounds().maxY(), second.minY());
}

TEST_F(BuildingPanels, AnEmptyLanderShowsFourEmptySlots) {
    BuildingInfoUI* panel = shown(BuildingInfoUI::create());
    panel->initData();
    // The id has to be set before setLanderPanel, which fills the list. It matches no lander, and
    // the list still gets four widgets; the test counts them and does not look at what they show.
    panel->setLanderBuildingUUID("no-such-lander");
    panel->setLanderPanel();
    const ScrollHandle list = panel->getLayout().scroll("LanderScrollView");
    EXPECT_EQ(list->getInnerContainer()->getWidgets().size(), 4u);
}

TEST_F(BuildingPanels, TheCombinedPanelFormatsGainsRangesIntervalsAndTargets) {
    AttackBuildingUI* panel = shown(AttackBuildingUI::create());
    // The tests of this panel choose the mode before initData. This one changes it again further
    // down, after the attack and upgrade parts are filled and before setText writes the rows.
    panel->setCurrentOperateType(Mode::CombatUpgrade);
    panel->initData();
    panel->setCurrentNumA(100);
    panel->setNextNumA(90);
    panel->setCurrentNumB(50);
    panel->setNextNumB(40);
    panel->setCurrentNumC(7);
    panel->setNextNumC(9);
    panel->setIsReduceResource(true);
    panel->setAttackRangeValue("3;7");
    panel->setAttackSpeedValue(1.5f);
    panel->setTargetKindValue("0;1");
    panel->setUpgradeCostGas(400);
    panel->setAttackInfoPanel(false);
    panel->setUpgradePanel([] {});
    panel->setCurrentOperateType(Mode::ShowGains);
    panel->setTitleLableText("Twin Turret");
    panel->setBloodLableText(text("STR_POPUP_HP"));
    panel->setEngryLableText(text("STR_POPUP_ATK"));
    panel->setAttackLableText(text("STR_CRYSTAL_REFINE"));
    panel->setImage(13, "idle_01", {0.5f, 0.5f});
    panel->setText();
    panel->setEnergyLabel(10, 14);
    play("seconds 1 \n shot panel-combined.png");

    const Layout layout = panel->getLayout();
    // A fall is written in two ways here: the first row keeps the plus before a negative
    // difference, 90 - 100 giving "100+-10", while the second writes 40 - 50 as "50-10".
    EXPECT_EQ(row(layout, "BloodNum"), "100+-10");
    EXPECT_EQ(row(layout, "PersonNum"), "50-10");
    // This row does not print its current figure as it stands: 7 and 9 went in, and "3+2" comes
    // out. Code that copies the way of the two rows above would write "7+2".
    EXPECT_EQ(row(layout, "WorkerNum"), "3+2");
    // The energy's figures stand in the rows' size, as one more row.
    const LabelHandle energy = layout.label("EnergyLabel");
    EXPECT_EQ(energy->getText(), "10+4");
    for (engine::Node* child : layout.label("BloodNum")->getChildren()) {
        if (const auto* figure = dynamic_cast<engine::Label*>(child)) {
            EXPECT_EQ(figure->getStyle().fontSize, energy->getStyle().fontSize) << figure->getText();
        }
    }
    // The three value boxes each hold a label called Label_Value, so it has to be looked up within
    // its own box. The raw values are "3;7" for the range and "0;1" for the targets; the first
    // becomes "3-7", and the second becomes the ground text, a blank and the air text.
    const Layout attack = layout.widget("Panel_AttackInfo");
    EXPECT_EQ(attack.widget("ImageView_AttackRange").label("Label_Value")->getText(), "3-7");
    EXPECT_EQ(attack.widget("ImageView_AttackSpeed").label("Label_Value")->getText(), "1.5");
    EXPECT_EQ(attack.widget("ImageView_TargetKind").label("Label_Value")->getText(),
              text("STR_BUTTON_ATTACK_GROUND") + " " + text("STR_BUTTON_ATTACK_AIR"));
    const Layout upgrade = layout.widget("Panel_Upgrade");
    // A cost of gas alone stands in Label_CrystalNum, and the ImageView_Gas place is hidden. Look
    // for a lone gas cost under the crystal label's name.
    EXPECT_EQ(upgrade.label("Label_CrystalNum")->getText(), "400");
    EXPECT_FALSE(upgrade.image("ImageView_Gas")->isVisible());
}

TEST_F(BuildingPanels, APatrolBaseWithoutAircraftOpensNoAircraft) {
    AttackBuildingUI* panel = shown(AttackBuildingUI::create());
    panel->setCurrentOperateType(Mode::PatrolUpgrade);
    panel->initData();
    // No aircraft was handed over before this call. The tap on the view button then has to do
    // nothing: the panel stays visible and no BuildingInfo opens.
    panel->setPatrolAircraftUpgradePanel();
    play("tap Panel_PatrolAircraftUpgrade/ViewButton");
    EXPECT_TRUE(panel->getLayout()->isVisible());
    EXPECT_EQ(find("BuildingInfo"), nullptr);
}

// An aircraft's own card shows the description that the base's panel was given, which is a finished text already.
TEST_F(BuildingPanels, AnAircraftsCardShowsTheBasesDescriptionAsItStands) {
    AttackBuildingUI* panel = shown(AttackBuildingUI::create());
    panel->setCurrentOperateType(Mode::PatrolInformation);
    panel->initData();
    TroopInfo aircraft;
    aircraft.stringID = "STR_BUILDING_PATROL_AIRCRAFT";
    aircraft.level = 2;
    // The aircraft and the description have to be in place before setPatrolAircraftPanel builds
    // the view that the tap opens. The aircraft carries its name as a text id, whereas the
    // description is already looked up.
    panel->setPatrolVertor({aircraft});
    panel->setDescribleLabelText(text("STR_BUILDING_18_DESC"));
    panel->setPatrolAircraftPanel();
    play("tap viewButton \n expect BuildingInfo");
    const auto* description = find<engine::Label>("BuildingInfo/Label_167");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getText(), text("STR_BUILDING_18_DESC"));
    play("shot panel-aircraft.png");
}

TEST_F(BuildingPanels, TheLevelCardCapsTheCommandersLevel) {
    // The limits fit the level plus 10, held at 100: 50 gives 60, 90 gives exactly 100, and 95
    // would give 105 but stays at 100.
    for (const auto& [level, limit] : std::vector<std::pair<int, std::string>>{{50, "60"}, {90, "100"}, {95, "100"}}) {
        // Property 1000 carries the level. The doubled braces are how fmt writes a single brace,
        // so the game receives "property { key: 1000 value: 50 }".
        play(fmt::format("deliver 2404 property {{ key: 1000 value: {} }}", level));
        DescribeWidget* card = shown(DescribeWidget::create());
        card->initItemData();
        card->addDecribe();
        bool found = false;
        // The lines of the card are children of its last child, which is the content added just
        // before. The limit has no name to find it by, so its text and its height of 90 have to
        // match together; moving the line breaks this test even if the text is right.
        for (engine::Node* node : card->getChildren().back()->getChildren()) {
            const auto* label = dynamic_cast<engine::Label*>(node);
            found = found || (label && label->getText() == limit && label->getPosition().y == 90);
        }
        EXPECT_TRUE(found) << level;
        card->removeFromParent();
    }
}

TEST_F(BuildingPanels, TheCrystalCardProtectsItsBaseAndAShareOfTheRest) {
    UserData* user = UserData::shareInstance();
    // With nothing in the stores, the amount held is just what each call passes in as the user's
    // crystal.
    user->setCrystalStoreNum(0);
    user->setProtectCrystalNumber(5000);
    user->setProtectPercent(0.2f);
    const auto protectedShown = [&](int64_t held, bool warehouse) {
        user->setCrystalUserNum(held);
        user->setHaveProtectiveHouse(warehouse);
        DescribeWidget* card = shown(DescribeWidget::create());
        card->initItemData();
        card->addResourceDescribe(DescribeWidget::Resource::Crystal);
        // "none" stays when no such label exists, which is what a base without a warehouse has to
        // show. From this line on the name hides the fixture's helper, so the card has to be
        // created above it.
        std::string shown = "none";
        for (engine::Node* node : card->getChildren().back()->getChildren()) {
            const auto* label = dynamic_cast<engine::Label*>(node);
            // The figure is recognised by its line, at y 130, and by its right-hand anchor, since
            // its text is what the test wants to learn.
            if (label && label->getPosition().y == 130 && label->getAnchorPoint().x == 1) shown = label->getText();
        }
        card->removeFromParent();
        return shown;
    };
    // The protected amount is the base of 5000 plus 20 percent of what is held above it. With 6000
    // held that is 5000 + 0.2 * 1000 = 5200. With 3000 held nothing lies above the base, and the
    // card shows the full 5000 and not the smaller stock.
    EXPECT_EQ(protectedShown(3000, true), "5000");
    EXPECT_EQ(protectedShown(6000, true), "5200");
    EXPECT_EQ(protectedShown(6000, false), "none");
}

TEST_F(BuildingPanels, TheCardClosesOnTheNextTouchWhichReachesNothingElse) {
    int closed = 0;
    DescribeWidget* card = shown(DescribeWidget::create());
    card->initItemData();
    card->addBuildingDescribe("STR_HINT_CRYSTAL_DESCRIBE");
    card->setPosition(300, 200);
    card->setRemoveCallback([&] { ++closed; });
    // A weak reference does not keep the card alive, so it turns empty once the card is destroyed.
    // The raw pointer could not tell this and must not be used after the tap.
    const engine::Weak<DescribeWidget> shownCard = card;
    play("shot card-building.png");
    play("tap-at 100 100");
    // The count has to be exactly one: the callback runs on closing and is not repeated when the
    // card is destroyed.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shownCard);
}

TEST_F(BuildingPanels, TheBubbleShowsLevelAndAttackOnlyWhereTheyMeanSomething) {
    ViewPlayerBuildingsUI* bubble = shown(ViewPlayerBuildingsUI::create());
    // The bubble's layout is reached through its first child's first child, and the static cast
    // does not check the type. A node added ahead of either one would break this line.
    const Layout layout(static_cast<engine::Widget*>(bubble->getChildren().front()->getChildren().front().get()));
    // The two zeros are the level and the attack, and each hides its label. The 120 is the hit
    // points, which are shown.
    bubble->setItem(nullptr, 0, "", 120, 0);
    EXPECT_FALSE(layout.label("LevelNum")->isVisible());
    EXPECT_FALSE(layout.label("AttackNum")->isVisible());
    EXPECT_EQ(layout.label("BuildingName")->getText(), "Name");
    EXPECT_EQ(layout.label("HpNumber")->getText(), "120");

    // The same bubble is filled again, now for a commander, so what the first call hid or wrote
    // has to be replaced and not left standing.
    bubble->setCommanderItem(nullptr, "STR_POPUP_HP", 900, 45, 12);
    EXPECT_TRUE(layout.image("CommanderBg")->isVisible());
    EXPECT_EQ(layout.label("AttackNum")->getText(), "45");
    EXPECT_EQ(layout.label("defenseNumber")->getText(), "12");
    bubble->setUIVisible(false);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(BuildingPanels, TheFinishNowPriceStandsCentredUnderTheQuestion) {
    // Prices of one, two and five digits give lines of different widths, so a fixed offset that
    // centres one of them would fail for another.
    for (const int64_t price : {1, 42, 12345}) {
        UpgradeCompletedUI* popup = shown(UpgradeCompletedUI::create());
        popup->initData(price);
        const Layout layout = popup->getLayout();
        engine::Node* line = layout.label("StarNum");
        // The figure is drawn by the children of StarNum, whose boxes are relative to it, so its x
        // is added to each right edge. The furthest edge ends the line, and the star's left edge
        // begins it.
        float right = line->getPositionX();
        for (const engine::Node* part : line->getChildren()) {
            right = std::max(right, line->getPositionX() + part->getBoundingBox().maxX());
        }
        const float left = layout.image("StarIcon")->getBoundingBox().minX();
        EXPECT_NEAR((left + right) / 2, layout.label("CostLabel")->getPositionX(), 1) << price;
        popup->removeFromParent();
    }
}

TEST(SimpleBuildingInfo, ReadsItsFootprintOnlyFromTwoNumbers) {
    struct Case {
        std::string grid;
        engine::Size size;
    };
    for (const Case& each : std::vector<Case>{
             {"3;4", {3, 4}}, {"12;2", {12, 2}}, {"33", {7, 7}}, {"3;x", {7, 7}}, {";;;", {7, 7}}, {"5;", {7, 7}}}) {
        // The gridSize of 7 by 7 is the fallback and equals none of the parsed sizes, so it shows
        // when the string was turned down. A string is taken whole or not at all: "3;x" gives 7 by
        // 7, not 3 by 7.
        SimpleBuildingInfo kind{.grid = each.grid, .gridSize = {7, 7}};
        EXPECT_EQ(kind.getGridSize(), each.size) << each.grid;
    }
}
