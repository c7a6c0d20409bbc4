#include <gmock/gmock.h>

#include <set>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/record/MechaRecords.h"
#include "data/record/PropertyKey.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Director.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "main/MainScene.h"
#include "net/data/Common.pb.h"
#include "net/data/Mecha.pb.h"
#include "tests/support/GameTest.h"
#include "tests/support/HeardSounds.h"
#include "ui/army/CommanderMechaUI.h"
#include "ui/host/GameUI.h"
#include "ui/item/CommonExplainUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfEquipCompareUI.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct Piece {
    std::string uuid;
    int slot;
    int levelLimit;
    int quality;
    std::map<int, int> base = {};
    std::map<int, int> random = {};
    int level = 0;
    bool worn = false;
};

ItemList bagOf(const std::vector<Piece>& pieces) {
    ItemList bag;
    for (const Piece& piece : pieces) {
        auto item = std::make_shared<ItemInfomation>();
        item->itemUUID = piece.uuid;
        item->itemType = ItemKind::Equipment;
        item->itemDetailType = piece.slot;
        item->levelLimit = piece.levelLimit;
        item->quality = piece.quality;
        item->basePropertie = piece.base;
        item->randomPropertie = piece.random;
        item->level = piece.level;
        item->isInDress = piece.worn;
        bag.push_back(item);
    }
    return bag;
}

struct DressCase {
    const char* what;
    std::vector<Piece> bag;
    std::vector<std::string> chosen;
    std::vector<int> slots;
};

TEST(AutomaticEquipping, ChoosesByUseLevelThenQualityThenBaseValueThenRandomCount) {
    const DressCase cases[] = {
        {"only pieces the commander may wear count", {{"w10", 1, 10, 1}, {"w20", 1, 20, 5}}, {"w10"}, {1}},
        {"the higher quality of one use level", {{"q3", 1, 10, 3}, {"q4", 1, 10, 4}}, {"q4"}, {1}},
        {"the larger base value of one quality",
         {{"b120", 1, 10, 3, {{2002, 120}}}, {"b150", 1, 10, 3, {{2002, 150}}}},
         {"b150"},
         {1}},
        {"the best piece is worn already",
         {{"b120", 1, 10, 3, {{2002, 120}}}, {"b150", 1, 10, 3, {{2002, 150}}, {}, 0, true}},
         {},
         {}},
        {"the base value is the last that is not zero, not the sum",
         {{"sum", 2, 10, 3, {{2001, 500}, {2002, 100}, {2003, 0}}}, {"last", 2, 10, 3, {{2001, 10}, {2002, 200}}}},
         {"last"},
         {2}},
        {"more random properties win among equal base values",
         {{"one", 3, 10, 3, {{2001, 50}}, {{2032, 4}, {2035, 0}}},
          {"two", 3, 10, 3, {{2001, 50}}, {{2032, 1}, {2035, 1}}}},
         {"two"},
         {3}},
        {"a mecha goes by intensify level alone",
         {{"m3", 5, 10, 4, {{2002, 900}}, {{2032, 1}}, 3}, {"m7", 5, 10, 4, {{2002, 100}}, {}, 7}},
         {"m7"},
         {5}},
        {"a mecha already worn is kept", {{"m3", 5, 10, 4, {}, {}, 3}, {"m7", 5, 10, 4, {}, {}, 7, true}}, {}, {}},
        {"slots are listed in the order in which they were decided",
         {{"w1", 1, 10, 3, {{2002, 10}}},
          {"w2", 1, 10, 3, {{2002, 20}}},
          {"e1", 3, 10, 3},
          {"a1", 2, 5, 2},
          {"a2", 2, 10, 2}},
         {"e1", "a2", "w2"},
         {3, 2, 1}},
    };
    for (const DressCase& each : cases) {
        SCOPED_TRACE(each.what);
        const CommanderMechaUI::DressChoice choice = CommanderMechaUI::setDressItemUUID(bagOf(each.bag), 15);
        EXPECT_THAT(choice.uuids, ElementsAreArray(each.chosen));
        EXPECT_THAT(choice.slots, ElementsAreArray(each.slots));
    }
}

TEST(AutomaticEquipping, LeavesOutWhatIsNoEquipmentOfASlot) {
    ItemList bag = bagOf({{"odd", 6, 1, 5}, {"prop", 1, 1, 5}});
    bag.back()->itemType = 2;
    EXPECT_THAT(CommanderMechaUI::setDressItemUUID(bag, 15).uuids, IsEmpty());
}

/// The veteran wears a mecha of level 0.
class CommanderScreen : public GameTest {
protected:
    static constexpr const char* kMecha = "item-1027";

    CommanderScreen() {
        play("login veteran \n tap MOVETO \n seconds 1 \n tap CommanderButton \n expect DetailButton \n forget");
    }

    static CommanderMechaUI& screen() { return *MainScene::shareInstance()->getGameUI()->getCommanderMechaUI(); }
    static ItemRef mecha() { return GameData::shareInstance()->getAllItemData()->getItemFromMap(kMecha); }

    static void setOwn(int key, int value) {
        VQNet::KeyAndValueData pair;
        pair.set_key(key);
        pair.set_value(value);
        GameData::shareInstance()->getHumanData()->updateKeyAndValue(pair);
    }

    /// No tab leads there, so the test opens it as the tab's own callback would.
    void openIntensifyPanel() {
        screen().IntensifyCallback();
        screen().setIntensifyInfo();
        play("expect-sent 4406 \n expect-received 4407");
    }
};

