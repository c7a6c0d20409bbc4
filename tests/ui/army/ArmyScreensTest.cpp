#include <cmath>

#include <fmt/format.h>

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/record/TroopRecords.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "main/MainScene.h"
#include "net/data/Common.pb.h"
#include "net/data/Troops.pb.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"
#include "ui/army/ResearchCenterResearchUI.h"
#include "ui/army/SoldierInfoViewUI.h"
#include "ui/army/SoldiersMakeUI.h"
#include "ui/host/GameUI.h"
#include "ui/widget/DescribeWidget.h"

class ArmyScreens : public GameTest {
protected:
    ArmyScreens() { play("login veteran \n forget"); }

    static UserData& user() { return *UserData::shareInstance(); }
    static PlayerData& player() { return *GameData::shareInstance()->getPlayerData(); }
    static GameUI& host() { return *MainScene::shareInstance()->getGameUI(); }
    static Building* firstCentre() {
        return MainScene::shareInstance()->getMapRender()->getBuildinges(BuildingEum::RESEARCH_CENTER).front();
    }

    void openProduction() { play("tap-building BARRACKS \n tap STR_BUTTON_MAKE \n expect-received 3808"); }

    /// A tap that runs no frame, so that no reply can come in between.
    static void tapNow(std::string_view target) {
        const engine::Vec2 point = find(target)->getWorldBounds().centre();
        engine::touches::begin(0, point);
        engine::touches::end(0, point);
    }
};

TEST_F(ArmyScreens, AnOrderThatIsNotSentLeavesTheNextOneFree) {
    openProduction();
    // Short of energy: a toast, and the next order may still go once there is energy.
    const int64_t energy = user().getEnergyNum();
    user().setEnergyNum(0);
    play("tap SoldierCard0 \n expect-not-sent 3801");
    EXPECT_EQ(user().getIsUpdateResource(), 1);

    // Short of crystal: the priced popup, closed, or given up for lack of star stones.
    user().setEnergyNum(energy);
    const int64_t crystal = user().getCrystalUserNum();
    const int64_t stored = user().getCrystalStoreNum();
    user().setCrystalUserNum(0);
    user().setCrystalStoreNum(0);
    play("tap SoldierCard0 \n expect-not-sent 3801 \n expect Okbutton");
    EXPECT_EQ(user().getIsUpdateResource(), 1);
    const int64_t stars = user().getStarNum();
    user().setStarNum(0);
    play("tap Okbutton \n expect-not-sent 3801");
    EXPECT_EQ(user().getIsUpdateResource(), 1);

    user().setStarNum(stars);
    user().setCrystalUserNum(crystal);
    user().setCrystalStoreNum(stored);
    play("tap Button_30 \n tap SoldierCard0 \n expect-sent 3801");
}

namespace {

/// What a line of a dialog reads, piece by piece: a label's text or a picture's file.
std::vector<std::string> lineOf(const engine::Node& host) {
    std::vector<std::string> pieces;
    for (const auto& child : host.getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) pieces.push_back(label->getText());
        if (const auto* image = dynamic_cast<const engine::ImageView*>(child.get())) pieces.push_back(image->getFile());
    }
    return pieces;
}

}  // namespace

// Each missing amount stands after its own icon, and the price takes 100 gas or 500 crystal a star stone, each rounded
// up by itself.
TEST_F(ArmyScreens, TrainingShortOfResourcesPricesWhatIsMissingOfEach) {
    openProduction();
    play("expect SoldierCard2");
    user().setCrystalUserNum(1000);
    user().setCrystalStoreNum(0);
    user().setGasUserNum(1000);
    user().setGasStoreNum(0);
    const std::string says = text("STR_DESCRIBE_THREE");
    const std::string crystal = "wbk/ui/common/ui_icon_crystal.png";
    const std::string gas = "wbk/ui/common/ui_icon_wasi.png";
    struct Case {
        int costCrystal, costGas;
        std::vector<std::string> missing;
        std::string stars;
    };
    const Case cases[] = {
        {1120, 0, {says, crystal, "120"}, "1"},
        {0, 1150, {gas, "150"}, "2"},
        {1501, 1001, {says, crystal, "501", gas, "1"}, "3"},
    };
    std::vector<TroopInfo> troops(std::size(cases));
    for (size_t n = 0; n < troops.size(); ++n) {
        troops[n].troopType = 1;
        troops[n].costcrystal = cases[n].costCrystal;
        troops[n].costgas = cases[n].costGas;
    }
    host().getSoldiersMakeUI()->setAllTroopInfoVector(troops);
    for (size_t n = 0; n < troops.size(); ++n) {
        SCOPED_TRACE(n);
        play(fmt::format("tap SoldierCard{} \n expect Okbutton \n expect-not-sent 3801", n));
        EXPECT_EQ(lineOf(*find("CrystalIcon")), cases[n].missing);
        const std::vector<std::string> price = lineOf(*find("StarIcon"));
        ASSERT_GE(price.size(), 3u);
        EXPECT_EQ(price[1], "wbk/ui/common/ui_icon_starstone.png");
        EXPECT_EQ(price[2], cases[n].stars);
        play("tap ExitButton \n wait-gone Okbutton");
    }
}

