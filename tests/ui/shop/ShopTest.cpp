/*
 * Follows a purchase from the shop's tabs and cards through placing the building to the server's
 * answer, and checks the shop's layout and its opening from the host. Confirming a placement sends
 * 2976, and 2977 answers it. A building being placed already counts in the world's building list,
 * so an accepted purchase leaves the count as it was after placeTurret, while a refused or
 * cancelled one lowers it by one. The Shop fixture starts with the shop open, ShopHost on the HUD;
 * the last test feeds a separate strip by hand.
 */
#include "ui/shop/ShopUI.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "data/game/UserData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Touch.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"
#include "ui/host/GameUI.h"
#include "ui/shop/SurfaceSelectedUI.h"

using Tab = ShopUI::Tab;

// On a tie the earlier tab wins, in the order resources, defense, army: 1, 3, 3 gives Defense, and
// 3, 1, 3 gives Resources. Army needs a figure above both others, as in 1, 2, 3.
TEST(ShopTabs, TheLargestFigureChoosesTheFirstTab) {
    struct Case {
        int resources, defense, army;
        Tab tab;
    };
    for (const Case& each : std::vector<Case>{{2, 2, 2, Tab::Resources},
                                              {1, 3, 3, Tab::Defense},
                                              {1, 2, 3, Tab::Army},
                                              {0, 0, 1, Tab::Army},
                                              {3, 1, 3, Tab::Resources}}) {
        EXPECT_EQ(ShopUI::firstTab(each.resources, each.defense, each.army), each.tab)
            << each.resources << " " << each.defense << " " << each.army;
    }
}

class Shop : public GameTest {
protected:
    Shop() { play("login veteran \n tap ShopButton \n wait ShopCards \n forget"); }

    /// Puts a twin turret on free ground, with its buttons showing.
    void placeTurret() { play("tap Offer14/BuildingButton \n drag 568 330 880 170 1 \n seconds 1 \n forget"); }

    /// Two taps before any reply can arrive.
    void doubleTap(std::string_view target) {
        // The point is taken once, before the first touch, so the second tap lands on the same
        // spot whatever the first one changes.
        const engine::Vec2 point = find(target)->getWorldBounds().centre();
        for (int tap = 0; tap < 2; ++tap) {
            engine::touches::begin(0, point);
            engine::touches::end(0, point);
        }
        // No frame runs between the two taps; this one comes after both.
        game_.frames(1);
    }

    static GridMapRender& world() { return *MainScene::shareInstance()->getMapRender(); }