TEST_F(CommanderScreen, TheIntensifyPanelRaisesTheWornMechaOneLevelARequest) {
    openIntensifyPanel();
    EXPECT_EQ(screen().getTab(), CommanderMechaUI::Tab::Intensify);
    play("expect MechaLevel 0 \n expect NeedNumbers 100 \n expect CommanderLevelNum 1 \n expect-no MaxLEVEL");
    play("shot commander-intensify.png");

    // The button carries the mecha's uuid as its name.
    play(fmt::format("tap {} \n expect-sent 4408 itemUUID: \"{}\" \n expect-received 4409", kMecha, kMecha));
    EXPECT_EQ(mecha()->level, 1);
    play("expect MechaLevel 1 \n expect NeedNumbers 200 \n expect CommanderLevelNum 2");

    play("tap detailBtn");
    play(fmt::format("expect-text {}", text("STR_HINT_ATTRIBUTE_24")));
}

TEST_F(CommanderScreen, AnIntensifyTheCommanderCannotAffordIsRefusedWithAToast) {
    openIntensifyPanel();
    const struct {
        int key;
        int value;
        const char* toast;
    } refusals[] = {
        {PropertyKey::CommanderLevel, 0, "STR_HINT_COMMANDER_LEVEL"},
        {PropertyKey::Titanium, 10, "STR_HINT_LACK_TAI"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.toast);
        const int before = GameData::shareInstance()->getHumanData()->getPropertyValues(refusal.key);
        setOwn(refusal.key, refusal.value);
        play(fmt::format("tap {} \n expect-not-sent 4408", kMecha));
        play(fmt::format("expect-text {} \n seconds 4", text(refusal.toast)));
        setOwn(refusal.key, before);
    }
    EXPECT_EQ(mecha()->level, 0);
}

TEST_F(CommanderScreen, TheLevelBarReadsATargetOf0As1AndATargetOfMinus1AsFull) {
    setOwn(PropertyKey::CommanderExp, 0);
    const struct {
        int target;
        const char* script;
    } cases[] = {
        {0, "expect CurrentHp 0 \n expect MaxHp 1 \n expect-no Label_42"},
        {40, "expect CurrentHp 0 \n expect MaxHp 40 \n expect-no Label_42"},
        {-1, "expect Label_42 0 \n expect-no MaxHp \n expect-no CurrentHp"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.target);
        setOwn(PropertyKey::CommanderExpNeeded, example.target);
        screen().setCommanderPanel();
        play(example.script);
    }
}

TEST_F(CommanderScreen, TheLevelFigureIsCentredUnderItsBar) {
    // A short progress and a long target pull a figure centred on its slash well off the bar's middle.
    setOwn(PropertyKey::CommanderExp, 0);
    setOwn(PropertyKey::CommanderExpNeeded, 4130);
    screen().setCommanderPanel();
    const engine::Rect bar = find<engine::Node>("HpBottomLoading")->getWorldBounds();
    const engine::Rect left = find<engine::Node>("CurrentHp")->getWorldBounds();
    const engine::Rect right = find<engine::Node>("MaxHp")->getWorldBounds();
    EXPECT_NEAR((left.minX() + right.maxX()) / 2, bar.centre().x, 1.0f);
    EXPECT_LT(left.maxX(), find<engine::Node>("Slash")->getWorldBounds().minX() + 1);
}

// The weapon and armour types are named beside their icons, after the worn mecha's types, and the window names
// itself.
TEST_F(CommanderScreen, TheTypesAreCaptionedWithTheirNames) {
    play("expect WindowTitle Commander");
    const std::map<int, int>& types = mecha()->randomPropertie;
    ASSERT_TRUE(types.contains(PropertyKey::WeaponType) && types.contains(PropertyKey::ArmourType));
    for (const auto& [caption, id] :
         {std::pair{"WuqiCaption", fmt::format("STR_WEAPON_CAPTION_{}", types.at(PropertyKey::WeaponType))},
          {"HujiaCaption", fmt::format("STR_ARMOR_TYPE_{}", types.at(PropertyKey::ArmourType))}}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(find<engine::Label>(caption)->getText(), text(id));
        EXPECT_NE(text(id), id);
    }
}

TEST_F(CommanderScreen, AMechaAtTheTopLevelShowsNoCostsAndNoButton) {
    mecha()->level = 25;
    openIntensifyPanel();
    play(fmt::format("expect MaxLEVEL \n expect-no NeedNumbers \n expect-no {} \n expect MechaLevel 25", kMecha));
}

TEST_F(CommanderScreen, WithoutAMechaThePanelAsksForNothing) {
    play("tap EquopButtonTwo \n tap UserButton \n expect-received 4405 \n forget");
    screen().IntensifyCallback();
    screen().setIntensifyInfo();
    play("expect-not-sent 4406 \n expect ImageView_754 \n expect-no MechaLevel \n expect-no OkButton");
}

// Only a panel request on its way holds the Skill tab back; without a mecha it opens on an empty list.
TEST_F(CommanderScreen, WithoutAMechaTheSkillTabOpensOnAnEmptyList) {
    play("tap EquopButtonTwo \n tap UserButton \n expect-received 4405 \n forget");
    screen().openSkillUI();
    EXPECT_EQ(screen().getTab(), CommanderMechaUI::Tab::Skill);
    play("expect SkillPanel \n expect-no DetailPanel \n expect-no DressButton");
    const auto* list = find<engine::ScrollView>("SkillScrollView");
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(list->getInnerContainer()->getChildren(), IsEmpty());
}

