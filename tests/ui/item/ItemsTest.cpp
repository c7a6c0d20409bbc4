/*
 * Checks the item screens in two ways: plain tests call static helpers with fixed inputs, while
 * the `Items` tests log in, drive the game with scripts of taps, drags and waits, and then read
 * the nodes on screen. Many tests change the shared bag or store first and open the screen
 * afterwards, or deliver a hand-built server message to a screen that is already open. Workshop
 * tests wait for message 5102 before they pick a tab. Layout tests compare boxes with y growing
 * upward, so `minY` is a lower edge and `maxY` an upper one.
 */
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/StoreData.h"
#include "data/game/UserData.h"
#include "engine/anim/Armature.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "main/MainScene.h"
#include "net/data/Doctor.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Store.pb.h"
#include "tests/support/GameTest.h"
#include "ui/host/GameUI.h"
#include "ui/item/BuyNumUI.h"
#include "ui/item/CommonExplainUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfMechaUI.h"
#include "ui/item/ItemUI.h"
#include "ui/item/KeyUI.h"
#include "ui/item/StarryGateUI.h"
#include "ui/item/TenOpenItemUI.h"
#include "ui/store/StoreHouseUI.h"
#include "ui/workshop/DoctorDocUI.h"
#include "ui/workshop/DoctorMainUI.h"

using ItemLook::Panel;

// The text depends on key, panel and the stone flag together, so one key appears in several rows.
// Key 2014 with 1500 reads "1.5" on the equipment panel but "1500" on the other two panels tried.
TEST(ItemLook, WritesEachKeyAsItsPanelDoes) {
    struct Case {
        int key;
        int value;
        Panel panel;
        bool stone;
        const char* shown;
    };
    // Some keys are written in tenths (2032: 100 gives "10.0"), some in thousandths (2050: 4000
    // gives "4.0"), and 2038 adds a percent sign: 30 gives "3.0%". For 2010 on the equipment panel
    // the stone flag decides: 2500 stays whole without it and becomes "2.5" with it.
    const Case cases[] = {
        {2002, 35, Panel::Equipment, false, "35"},      {2032, 100, Panel::Equipment, false, "10.0"},
        {2014, 1500, Panel::Equipment, false, "1.5"},   {2014, 1500, Panel::Spar, false, "1500"},
        {2014, 1500, Panel::Comparison, false, "1500"}, {2013, 1500, Panel::Comparison, false, "1.5"},
        {2010, 2500, Panel::Equipment, false, "2500"},  {2010, 2500, Panel::Equipment, true, "2.5"},
        {2010, 2500, Panel::Spar, false, "2.5"},        {2035, 125, Panel::Refine, false, "12.5"},
        {2038, 30, Panel::Spar, false, "3.0%"},         {2050, 4000, Panel::Equipment, false, "4.0"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ItemLook::formatValue(each.key, each.value, each.panel, each.stone), each.shown) << each.key;
    }
}

// Qualities run from 1 to 5. On both sides of that range `quality` returns null, so a caller has
// to check before it reads a field, while `cellFrame` answers with an empty name.
TEST(ItemLook, KnowsOnlyFiveQualities) {
    EXPECT_EQ(ItemLook::quality(0), nullptr);
    EXPECT_EQ(ItemLook::quality(6), nullptr);
    EXPECT_STREQ(ItemLook::quality(1)->background, ItemLook::quality(3)->background);
    EXPECT_EQ(ItemLook::cellFrame(7), "");
    // The list is text with semicolons between its numbers.
    EXPECT_TRUE(ItemLook::listHolds("1;3;4", 3));
    EXPECT_FALSE(ItemLook::listHolds("1;3;4", 2));
}

TEST(BuyNumUI, CountsByOnesToTenThenByTensToNinetyNine) {
    // The chain feeds each result back in, as repeated presses would. The loop ends only because
    // the counts keep growing until they reach 99.
    std::vector<int> counts{1};
    while (counts.back() < 99) counts.push_back(BuyNumUI::nextCount(counts.back()));
    EXPECT_EQ(counts, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 99}));
    // A count off the usual steps is capped as well: 95 and ten more would be 105, which becomes
    // 99.
    EXPECT_EQ(BuyNumUI::nextCount(95), 99);
}

// With a last argument of 10 the bonus for key 2001 comes to 7.2 on a base of 1000. With 0 there
// is no bonus, and the base comes back unchanged even though both other tables hold an entry for
// the key.
TEST(ItemOfMechaUI, AddsTheIntensifyBonusToTheBase) {
    const std::map<int, int> base{{2001, 1000}};
    EXPECT_FLOAT_EQ(ItemOfMechaUI::displayedBase(2001, base, {{2001, 1500}}, {{2001, 1200}}, 10), 1007.2f);
    EXPECT_FLOAT_EQ(ItemOfMechaUI::displayedBase(2001, base, {{2001, 1500}}, {{2001, 1200}}, 0), 1000);
}

// The folder before the name is dropped and the closing number becomes 01, so "wbk/Character_F_02"
// plays "Character_F_01". A name without that shape, such as "Bespoke", passes through as it is.
TEST(GetMechaEffectUI, PlaysTheShowOfTheMechasLook) {
    EXPECT_EQ(GetMechaEffectUI::showAnimation("Character_C_01"), "Character_C_01");
    EXPECT_EQ(GetMechaEffectUI::showAnimation("wbk/Character_F_02"), "Character_F_01");
    EXPECT_EQ(GetMechaEffectUI::showAnimation("Bespoke"), "Bespoke");
}

// Pages 0 and 3 have no rules and give an empty list rather than a failure. Page 4 is the one with
// six lines; the remaining four pages have four each.
TEST(CommonExplainUI, KnowsTheRulesOfFiveWorkshopTabs) {
    for (const auto& [page, lines] : {std::pair{0, 0}, std::pair{1, 4}, std::pair{2, 4}, std::pair{3, 0},
                                      std::pair{4, 6}, std::pair{5, 4}, std::pair{7, 4}}) {
        // The cast gives both sides an unsigned type, since `size()` is unsigned and the table
        // holds plain ints.
        EXPECT_EQ(CommonExplainUI::getExplainTexts(page).size(), static_cast<size_t>(lines)) << page;
    }
}

/// The window's box of the pixels that a picture shows, its clear margin aside; empty for a blank picture.
std::optional<engine::Rect> shownPixels(const engine::ImageView& image) {
    // The box is worked out from the picture's own pixels and then laid over the node's place on
    // screen, because the node's bounds include the clear margin as well.
    const engine::SpriteFrame frame = engine::SpriteFrame::fromFile(image.getFile());
    if (!frame) return std::nullopt;
    const std::optional<engine::Bitmap> pixels = frame.texture->makePixels();
    if (!pixels) return std::nullopt;
    // A picture trimmed in packing would have a smaller `rect` than `size`, and the pixel
    // positions below would then no longer match the node's box.
    EXPECT_EQ(frame.rect.size, frame.size) << image.getFile() << " is packed whole";
    // The frame may be one part of a larger texture, so each pixel is looked up at this corner
    // plus its place within the picture.
    const int left = static_cast<int>(frame.rect.minX());
    const int top = static_cast<int>(frame.rect.minY());
    const int width = static_cast<int>(frame.rect.size.width);
    const int height = static_cast<int>(frame.rect.size.height);
    std::optional<engine::Rect> seen;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each pixel takes four bytes, of which the fourth is its opacity; below 128 of 255 it
            // counts as clear. The cast makes the index `size_t`, so that the product is not
            // worked out in int.
            if (pixels->pixels[4 * (static_cast<size_t>(top + y) * pixels->width + left + x) + 3] < 128) continue;
            // From the picture's top-left pixels to the node's space, y up.
            const engine::Rect pixel({static_cast<float>(x), static_cast<float>(height - 1 - y)}, {1, 1});
            // The box starts as the first visible pixel and grows to take in the others. In a
            // picture 10 pixels high, the top row y = 0 was turned into 9 and the bottom row into
            // 0.
            seen = seen ? seen->united(pixel) : pixel;
        }
    }
    // A picture that loaded but has no pixel of at least half opacity also counts as blank.
    if (!seen) return std::nullopt;
    const engine::Rect world = image.getWorldBounds();
    // World units per pixel. A picture 20 pixels wide on a node 40 units wide gives 2, so a
    // visible part that begins at column 3 starts 6 units from the node's left edge.
    const float sx = world.size.width / static_cast<float>(width);
    const float sy = world.size.height / static_cast<float>(height);
    return engine::Rect({world.minX() + seen->minX() * sx, world.minY() + seen->minY() * sy},
                        {seen->size.width * sx, seen->size.height * sy});
}