TEST_F(ArmyScreens, TroopCardsLiftedOffThemStillOrderAndMount) {
    // Production: lifted off the card without a sideways drag, one unit is ordered.
    openProduction();
    play("forget \n drag-by SoldierCard0 0 300 0.05 \n expect-sent 3801 num: 1 \n expect-received 3802");
    play("tap CloseButton \n expect-no SoldierCard0");

    // The dropship: a home card lifted off it mounts the unit all the same.
    play("tap-building LANDER \n tap STR_BUTTON_MOUNT \n expect-received 3827 \n forget");
    play("drag-by HomeCard0 0 300 0.05 \n expect-sent 3828 num: 1");
}

TEST_F(ArmyScreens, ACancelReplyIsTakenWithoutItsCountAndARefusalIsNot) {
    openProduction();
    play("tap SoldierCard0 \n expect-received 3802 \n tap SoldierCard0 \n expect-received 3802");
    play("tap DeleteButton \n expect-sent 3803 \n expect-received 3804");
    const auto shown = [] { return find<engine::Label>("CurrentNum")->getText(); };
    const std::string before = shown();

    VQNet::GCCancelBuildTroopsData refused;
    deliver(refused);
    EXPECT_EQ(shown(), before);

    // The reply names the kind and the queue; the count of units taken back is not among what it must carry.
    VQNet::GCCancelBuildTroopsData reply;
    reply.set_trooptype(1);
    reply.set_makequeue(7);
    reply.set_cd(60);
    deliver(reply);
    EXPECT_EQ(shown(), "7");
}

TEST_F(ArmyScreens, TheStarShortageOfProductionLeadsToThePacksAndGoes) {
    openProduction();
    user().setCrystalUserNum(0);
    user().setCrystalStoreNum(0);
    user().setStarNum(0);
    play("tap SoldierCard0 \n tap Okbutton \n expect Button_30 \n forget");
    play("tap OkButton \n expect-sent 3252 goodsType: 0 \n expect-received 3253 \n seconds 0.5");
    EXPECT_EQ(find("Button_30"), nullptr);
    EXPECT_NE(host().getStoreHouseUI(), nullptr);
}

// The priced popup's OK is the player paying for that very order: it goes out whatever else is on its way.
TEST_F(ArmyScreens, APaidForOrderGoesOutWhileAnotherIsOnItsWay) {
    openProduction();
    play("forget");
    tapNow("SoldierCard0");
    user().setIsUpdateResource(1);
    user().setCrystalUserNum(0);
    user().setCrystalStoreNum(0);
    user().setStarNum(1000);
    tapNow("SoldierCard0");
    ASSERT_NE(find("Okbutton"), nullptr);
    tapNow("Okbutton");
    EXPECT_EQ(sent(MessageId::BuildTroops).size(), 2u);
    EXPECT_EQ(find("Okbutton"), nullptr);
}

// While the tutorial runs, the guide lock that an order sets holds the cards until the screen closes; replies do not
// lift it.
TEST_F(ArmyScreens, DuringTheTutorialAnOrderLocksTheCardsUntilTheScreenCloses) {
    openProduction();
    user().setIsFinishTutorial(false);
    play("forget \n tap SoldierCard0 \n expect-sent 3801 \n expect-received 3802 \n seconds 0.5");
    play("tap SoldierCard0 \n seconds 0.5 \n expect-not-sent 3801");
    EXPECT_TRUE(user().getGuideLock());
    play("tap CloseButton \n expect-no SoldierCard0");
    EXPECT_FALSE(user().getGuideLock());
    user().setIsFinishTutorial(true);
}