// With nothing in the bag to wear, one plate over the whole grid says so: no empty cell and no mark of more rows
// stands beside it.
TEST_F(CommanderScreen, AnEmptyBagIsSaidOverTheWholeGridWithNoMarkOfMore) {
    ItemData& items = *GameData::shareInstance()->getAllItemData();
    items.clearDeque();
    items.clearMap();
    play("tap EquipButton \n expect NoGearInBag \n expect-no MoreGearBelow \n expect-no MoreGearAbove");
    const engine::Rect plate = find<engine::Node>("NoGearPlate")->getWorldBounds();
    const engine::Rect grid = find<engine::Node>("MechaScrollView")->getWorldBounds();
    EXPECT_TRUE(plate.contains(grid.origin) && plate.contains({grid.maxX(), grid.maxY()}));
}

TEST_F(CommanderScreen, EveryDetailLineLiesInsideItsList) {
    // One line more than the veteran has makes an odd count, the target-type line included.
    for (const ItemRef& item : GameData::shareInstance()->getAllItemData()->getItemDeque()) {
        if (item && item->isInDress && item->itemDetailType == 1)
            item->randomPropertie[PropertyKey::EquipmentDrops] = 50;
    }
    play("tap EquipButton \n tap DetailButton \n expect PropertyScrollView");
    const auto* list = find<engine::ScrollView>("PropertyScrollView");
    ASSERT_NE(list, nullptr);
    const auto& lines = list->getInnerContainer()->getChildren();
    ASSERT_EQ(lines.size() % 2, 1U);
    for (const engine::Node* line : lines) EXPECT_GE(line->getPosition().y, 0);
}