class Items : public GameTest {
protected:
    // The closing `forget` drops the messages recorded during login, so that later expectations
    // about sent and received messages concern what the test itself sets off.
    Items() { play("login veteran \n tap MOVETO \n wait MOVEBACK \n seconds 1 \n forget"); }

    // Dereferences without a check, so it may be called only once the main scene stands; the
    // fixture's login sees to that.
    static GameUI& host() { return *MainScene::shareInstance()->getGameUI(); }

    /// Opens the star gate and reveals a mecha of `stars` stars that it found, once the reveal has played.
    void revealMecha(const char* name, const char* animation, int stars) {
        // The reveal is started by a direct call with a hand-made mecha, so no draw is needed and
        // the name, look and star count are the caller's choice. The gate gets a second on screen
        // before the reveal begins, and the name is looked for after six more.
        StarryGateExploreUI* gate = StarryGateExploreUI::create();
        host().addChild(gate, 50);
        play("seconds 1");
        ItemInfomation mecha;
        mecha.itemType = 1;
        mecha.itemDetailType = 5;
        mecha.name = name;
        mecha.animationIndex = animation;
        mecha.star = stars;
        gate->showGetMechaEffectUI(mecha);
        play(fmt::format("seconds 6 \n expect name {}", name));
    }
};

// A real use comes first, so that the result popup is known to open and close through `Button_27`.
// The empty reply that follows must then leave that button absent.
TEST_F(Items, AUseReplyWithoutEntriesShowsNothingButRedrawsTheBag) {
    play("tap BagButton \n tap PropButton \n tap Item3810001 \n tap UseButton \n expect-received 4417");
    play("expect Button_27 \n tap Button_27 \n expect-no Button_27");
    // Success with a count of 1 but no entry for what was gained: the reply is valid, yet there is
    // nothing to show.
    VQNet::GCUseItemData empty;
    empty.set_count(1);
    empty.set_success(true);
    deliver(empty);
    play("seconds 1 \n expect-no Button_27 \n expect Item3810001");
    // The use is answered, so another may go out.
    play("tap Item3810002 \n tap UseButton \n expect-sent 4416");
}

// Two replies must leave the atoms alone: one names an item the bag holds but reports failure, the
// other reports success for an item the bag does not hold. Each breaks one condition only, so a
// missing check on either would show.
TEST_F(Items, TheWorkshopDeductsAtomsOnlyForARefineThatHappened) {
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    DoctorMainUI& workshop = *host().getDoctorMainUI();
    workshop.RefineBtnClk();
    VQNet::GCRefreshItemData refused;
    refused.set_issuccess(false);
    // Any held item will do here; the bag must not be empty, since `front()` needs an element.
    refused.set_itemuuid(GameData::shareInstance()->getAllItemData()->getItemDeque().front()->itemUUID);
    VQNet::GCRefreshItemData unknown;
    unknown.set_issuccess(true);
    unknown.set_itemuuid("no such item");
    // One refine is carried out for real, so that the workshop has a refine on its panel when the
    // two replies arrive.
    play("drag Piece3301001 refineItem \n tap refineBtn \n expect-received 5122");
    // Read after the real refine was answered, so that its own cost is already taken off and can't
    // be mistaken for a deduction by the replies below.
    const int atoms = workshop.getCurrentYuanZi();
    deliver(refused);
    deliver(unknown);
    EXPECT_EQ(workshop.getCurrentYuanZi(), atoms);
}

// The refine effect plays through once a refine; the next refine of the same visit plays it again from its start.
TEST_F(Items, EveryRefineOfOneVisitPlaysTheEffectAgain) {
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->RefineBtnClk();
    play("drag Piece3301001 refineItem");
    const engine::Armature* effect = nullptr;
    for (int refine = 0; refine < 2; ++refine) {
        SCOPED_TRACE(refine);
        play("tap refineBtn \n expect-received 5122 isSuccess: true");
        // Looked up again on each turn, by its tag under the refine slot, so the test holds
        // whether the workshop keeps one effect or builds another.
        effect = find<engine::Node>("refineItem")->getChildByTag<engine::Armature>(100);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->isVisible());
        EXPECT_EQ(effect->getCurrentMovement(), "xilian_1");
        // On the second turn the effect has already run to its end once. Playing and not complete
        // together show that it was started again rather than left on its last frame.
        EXPECT_TRUE(effect->isPlaying());
        EXPECT_FALSE(effect->isComplete());
        // Long enough for the movement to finish, which the next turn needs as its starting point.
        play("seconds 1.5");
        EXPECT_TRUE(effect->isComplete());
    }
}

// Slot 5 must have its buy button before the shorter list arrives, or its absence afterwards would
// prove nothing.
TEST_F(Items, AShorterListOfGoodsBlanksTheSlotsBeyondIt) {
    host().openDoctor();
    play("expect-received 5102 \n expect ShopBtn5/BuyBtn");
    VQNet::GCRefreshAtomStoreData reply;
    reply.set_atom(100);
    // Two goods fill slots 0 and 1. Slot 1 therefore keeps its button, slot 2 is the first beyond
    // the list, and slot 5 had a button before.
    for (int id : {3700001, 3700002}) {
        VQNet::AtomStoreBaseData& good = *reply.mutable_store()->add_atomstore();
        good.set_id(id);
        good.set_type(3);
        good.set_num(1);
        good.set_price(5);
        good.set_pricetype(5);
        good.set_name("Good");
        good.set_icon("Icon_Material_1");
        good.set_quality(1);
    }
    deliver(reply);
    play("expect ShopBtn1/BuyBtn \n expect-no ShopBtn2/BuyBtn \n expect-no ShopBtn5/BuyBtn");
}

// Asks for nine stars, more than the row may light, to reach the upper limit.
TEST_F(Items, AMechaRevealLightsAtMostFiveStars) {
    revealMecha("Vanguard", "Character_A_01", 9);
    int lit = 0;
    for (int star = 1; star <= GetMechaEffectUI::kStars; ++star) {
        // A lit star carries a child node, its light, while an unlit one has no children; counting
        // the stars with children counts the lit ones.
        lit += find(fmt::format("star{}", star))->getChildren().empty() ? 0 : 1;
    }
    EXPECT_EQ(lit, 5);
}

// A lone button stands under the middle of its card; a card without buttons loses their band, its contents keeping
// their place under its top, and stays centred on the window.
TEST_F(Items, AMechaCardCentresALoneButtonAndEndsUnderItsSkillsWithoutOne) {
    // The card with a button is measured and removed within the lambda, before the second card is
    // made. With both in the scene, `find("ImageView_22")` could return the wrong card's frame.
    const engine::Rect full = [this] {
        ItemOfMechaUI* card = ItemOfMechaUI::create();
        card->initData();
        card->setOneButton("STR_BUTTON_DISCHARGE", [] {});
        MainScene::shareInstance()->addChild(card, 50);
        play("expect UserButton Take Off");
        EXPECT_NEAR(find("UserButton")->getWorldBounds().centre().x, find("ImageView_22")->getWorldBounds().centre().x,
                    1);
        const engine::Rect frame = find("ImageView_22")->getWorldBounds();
        // Distance from the frame's upper edge to the title's. The same check on the card without
        // buttons shows that the contents kept their place under the top while the frame shrank.
        EXPECT_NEAR(frame.maxY() - find("Title")->getWorldBounds().maxY(), 40, 8);
        card->removeFromParent();
        return frame;
    }();
    ItemOfMechaUI* card = ItemOfMechaUI::create();
    card->initData();
    // Hides the buttons, upon which the frame has to become shorter.
    card->setButtonUnvisible();
    MainScene::shareInstance()->addChild(card, 50);
    play("expect-no UserButton \n expect Title");
    const engine::Rect frame = find("ImageView_22")->getWorldBounds();
    // The frame must lose more than 40 units of height, so that a slight change of size does not
    // pass for the removed band.
    EXPECT_LT(frame.size.height, full.size.height - 40);
    // An unchanged centre means that the lost height came off evenly above and below on screen.
    EXPECT_NEAR(frame.centre().y, full.centre().y, 1);
    EXPECT_NEAR(frame.maxY() - find("Title")->getWorldBounds().maxY(), 40, 8);
}