TEST_F(ArmyScreens, ARefusedReorderPutsTheCardsBack) {
    play("tap-building LANDER \n tap STR_BUTTON_MOUNT \n expect-received 3827");
    const engine::Vec2 first = find("AboardCard0")->getPosition();
    VQNet::GCMoveTroopPositionData refused;
    refused.set_issuccess(false);
    play("drag-by AboardCard1 -140 0 \n seconds 1.5 \n expect-sent 3830");
    deliver(refused);
    // The list is built again in the server's order: the first card is where it was, with its own troops.
    ASSERT_NE(find("AboardCard0"), nullptr);
    EXPECT_EQ(find("AboardCard0")->getPosition(), first);
    play("expect AboardCard1");
}

TEST_F(ArmyScreens, DismissalFreesTheSpaceOfTheTroopsTheServerRemoved) {
    play("tap-building SPACE_STATION \n tap STR_POPUP_POPULATION_MANAGEMENT \n expect-received 3810");
    // Three of a kind with space 3 are chosen, but the server removes only one.
    TroopBuildedBaseInfo dismissed;
    for (const TroopBuildedBaseInfo& troop : player().getTroopBuildedVector()) {
        if (troop.stationUUID == troop.buildingUUID) dismissed = troop;
    }
    const int space = player().getTroopTemplateFromMap(dismissed.type).provideSpace;
    const int64_t before = user().getRemainPerson();
    VQNet::GCDestroyTroopsData reply;
    reply.add_uuid(dismissed.uuid);
    reply.add_uuid("troop-nobody-has");
    deliver(reply);
    EXPECT_EQ(user().getRemainPerson(), before + space);
    EXPECT_TRUE(player().getTroopBuildierFromMap(dismissed.uuid).uuid.empty());
}

// No card is set back until a kind is chosen; then every other card lies under its veil and the chosen one pulses.
TEST_F(ArmyScreens, TheChosenKindOfThePopulationStandsOutFromTheOthers) {
    play("tap-building SPACE_STATION \n tap STR_POPUP_POPULATION_MANAGEMENT \n expect PersonCard2");
    const auto veiled = [](int card) {
        const Layout face(find<engine::Widget>(fmt::format("PersonCard{}", card)));
        EXPECT_TRUE(face.has("Lock")) << card;
        return face.widget("Lock")->isShown();
    };
    for (const int card : {0, 1, 2}) EXPECT_FALSE(veiled(card)) << card;
    play("tap PersonCard1");
    EXPECT_TRUE(veiled(0));
    EXPECT_FALSE(veiled(1));
    EXPECT_TRUE(veiled(2));
    const engine::Node* choice = find("PersonCard1/lockselect");
    ASSERT_NE(choice, nullptr);
    const auto* pulse = dynamic_cast<const engine::Armature*>(choice->getChildByName("Highlight"));
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->isShown());
    EXPECT_TRUE(pulse->isPlaying());
}

TEST_F(ArmyScreens, ResearchWithoutLinesOrWithBrokenMaterialsShowsNoPanelOrNoMaterial) {
    play("tap-building RESEARCH_CENTER \n tap STR_BUTTON_RESEARCH \n expect-received 3824");
    host().openResearch(firstCentre(), VQNet::GCClickHomeResearchCenterData());
    play("expect ResearchCard0 \n expect-no UpgradeButton \n tap Button_close");

    VQNet::GCClickHomeResearchCenterData broken;
    for (const char* materials : {"3700001;x:;;", "3700001", ""}) {
        VQNet::ScienceInfoData& science = *broken.add_science();
        science.set_sciencetype(1);
        science.set_scienceicon("Icon_Upgrade_1");
        science.set_unlock(true);
        science.set_propid(materials);
    }
    host().openResearch(firstCentre(), broken);
    play("expect oneNumber 0/0 \n expect TwoNumber 0/0 \n expect-no PropOne \n tap ResearchButton1");
    play("expect oneNumber 0/0 \n expect-no PropTwo");
}