// A worn mecha's attack speed, move speed and range take the place of the commander's own, as in battle: the Details
// tab shows the very figures of the mecha's card as the commander's, in the own figures' colour, and in the added
// figures' colour only what the gear's bonus adds to the move speed.
TEST_F(CommanderScreen, AWornMechasSpeedsAndRangeAreTheCommandersAsItsCardShowsThem) {
    const ItemRef worn = mecha();
    ASSERT_TRUE(worn && worn->isInDress);
    const std::map<int, int>& own = GameData::shareInstance()->getCommanderHumanData()->getKeyValueMap();
    ASSERT_NE(own.at(PropertyKey::AttackDistance), worn->randomPropertie.at(PropertyKey::AttackDistance));
    int moveBonus = 0;
    for (const ItemRef& item : GameData::shareInstance()->getAllItemData()->getItemDeque()) {
        if (item && item->isInDress) moveBonus += item->randomPropertie[PropertyKey::MoveSpeedBonus];
    }
    ASSERT_GT(moveBonus, 0);

    play("tap EquipButton \n tap DetailButton \n expect PropertyScrollView");
    struct Figures {
        std::string own;
        std::string added;
    };
    std::map<std::string, Figures> details;
    for (const engine::Node* line :
         find<engine::ScrollView>("PropertyScrollView")->getInnerContainer()->getChildren()) {
        std::string name;
        Figures figures;
        for (const engine::Node* child : line->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (!label) continue;
            if (label->getColor() == engine::Color{15, 222, 248}) {
                figures.own += label->getText();
            } else if (label->getColor() == engine::Color{101, 213, 8}) {
                figures.added += label->getText();
            } else {
                name = label->getText();
            }
        }
        details[name] = figures;
    }

    play("tap EquopButtonTwo \n expect AttackDistanceNumber");
    const struct {
        const char* name;
        const char* card;
        std::string added;
    } rows[] = {{"STR_POPUP_ATTACK_SPEED", "AttackSpeedNumber", ""},
                {"STR_POPUP_ATTACK_DISTANCE", "AttackDistanceNumber", ""},
                {"STR_POPUP_MOVE_SPEED", "MoveSpeedNumber",
                 fmt::format("+{:.0f}", worn->randomPropertie.at(PropertyKey::MoveSpeed) * moveBonus / 1000.0)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(details.contains(text(row.name)));
        const Figures& figures = details.at(text(row.name));
        EXPECT_EQ("+" + figures.own, find<engine::Label>(row.card)->getText());
        EXPECT_EQ(figures.added, row.added);
    }
    play("tap-at 20 20 \n expect-no AttackDistanceNumber");
}

// The property explanation gives every name one line in its column, "Damage Reflected" and "Recovery on Hit"
// included.
TEST_F(CommanderScreen, ThePropertyExplanationKeepsEachNameOnOneLine) {
    play("tap ViewButton \n expect ScrollView_24");
    const auto* list = find<engine::ScrollView>("ScrollView_24");
    ASSERT_NE(list, nullptr);
    float nameHeight = 0;
    int names = 0;
    for (const engine::Node* child : list->getInnerContainer()->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (!label || !(label->getColor() == engine::colors::yellow)) continue;
        ++names;
        EXPECT_LE(label->getContentSize().width, 130) << label->getText();
        if (nameHeight == 0) nameHeight = label->getContentSize().height;
        EXPECT_LE(label->getContentSize().height, nameHeight) << label->getText() << " takes a second line";
    }
    EXPECT_EQ(names, 22);
    play("tap-at 20 20 \n expect-no ScrollView_24");
}

// The explanation stands on a clear backdrop, so it lies over the commander's window below the tabs: each text of the
// screen is under it whole or clear of it, never cut by its edge, and the tabs, where a touch closes it, stay in sight.
TEST_F(CommanderScreen, ThePropertyExplanationCutsNoTextOfTheScreenBehindIt) {
    play("tap ViewButton \n expect ScrollView_24");
    const engine::Rect card = find<engine::Node>("PropertyDescribe/bg")->getWorldBounds();
    constexpr float kSlack = 2;
    const engine::Rect within(card.minX() - kSlack, card.minY() - kSlack, card.size.width + 2 * kSlack,
                              card.size.height + 2 * kSlack);
    int covered = 0;
    std::vector<const engine::Node*> nodes{&screen()};
    while (!nodes.empty()) {
        const engine::Node* node = nodes.back();
        nodes.pop_back();
        if (dynamic_cast<const PropertyDescribeUI*>(node)) continue;
        for (const engine::Node* child : node->getChildren()) nodes.push_back(child);
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if (!label || label->getText().empty() || !label->isShown()) continue;
        const engine::Rect box = label->getWorldBounds();
        const engine::Rect shared = box.intersected(card);
        if (shared.size.width <= kSlack || shared.size.height <= kSlack) continue;
        ++covered;
        EXPECT_TRUE(within.contains(box.origin) && within.contains({box.maxX(), box.maxY()}))
            << label->getText() << " is cut by the explanation's edge";
    }
    EXPECT_GT(covered, 10);
    for (const char* tab : {"DetailButton", "EquipButton", "SkillButton"}) {
        EXPECT_LE(card.intersected(find<engine::Node>(tab)->getWorldBounds()).size.height, kSlack) << tab;
    }
    // The commander's panel, whose foot and titanium would show under it, steps aside meanwhile.
    play(
        "expect-no CommanderPanel \n expect-no taiNumber \n tap-at 20 20 \n expect CommanderPanel \n expect taiNumber");
}

// A mecha is compared with the worn one on a card inside the commander's window, the worn side headed by the worn
// mecha's own picture, name, quality and intensify level, beside the picture as the shown mecha's stand, its quality
// after its growth strip as the shown one's; the row that
// the card's foot would cut steps aside meanwhile.
TEST_F(CommanderScreen, TheMechaComparisonNamesAndShowsTheWornMechaInsideTheWindow) {
    play("tap EquipButton \n reveal GridPiece9 \n tap GridPiece9 \n expect dressBaseLabel");
    const ItemRef worn = mecha();
    ASSERT_TRUE(worn && worn->isInDress);
    EXPECT_EQ(find<engine::Label>("dressTitle")->getText(), text(worn->nameStringId));
    EXPECT_EQ(find<engine::ImageView>("DressItem")->getFile(), ItemLook::iconPath(*worn));
    const auto* quality = find<engine::Label>("DressQualityWord");
    const auto* level = find<engine::Label>("DressLevelLabel");
    ASSERT_TRUE(quality && level);
    EXPECT_EQ(quality->getText(), text(ItemLook::quality(worn->quality)->name));
    EXPECT_EQ(level->getText(), std::to_string(worn->level));
    EXPECT_NEAR(level->getWorldBounds().centre().y, find<engine::Node>("LevelLabel")->getWorldBounds().centre().y, 1);
    // Each half's quality word stands after its growth strip, on its line, the worn one short of the seam.
    const engine::Rect wornWord = quality->getWorldBounds();
    const engine::Rect wornStrip = find<engine::Node>("DressGrowthBg")->getWorldBounds();
    const engine::Rect shownWord = find<engine::Node>("Quality")->getWorldBounds();
    const engine::Rect shownStrip = find<engine::Node>("growthbg")->getWorldBounds();
    EXPECT_NEAR(wornWord.centre().y, wornStrip.centre().y, 1);
    EXPECT_NEAR(shownWord.centre().y, shownStrip.centre().y, 1);
    EXPECT_GT(wornWord.minX(), wornStrip.maxX());
    EXPECT_NEAR(wornWord.minX() - wornStrip.maxX(), shownWord.minX() - shownStrip.maxX(), 1);
    EXPECT_LT(wornWord.maxX(), find<engine::Node>("CompareSeam")->getWorldBounds().minX());
    const engine::Rect frame = find<engine::Node>("Frame")->getWorldBounds();
    const engine::Rect card = find<engine::Node>("ImageView_155")->getWorldBounds();
    EXPECT_GE(card.minX(), frame.minX());
    EXPECT_LE(card.maxX(), frame.maxX());
    play("expect-no DressButton \n tap-at 20 20 \n expect-no dressBaseLabel \n expect DressButton");
}

// Every name of the grid is at full size, clear of the bevels at its frame's top corners, and a mecha's is clear of
// its level in the corner.
TEST_F(CommanderScreen, EveryGridNameIsFullSizeAndClearOfItsFramesCornersAndLevel) {
    play("tap EquipButton \n expect GridPiece0");
    int mechas = 0;
    int pieces = 0;
    for (; const engine::Node* cell = find<engine::Node>(fmt::format("GridCell{}", pieces)); ++pieces) {
        SCOPED_TRACE(pieces);
        const engine::Rect frame = cell->getWorldBounds();
        const engine::Label* name = nullptr;
        const engine::Label* level = nullptr;
        for (const engine::Node* child : cell->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (!label) continue;
            (label->getText().starts_with("+") ? level : name) = label;
        }
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getStyle().fontSize, 20) << name->getText();
        const engine::Rect box = name->getWorldBounds();
        EXPECT_GE(box.minX(), frame.minX() + 12) << name->getText();
        EXPECT_LE(box.maxX(), frame.maxX() - 12) << name->getText();
        if (!level) continue;
        ++mechas;
        EXPECT_LE(box.maxX() + 4, level->getWorldBounds().minX()) << name->getText();
    }
    EXPECT_GE(mechas, 3);
    EXPECT_GE(pieces, 12);
}