TEST_F(Items, AMechaRevealShadesWhatLiesUnderItAndLightsOnlyTheStarsTheMechaHas) {
    revealMecha("Bastion", "Character_B_01", 3);
    play("expect RevealShade");
    // Dark enough that the gate's cells no longer read through it; the stars and the name stand clear above the art.
    EXPECT_GE(find("RevealShade")->getOpacity(), 240);
    const engine::Node* banner = find("mingziKuang");
    ASSERT_NE(banner, nullptr);
    // The background is a sibling of the name's banner, so it is reached through their common
    // parent.
    const engine::Node* bg = banner->getParent()->getChildByName("bg");
    ASSERT_NE(bg, nullptr);
    const engine::Armature* show = nullptr;
    for (const auto& child : bg->getChildren()) {
        // The mecha's figure is recognised by its z-order of 10 among the background's children.
        // Should that child be no armature, the cast gives null and the check after the loop stops
        // the test.
        if (child->getZOrder() == 10) show = dynamic_cast<const engine::Armature*>(child.get());
    }
    ASSERT_NE(show, nullptr);
    const engine::Rect box = show->getBoundingBox();
    // The upper edge of the art, carried through the armature's own transform into world space,
    // where the banner's bounds are given too.
    const float artTop = show->convertToWorldSpace({box.minX(), box.maxY()}).y;
    EXPECT_GE(banner->getWorldBounds().minY(), artTop);
    for (int star = 1; star <= GetMechaEffectUI::kStars; ++star) {
        SCOPED_TRACE(star);
        const auto* image = find<engine::ImageView>(fmt::format("star{}", star));
        ASSERT_NE(image, nullptr);
        // The five places stand grey; a star that the mecha has carries its light.
        EXPECT_EQ(image->getFile(), "wbk/ui/common/ui_pic_star_1.png");
        // With three stars, the places 1 to 3 carry a light and the places after them none.
        EXPECT_EQ(!image->getChildren().empty(), star <= 3);
        // The vertical order is art, then banner, then stars: each must begin no lower than the
        // one beneath it ends.
        EXPECT_GE(image->getWorldBounds().minY(), banner->getWorldBounds().maxY());
    }
}

TEST_F(Items, AStarPackWithoutAPlatformProductHasNoPriceAndCannotBeBought) {
    StoreData& store = *GameData::shareInstance()->getStoreData();
    // A copy, not a reference: the next line clears the store's own list, and the loop still needs
    // the products.
    const std::vector<StoreProductInfo> products = store.getStoreProductInofes();
    store.clearIAPInfo();
    // Puts back all products but the last. Writing `i + 1 < size` instead of `i < size - 1` keeps
    // an empty list from wrapping round to a huge unsigned bound.
    for (size_t i = 0; i + 1 < products.size(); ++i) store.addInfo(products[i]);
    play("tap StoneButton \n expect Offer106 \n expect Buy101");
    EXPECT_TRUE(find<engine::Button>("Buy101")->isTouchEnabled());
    // The offer without a product stays on show, but its button takes no touch; a press at its
    // place must therefore send no purchase.
    EXPECT_FALSE(find<engine::Button>("Buy106")->isTouchEnabled());
    play("tap-at Buy106 \n seconds 1 \n expect-not-sent 5401");
}

// Sign and price are separate labels. The gap between them must lie from 0 to 4 units, so they
// neither overlap nor drift apart, and their middles must be level within 1 unit.
TEST_F(Items, AStarPacksCurrencySymbolStandsRightBeforeItsPrice) {
    play("tap StoneButton \n expect Buy101/text:1.99");
    const engine::Rect sign = find("Buy101/text:$")->getWorldBounds();
    const engine::Rect price = find("Buy101/text:1.99")->getWorldBounds();
    EXPECT_GE(price.minX() - sign.maxX(), 0);
    EXPECT_LE(price.minX() - sign.maxX(), 4);
    EXPECT_NEAR(sign.centre().y, price.centre().y, 1);
}

// The range is tried from both sides: 1 and 6 lie just outside it and give null, 2 and 5 are its
// ends and give a particle.
TEST_F(Items, ParticlesBelongToTheQualitiesFromGreenToGold) {
    for (const auto& [quality, has] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}, std::pair{3, true},
                                       std::pair{4, true}, std::pair{5, true}, std::pair{6, false}}) {
        EXPECT_EQ(StarryGateExploreUI::getParticleWithQuality(quality) != nullptr, has) << quality;
    }
    play("seconds 1");
}

TEST_F(Items, ABonusNoticeShowsTheExtraStonesOnItsPackOnly) {
    play("tap StoneButton \n expect Offer101 \n expect Offer106");
    StoreHouseUI& store = *host().getStoreHouseUI();
    // Walks from the offer through its `StarBg` child to the named part, so that equal names on
    // other offers can't be picked up by mistake.
    const auto part = [](const char* offer, const char* name) {
        return find(offer)->getChildByName("StarBg")->getChildByName(name);
    };
    const auto extra = [&](const char* offer) { return dynamic_cast<engine::Label*>(part(offer, "extraResouse")); };
    // Cleared first, so that the flag's later change can come only from the notices delivered
    // here.
    UserData::shareInstance()->setIsRecharge(false);
    // Kept for the comparison at the end: a notice for pack 101 must not touch the text of pack
    // 106.
    const std::string before = extra("Offer106")->getText();
    VQNet::GCBuyData notice;
    // The same notice is handed over twice, first as a failure. A failed purchase must not set the
    // recharge flag, even though it names a pack and an amount.
    notice.set_issuccess(false);
    notice.set_id(101);
    notice.set_extraresouse(70);
    store.buyStarHandleCallback(notice);
    EXPECT_FALSE(UserData::shareInstance()->getIsRecharge());

    notice.set_issuccess(true);
    store.buyStarHandleCallback(notice);
    EXPECT_TRUE(UserData::shareInstance()->getIsRecharge());
    EXPECT_TRUE(extra("Offer101")->isVisible());
    // The spaces around the number matter: without them 170 or 700 would match as well.
    EXPECT_NE(extra("Offer101")->getText().find(" 70 "), std::string::npos) << extra("Offer101")->getText();
    // The bonus line replaces the pack's `TuiJian` mark, so the two are not on show together.
    EXPECT_FALSE(part("Offer101", "TuiJian")->isVisible());
    EXPECT_EQ(extra("Offer106")->getText(), before);
}

TEST_F(Items, AnItemOfferWithPiecesLeftSaysHowManyWhetherLimitedOrNot) {
    // The item offers are a tab of their own, and their list comes with the answer 3253 of type 5;
    // before it arrives there is nothing to check.
    play("tap StoneButton \n expect Offer101 \n tap itemButton \n expect-received 3253 type: 5 \n seconds 0.5");
    const std::vector<StoreResourceInfo>& offers = GameData::shareInstance()->getStoreData()->getStoreResourceInofes();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(offers.empty());
    for (const StoreResourceInfo& offer : offers) {
        ASSERT_GE(offer.leftNum, 1);
        const auto* extra = dynamic_cast<engine::Label*>(
            find(fmt::format("Offer{}", offer.id))->getChildByName("StarBg")->getChildByName("extraResouse"));
        ASSERT_NE(extra, nullptr);
        EXPECT_TRUE(extra->isVisible()) << offer.id;
        // The count is searched with a space on either side, so that a longer number holding the
        // same digits does not match.
        EXPECT_NE(extra->getText().find(fmt::format(" {} ", offer.leftNum)), std::string::npos) << extra->getText();
    }
    // The tab on show has the white title, the others the cyan one.
    EXPECT_EQ(find<engine::Button>("itemButton")->getTitleColor(), engine::colors::white);
    EXPECT_NE(find<engine::Button>("starButton")->getTitleColor(), engine::colors::white);
}