TEST_F(ArmyScreens, TheUpgradeButtonFollowsTheCentresLevelOnly) {
    play("tap-building RESEARCH_CENTER \n tap STR_BUTTON_RESEARCH \n expect-received 3824");
    play("expect ResearchCard0 \n tap Button_close \n expect-no ResearchCard0");
    struct Case {
        bool isMax;
        int nextNeedLevel;
        bool button;
    };
    for (const Case& each :
         {Case{true, 0, true}, Case{false, 0, true}, Case{true, 99, false}, Case{false, 99, false}}) {
        VQNet::GCClickHomeResearchCenterData list;
        VQNet::ScienceInfoData& science = *list.add_science();
        science.set_sciencetype(1);
        science.set_scienceicon("Icon_Upgrade_1");
        science.set_unlock(true);
        science.set_level(3);
        science.set_ismax(each.isMax);
        science.set_nextneedlevel(each.nextNeedLevel);
        host().openResearch(firstCentre(), list);
        play("expect ResearchCard0");
        const auto* button = find<engine::Button>("UpgradeButton");
        const bool shown = button && button->isVisible() && button->isTouchEnabled();
        EXPECT_EQ(shown, each.button) << each.isMax << " " << each.nextNeedLevel;
        EXPECT_EQ(find("NotUpgradePanel") != nullptr, each.isMax || !each.button);
        play("tap Button_close \n expect-no ResearchCard0");
    }
}

TEST_F(ArmyScreens, AShortMaterialIsNamedInTheResearchToast) {
    play("tap-building RESEARCH_CENTER \n tap STR_BUTTON_RESEARCH \n expect-received 3824");
    play("expect ResearchCard0 \n tap Button_close \n expect-no ResearchCard0");
    std::string name;
    for (const ItemRef& item : GameData::shareInstance()->getTemplateItemData()->getItemDeque()) {
        if (item && item->templateId == 3700001) name = item->name;
    }
    ASSERT_FALSE(name.empty());
    VQNet::GCClickHomeResearchCenterData list;
    VQNet::ScienceInfoData& science = *list.add_science();
    science.set_sciencetype(1);
    science.set_scienceicon("Icon_Upgrade_1");
    science.set_unlock(true);
    science.set_propid("3700001;99999:3700002;1");
    host().openResearch(firstCentre(), list);
    play("tap UpgradeButton \n expect-not-sent 3821");
    play(fmt::format("expect-text {}{}{}", text("STR_HINT_LACK"), name, text("STR_LACK_NOT_UPGRADE")));
}

TEST_F(ArmyScreens, ALanderButtonOfARaidInViewListsTheTroopsAboard) {
    play("send 5201 \n wait RadarBg \n tap ImageView_22#5 \n tap text:View \n wait AttackButton");
    play("tap LanderButton1 \n expect LanderTroop0");
    const engine::Weak<engine::Node> first = find("LanderTroopRow");
    ASSERT_TRUE(first);
    // Each kind's button carries its count.
    engine::Node* kind = find("LanderTroop0");
    ASSERT_FALSE(kind->getChildren().empty());
    const auto* count = dynamic_cast<const engine::Label*>(kind->getChildren().front().get());
    ASSERT_NE(count, nullptr);
    EXPECT_GT(std::stoi(count->getText()), 0);
    // Another lander's button replaces the row.
    play("tap LanderButton2 \n expect LanderTroop0");
    EXPECT_FALSE(first);
    EXPECT_TRUE(find("LanderTroopRow"));
}

TEST(ResearchArt, TheLevelOfATroopsArtComesFromItsNameAndIsOneWhenUnlisted) {
    ScienceInfoData science;
    science.variableTroopsType = "102001;102002;102003";
    science.troopsIndex = "Character_Gunner_3;Character_Tank_12;Character_Bare";
    const std::pair<int, int> cases[] = {{102001, 3}, {102002, 12}, {102003, 1}, {999, 1}};
    for (const auto& [troop, level] : cases)
        EXPECT_EQ(ResearchCenterResearchUI::getTroopAnimationIndex(troop, science), level) << troop;
}