// Each figure of the worn mecha stands level with the shown mecha's, at the same place on its half, and the texts of
// both sides start on one edge of their sides, so that the two read across.
TEST_F(CommanderScreen, TheMechaComparisonSetsTheWornFiguresLevelWithTheShownOnes) {
    play("tap EquipButton \n reveal GridPiece9 \n tap GridPiece9 \n expect dressBaseLabel");
    const auto bounds = [](const char* name) { return find<engine::Node>(name)->getWorldBounds(); };
    // Where a widget is anchored, whichever way its text runs from there.
    const auto place = [](const char* name) {
        const engine::Node* node = find<engine::Node>(name);
        return node->getParent()->convertToWorldSpace(node->getPosition());
    };
    const float wornLeft = bounds("ImageView_155").minX();
    const float shownLeft = bounds("MechaPanel").minX();
    const struct {
        const char* worn;
        const char* shown;
    } pairs[] = {{"dressHpNumber", "HpNumber"},
                 {"dressAttackNumber", "AttackNumber"},
                 {"DressDefenseNumber", "defenseNumber"},
                 {"DressPowerNumber", "functionNumber"},
                 {"DressGoalTypeNumber", "GoalTypeNumber"},
                 {"Label_177", "HurtTypeNumber"},
                 {"DressGrowthBg", "growthbg"},
                 {"dressAddlabel", "AddLabel"},
                 {"dressMoveSpeed", "MoveSpeedLabel"},
                 {"attackSpeedNumber", "AttackSpeedNumber"},
                 {"moveSpeedNumber", "MoveSpeedNumber"},
                 {"attackdistanceNumber", "AttackDistanceNumber"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.worn);
        EXPECT_NEAR(bounds(pair.worn).centre().y, bounds(pair.shown).centre().y, 1);
        EXPECT_NEAR(place(pair.worn).x - wornLeft, place(pair.shown).x - shownLeft, 1);
    }
    // Each growth strip starts under its name, and the shown mecha's quality word follows its strip.
    EXPECT_NEAR(bounds("DressGrowthBg").minX(), bounds("dressTitle").minX(), 1);
    EXPECT_NEAR(bounds("growthbg").minX(), bounds("Title").minX(), 1);
    EXPECT_GT(bounds("Quality").minX(), bounds("growthbg").maxX());
    // The added properties end above the card's foot, clear of the button.
    const engine::Rect foot = bounds("ImageView_155");
    const engine::Rect button = bounds("UserButton");
    for (const char* row : {"attackdistanceNumber", "AttackDistanceLabel", "AttackDistanceNumber"}) {
        SCOPED_TRACE(row);
        EXPECT_GT(bounds(row).minY(), foot.minY());
        EXPECT_FALSE(bounds(row).intersects(button));
    }
    EXPECT_NEAR(bounds("DressGoalTypeNumber").minX() - wornLeft, bounds("GoalTypeNumber").minX() - shownLeft, 1);
    EXPECT_NEAR(bounds("dressHpNumber").maxX() - wornLeft, bounds("HpNumber").maxX() - shownLeft, 1);
    // The texts keep within their figures' column.
    EXPECT_LE(bounds("GoalTypeNumber").maxX(), bounds("HpNumber").maxX() + 1);
}

// The two cards end just under the longer list of rows, with the button on the foot and no empty band above it,
// centred on their backing under the tabs; a touch anywhere on them leaves them open.
TEST_F(CommanderScreen, TheComparisonCardsEndUnderTheirRowsAndATouchOnThemLeavesThemOpen) {
    play("tap EquipButton \n tap GridPiece0 \n expect Button_58");
    const engine::Rect tabs = find<engine::Node>("EquipButton")->getWorldBounds();
    const engine::Rect button = find<engine::Node>("Button_58")->getWorldBounds();
    const float scale = engine::windowSize().height / 640;
    float lowest = tabs.minY();
    for (const char* rows : {"Label_56", "Label_57"}) {
        for (const auto& line : find<engine::Node>(rows)->getChildren())
            lowest = std::min(lowest, line->getWorldBounds().minY());
    }
    for (const char* side : {"WornSide", "CandidateSide"}) {
        SCOPED_TRACE(side);
        const engine::Rect card = find<engine::Node>(side)->getWorldBounds();
        const engine::Rect backing = find<engine::Node>("Backing")->getWorldBounds();
        EXPECT_LE(backing.maxY(), tabs.minY() + 1);
        EXPECT_NEAR(card.centre().y, backing.centre().y, 1);
        EXPECT_GT(lowest, card.minY());
        EXPECT_LT(lowest - card.minY(), 120 * scale);
        EXPECT_GT(button.minY(), card.minY());
        play(fmt::format("tap-at {} {} \n expect Button_58", card.centre().x, card.minY() + 6));
    }
}

TEST_F(CommanderScreen, TheRowUnderTheComparisonCardStepsAsideAndComesBackWhenItCloses) {
    play("tap EquipButton \n expect DressButton \n tap GridPiece0 \n expect Button_58");
    play("expect-no DressButton \n expect-no taiNumber");
    play("tap-at 20 20 \n expect-no Button_58 \n expect DressButton \n expect taiNumber");
    // Putting the piece on closes the card as well.
    play("tap GridPiece0 \n tap Button_58 \n expect-received 4403 \n expect-no Button_58 \n expect DressButton");
}