    // Searches depth first from the given root, the root included, and returns the first match or
    // null. Starting from a chosen root tells apart two screens that hold nodes of the same name.
    static const engine::Node* named(const engine::Node& root, std::string_view name) {
        if (root.getName() == name) return &root;
        for (const auto& child : root.getChildren()) {
            if (const engine::Node* found = named(*child, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(Shop, ARefusalChangesNoEnergyAndTakesTheBuildingAway) {
    placeTurret();
    const int energy = UserData::shareInstance()->getBuildingEnergy();
    const size_t buildings = world().getBuildinges().size();
    // The stand-in refuses an offer that it does not have.
    world().getPlacing().storeId = 999;
    // The changed storeId travels in the request, and the refusal alone must undo the placement:
    // energy unchanged, the building gone from the list, nothing being placed and the shop closed.
    play("tap ConfirmBuildButton \n expect-sent 2976 storeId: 999 \n expect-received 2977");
    EXPECT_EQ(UserData::shareInstance()->getBuildingEnergy(), energy);
    EXPECT_EQ(world().getBuildinges().size(), buildings - 1);
    EXPECT_EQ(world().getPlacingBuilding(), nullptr);
    EXPECT_EQ(MainScene::shareInstance()->getGameUI()->getShopUI(), nullptr);
}

// Every OK asks again; the server builds the one building that fits there, and refuses, without charging, the
// second.
TEST_F(Shop, APricedPurchaseTappedTwiceBuildsOneBuilding) {
    // With no crystal but enough stars, confirming brings up the popup with Okbutton instead of
    // finishing the purchase at once.
    UserData::shareInstance()->setCrystalUserNum(0);
    UserData::shareInstance()->setCrystalStoreNum(0);
    UserData::shareInstance()->setStarNum(1000);
    placeTurret();
    const size_t buildings = world().getBuildinges().size();
    play("tap ConfirmBuildButton \n expect Okbutton");
    doubleTap("Okbutton");
    // The client sends a request for each tap; it does not hold back the second.
    EXPECT_EQ(sent(MessageId::BuildBuilding).size(), 2u);
    play("expect-received 2977 buildState: true \n expect-received 2977 \n expect-no Okbutton");
    // The turret was in the list before the purchase, so one building built means an unchanged
    // count; a second one would raise it.
    EXPECT_EQ(world().getBuildinges().size(), buildings);
    EXPECT_EQ(world().getPlacingBuilding(), nullptr);
}

// Once the purchase is on its way, closing its popup undoes nothing: the building that the answer brings stands.
TEST_F(Shop, ClosingThePricedPopupOfAPurchaseOnItsWayLeavesTheBuildingToTheAnswer) {
    UserData::shareInstance()->setCrystalUserNum(0);
    UserData::shareInstance()->setCrystalStoreNum(0);
    UserData::shareInstance()->setStarNum(1000);
    placeTurret();
    const size_t buildings = world().getBuildinges().size();
    play("tap ConfirmBuildButton \n expect Okbutton");
    // The order matters: Okbutton sends the request, and ExitButton closes the popup in the same
    // frame, before an answer can come.
    for (const char* button : {"Okbutton", "ExitButton"}) {
        const engine::Vec2 point = find(button)->getWorldBounds().centre();
        engine::touches::begin(0, point);
        engine::touches::end(0, point);
    }
    play("expect-received 2977 buildState: true \n expect-no Okbutton");
    EXPECT_EQ(world().getBuildinges().size(), buildings);
    EXPECT_EQ(world().getPlacingBuilding(), nullptr);
}

// The building to place comes up under the middle of the window, wherever the tiles lie.
TEST_F(Shop, TheBuildingToPlaceComesUpUnderTheMiddleOfTheWindow) {
    play("tap Offer14/BuildingButton \n frames 1");
    const Building* building = world().getPlacingBuilding();
    ASSERT_NE(building, nullptr);
    // A node's position is relative to its parent, so the window's centre is converted into that
    // parent's space before the two are compared.
    const engine::Vec2 centre = building->getParent()->convertToNodeSpace(engine::windowCentre());
    EXPECT_NEAR(building->getPosition().x, centre.x, 0.5f);
    EXPECT_NEAR(building->getPosition().y, centre.y, 0.5f);
}

TEST_F(Shop, ALanderWithNoPadLeftIsNotAskedFor) {
    // As many landers as the map has starting pads leaves no pad free. The tap must then send no
    // request and leave the shop open.
    UserData::shareInstance()->setLanderNumber(static_cast<int>(world().getGridMap()->getInitLanderPList().size()));
    play("tap ArmyButton \n wait Offer21 \n tap Offer21/BuildingButton");
    EXPECT_TRUE(sent(MessageId::BuildBuilding).empty());
    play("expect ShopCards");
}

TEST_F(Shop, CancellingThePlacementClosesTheShop) {
    placeTurret();
    const size_t buildings = world().getBuildinges().size();
    play("tap CancelBuildButton \n expect-no ConfirmBuildButton \n expect ShopButton");
    EXPECT_EQ(world().getBuildinges().size(), buildings - 1);
}

TEST_F(Shop, TheGridFillsRowsFirstAndPadsTheFirstThreeColumns) {
    // The expected figures follow from two rows and 280 px a column. Five offers need three
    // columns, 840; seven need four, 1120; four need two, 560, which is below the view's 820.
    // Blanks fill up to six cards, so 0, 4, 5 and 7 offers get 6, 2, 1 and 0 of them.
    struct Case {
        size_t offers, cards, blanks;
        float innerWidth;
    };
    // An inner width below the view's is the view's.
    for (const Case& each : std::vector<Case>{{0, 0, 6, 820}, {4, 4, 2, 820}, {5, 5, 1, 840}, {7, 7, 0, 1120}}) {
        ShopUI* shop = ShopUI::create();
        MainScene::shareInstance()->addChild(shop, 9);
        shop->initData();
        StoreBuildingsInfo offer;
        offer.builingType = 13;
        offer.itemsIcon = "Icon_Store_Bunker";
        offer.buildingInfo.namestringID = "STR_POPUP_HP";
        // One offer repeated is enough, since the case depends on the number of cards and not on
        // what they show. The offers must be set before addShopItem builds the cards.
        shop->setStoreBuildingVector(std::vector<StoreBuildingsInfo>(each.offers, offer));
        shop->addShopItem();
        size_t cards = 0, blanks = 0;
        // The fixture's own shop is open too and has a ShopCards list, so the search starts at the
        // new shop.
        const auto* list = dynamic_cast<const engine::ScrollView*>(named(*shop, "ShopCards"));
        ASSERT_NE(list, nullptr);
        for (const engine::Widget* card : list->getInnerContainer()->getWidgets()) {
            (card->getName() == "ShopBlankItem" ? blanks : cards) += 1;
        }
        EXPECT_EQ(cards, each.cards) << each.offers;
        EXPECT_EQ(blanks, each.blanks) << each.offers;
        EXPECT_EQ(list->getInnerSize().width, each.innerWidth) << each.offers;
        // Each case takes its shop away again, so that the next one does not pile up on it.
        shop->removeFromParent();
    }
}

TEST_F(Shop, ACardTurnedToItsDescriptionAndBackFacesThePlayerAgain) {
    play("tap ArmyButton \n wait Offer21 \n tap Offer21/ViewButton \n seconds 1.5 \n expect Offer21/DescribeBg");
    // A turn may end on any whole multiple of 360: 0 and 360 both give 0 here, while a half turn
    // gives 180 and fails.
    EXPECT_EQ(std::fmod(find("Offer21/DescribeBg")->getRotationY(), 360.0f), 0);
    play("tap Offer21/DescribeBg \n seconds 1.5 \n expect Offer21/Bg \n expect-no Offer21/DescribeBg");
    // A turn that ended half way round would leave the front mirrored.
    EXPECT_EQ(std::fmod(find("Offer21/Bg")->getRotationY(), 360.0f), 0);
}

class ShopHost : public GameTest {
protected:
    ShopHost() { play("login veteran \n forget"); }
};

// From the HUD the shop takes the host's six figures and opens at the tab that they choose; sent for star stones from
// a building's menu, it gets neither.
TEST_F(ShopHost, OpenedForStarStonesTheShopGetsNoFiguresAndNoTab) {
    GameUI& host = *MainScene::shareInstance()->getGameUI();
    // All six figures are nonzero, so a zero in the shop shows that it was not handed over.
    // Defense and army tie at 4, and the tie goes to Defense.
    host.setResourceBuildingNum(1);
    host.setDefenseBuildingNum(4);
    host.setArmyBuildingNum(4);
    host.setGasNum(300);
    host.setCrystalNum(200);
    host.setMoneyNum(100);
    struct Case {
        ShopEnterType enter;
        Tab tab;
        int defense, crystal, money;
    };
    for (const Case& each : {Case{ShopEnterType::LackOfStars, Tab::None, 0, 0, 0},
                             Case{ShopEnterType::FromHud, Tab::Defense, 4, 200, 100}}) {
        // The enter type is set before openShop, which decides by it whether the shop gets figures
        // and a tab.
        host.setEnterType(each.enter);
        host.openShop();
        const ShopUI* shop = host.getShopUI();
        ASSERT_NE(shop, nullptr);
        SCOPED_TRACE(static_cast<int>(each.enter));
        EXPECT_EQ(shop->getTabIndex(), each.tab);
        EXPECT_EQ(shop->getDefenseBuildingNum(), each.defense);
        EXPECT_EQ(shop->getCrystalNum(), each.crystal);
        EXPECT_EQ(shop->getMoneyNum(), each.money);
        if (each.enter == ShopEnterType::LackOfStars) play("shot shop-for-stars.png");
        host.closeShop();
        play("frames 2");
    }
}

// Nothing opens the strip yet; it shows what it is given, and its button collects.
class SurfaceSelected : public GameTest {};

TEST_F(SurfaceSelected, ShowsWhatItIsGivenAndItsButtonCollects) {
    play("login veteran \n forget");
    SurfaceSelectedUI* strip = SurfaceSelectedUI::create();
    MainScene::shareInstance()->addChild(strip, 5);
    int collected = 0;
    strip->setTitleName("Gas Vent");
    strip->setDescribeText("Gas rises here.");
    strip->setImageBuildingPath("wbk/ui/common/ui_icon_gas.png");
    strip->setIconFilePath1("wbk/ui/common/ui_icon_gas.png");
    strip->setIconFilePath2("wbk/ui/common/ui_icon_gas.png");
    strip->setNum1("120");
    // The selector counts into a local variable by reference, so it must not run after the test
    // has ended.
    strip->setSelector([&] { ++collected; });
    strip->setSizes({300, 60});
    // Texts, pictures, selector and size are all given before the strip is initialised, laid out
    // and filled.
    strip->initData();
    strip->initLayout({20, 10});
    strip->setData();

    const Layout layout = strip->getLayout();
    EXPECT_EQ(layout.label("Title")->getText(), "Gas Vent");
    EXPECT_EQ(layout.label("Describe")->getText(), "Gas rises here.");
    EXPECT_EQ(strip->getRow()->getContentSize().width, 300);
    EXPECT_EQ(strip->getNum1(), "120");
    play("tap AutoCollect \n shot surface-selected.png");
    EXPECT_EQ(collected, 1);
}