TEST_F(Items, AnExplanationGrowsItsScrollAreaOnlyForTextsThatDoNotFit) {
    // Measures how much taller the scroll area is than its view: 0 when the text fits. The -1 for
    // a popup whose scroll view isn't found fails both checks below, so a broken search can't pass
    // as a fit.
    const auto innerHeight = [](const std::vector<std::string>& texts) {
        CommonExplainUI* popup = CommonExplainUI::create();
        host().addChild(popup, 50);
        popup->loadTextData(texts);
        engine::ScrollView* scroll = nullptr;
        for (const engine::Ref<engine::Node>& child : popup->getTouchGroup()->getChildren()) {
            // The scroll view sits inside one of the touch group's children, so these are searched
            // in turn until one has it.
            if (auto* root = dynamic_cast<engine::Widget*>(child.get()); root && !scroll) {
                scroll = dynamic_cast<engine::ScrollView*>(root->findWidget("ScrollView"));
            }
        }
        if (!scroll) return -1.0f;
        // Taken before the popup leaves the scene, since its nodes may not outlive the removal.
        const float grown = scroll->getInnerSize().height - scroll->getContentSize().height;
        popup->removeFromParent();
        return grown;
    };
    EXPECT_EQ(innerHeight({"One line."}), 0);
    // Forty texts of 300 letters each, far more than one view holds.
    EXPECT_GT(innerHeight(std::vector<std::string>(40, std::string(300, 'w'))), 0);
    play("seconds 1");
}

// The good costs 5 and comes as 2, which makes 10 atoms. With 9 the confirmation sends nothing,
// with 10 it sends the purchase, so the test stands on both sides of the limit.
TEST_F(Items, TheUnboundAtomStoreConfirmationChecksThePriceShown) {
    host().openDoctor();
    play("expect-received 5102 \n expect ShopBtn0/BuyBtn");
    VQNet::GCRefreshAtomStoreData reply;
    reply.set_atom(100);
    VQNet::AtomStoreBaseData& good = *reply.mutable_store()->add_atomstore();
    good.set_id(3700001);
    good.set_type(3);
    good.set_num(2);
    good.set_price(5);
    good.set_pricetype(5);
    good.set_name("Good");
    good.set_icon("Icon_Material_1");
    good.set_quality(1);
    deliver(reply);
    // Opening the question for slot 0 makes it the good to be confirmed; cancelling closes the
    // question without a purchase. The later direct calls still buy position 0.
    play("tap ShopBtn0/BuyBtn \n expect ok \n tap cancel \n forget");

    DoctorMainUI& workshop = *host().getDoctorMainUI();
    // Sets the atoms straight on the workshop, in place of the 100 from the reply.
    workshop.setCurrentYuanZi(9);
    workshop.getAtomStore()->TipConfirmBtnClk();
    play("seconds 1 \n expect-not-sent 5117");
    workshop.setCurrentYuanZi(10);
    workshop.getAtomStore()->TipConfirmBtnClk();
    play("expect-sent 5117 position: 0");
}

TEST_F(Items, AWorkshopCardOfAnUnknownQualityTakesThePlainFrame) {
    ItemData& bag = *GameData::shareInstance()->getAllItemData();
    for (const ItemRef& item : bag.getItemDeque()) {
        // Changes the bag's own item through the shared reference, before the workshop opens and
        // builds its cards from the bag. The value 9 lies above the known qualities 1 to 5.
        if (item->templateId == 3301001) item->quality = 9;
    }
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->OpenDestroyBtnClk();
    play("expect Piece3301001");
    EXPECT_EQ(find<engine::Button>("Piece3301001")->getNormalFile(), "wbk/ui/common/ui_table_04.png");
}

TEST_F(Items, ARevealedItemOpensItsCardOnlyWhenTheBagHoldsIt) {
    // A held item serves as the model for both draws, so that its type and icon are real ones.
    const ItemRef held = GameData::shareInstance()->getAllItemData()->getItemWithTemplateID(3301001);
    ASSERT_TRUE(held);
    // The gate screen registers the reveal's effects.
    StarryGateExploreUI* gate = StarryGateExploreUI::create();
    host().addChild(gate, 50);
    play("seconds 1");
    // The two turns differ in the item's id alone: "nowhere" is not in the bag, the other is.
    // Whether the card opens can then depend on nothing else.
    for (const auto& [uuid, card] : {std::pair{std::string("nowhere"), false}, std::pair{held->itemUUID, true}}) {
        StarryGateItemUI* reveal = StarryGateItemUI::create();
        reveal->setStarryGateExploreUI(gate);
        gate->addChild(reveal, 10);
        ItemInfomation drawn;
        drawn.itemUUID = uuid;
        drawn.itemType = held->itemType;
        drawn.quality = 2;
        drawn.icon = held->icon;
        // One opening with one item, which the reveal then shows by itself.
        reveal->setOpenTimes(1);
        reveal->setItems({drawn});
        reveal->showGetItems();
        // The drawn item's node goes by the item's id, so the id serves as the name to tap.
        // `pickBtn` tells that the reveal has finished.
        play(fmt::format("seconds 4 \n expect pickBtn \n tap {} \n seconds 1", uuid));
        play(card ? "expect ImageView_23" : "expect-no ImageView_23");
        // The first reveal has to go before the next one is added, or the tap could land on the
        // old one.
        reveal->removeFromParent();
        play("seconds 1");
    }
}

namespace {

// The workshop names its cards "Piece" plus the template id, so this number is also how the tests
// below find and drag these stones.
constexpr int kTestStones = 3609901;

/// Gives the bag one stack of stones, ten to a bag cell, that fit every slot.
void giveStones(int count) {
    // The id of the stack is fixed, so a later call sets the same stack to a new count instead of
    // adding a second one; the fusion test relies on this from turn to turn.
    VQNet::ItemInfoData wire;
    wire.set_itemuuid("test-stones");
    wire.set_templateid(kTestStones);
    wire.set_level(1);
    wire.set_num(count);
    wire.set_maxnum(10);
    // Rounds up to whole cells: 25 stones give 34 / 10 = 3 cells, 20 give 29 / 10 = 2, and 4 give
    // 13 / 10 = 1.
    wire.set_gridnum((count + 9) / 10);
    wire.set_itemtype(ItemKind::Spar);
    wire.set_itemdetailtype(1);
    wire.set_icon("Icon_Spar_Red_1");
    wire.set_quality(2);
    wire.set_name("Test Stone");
    wire.set_equiptype("1;2;3;4");
    wire.set_spartype(99);
    wire.set_transformcost(1);
    GameData::shareInstance()->getAllItemData()->updateGetItem(wire);
}

/// The counts that the workshop's cards of those stones show, in list order.
std::vector<std::string> stoneCards() {
    // Reads the counts from the cards themselves rather than from the bag, so it also covers how a
    // stack is split over its cells. An empty result means that no card of these stones is left.
    std::vector<std::string> counts;
    const auto* list = dynamic_cast<engine::ScrollView*>(drive::findTarget("DestroyItemScrollView"));
    // The cards are tagged from 0 without gaps, so the first tag without a card marks the end of
    // the list.
    for (int tag = 0;; ++tag) {
        const engine::Node* card = list->getInnerContainer()->getChildByTag(tag);
        if (!card) break;
        if (card->getName() != fmt::format("Piece{}", kTestStones)) continue;
        // The child with tag 3 is the card's count label. The cast is unchecked and relies on
        // that.
        counts.push_back(static_cast<const engine::Label*>(card->getChildByTag(3))->getText());
    }
    return counts;
}

}  // namespace