// The card stands on a clear layer: the screen around it is not darkened, while the card's backing hides what lies
// under it.
TEST_F(CommanderScreen, TheComparisonCardLeavesTheScreenAroundItUndimmed) {
    play("tap EquipButton \n tap GridPiece0 \n expect Button_58");
    const ItemOfEquipCompareUI* card = nullptr;
    for (engine::Node* node = find("Button_58"); node && !card; node = node->getParent()) {
        card = dynamic_cast<const ItemOfEquipCompareUI*>(node);
    }
    ASSERT_NE(card, nullptr);
    std::vector<const engine::Node*> nodes{card};
    while (!nodes.empty()) {
        const engine::Node* node = nodes.back();
        nodes.pop_back();
        if (const auto* layer = dynamic_cast<const engine::ColorLayer*>(node)) {
            EXPECT_EQ(layer->getFill().a, 0) << "a shaded layer on the card";
        }
        for (const engine::Node* child : node->getChildren()) nodes.push_back(child);
    }
    EXPECT_EQ(card->getLayout().image("Backing")->getOpacity(), 255);
    // The commander's panel, whose edges would show above and below the card, steps aside meanwhile.
    play("expect-no CommanderPanel \n tap-at 20 20 \n expect-no Button_58 \n expect CommanderPanel");
}

class MechaScreen : public GameTest {
protected:
    MechaScreen() {
        play("login veteran \n tap MOVETO \n seconds 1 \n tap MechaButton \n expect MechaHead0");
        play("tap improveBtn \n expect-received 4018 \n forget");
    }

    static VQNet::GCMechaGrowthPanelData panel(float rate, float bonus) {
        VQNet::GCMechaGrowthPanelData growth;
        growth.set_successrate(rate);
        growth.set_fixrate(bonus);
        growth.set_blesslimit(10);
        return growth;
    }
    static std::string shown(std::string_view label) {
        return find<engine::Label>(fmt::format("Panel_improve/{}", label))->getText();
    }
};

// Certainty shows once the rate and one blessing's bonus pass it, whatever the blessings already bought add up to.
TEST_F(MechaScreen, ABlessingShowsTheRateAsCertainOnlyWhenOneMoreBonusPassesIt) {
    struct Case {
        float rate, bonus;
        int blessings;
        std::string base, added;
    };
    for (const Case& each : std::vector<Case>{
             {0.5f, 0.1f, 2, "50%", "(+20%)"}, {0.5f, 0.3f, 2, "50%", "(+60%)"}, {0.95f, 0.1f, 1, "100%", "(+10%)"}}) {
        deliver(panel(each.rate, each.bonus));
        VQNet::GCMechaBlessData blessed;
        blessed.set_issuccess(true);
        *blessed.mutable_panel() = panel(each.rate, each.bonus);
        for (int k = 0; k < each.blessings; ++k) deliver(blessed);
        EXPECT_EQ(shown("rateBase"), each.base) << each.rate << " + " << each.bonus;
        EXPECT_EQ(shown("rateAdd"), each.added) << each.rate << " + " << each.bonus;
    }
}

// The rate stands after its caption at the gap of every caption and figure of the page, and the blessings' share
// after the rate, however wide the caption and the rate are.
TEST_F(MechaScreen, TheRateFollowsItsCaptionAsEveryFigureOfThePageDoes) {
    const auto bounds = [](std::string_view label) {
        return find<engine::Node>(fmt::format("Panel_improve/{}", label))->getWorldBounds();
    };
    const float gap = bounds("HPNum").minX() - bounds("HP").maxX();
    EXPECT_NEAR(gap, 8, 1);
    for (const float rate : {0.05f, 0.6f}) {
        SCOPED_TRACE(rate);
        deliver(panel(rate, 0.1f));
        VQNet::GCMechaBlessData blessed;
        blessed.set_issuccess(true);
        *blessed.mutable_panel() = panel(rate, 0.1f);
        EXPECT_NEAR(bounds("rateBase").minX() - bounds("successRate").maxX(), gap, 1);
        deliver(blessed);
        EXPECT_NEAR(bounds("rateBase").minX() - bounds("successRate").maxX(), gap, 1);
        EXPECT_GT(bounds("rateAdd").minX(), bounds("rateBase").maxX());
        EXPECT_LT(bounds("rateAdd").minX(), bounds("rateBase").maxX() + 12);
    }
}

TEST_F(MechaScreen, ConfirmingABlessingSoundsLikeBuying) {
    HeardSounds heard;
    play("tap blessBtn \n expect sureBtn");
    heard.clear();
    play("tap sureBtn \n expect-sent 4021");
    EXPECT_THAT(heard.get(), ElementsAre("General_Buy.wav"));
}

// The result and a skill's card close on a touch anywhere in the window, also in the margins that a 1136-wide window
// leaves beside the design's 960.
TEST_F(MechaScreen, ItsPopupsCloseOnATouchInTheWindowsMargins) {
    ASSERT_GT(engine::windowSize().width, 960 * engine::windowSize().height / 640);
    play("tap improveButton \n expect-received 4020 \n seconds 2 \n expect content");
    play("tap-at 2 320 \n expect-no content");
    play("tap skillBtn \n tap skillItem1/skillIcon \n expect describe");
    play(fmt::format("tap-at {} 100 \n expect-no describe", engine::windowSize().width - 2));
}