// Every troop's name is written whole at its full size, in the room that the card's detail button leaves.
TEST_F(ArmyScreens, EveryProductionCardNamesItsTroopAtFullSizeBesideItsDetailButton) {
    openProduction();
    int cards = 0;
    for (; find<engine::Node>(fmt::format("SoldierCard{}", cards)); ++cards) {
        const auto* name = find<engine::Label>(fmt::format("SoldierCard{}/Name", cards));
        ASSERT_NE(name, nullptr);
        SCOPED_TRACE(name->getText());
        EXPECT_EQ(name->getStyle().fontSize, 20);
        const engine::Label* whole = engine::Label::create(name->getText(), name->getStyle().font, 20);
        EXPECT_GE(name->getWorldBounds().size.width, whole->getContentSize().width - 1) << "the name is squeezed";
        const engine::Rect button =
            find<engine::Node>(fmt::format("SoldierCard{}/DetailButton", cards))->getWorldBounds();
        // A clear gap, so that the name does not read as running into its badge.
        EXPECT_LE(name->getWorldBounds().maxX() + 12, button.minX());
        EXPECT_GE(name->getWorldBounds().minX(),
                  find<engine::Node>(fmt::format("SoldierCard{}", cards))->getWorldBounds().minX() + 4);
    }
    EXPECT_GE(cards, 5);
}

// An empty queue says so in its well, and the line gives way to the queue once a troop is ordered; a locked troop's
// card shows the level that opens it, says so again when tapped, and orders nothing.
TEST_F(ArmyScreens, TheEmptyQueueAndALockedTroopSayWhatIsThere) {
    openProduction();
    play(fmt::format("expect QueueEmpty {} \n expect-no TrainPanel", text("STR_TRAIN_QUEUE_EMPTY")));
    play("tap SoldierCard0 \n expect-received 3802 \n expect TrainPanel \n expect-no QueueEmpty \n forget");

    std::vector<TroopInfo> troops(2);
    troops[0].troopType = 1;
    troops[1].troopType = 2;
    troops[1].isOpen = false;
    troops[1].unLockLevel = "6";
    find<engine::ScrollView>("SoldierScrollView")->getInnerContainer()->removeAllChildren();
    host().getSoldiersMakeUI()->setAllTroopInfoVector(troops);
    host().getSoldiersMakeUI()->addsoldiers();
    // The level is the building's, and both say which building that is.
    play(fmt::format("expect SoldierCard1/LockLabel War Foundry{}6 \n expect-no SoldierCard0/LockPlate",
                     text("STR_TROOP_LOCKED_SHORT")));
    play(fmt::format("tap SoldierCard1 \n seconds 0.5 \n expect-not-sent 3801 \n expect-text {}War Foundry{}6",
                     text("STR_TROOP_LOCKED_LEVEL"), text("STR_TROOP_LOCKED_REACHES")));
}

// The queue's count reads as one figure right after its caption, however many digits it grows to.
TEST_F(ArmyScreens, TheQueueCountFollowsItsCaptionAsOneFigure) {
    openProduction();
    const auto bounds = [](const char* name) { return find<engine::Node>(name)->getWorldBounds(); };
    const auto expectTogether = [&] {
        const float gap = bounds("CurrentNum").minX() - bounds("MakeQueue").maxX();
        EXPECT_GE(gap, 8);
        EXPECT_LE(gap, 20);
        EXPECT_NEAR(bounds("Slash").minX(), bounds("CurrentNum").maxX(), 1);
        EXPECT_NEAR(bounds("TotalNum").minX(), bounds("Slash").maxX(), 1);
    };
    expectTogether();
    play("tap SoldierCard0 \n expect-received 3802 \n tap SoldierCard0 \n expect-received 3802");
    for (int k = 0; k < 10; ++k) play("tap SoldierCard0 \n expect-received 3802");
    EXPECT_GE(find<engine::Label>("CurrentNum")->getText().size(), 2U);
    expectTogether();
}