// One drag takes all four stones, last cell first. From 25, the cells 10, 10, 5 become 10, 10, 1.
// From 22, the last cell's 2 are used up and 2 more come from the cell before it, which leaves 10,
// 8. From 20, one full cell drops to 6, and from 4 nothing remains.
TEST_F(Items, FusionTakesItsFourStonesFromTheStacksLastCellsWhicheverCardIsDropped) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {25, {"10", "10", "1"}}, {22, {"10", "8"}}, {20, {"10", "6"}}, {4, {}}};
    for (const auto& [stack, after] : cases) {
        giveStones(stack);
        host().openDoctor();
        play("expect-received 5102 \n seconds 1");
        host().getDoctorMainUI()->StoneMixBtnClk();
        play(fmt::format("drag Piece{} StoneImgLU", kTestStones));
        EXPECT_EQ(stoneCards(), after) << stack << " stones";
        // Closed at the end of each turn, so that the next opening builds its cards from the new
        // stack.
        host().closeDoctor();
        play("seconds 1");
    }
}

// 25 stones lie in cells of 10, 10 and 5. An inlay takes a single stone, so the last cell goes
// from 5 to 4 and the full ones stay as they are.
TEST_F(Items, AnInlaidStoneComesFromTheStacksLastCell) {
    giveStones(25);
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->ImproveBtnClk();
    // The piece has to be in place first, since the stone is dropped on a socket of that piece.
    play(fmt::format("drag Piece3401004 ImproveEquipInfoImg \n drag Piece{} ImproveStoneImg0", kTestStones));
    EXPECT_EQ(stoneCards(), (std::vector<std::string>{"10", "10", "4"}));
}

// Nothing holds back a second inlay or removal while the first is on its way; the server judges each.
TEST_F(Items, EveryTapOfAnInlayOrARemovalIsSent) {
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->ImproveBtnClk();
    play("drag Piece3401004 ImproveEquipInfoImg \n drag Piece3604003 ImproveStoneImg0 \n forget");
    // Presses and lifts without running a frame, so two taps in a row both happen before any
    // answer can change the screen.
    const auto tapNow = [](std::string_view target) {
        const engine::Vec2 point = find(target)->getWorldBounds().centre();
        engine::touches::begin(0, point);
        engine::touches::end(0, point);
    };
    tapNow("ImproveStoneImg0/improveBtn");
    tapNow("ImproveStoneImg0/improveBtn");
    // Both requests must have gone out at once, with no frame run between the taps.
    EXPECT_EQ(sent(MessageId::ImproveItem).size(), 2u);
    // The second gives the inlays time to be answered, so that the socket holds a stone that can
    // be removed; `forget` separates the two counts.
    play("forget \n seconds 1");

    // A removal asks for confirmation, so each round taps the socket and then the confirm button.
    // Both rounds run without a frame between them.
    for (int twice = 0; twice < 2; ++twice) {
        tapNow("ImproveStoneImg0/improveBtn");
        ASSERT_NE(find("sureBtn"), nullptr);
        tapNow("sureBtn");
    }
    EXPECT_EQ(sent(MessageId::RemoveStone).size(), 2u);
}

TEST_F(Items, TheGiftCodePopupClosesOnlyThroughItsCloseButtons) {
    KeyUI* popup = KeyUI::create();
    popup->initData();
    popup->setButton();
    int closes = 0;
    // The callback only counts and does not remove the popup, so each wish to close can be seen by
    // its number. The two taps elsewhere on the screen must leave it at 0.
    popup->setRemoveCallback([&closes] { ++closes; });
    host().addChild(popup, 50);
    play("seconds 1 \n tap-at 20 20 \n tap-at 1100 600");
    EXPECT_EQ(closes, 0);
    play("tap closeButton");
    EXPECT_EQ(closes, 1);
}

TEST_F(Items, ItemCellNamesShareOneSizeAndOnePlateAcrossAGrid) {
    // Every name of a cell, long or short, stands at one size on a plate of one height inside the frame, a long one
    // on two lines; the picture lies whole under the plate, and a mecha's level badge stands beside its name.
    const auto check = [](engine::Widget& cell, engine::Label& name, engine::Node& picture) {
        SCOPED_TRACE(name.getText());
        EXPECT_EQ(name.getStyle().fontSize, ItemLook::kCellNameSize);
        const auto* plate = name.getChildByName("NamePlate");
        // A lambda that returns a value can't use the ASSERT macros, which return nothing; a plain
        // check followed by an early return takes their place.
        EXPECT_NE(plate, nullptr);
        if (!plate) return engine::Rect{};
        // The plate is a child of the name label, so its corner goes through world space to get
        // from the label's space into the cell's.
        const engine::Rect drawn(cell.convertToNodeSpace(plate->convertToWorldSpace({0, 0})), plate->getContentSize());
        EXPECT_GE(drawn.minX(), 0);
        EXPECT_LE(drawn.maxX(), cell.getContentSize().width);
        EXPECT_LE(drawn.maxY(), cell.getContentSize().height);
        const engine::Rect art = picture.getBoundingBox();
        // Half a unit is allowed for rounding where plate and picture meet.
        EXPECT_LE(art.maxY(), drawn.minY() + 0.5f);
        EXPECT_GE(art.minY(), 0);
        EXPECT_GE(art.minX(), 0);
        EXPECT_LE(art.maxX(), cell.getContentSize().width);
        // Not every cell has a level badge; where one exists, it must stand above the name and
        // still end within the plate.
        if (const engine::Node* level = cell.getChildByName("Level")) {
            EXPECT_GE(level->getBoundingBox().minY(), name.getBoundingBox().maxY() - 0.5f);
            EXPECT_LE(level->getBoundingBox().maxY(), drawn.maxY() + 0.5f);
        }
        return drawn;
    };
    play("tap BagButton \n expect Item3401004");
    auto* visor = find<engine::Button>("Item3401004");
    auto* mecha = find<engine::Button>("Item3502001");
    const engine::Rect longName =
        check(*visor, *static_cast<engine::Label*>(visor->getChildByName("Name")), *visor->getChildByName("Icon"));
    const engine::Rect shortName =
        check(*mecha, *static_cast<engine::Label*>(mecha->getChildByName("Name")), *mecha->getChildByName("Icon"));
    // Position and size must agree exactly, although one name is long and the other short.
    EXPECT_EQ(longName, shortName);

    // The workshop's list, alike.
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->OpenDestroyBtnClk();
    play("expect Piece3401004");
    auto* card = find<engine::Button>("Piece3401004");
    auto* reaver = find<engine::Button>("Piece3502001");
    // Workshop cards tell their parts by tag, 1 for the name and 0 for the picture, where the
    // bag's cells use names.
    const engine::Rect longCard =
        check(*card, *card->getChildByTag<engine::Label>(1), *card->getChildByTag<engine::Node>(0));
    const engine::Rect shortCard =
        check(*reaver, *reaver->getChildByTag<engine::Label>(1), *reaver->getChildByTag<engine::Node>(0));
    EXPECT_EQ(longCard, shortCard);
}

TEST_F(Items, ARefineThatBuysItsMissingMaterialsKeepsItsDialogUntilTheAnswer) {
    ItemData& bag = *GameData::shareInstance()->getAllItemData();
    const ItemRef piece = bag.getItemWithTemplateID(3301001);
    ASSERT_TRUE(piece);
    // The piece itself names the template of the material that its refine uses up.
    const ItemRef material = bag.getItemWithTemplateID(piece->refreshItem);
    // The bag may hold none of that material, in which case the lookup gives null and the stock
    // counts as 0.
    const int have = material ? material->num : 0;
    // Asks for two more than are in stock, so exactly two are missing whatever the bag holds: 2 ×
    // 30 = 60 star stones.
    piece->refreshItemCount = have + 2;
    // Enough for the 60, so that a lack of star stones can't hold the purchase back.
    UserData::shareInstance()->setStarNum(1000);
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->RefineBtnClk();
    play("drag Piece3301001 refineItem \n forget \n tap refineBtn \n expect sureBtn");
    // Two missing materials for a piece of equipment, at 30 star stones each.
    play("expect-text 60 \n expect-not-sent 5121");
    // Confirmed, the purchase goes out and its dialog waits for the answer.
    const engine::Vec2 point = find("sureBtn")->getWorldBounds().centre();
    // Raw touches instead of a scripted tap, because no frame may run here: the next check has to
    // see the dialog before the answer can arrive.
    engine::touches::begin(0, point);
    engine::touches::end(0, point);
    EXPECT_NE(drive::findTarget("sureBtn"), nullptr);
    play("expect-sent 5121 \n expect-received 5122 \n frames 2 \n expect-no sureBtn");
}