// The improve outcome says how it closes, and stands below the mecha's name, rarity, level and growth, which it
// speaks of, and short of the titanium cost, which it leaves whole.
TEST_F(MechaScreen, TheImproveResultSaysHowItClosesAndLeavesTheMechasHeadingClear) {
    play("tap improveButton \n expect-received 4020 \n seconds 2 \n expect content");
    play(fmt::format("expect MechaImproveResult/TapToClose {}", text("STR_HINT_TOUCH_CONTINUE")));
    const engine::Rect frame = find<engine::Node>("MechaImproveResult/Bg")->getWorldBounds();
    for (const char* above : {"mechaName", "qualityLbl", "LevelPanel", "Panel_improve/LoadingBarBack"}) {
        SCOPED_TRACE(above);
        EXPECT_LT(frame.maxY(), find<engine::Node>(above)->getWorldBounds().minY());
    }
    // The titanium cost beside it stays whole, clear of its right edge.
    for (const char* beside :
         {"Panel_improve/TaiIcon", "Panel_improve/taiNum", "Panel_improve/TaiOwnedNeeded", "Panel_improve/TaiName"}) {
        SCOPED_TRACE(beside);
        EXPECT_GE(find<engine::Node>(beside)->getWorldBounds().minX(), frame.maxX());
    }
}

// A cost's material is pictured and named whether the bag holds any of it or not, as a new account's bag does not;
// the titanium beside it is named too.
TEST_F(MechaScreen, ACostsMaterialIsPicturedAndNamedWhetherTheBagHoldsItOrNot) {
    struct Case {
        int templateId;
        std::string name, icon, figures;
    };
    for (const Case& each : std::vector<Case>{{3830001, "Rift Key", "Icon_Key_1", "25/1"},
                                              {3810005, "Star Stone Pouch", "Icon_Prop_Star_1", "0/1"}}) {
        SCOPED_TRACE(each.name);
        VQNet::GCMechaGrowthPanelData growth = panel(0.5f, 0.1f);
        growth.mutable_item()->set_key(each.templateId);
        growth.mutable_item()->set_value(1);
        deliver(growth);
        EXPECT_EQ(shown("MaterialName"), each.name);
        EXPECT_EQ(shown("crystalNum"), each.figures);
        EXPECT_THAT(find<engine::ImageView>("Panel_improve/crystalImg")->getFile(), testing::HasSubstr(each.icon));
        // A material short of its need leaves Improve looking not pressable.
        if (each.figures == "0/1") EXPECT_FALSE(find<engine::Button>("improveButton")->isBright());
    }
    EXPECT_EQ(shown("TaiName"), text("STR_TITANIUM_ALLOY"));
}

// An advance gives the head in the list the frame of its new quality, and the Advance button looks pressable only
// while the slices suffice; the strip marks the end beyond which more heads lie.
TEST_F(MechaScreen, AnAdvanceReframesTheHeadAndAdvanceLooksPressableOnlyWithSlicesEnough) {
    const auto frame = [] { return find<engine::ImageView>("MechaHead0/QualityFrame")->getFile(); };
    EXPECT_THAT(frame(), testing::HasSubstr("q3"));
    EXPECT_TRUE(find<engine::Button>("advanceBtn")->isBright());
    play("expect MoreHeadsAfter \n expect-no MoreHeadsBefore");
    play("tap advanceBtn \n expect-received 4016 \n seconds 1");
    EXPECT_THAT(frame(), testing::HasSubstr("q4"));
    EXPECT_FALSE(find<engine::Button>("advanceBtn")->isBright());
    play("scroll-to mechaScroll 100 \n frames 1 \n expect MoreHeadsBefore \n expect-no MoreHeadsAfter");
}

// A head's "+N" keeps the lime and the thin rim that it is given, and stands on a dark plate under the whole figure,
// so that it reads on the head's art and on the selection frame alike.
TEST_F(MechaScreen, EveryHeadsLevelStandsOnAPlateUnderItsWholeFigure) {
    int heads = 0;
    for (; find<engine::Node>(fmt::format("MechaHead{}", heads)); ++heads) {
        const auto* level = find<engine::Label>(fmt::format("MechaHead{}/levelNum", heads));
        ASSERT_NE(level, nullptr);
        const auto* plate = dynamic_cast<const engine::ColorLayer*>(level->getChildByName("LevelPlate"));
        ASSERT_NE(plate, nullptr) << "head " << heads;
        EXPECT_GE(plate->getFill().a, 180);
        const engine::Rect figure = level->getWorldBounds();
        const engine::Rect under = plate->getWorldBounds();
        EXPECT_TRUE(under.contains(figure.origin) && under.contains({figure.maxX(), figure.maxY()}))
            << "head " << heads << ": the plate lies beside its figure";
    }
    EXPECT_GE(heads, 6);
    // The chosen head's frame lies under the figure too.
    const engine::Node* chosen = find<engine::Node>("MechaHead0");
    const engine::Node* frame = chosen->getChildByTag(11);
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(find<engine::Label>("MechaHead0/levelNum")->getZOrder(), frame->getZOrder());
}

// Each head is framed in its mecha's quality, as the bag frames its cell, rather than all in one colour.
TEST_F(MechaScreen, EveryHeadIsFramedInItsMechasQuality) {
    std::set<std::string> frames;
    for (int i = 0; find(fmt::format("MechaHead{}", i)); ++i) {
        const auto* frame = find<engine::ImageView>(fmt::format("MechaHead{}/QualityFrame", i));
        ASSERT_NE(frame, nullptr);
        frames.insert(frame->getFile());
    }
    // The veteran's mechas are of more than one quality.
    EXPECT_GE(frames.size(), 2u);
}

