/*
 * Builds army rows and popups directly, fills them through their setters and reads the resulting
 * child widgets back by name. The troop rows are never added to the scene, so their children are
 * searched from the row itself. The popups are added to the running game's UI, which lets scripted
 * taps reach them and lets a test check that they close. The fixture therefore logs in before any
 * test body runs.
 */
#include "data/game/UserData.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "ui/army/CommanderPropertyUI.h"
#include "ui/army/FastSupplySoldierUI.h"
#include "ui/army/SoldierItemUI.h"
#include "ui/host/GameUI.h"
#include "ui/item/PropertyPopups.h"

namespace {

/// Hidden widgets too, which the script's targets skip.
template <class T>
T* named(engine::Node& root, std::string_view name) {
    // The search is depth first and parents come before children. A node with the right name but
    // another type gives null and its own children are not searched, but the search goes on with
    // its siblings.
    if (root.getName() == name) return dynamic_cast<T*>(&root);
    for (const auto& child : root.getChildren()) {
        if (T* found = named<T>(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

class ArmyWidgets : public GameTest {
protected:
    // Logging in here, ahead of each test body, is what gives host() a main scene to take the game
    // UI from.
    ArmyWidgets() { play("login veteran \n forget"); }
    static GameUI& host() { return *MainScene::shareInstance()->getGameUI(); }
};

TEST_F(ArmyWidgets, ATroopRowShowsWhatItsStateAsks) {
    struct Case {
        SoldierItemState state;
        bool button, touchable, red, grey, notes;
        const char* level;
    };
    // LockedQuiet differs from Locked only in hiding the notes. Short hides the button yet leaves
    // it touch-enabled, so visibility and touch are separate columns.
    const Case cases[] = {
        {SoldierItemState::Locked, false, false, false, true, true, ""},
        {SoldierItemState::LockedQuiet, false, false, false, true, false, ""},
        {SoldierItemState::Available, true, true, false, false, false, "7"},
        {SoldierItemState::Chosen, true, true, false, false, false, "7"},
        {SoldierItemState::Short, false, true, true, false, false, "7"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.state));
        SoldierItemUI* row = SoldierItemUI::create();
        row->initData();
        row->setName("Marine");
        row->setNoteInfo("Research centre");
        // Every row gets level 7, so the empty level text expected of the two locked states has to
        // come from the state. The note level is 3 so that the two numbers cannot be mistaken for
        // each other.
        row->setLevel(7);
        row->setNoteLevel(3);
        row->setData(each.state);
        EXPECT_EQ(named<engine::Label>(*row, "Label_name")->getText(), "Marine");
        EXPECT_EQ(named<engine::Button>(*row, "Button")->isVisible(), each.button);
        EXPECT_EQ(named<engine::Button>(*row, "Button")->isTouchEnabled(), each.touchable);
        EXPECT_EQ(named<engine::ImageView>(*row, "ImageView_red")->isVisible(), each.red);
        EXPECT_EQ(named<engine::ImageView>(*row, "ImageView_gray")->isVisible(), each.grey);
        EXPECT_EQ(named<engine::Label>(*row, "Label_noteInfo")->isVisible(), each.notes);
        EXPECT_EQ(named<engine::Label>(*row, "Label_level")->getText(), each.level);
        if (each.notes) EXPECT_EQ(named<engine::Label>(*row, "Label_noteLevel")->getText(), "3");
    }
}

TEST_F(ArmyWidgets, FastSupplyMarksAPriceThePlayerCannotPayAndRunsItsButtons) {
    UserData& user = *UserData::shareInstance();
    user.setStarNum(10);
    // With 10 stars, a price of 10 is just payable and stays uncoloured, while 11 is one too many
    // and turns red.
    for (const int64_t price : {10, 11}) {
        FastSupplySoldierUI* popup = FastSupplySoldierUI::create();
        popup->initData(price, 500, 300);
        int oks = 0;
        // The second callback removes the popup, so the next price's lookups by name cannot find
        // the previous one.
        popup->setButton([&oks] { ++oks; }, [popup] { popup->removeFromParent(); });
        host().addChild(popup, 50);
        const engine::Label* cost = find<engine::Label>("costnumber");
        ASSERT_NE(cost, nullptr);
        const bool red = cost->getColor() == engine::Color{255, 0, 0};
        EXPECT_EQ(red, price > 10);
        EXPECT_EQ(find<engine::Label>("crystalnum")->getText(), "500");
        play("tap Okbutton");
        EXPECT_EQ(oks, 1);
        play("tap DeleteButton \n expect-no Okbutton");
    }
}

TEST_F(ArmyWidgets, ThePropertySheetNamesItsKindsAndClosesOnATouchOutsideItsBox) {
    CommanderPropertyUI* sheet = CommanderPropertyUI::create();
    sheet->setAttackNum(182);
    sheet->setGoalType(1);
    sheet->setHurtType(3);
    sheet->initData({100, 300});
    sheet->setPropertyText();
    host().addChild(sheet, 50);
    EXPECT_EQ(find<engine::Label>("AttackNumber")->getText(), "182");
    EXPECT_EQ(find<engine::Label>("GoalTypeNum")->getText(), "Air");
    EXPECT_EQ(find<engine::Label>("HurtTypeNum")->getText(), "Zone");
    // The first touch lands inside the box and must leave the sheet open; the second, further left
    // at the same height, must close it.
    play("tap-at 440 320 \n expect AttackNumber \n tap-at 100 320 \n expect-no AttackNumber");
}

// The equipment sheet shares the commander's; it names its lines otherwise and keeps a larger box open.
TEST_F(ArmyWidgets, TheEquipmentSheetLeavesUnknownKindsAsLaidOut) {
    EquipmentPropertyUI* sheet = EquipmentPropertyUI::create();
    sheet->setTitleName("Pulse Rifle");
    sheet->setAttackDistance(6);
    sheet->setGoalType(2);
    sheet->setHurtType(5);
    sheet->initData();
    sheet->setPropertyText();
    host().addChild(sheet, 50);
    EXPECT_EQ(find<engine::Label>("Title")->getText(), "Pulse Rifle");
    // The label named AttackTypeNum carries the attack distance, here 6.
    EXPECT_EQ(find<engine::Label>("AttackTypeNum")->getText(), "6");
    // Goal type 2 and hurt type 5 have no name on this sheet, so both labels stay empty. The
    // search through named would find them even if they were hidden.
    EXPECT_EQ(named<engine::Label>(*sheet, "GoalTypeNum")->getText(), "");
    EXPECT_EQ(named<engine::Label>(*sheet, "HurtTypeNum")->getText(), "");
    play("tap-at 300 200 \n expect AttackTypeNum \n tap-at 1100 600 \n expect-no AttackTypeNum");
}