// The popup shows whole rows at rest: the three that the reveal keeps in view before the rows move up, and the
// list at the end, which says that more rows follow below.
TEST_F(Items, TheMultiUsePopupShowsWholeRowsAtRest) {
    GetItemData gain;
    gain.frame = "wbk/ui/common/ui_pic_kuang.png";
    gain.icon = "wbk/ui/common/ui_icon_starstone.png";
    gain.kind = GetItemKind::Resource;
    gain.count = 2;
    TenOpenItemUI* popup = TenOpenItemUI::create();
    // Five rows with one gain each: two more than the view shows, so that the list must scroll.
    popup->setAllItemVector(std::vector<std::vector<GetItemData>>(5, {gain}));
    popup->initData();
    MainScene::shareInstance()->addChild(popup, 5);
    // Counts the rows that lie wholly in view, and fails for a row that is partly in view. A row
    // is thus either fully shown or fully out of sight.
    const auto wholeRows = [popup] {
        const ScrollHandle rows = popup->getLayout().scroll("ScrollView_26");
        const engine::Rect view = rows->getWorldBounds();
        int whole = 0;
        for (const auto& child : rows->getInnerContainer()->getChildren()) {
            const engine::Rect row = child->getWorldBounds();
            // The half unit on both edges keeps rounding from turning a whole row into a cut one.
            if (row.minY() >= view.minY() - 0.5f && row.maxY() <= view.maxY() + 0.5f) {
                ++whole;
            } else {
                EXPECT_FALSE(row.intersects(view)) << "row " << child->getTag() + 1 << " is cut";
            }
        }
        return whole;
    };
    // A moment within the reveal, when three rows have come in and the last ones are still to
    // follow.
    play("seconds 2.2");
    EXPECT_EQ(wholeRows(), 3);
    EXPECT_TRUE(popup->isRevealing()) << "rows still come in";
    play("seconds 6");
    EXPECT_EQ(wholeRows(), 3);
    EXPECT_FALSE(popup->isRevealing()) << "the whole list stands";
    // The fourth and fifth rows lie below the three in view, and a mark says so.
    play("expect MoreBelow \n expect-no MoreAbove");
}

// A gain's count stands in its frame's corner on a dark tab that covers the frame's bevel there, so that even four
// digits keep room on both sides inside the tab.
TEST_F(Items, TheMultiUsePopupsCountsStandOnATabClearOfTheFramesBevel) {
    GetItemData gain;
    gain.frame = "wbk/ui/common/ui_pic_wupin_blue2.png";
    gain.icon = "wbk/ui/common/ui_icon_crystal.png";
    gain.kind = GetItemKind::Resource;
    gain.count = 2000;
    TenOpenItemUI* popup = TenOpenItemUI::create();
    // Two gains in the first row and one in the second, hence the three counts expected at the
    // end.
    popup->setAllItemVector({{gain, gain}, {gain}});
    popup->initData();
    MainScene::shareInstance()->addChild(popup, 5);
    play("seconds 6");
    ASSERT_FALSE(popup->isRevealing());
    int counts = 0;
    const auto inner = popup->getLayout().scroll("ScrollView_26")->getInnerContainer();
    for (const auto& row : inner->getChildren()) {
        for (const auto& frame : row->getChildren()) {
            const engine::Node* tab = frame->getChildByName("CountTab");
            const engine::Label* count = nullptr;
            // The count label is found by its type, while its tab is found by name.
            for (const auto& child : frame->getChildren()) {
                if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) count = label;
            }
            // Children without a label are no gains and are passed over; the total after the loops
            // shows that none of the three gains was missed.
            if (!count) continue;
            ++counts;
            ASSERT_NE(tab, nullptr);
            const engine::Rect digits = count->getWorldBounds();
            const engine::Rect under = tab->getWorldBounds();
            const engine::Rect picture = frame->getWorldBounds();
            EXPECT_EQ(count->getText(), "2000");
            EXPECT_GE(under.maxX() - digits.maxX(), 3);
            EXPECT_GE(digits.minX() - under.minX(), 3);
            // The tab's right edge must meet the frame's within 2 units, so that it covers the
            // bevel in that corner.
            EXPECT_NEAR(under.maxX(), picture.maxX(), 2);
        }
    }
    // Guards the loops: had they found no frames at all, the checks inside would never have run.
    EXPECT_EQ(counts, 3);
}

// Past the first four, the gains of a row run on along its second line, nine of them side by side.
TEST_F(Items, TheRevealPutsEveryGainOfALongRowInAPlaceOfItsOwn) {
    GetItemData gain;
    gain.frame = "wbk/ui/common/ui_pic_kuang.png";
    gain.icon = "wbk/ui/common/ui_icon_starstone.png";
    gain.kind = GetItemKind::Resource;
    gain.count = 1;
    TenOpenItemUI* popup = TenOpenItemUI::create();
    popup->setAllItemVector({std::vector<GetItemData>(9, gain)});
    popup->initData();
    MainScene::shareInstance()->addChild(popup, 5);
    // The row comes after a step, and each gain a step later; the whole list replaces them at the end.
    play("seconds 2.6 \n shot ten-open-nine.png");
    const auto* row =
        dynamic_cast<engine::Node*>(popup->getLayout().scroll("ScrollView_26")->getInnerContainer()->getChildByTag(0));
    ASSERT_NE(row, nullptr);
    std::vector<engine::Vec2> places;
    for (const engine::Node* child : row->getChildren()) {
        const auto* frame = dynamic_cast<const engine::ImageView*>(child);
        // A row may hold other pictures too; the gains are those from x = 180 onward, where the
        // first column stands.
        if (frame && frame->getPosition().x >= 180) places.push_back(frame->getPosition());
    }
    ASSERT_EQ(places.size(), 9u);
    // Sorts into reading order, top line first and left to right within a line. The height is
    // negated because y grows upward and the higher line has to come first.
    std::ranges::sort(places, {}, [](engine::Vec2 at) { return std::pair(-at.y, at.x); });
    // The column width is taken from the first two gains, so the test fixes an even spacing but
    // not its size.
    const float step = places[1].x - places[0].x;
    for (size_t k = 0; k < places.size(); ++k) {
        // The first line takes four gains and the second the remaining five, counted again from
        // column 0. The ninth gain, k = 8, stands in column 4 at 180 + 4 × step.
        const size_t column = k < 4 ? k : k - 4;
        EXPECT_FLOAT_EQ(places[k].x, 180 + static_cast<float>(column) * step) << "gain " << k + 1;
        EXPECT_EQ(places[k].y, k < 4 ? places[0].y : places[4].y) << "gain " << k + 1;
    }
    // The two lines must also differ in height; otherwise the fifth gain would cover the first.
    EXPECT_LT(places[4].y, places[0].y);
}

TEST_F(Items, AFusedStoneLiesWithinTheQualityTileUnderIt) {
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->StoneMixBtnClk();
    // One drag fills the fusion, and the result appears in the middle socket only after the answer
    // 5116.
    play("drag Piece3601001 StoneImgLU \n tap StoneInfoBtn \n expect-received 5116 isSuccess: true \n seconds 1");
    auto* socket = find<engine::Button>("StoneImgM");
    const engine::Node* stone = socket->getChildByName("StoneImgMIcon");
    const engine::Node* tile = socket->getChildByName("EquipImg");
    ASSERT_TRUE(stone && tile && stone->isVisible() && tile->isVisible());
    constexpr float kRounding = 0.5f;
    // Stone and tile are children of the same socket, so their boxes share one space and can be
    // compared directly.
    const engine::Rect drawn = stone->getBoundingBox();
    const engine::Rect under = tile->getBoundingBox();
    EXPECT_GE(drawn.minX(), under.minX() - kRounding);
    EXPECT_LE(drawn.maxX(), under.maxX() + kRounding);
    EXPECT_GE(drawn.minY(), under.minY() - kRounding);
    EXPECT_LE(drawn.maxY(), under.maxY() + kRounding);
}