// The heads' strip is as wide as a whole number of heads, so that neither at rest nor scrolled to its last head does
// it show a head cut at its edge.
TEST_F(MechaScreen, TheHeadsStripShowsWholeHeadsOnly) {
    const auto expectWhole = [](const char* when) {
        const engine::Rect view = find<engine::Node>("mechaScroll")->getWorldBounds();
        for (int i = 0; find(fmt::format("MechaHead{}", i)); ++i) {
            const engine::Rect head = find<engine::Node>(fmt::format("MechaHead{}", i))->getWorldBounds();
            const bool outside = head.maxX() <= view.minX() + 1 || head.minX() >= view.maxX() - 1;
            const bool inside = head.minX() >= view.minX() - 1 && head.maxX() <= view.maxX() + 1;
            EXPECT_TRUE(outside || inside) << when << ": head " << i << " is cut";
        }
    };
    expectWhole("at rest");
    play("reveal MechaHead5");
    expectWhole("at the end");
}

class MechaSkills : public GameTest {};

/// Right after login nothing has filled the property totals yet; the mecha screen's skills fill them first.
TEST_F(MechaSkills, ScaleWithTheCommandersTotalsFromTheStart) {
    play("login veteran \n tap MOVETO \n seconds 1 \n tap MechaButton \n expect MechaHead0 \n tap skillBtn");
    const auto* effects = find<engine::Widget>("skillItem1/skillEffect");
    ASSERT_NE(effects, nullptr);
    std::vector<std::string> shown;
    for (const engine::Node* child : effects->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) shown.push_back(label->getText());
    }
    ASSERT_THAT(shown, testing::Contains(testing::HasSubstr(".")));
    EXPECT_THAT(shown, testing::Not(testing::Contains("0.00")));
}

/// A skill's card shows only the lines that its record's effects make; a skill whose effect lies elsewhere (a buff it
/// leaves) must still carry the figures, or its card shows a name and nothing else.
TEST_F(MechaSkills, EverySkillOfAMechaInTheBagShowsAValueLine) {
    play("login veteran");
    ItemData& bag = *GameData::shareInstance()->getAllItemData();
    int skills = 0;
    for (const ItemRef& item : bag.getItemDeque()) {
        if (!item || item->itemDetailType != 5) continue;
        for (const auto& [key, id] : item->skillPropertie) {
            const SkillProperty shown = ItemData::getSkillProperty(bag.getSkillFromMap(id), 100, 100);
            EXPECT_THAT(shown.lines, testing::Not(IsEmpty())) << shown.name << " (" << id << ")";
            ++skills;
        }
    }
    EXPECT_GT(skills, 0);
}

}  // namespace

// Each side of the comparison shows its own piece's use level, and only a level above the commander's turns red.
TEST_F(CommanderScreen, TheComparisonShowsEachPiecesOwnUseLevel) {
    const int commanderLevel =
        GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::CommanderLevel);
    ASSERT_GT(commanderLevel, 2);
    struct Case {
        int worn, candidate;
    };
    for (const Case& each :
         {Case{commanderLevel - 1, commanderLevel - 2}, Case{commanderLevel - 2, commanderLevel + 5}}) {
        SCOPED_TRACE(each.candidate);
        for (const ItemRef& item : GameData::shareInstance()->getAllItemData()->getItemDeque()) {
            if (item->itemType == ItemKind::Equipment) item->level = item->isInDress ? each.worn : each.candidate;
        }
        play(fmt::format("tap EquipButton \n tap GridPiece0 \n expect uselevel {} \n expect dressuseLevel {}",
                         each.candidate, each.worn));
        const bool above = each.candidate > commanderLevel;
        EXPECT_EQ(find<engine::Label>("uselevel")->getColor() == engine::colors::red, above);
        EXPECT_NE(find<engine::Label>("dressuseLevel")->getColor(), engine::colors::red);
        play("tap-at 20 20 \n expect-no Button_58");
    }
}

// Taken off, the mecha gives way to the commander, who stands 20 px right of where a screen opened without a mecha
// shows it, and keeps to the stage's foot.
TEST_F(CommanderScreen, TheCommanderTakesTheMechasPlaceWhenItIsTakenOff) {
    const auto figure = [] {
        engine::Node* stage = find("ImageView_866");
        return stage ? stage->getChildByTag<engine::Armature>(0) : nullptr;
    };
    ASSERT_NE(figure(), nullptr);
    const std::string mechaLook = figure()->getArmatureName();
    play("tap EquopButtonTwo \n expect UserButton \n tap UserButton \n expect-sent 4404 \n expect-received 4405");
    ASSERT_NE(figure(), nullptr);
    EXPECT_NE(figure()->getArmatureName(), mechaLook) << "the mecha still stands on the stage";
    EXPECT_EQ(figure()->getCurrentMovement(), "idle_01");
    const engine::Vec2 afterTakeOff = figure()->getPosition();
    const auto onScreen = [&figure] { return figure()->getParent()->convertToWorldSpace(figure()->getPosition()); };
    const engine::Vec2 afterTakeOffOnScreen = onScreen();

    play("tap DeleteButton \n expect-no DetailButton \n tap CommanderButton \n expect DetailButton");
    ASSERT_NE(figure(), nullptr);
    EXPECT_EQ(figure()->getPosition(), engine::Vec2(0, -80));
    EXPECT_EQ(afterTakeOff, engine::Vec2(20, -80));
    const engine::Node& stage = *figure()->getParent();
    const float scale = stage.convertToWorldSpace({1, 0}).x - stage.convertToWorldSpace({0, 0}).x;
    EXPECT_NEAR(afterTakeOffOnScreen.x - onScreen().x, 20 * scale, 0.5f);
    EXPECT_NEAR(afterTakeOffOnScreen.y, onScreen().y, 0.5f);
}