// The first row takes six cards, as many as the twelve kinds ever give it, and every card stands whole in the list,
// at rest and after a drag, so that no name or count is cut at its edge.
TEST_F(ArmyScreens, EveryPopulationCardStandsWholeInTheList) {
    play("tap-building SPACE_STATION \n tap STR_POPUP_POPULATION_MANAGEMENT \n expect PersonCard5");
    const auto expectWhole = [](const char* when) {
        const engine::Rect view = find<engine::Node>("PersonList")->getWorldBounds();
        for (int i = 0; find(fmt::format("PersonCard{}", i)); ++i) {
            const engine::Rect card = find<engine::Node>(fmt::format("PersonCard{}", i))->getWorldBounds();
            EXPECT_GE(card.minX(), view.minX()) << when << ": card " << i;
            EXPECT_LE(card.maxX(), view.maxX()) << when << ": card " << i;
        }
    };
    expectWhole("at rest");
    play("drag-by PersonList -400 0");
    expectWhole("after a drag");
}

// The dropship's and the population's windows stand at the window's centre, and the cards that they hold stand as
// far from either side of their well, whole, at rest.
TEST_F(ArmyScreens, TheDropshipAndPopulationWindowsStandAtTheWindowsCentre) {
    struct Case {
        const char* open;
        const char* close;
        const char* frame;
        const char* well;
        const char* card;
    };
    for (const Case& each :
         std::vector<Case>{{"tap-building SPACE_STATION \n tap STR_POPUP_POPULATION_MANAGEMENT \n expect PersonCard5",
                            "CloseButton", "SpaceStation/Bg", "PersonPanel", "PersonCard"},
                           {"tap-building LANDER \n tap STR_BUTTON_MOUNT \n expect HomeCard0", "Button_24", "Mount/Bg",
                            "HomeWell", "HomeCard"}}) {
        SCOPED_TRACE(each.frame);
        play(each.open);
        EXPECT_NEAR(find<engine::Node>(each.frame)->getWorldBounds().centre().x, engine::windowSize().width / 2, 1);
        const engine::Rect well = find<engine::Node>(each.well)->getWorldBounds();
        float left = well.maxX();
        float right = well.minX();
        for (int i = 0; i < 6 && find(fmt::format("{}{}", each.card, i)); ++i) {
            const engine::Rect card = find<engine::Node>(fmt::format("{}{}", each.card, i))->getWorldBounds();
            left = std::min(left, card.minX());
            right = std::max(right, card.maxX());
        }
        EXPECT_NEAR(left - well.minX(), well.maxX() - right, 2);
        EXPECT_GT(left, well.minX());
        play(fmt::format("tap {} \n seconds 0.5", each.close));
    }
}

// The research screen opens with the card that its panel describes marked, and the mark follows the card touched.
TEST_F(ArmyScreens, TheResearchCardThatThePanelDescribesIsMarked) {
    play("tap-building RESEARCH_CENTER \n tap STR_BUTTON_RESEARCH \n expect-received 3824 \n expect ResearchButton1");
    const auto marked = [](int card) {
        const engine::Node* mark = find<engine::Node>(fmt::format("ResearchButton{}", card))->getChildByTag(0);
        return mark && mark->isVisible();
    };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    play("tap ResearchButton1");
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
}

namespace {

/// The first node of that name among the shown descendants of a node.
engine::Node* below(engine::Node& root, std::string_view name) {
    engine::Node* found = nullptr;
    drive::forEachShown(root, [&](engine::Node& node) {
        if (!found && node.getName() == name) found = &node;
    });
    return found;
}

}  // namespace