TEST_F(Items, TheWorkshopListRunsDownItsWellAndAShortListKeepsToItsTop) {
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->OpenDestroyBtnClk();
    play("expect Piece3401004");
    auto* list = find<engine::ScrollView>("DestroyItemScrollView");
    ASSERT_NE(list, nullptr);
    const engine::Node* wellImage = list->getParent()->getChildByName("ListBg");
    ASSERT_NE(wellImage, nullptr);
    // The well is a sibling of the list, which puts both boxes in their parent's space.
    const engine::Rect well = wellImage->getBoundingBox();
    const engine::Rect full = list->getBoundingBox();
    // The dismantle list is longer than its box: the view shows four whole rows of cards and no part of a fifth, and
    // a mark under it, inside the well, says that more lie below.
    EXPECT_GT(list->getInnerSize().height, full.size.height);
    // Four cards of 100 and the three gaps of 7 between them make 427.
    EXPECT_FLOAT_EQ(full.size.height, 4 * 100 + 3 * 7);
    // It keeps a margin under the well's top edge, as at its sides.
    EXPECT_GT(well.maxY() - full.maxY(), 10);
    EXPECT_LT(well.maxY() - full.maxY(), 25);
    play("expect MoreCardsBelow \n expect-no MoreCardsAbove");
    const engine::Rect below = find("MoreCardsBelow")->getBoundingBox();
    // The mark must stand between the list's lower edge and the well's, so that it hides no card.
    EXPECT_LT(below.maxY(), full.minY());
    EXPECT_GT(below.minY(), well.minY());
    // Scrolled to its end, the list says that more lie above instead.
    list->scrollToBottom();
    // Two frames let the marks follow the new offset.
    play("frames 2 \n expect MoreCardsAbove \n expect-no MoreCardsBelow");

    // The stones fill fewer than three rows: the view is its three rows tall, from the same top edge.
    host().getDoctorMainUI()->StoneMixBtnClk();
    play("seconds 1");
    // Every tab builds its panel anew.
    list = find<engine::ScrollView>("DestroyItemScrollView");
    ASSERT_NE(list, nullptr);
    const engine::Rect shortList = list->getBoundingBox();
    // Three cards of 100 and two gaps of 7 make 314.
    EXPECT_FLOAT_EQ(shortList.size.height, 3 * 100 + 2 * 7);
    // The view shrinks from below, and its top edge stays where the longer list had it.
    EXPECT_FLOAT_EQ(shortList.maxY(), full.maxY());
    // A scroll area as tall as its view leaves nothing to scroll.
    EXPECT_EQ(list->getInnerSize().height, shortList.size.height);
}

TEST_F(Items, TheDismantleGainsStandCentredInTheirSection) {
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->OpenDestroyBtnClk();
    // Two pieces go into the dismantle slots, and the answer 5104 brings what they would give.
    play("drag Piece3301001 EquipBtn0 \n drag Piece3101002 EquipBtn1 \n expect-received 5104");
    auto* strip = find<engine::ScrollView>("DestoryScrollView");
    ASSERT_NE(strip, nullptr);
    // Two gains and three empty cells: the row of five is as wide as the strip, and the strip sits mid-section.
    engine::Rect cells;
    for (const engine::Node* cell : strip->getInnerContainer()->getChildren()) {
        // The first cell replaces the empty box instead of being joined to it, since the empty
        // box's origin would otherwise stretch the result.
        cells = cells.size.empty() ? cell->getWorldBounds() : cells.united(cell->getWorldBounds());
    }
    const engine::Rect section = strip->getParent()->getWorldBounds();
    EXPECT_EQ(strip->getInnerContainer()->getChildren().size(), 5u);
    EXPECT_NEAR(cells.size.width, strip->getWorldBounds().size.width, 1);
    EXPECT_NEAR(cells.centre().x, section.centre().x, 1);
}

TEST_F(Items, AnItemOffersLineStandsClearBetweenItsPictureAndItsPrice) {
    play("tap StoneButton \n expect Offer101 \n tap itemButton \n expect-received 3253 type: 5 \n seconds 0.5");
    const std::vector<StoreResourceInfo>& offers = GameData::shareInstance()->getStoreData()->getStoreResourceInofes();
    ASSERT_FALSE(offers.empty());
    const int id = offers.front().id;
    // The path starts at one offer's card, because the part names after the slash repeat from card
    // to card.
    const std::string card = fmt::format("Offer{}/", id);
    const engine::Node* frame = find(card + "qualityBg");
    const engine::Node* line = find(card + "extraResouse");
    const engine::Node* price = find(fmt::format("{}Buy{}", card, id));
    ASSERT_TRUE(frame && line && price);
    // The free space between the picture's lower edge and the line's upper edge; the next value is
    // the space between the line and the price button. An overlap would make either one negative.
    const float above = frame->getWorldBounds().minY() - line->getWorldBounds().maxY();
    const float below = line->getWorldBounds().minY() - price->getWorldBounds().maxY();
    EXPECT_GE(above, 3);
    EXPECT_GE(below, 3);
    // Nearly equal gaps mean that the line stands midway between picture and price.
    EXPECT_NEAR(above, below, 2);
}

TEST_F(Items, TheBagShowsWholeRowsOfCellsBesideItsKinds) {
    play("tap BagButton \n expect Item3401004");
    const auto* grid = find<engine::ScrollView>("ItemGrid");
    const engine::Node* kinds = find("Tabs");
    ASSERT_TRUE(grid && kinds);
    // The bag holds more than the view shows, and no row of it is cut at the view's lower edge.
    constexpr float kRow = 100 + 10;
    const float height = grid->getContentSize().height;
    EXPECT_GT(grid->getInnerSize().height, height);
    // n rows of 100 with gaps of 10 between them are n × 110 - 10 high. Adding one gap gives a
    // multiple of 110 exactly when no row is cut: three rows are 320, and 330 is 3 × 110.
    EXPECT_FLOAT_EQ(std::fmod(height + 10, kRow), 0);
    const engine::Rect view = grid->getWorldBounds();
    const engine::Rect beside = kinds->getWorldBounds();
    // The column of kinds must begin and end level with the grid, within 6 units.
    EXPECT_NEAR(beside.minY(), view.minY(), 6);
    EXPECT_NEAR(beside.maxY(), view.maxY(), 6);
}

// The bag's arrows tell of items out of sight, not of the empty cells that follow the last one: a kind that fills
// less than the view has none, though its cells run on below it, and a tap on one brings the next hidden item.
TEST_F(Items, TheBagsArrowsShowOnlyWhileItemsLieOutOfSight) {
    play("tap BagButton \n expect Item3401004 \n seconds 0.1 \n expect MoreBelow \n expect-no MoreAbove");
    auto* grid = find<engine::ScrollView>("ItemGrid");
    ASSERT_NE(grid, nullptr);
    const float top = grid->getOffset().y;
    play("tap MoreBelow \n seconds 0.5 \n expect MoreAbove");
    // The offset grows as the view moves down the list, so a larger value shows that the arrow
    // scrolled it.
    EXPECT_GT(grid->getOffset().y, top);

    play("tap MaterialButton \n seconds 0.1 \n expect-no MoreBelow \n expect-no MoreAbove");
    // The grid is looked up again after the change of kind, since the earlier pointer may belong
    // to a grid that is gone.
    grid = find<engine::ScrollView>("ItemGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_GT(grid->getInnerSize().height, grid->getContentSize().height) << "empty cells run on below the view";
    // Down among the empty cells the items lie out of sight above, so only the upper arrow may
    // show. The tap on it must bring them all back, which removes the arrow.
    grid->scrollToBottom();
    play("seconds 0.1 \n expect MoreAbove \n expect-no MoreBelow");
    play("tap MoreAbove \n seconds 0.5 \n expect-no MoreAbove");
}

// A stone set in a piece is marked at its card's lower left corner in the workshop's list, and the mark shows inside
// the rim of the card's frame rather than over its corner.
TEST_F(Items, AStoneSetInAPieceIsMarkedInsideItsCardsFrame) {
    host().openDoctor();
    play("expect-received 5102 \n seconds 1");
    host().getDoctorMainUI()->ImproveBtnClk();
    // The stone is set for real, and the answer 5110 awaited, so that the bag's piece carries it
    // when the next tab lists its cards.
    play(
        "drag Piece3401004 ImproveEquipInfoImg \n drag Piece3602002 ImproveStoneImg0 \n tap "
        "ImproveStoneImg0/improveBtn "
        "\n expect-received 5110 \n seconds 1");
    host().getDoctorMainUI()->RefineBtnClk();
    play("seconds 1");
    constexpr float kRim = 4;
    int marks = 0;
    for (const auto& card : find<engine::ScrollView>("DestroyItemScrollView")->getInnerContainer()->getChildren()) {
        const engine::Rect frame = card->getWorldBounds();
        // The rim is given in the card's own units and scaled to the screen: a card drawn at half
        // size has a rim of 2.
        const float rim = kRim * frame.size.width / card->getContentSize().width;
        for (const auto& child : card->getChildren()) {
            const auto* mark = dynamic_cast<const engine::ImageView*>(child.get());
            // The marks are told from the card's other pictures by the folder in their file name.
            if (!mark || mark->getFile().find("/inlaySpar/") == std::string::npos) continue;
            SCOPED_TRACE(card->getName());
            // The visible pixels count here, not the node's box: a clear margin may reach over the
            // rim without showing.
            const std::optional<engine::Rect> shown = shownPixels(*mark);
            ASSERT_TRUE(shown);
            ++marks;
            EXPECT_GE(shown->minX(), frame.minX() + rim);
            EXPECT_GE(shown->minY(), frame.minY() + rim);
            EXPECT_LE(shown->maxX(), frame.maxX() - rim);
            EXPECT_LE(shown->maxY(), frame.maxY() - rim);
        }
    }
    // Without a single mark the loop would have checked nothing.
    EXPECT_GT(marks, 0);
}

TEST_F(Items, EachKindOfAnEmptyBagSaysThatItHoldsNothing) {
    ItemData& items = *GameData::shareInstance()->getAllItemData();
    // The bag keeps its items in a list and in a map, and both have to be emptied before the
    // screen opens.
    items.clearDeque();
    items.clearMap();
    play(
        "tap BagButton \n expect EmptyHint The bag is empty. Items from rewards, the stores and the star gate land "
        "here.");
    // The line and the bag's picture stand in the middle of the view, on a plate that covers whole rows of empty
    // cells, so that no cell's frame shows beside them, and leaves the locked cells in sight.
    for (const char* name : {"EmptyHintPlate", "EmptyHint", "EmptyHintIcon"}) ASSERT_NE(find(name), nullptr) << name;
    const engine::Rect plate = find("EmptyHintPlate")->getWorldBounds();
    const engine::Rect line = find("EmptyHint")->getWorldBounds();
    const engine::Rect view = find("ItemGrid")->getWorldBounds();
    // Two opposite corners inside the plate are enough to show that the whole line lies on it.
    EXPECT_TRUE(plate.contains(line.origin) && plate.contains({line.maxX(), line.maxY()}));
    EXPECT_TRUE(view.contains(find("EmptyHintIcon")->getWorldBounds().centre()));
    EXPECT_NEAR(line.centre().x, view.centre().x, 3);
    EXPECT_TRUE(view.contains(line.origin) && view.contains({line.maxX(), line.maxY()}));
    int covered = 0;
    for (const auto& cell : find<engine::ScrollView>("ItemGrid")->getInnerContainer()->getChildren()) {
        // The hint's own nodes lie in the same container as the cells and would fail the test for
        // cells. `rfind` from position 0 asks whether the name begins with the word.
        if (cell->getName().rfind("EmptyHint", 0) == 0) continue;
        const engine::Rect box = cell->getWorldBounds();
        // A cell is either wholly within the plate's height or wholly above or below it. One that
        // is neither is cut by the plate's edge, and its frame would show beside it.
        const bool under = box.minY() >= plate.minY() - 0.5f && box.maxY() <= plate.maxY() + 0.5f;
        const bool apart = box.maxY() <= plate.minY() + 0.5f || box.minY() >= plate.maxY() - 0.5f;
        // A locked cell must stay clear of the plate, while another cell may be covered or clear
        // but not cut.
        EXPECT_TRUE(cell->getName().rfind("Locked", 0) == 0 ? apart : under || apart) << cell->getName();
        covered += under ? 1 : 0;
    }
    // At least one cell has to lie under the plate, or the plate would cover nothing.
    EXPECT_GT(covered, 0);
    play("seconds 0.1 \n expect-no MoreBelow \n expect-no MoreAbove");
    for (const auto& [tab, says] : {std::pair{"PropButton", "No props in the bag yet."},
                                    {"EquipButton", "No equipment in the bag yet."},
                                    {"MaterialButton", "No materials in the bag yet."},
                                    {"SparButton", "No stones in the bag yet."}}) {
        play(fmt::format("tap {} \n expect EmptyHint {}", tab, says));
    }
}

TEST_F(Items, ACellsCountStandsOnAPlateAndAClosingNumberKeepsToTheWordBeforeIt) {
    play("tap BagButton \n reveal Item3601001");
    auto* cell = find<engine::Button>("Item3601001");
    ASSERT_NE(cell, nullptr);
    // "Ember Stone 1" wraps before "Stone", never before its lone "1".
    EXPECT_EQ(static_cast<engine::Label*>(cell->getChildByName("Name"))->getText(), "Ember Stone\u00a01");
    // The last space becomes a no-break space, so that a lone closing digit can't be left on a
    // line by itself. A name without a number stays as it is, and so does "Type 451", whose number
    // is long enough to stand alone.
    EXPECT_EQ(ItemLook::keepNumberWithWord("Tactical Visor Mk 4"), "Tactical Visor Mk\u00a04");
    EXPECT_EQ(ItemLook::keepNumberWithWord("Reaver"), "Reaver");
    EXPECT_EQ(ItemLook::keepNumberWithWord("Type 451"), "Type 451");

    const engine::Node* count = cell->getChildByName("Count");
    ASSERT_NE(count, nullptr);
    const engine::Node* plate = count->getChildByName("CountPlate");
    ASSERT_NE(plate, nullptr);
    const engine::Rect drawn = plate->getWorldBounds();
    const engine::Rect figure = count->getWorldBounds();
    const engine::Rect frame = cell->getWorldBounds();
    // Tests the inner box by its lower left and upper right corners.
    const auto holds = [](engine::Rect outer, engine::Rect inner) {
        return outer.contains(inner.origin) &&
               outer.contains(inner.origin + engine::Vec2(inner.size.width, inner.size.height));
    };
    // From inside out: the figure lies on its plate, and the plate lies within the cell's frame.
    EXPECT_TRUE(holds(drawn, figure));
    EXPECT_TRUE(holds(frame, drawn));
}

TEST_F(Items, APropsCardEndsUnderItsDescriptionAndItsButtonsAndStaysCentred) {
    play("tap BagButton \n tap PropButton \n tap Item3810001 \n expect UseButton");
    const engine::Rect frame = find("ImageView_23")->getWorldBounds();
    const engine::Rect words = find("Label_42")->getWorldBounds();
    const engine::Rect use = find("UseButton")->getWorldBounds();
    const engine::Rect ten = find("Dispatch")->getWorldBounds();
    // The frame must come out shorter than 464 units, because it ends under the buttons instead of
    // keeping a fixed height.
    EXPECT_LT(frame.size.height, 464);
    EXPECT_NEAR(frame.centre().y, engine::windowCentre().y, 1);
    // From the description's lower edge to the button's upper edge there are 20 to 40 units: the
    // two don't touch, and no wide gap is left.
    EXPECT_GE(words.minY() - use.maxY(), 20);
    EXPECT_LE(words.minY() - use.maxY(), 40);
    // Both buttons stand on one line, so checking one of them against the frame's lower edge is
    // enough.
    EXPECT_EQ(use.minY(), ten.minY());
    EXPECT_GT(use.minY(), frame.minY());
    // A tap just under the smaller frame is outside it, and closes the card.
    play(fmt::format("tap-at {} {} \n expect-no UseButton", frame.centre().x, frame.minY() - 6));
}