// The attack line adds the commander's bonus where it comes to at least 1, keeping the places of what follows either
// way; a target kind is read only as the server spells it; and nothing stands out where all the damage is alike.
TEST_F(ArmyScreens, TheTroopViewShowsTheCommandersBonusAndOnlyTheTargetKindsItKnows) {
    const auto setBonus = [](int perMille) {
        VQNet::KeyAndValueData pair;
        pair.set_key(2048);
        pair.set_value(perMille);
        GameData::shareInstance()->getCommanderHumanData()->updateKeyAndValue(pair);
    };
    struct Case {
        int attack, addAttack, bonus;
        const char* types;
        std::string attackShown, plusShown;
        const char* typeId;
    };
    const Case cases[] = {
        {100, 20, 150, "0;1", "120", "+18", "STR_POPUP_GROUND_AIR_UNITS"},
        {5, 0, 100, "1;0", "5", "", nullptr},
        {40, 0, 0, "1", "40", "", "STR_POPUP_AIR_UNITS"},
    };
    const std::string kinds[] = {text("STR_POPUP_AIR_UNITS"), text("STR_POPUP_GROUND_UNITS"),
                                 text("STR_POPUP_GROUND_AIR_UNITS")};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.types);
        setBonus(each.bonus);
        TroopInfo troop = player().getTroopTemplateFromMap(1);
        troop.attack = each.attack;
        troop.addAttack = each.addAttack;
        troop.attackTypes = each.types;
        troop.weaponType = 1;
        troop.science.clear();
        SoldierInfoViewUI* view = SoldierInfoViewUI::create();
        view->setTroop(troop);
        host().addChild(view, 100);
        play("frames 1");

        const engine::Node* heading = below(*view, "AttackHurtLabel");
        ASSERT_NE(heading, nullptr);
        std::vector<const engine::Label*> line;
        for (const auto& child : heading->getParent()->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child.get());
            if (label && label->getName().empty() && label->getPositionX() > heading->getPositionX())
                line.push_back(label);
        }
        ASSERT_EQ(line.size(), 5u) << "attack, its bonus, the life caption, life and its bonus";
        EXPECT_EQ(line[0]->getText(), each.attackShown);
        EXPECT_EQ(line[1]->isVisible(), !each.plusShown.empty());
        if (!each.plusShown.empty()) EXPECT_EQ(line[1]->getText(), each.plusShown);
        EXPECT_NEAR(line[2]->getPositionX(), line[1]->getPositionX() + line[1]->getContentSize().width + 15, 0.5);
        EXPECT_EQ(line[2]->getText(), text("STR_POPUP_LIFE"));

        const auto* kind = dynamic_cast<const engine::Label*>(below(*view, "Type"));
        ASSERT_NE(kind, nullptr);
        if (each.typeId) {
            EXPECT_EQ(kind->getText(), text(each.typeId));
        } else {
            for (const std::string& known : kinds) EXPECT_NE(kind->getText(), known);
        }

        for (const char* background : {"hejinbg", "jixiebg", "zhongjiabg", "qingjiabg"}) {
            const auto* image = dynamic_cast<const engine::ImageView*>(below(*view, background));
            ASSERT_NE(image, nullptr) << background;
            EXPECT_EQ(image->getFile().find("green"), std::string::npos) << background;
        }
        // Without research the placeholder stands first.
        const engine::Node* icons = below(*view, "AddIcon");
        ASSERT_NE(icons, nullptr);
        ASSERT_FALSE(icons->getChildren().empty());
        const auto* first = dynamic_cast<const engine::ImageView*>(icons->getChildren().front().get());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getFile(), "wbk/ui/icon/researchcenter/Icon_Arms_0.png");
        view->removeFromParent();
    }
}

// While one explanation is open, a tap on another icon opens none: at most the open one goes.
TEST_F(ArmyScreens, TheTroopViewOpensOneExplanationAtATime) {
    SoldierInfoViewUI* view = SoldierInfoViewUI::create();
    TroopInfo troop = player().getTroopTemplateFromMap(1);
    troop.weaponType = 1;
    troop.armoType = 1;
    view->setTroop(troop);
    host().addChild(view, 100);
    const auto details = [&] {
        std::vector<DescribeWidget*> found;
        drive::forEachShown(*view, [&](engine::Node& node) {
            if (auto* card = dynamic_cast<DescribeWidget*>(&node)) found.push_back(card);
        });
        return found;
    };
    const auto tap = [&](const char* name) {
        const engine::Node* icon = below(*view, name);
        if (!icon) throw std::runtime_error(std::string(name) + " is not on the view");
        const engine::Vec2 middle = icon->getWorldBounds().centre();
        play(fmt::format("tap-at {} {} \n frames 2", middle.x, middle.y));
    };
    play("frames 1");
    for (const char* other : {"ImageView_181", "hejinbg", "ImageView_185"}) {
        SCOPED_TRACE(other);
        for (DescribeWidget* card : details()) card->removeFromParent();
        tap("ImageView_185");
        const std::vector<DescribeWidget*> open = details();
        ASSERT_EQ(open.size(), 1u);
        tap(other);
        for (DescribeWidget* card : details()) EXPECT_EQ(card, open.front()) << "a second explanation opened";
    }
}
