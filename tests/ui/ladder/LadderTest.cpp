/*
 * Drives the ladder's screens inside a running game and checks what the player would see there.
 * The fixture leaves each test on the ladder's main screen with the server's summary already
 * received. From there a test sends script lines through play, or hands a reply of its own making
 * to deliver, which puts the screen in a state the server need not have. Results are read from
 * named nodes, from the UI objects' getters or from the drawn pixels. Order matters throughout: a
 * delivered reply changes the screen that later lines look at.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "net/data/Match.pb.h"
#include "tests/support/GameTest.h"
#include "ui/host/GameUI.h"
#include "ui/ladder/LadderInfoUI.h"
#include "ui/ladder/LadderMainUI.h"
#include "ui/ladder/LadderRankUI.h"
#include "ui/ladder/OpponentItemUI.h"
#include "util/FontName.h"

class Ladder : public GameTest {
protected:
    Ladder() { play("login veteran \n tap LadderButton \n expect-received 5308"); }

    // Makes one league for each mark, in the order given, so a league's index is its mark's place
    // in the list. Name and icon are the same for all, which leaves the index and the mark to tell
    // leagues apart.
    static VQNet::GCOpenMatchPannelData summary(std::initializer_list<int> marks) {
        VQNet::GCOpenMatchPannelData reply;
        for (const int mark : marks) {
            VQNet::MatchInfoData& league = *reply.add_match();
            league.set_mark(mark);
            league.set_name("STR_LADDER_GROUP_NAME_1");
            league.set_icon("Icon_Medals_Bronze");
        }
        return reply;
    }
};

TEST_F(Ladder, EveryTabsTitleStandsTheSameGapAfterItsMark) {
    // One drawn frame serves all six tabs, so the gaps are measured on the same picture.
    const engine::Bitmap& frame = game_.drawFrame();
    const auto bright = [&frame](int x, int y) {
        // Four bytes make a pixel and rows follow one another without padding. The strongest of
        // the first three channels decides, and the fourth is ignored.
        const uint8_t* at = &frame.pixels[4 * static_cast<size_t>(y * frame.width + x)];
        return std::max({at[0], at[1], at[2]}) >= 200;
    };
    std::vector<int> gaps;
    for (const auto& [tab, mark] : {std::pair{"MainBtn", "MainTabIcon"}, std::pair{"SearchBtn", "Button_307"},
                                    std::pair{"SelfInfoBtn", "Button_308"}, std::pair{"RankBtn", "Button_309"},
                                    std::pair{"HistoryBtn", "Button_310"}, std::pair{"ShopBtn", "Button_311"}}) {
        const engine::Rect markBox = find(mark)->getWorldBounds();
        const engine::Rect tabBox = find(tab)->getWorldBounds();
        // Bitmap rows count down from the top while world y counts up. In a frame 640 high, a
        // centre at y 600 lies on row 39.
        const int middle = frame.height - 1 - static_cast<int>(tabBox.centre().y);
        // The first column after the mark where the title's white glyphs begin.
        int x = static_cast<int>(markBox.maxX()) + 1;
        // Looks at eleven rows around the tab's middle, since a letter's strokes need not cross
        // the middle row itself.
        const auto glyphAt = [&](int column) {
            for (int y = middle - 5; y <= middle + 5; ++y) {
                if (bright(column, y)) return true;
            }
            return false;
        };
        while (x < static_cast<int>(tabBox.maxX()) && !glyphAt(x)) ++x;
        // Without this a title with no bright pixel would pass off the tab's whole remaining width
        // as its gap.
        ASSERT_LT(x, static_cast<int>(tabBox.maxX())) << tab;
        gaps.push_back(x - static_cast<int>(markBox.maxX()));
    }
    // Compares the widest gap with the narrowest: 8, 9 and 10 pass, 8 and 11 do not. A failure
    // prints all the gaps in tab order.
    EXPECT_LE(std::ranges::max(gaps) - std::ranges::min(gaps), 2) << fmt::format("{}", fmt::join(gaps, " "));
}

TEST_F(Ladder, TheRulesShadeTheLeaguesAndTheSummaryBehindThem) {
    play("frames 1");
    // Must be measured before the rules open, as the unshaded value to compare with.
    const int closeLit = brightnessNear("CloseBtn");
    play("tap detailBtn \n wait text:\"How It Works\" \n frames 1");
    // The hub, whose words the rules' frame cuts, stands far back, its close button with it.
    EXPECT_LT(brightnessNear("CloseBtn"), closeLit / 4);
}

// The expected league is the last one whose mark is not above the score, counted from 0.
TEST_F(Ladder, AScoreBelongsToTheLeagueWhoseMarkItHasReached) {
    deliver(summary({0, 100, 200, 300, 400, 500, 600}));
    const LadderMainUI* ladder = MainScene::shareInstance()->getGameUI()->getLadderMainUI();
    ASSERT_NE(ladder, nullptr);
    // Covers both sides of a mark and both ends: 599 is still in league 5 and 600 is in league 6.
    // A score under the first mark stays in league 0, and one far past the last mark stays in
    // league 6.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {99, 0}, {100, 1}, {599, 5}, {600, 6}, {900, 6}};
    for (const auto& [score, league] : cases) EXPECT_EQ(ladder->getSelfGroupInfo(score), league) << score;

    // Here even the first mark is above zero, so a score of 10 has reached no league and still
    // gets index 0. It also shows that the new summary's marks are the ones in use.
    deliver(summary({50, 100}));
    EXPECT_EQ(ladder->getSelfGroupInfo(10), 0);
}

TEST_F(Ladder, LeaguesBeyondTheSeventhHaveNoRowAndChangeNothing) {
    // Nine leagues for seven rows: 2800 is the seventh mark, and 5000 and 9000 have no row to
    // stand in.
    VQNet::GCOpenMatchPannelData reply = summary({0, 200, 500, 900, 1400, 2000, 2800, 5000, 9000});
    // Only the ninth league has a reward to collect. If it were drawn into the last row,
    // RewardBtn7 would no longer read "Not reached".
    reply.mutable_match(8)->set_receiveable(true);
    deliver(reply);
    play("expect Num7 2800 \n expect RewardBtn7/rewardState Not reached");

    VQNet::GCMatchReceiveAwardData unknown;
    // Group 9 has no row whether groups are counted from 0 or from 1, so the award must leave the
    // seventh row as it was.
    unknown.set_group(9);
    unknown.set_diamond(5);
    deliver(unknown);
    play("tap 100 100 \n expect RewardBtn7/rewardState Not reached");
}

TEST_F(Ladder, OpponentsBeyondThePicturesAreLeftOut) {
    VQNet::GCOpenMatchPannelData standing = summary({0, 100, 200, 300, 400, 500, 600});
    standing.set_matchmark(345);
    standing.set_position(12);
    deliver(standing);
    play("tap SearchBtn \n expect-received 5315");
    VQNet::GCOpenOpponentData reply;
    reply.set_currentnum(3);
    // Five opponents arrive for three pictures. The third picture has tag 1003 and must hold the
    // third opponent, not a later one.
    for (int index = 1; index <= 5; ++index) {
        VQNet::OpponentInfo& opponent = *reply.add_opponent();
        opponent.set_humanuuid(index);
        opponent.set_name("Rival " + std::to_string(index));
    }
    deliver(reply);
    play("expect tag:1003/name Rival 3 \n expect-no text:\"Rival 4\"");
    // The player's own score and rank are the screen's, not those of the first opponent's picture.
    const engine::Node* area = find("TitleText")->getParent();
    // Both values come from the summary delivered at the start, as the opponents' reply sets
    // neither.
    EXPECT_EQ(drive::textOf(*area->getChildByName("scoreNum")), "345");
    EXPECT_EQ(drive::textOf(*area->getChildByName("rankNum")), "12");
}

TEST_F(Ladder, AShorterListOfOffersLeavesNoOldSlotToBuy) {
    // The sixth slot must be there first, or its absence further down would prove nothing.
    play("tap ShopBtn \n expect-received 5313 \n expect ShopBtn6/BuyBtn");
    VQNet::GCRefreshMatchStoreData reply;
    for (int index = 0; index < 4; ++index) {
        VQNet::MatchStoreInfoData& offer = *reply.mutable_store()->add_matchstore();
        offer.set_id(3810001);
        offer.set_type(2);
        offer.set_num(1);
        offer.set_price(10);
        offer.set_pricetype(7);
        offer.set_icon("Icon_Prop_Crystal_1");
        // Positions count from 0 and the buttons from 1, so positions 0 to 3 fill ShopBtn1 to
        // ShopBtn4.
        offer.set_position(index);
    }
    deliver(reply);
    play("expect ShopBtn4/BuyBtn \n expect-no ShopBtn5 \n expect-no ShopBtn6");
    EXPECT_EQ(find("ShopBtn6/BuyBtn"), nullptr);
}

TEST_F(Ladder, AnOpponentCardShowsItsViewButtonOnlyWhenChosen) {
    for (const PlayerItemType type : {PlayerItemType::Left, PlayerItemType::Right}) {
        OpponentItemUI* card = OpponentItemUI::create(type);
        // The view button inside TipKuang is found under this number as its name.
        card->setUUID(4242);
        card->setPlayerName("Rival");
        card->setIconPath("wbk/ui/common/Icon_Medals_Gold.png");
        card->updateUIDisplay();
        MainScene::shareInstance()->getGameUI()->addChild(card, 500);
        play("frames 1 \n expect Name Rival \n expect-no TipKuang");
        card->setItemState(PlayerItemState::Selected);
        play("frames 1 \n expect TipKuang/4242");
        // Touch is checked along with the picture, so that a card no longer chosen can't be opened
        // through a button nobody sees.
        EXPECT_TRUE(card->getCheckBtn()->isTouchEnabled());
        card->setItemState(PlayerItemState::Normal);
        EXPECT_FALSE(card->getCheckBtn()->isTouchEnabled());
        // Taken away before the next type is tried, so that the names looked up there belong to
        // the new card.
        card->removeFromParent();
        play("frames 1");
    }
}

TEST_F(Ladder, SearchesAreFreeWhileTheyLastAndAChallengeNeedsOneLeft) {
    play("tap SearchBtn \n expect-received 5315");
    VQNet::GCOpenOpponentData reply;
    // No challenge is left, which the tap on the opponent further down relies on.
    reply.set_currentnum(0);
    reply.set_freerefresh(2);
    reply.set_refreshcost(15);
    reply.set_buycost(30);
    VQNet::OpponentInfo& opponent = *reply.add_opponent();
    opponent.set_humanuuid(77);
    opponent.set_name("Rival");
    deliver(reply);
    play("expect freeNum 2 \n forget \n tap freeRefresh \n expect-sent 5301");

    // Uses up the free searches without naming a price: the 15 shown next is the one from the
    // first reply.
    VQNet::GCGetOpponentData found;
    *found.add_opponent() = opponent;
    found.set_freerefresh(0);
    deliver(found);
    play(
        "wait tag:1001/name \n expect-no freeNum \n expect costStarNum 15 \n forget \n tap costStarNum \n"
        "expect-text to search for new opponents? \n expect-not-sent 5301 \n tap closeSmallBtn");

    // With the count at 0, the tap explains itself and sends no challenge.
    play("tap tag:1001/name \n expect-text You have no challenges left today. \n expect-not-sent 5205");
    VQNet::GCMatchAddBattleCountData bought;
    bought.set_issuccess(true);
    bought.set_count(4);
    bought.set_cost(40);
    deliver(bought);
    play("expect curAndTotal 4");
    // The same message is used again as a refusal. Its count of 9 must not replace the 4 on the
    // screen.
    bought.set_issuccess(false);
    bought.set_count(9);
    deliver(bought);
    play("expect curAndTotal 4");
    // Confirmed, and affordable, the paid search goes out.
    play("forget \n tap costStarNum \n tap sureBtn \n expect-sent 5301 \n expect-no sureBtn");
}

TEST_F(Ladder, TheProfileStrokesItsCountersAndShowsWornPiecesAtTheirSize) {
    play("tap SelfInfoBtn \n expect-received 5310");
    for (const char* stroked : {"RankNum", "TotalWinNum", "BestScoreNum", "TotalWin", "BestScore"}) {
        const auto* label = find<engine::Label>(stroked);
        ASSERT_NE(label, nullptr) << stroked;
        EXPECT_EQ(label->getStyle().outlineWidth, 1) << stroked;
    }
    EXPECT_EQ(find<engine::Label>("LevelLbl")->getStyle().font, FontName::getEnglishFont());
    int worn = 0;
    for (int slot = 0; slot <= 4; ++slot) {
        const auto* picture = find<engine::ImageView>(fmt::format("EquipImg{}", slot));
        // A slot with nothing in it is passed over, so the count below makes sure that at least
        // one piece was really measured.
        if (!picture || !picture->isVisible()) continue;
        EXPECT_FLOAT_EQ(picture->getScaleX(), 0.6f);
        ++worn;
    }
    EXPECT_GT(worn, 0);
}

// The commander's screen lists the weapon kind over the armour kind; the profile's line reads in that order too.
TEST_F(Ladder, TheProfileNamesTheWeaponKindBeforeTheArmourKind) {
    play("tap SelfInfoBtn \n expect-received 5310 \n expect WuQiCaption Pulse weapon");
    const engine::Rect weapon = find("WuQiImg")->getWorldBounds();
    const engine::Rect weaponName = find("WuQiCaption")->getWorldBounds();
    const engine::Rect armour = find("HuJiaImg")->getWorldBounds();
    EXPECT_LT(weapon.maxX(), weaponName.minX());
    EXPECT_LT(weaponName.maxX(), armour.minX()) << "the weapon and its name come before the armour";
    EXPECT_NEAR(weapon.centre().y, armour.centre().y, 1) << "on one line";
}

// The experience figure stands clear of its bar, so that the fill that it gives shows whole.
TEST_F(Ladder, TheExperienceFigureLeavesItsBarsFillInView) {
    play("tap SelfInfoBtn \n expect-received 5310 \n expect LevelInfoLbl");
    LadderInfoUI* card = nullptr;
    // Climbs from a node inside the card to the card itself, whose setter the test needs.
    for (engine::Node* node = find("Area"); node && !card; node = node->getParent()) {
        card = dynamic_cast<LadderInfoUI*>(node);
    }
    ASSERT_NE(card, nullptr);
    card->setCommanderPanel(7267, 16900, 40);
    play("frames 1 \n expect HpInfo 7267/16900");
    const auto* bar = find<engine::LoadingBar>("LoadingBar");
    ASSERT_NE(bar, nullptr);
    // 7267 is 43 hundredths of 16900 with no remainder, so the expected fill is a whole number.
    EXPECT_EQ(bar->getPercent(), 43);
    EXPECT_FALSE(find("HpInfo")->getWorldBounds().intersects(bar->getWorldBounds()));
    EXPECT_NEAR(find("HpInfo")->getWorldBounds().maxX(), bar->getWorldBounds().maxX(), 4) << "it ends with the bar";
}

// Without a mecha the card shows the large commander, whose look is the same at every level.
TEST_F(Ladder, ACommanderWithoutAMechaStandsOnTheCardAtEveryLevel) {
    play("tap SelfInfoBtn \n expect-received 5310");
    auto* stage = find<engine::ImageView>("XiaoGuoBG");
    ASSERT_NE(stage, nullptr);
    LadderInfoUI* card = nullptr;
    for (engine::Node* node = stage; node && !card; node = node->getParent()) card = dynamic_cast<LadderInfoUI*>(node);
    ASSERT_NE(card, nullptr);
    // An empty list of items takes the mecha off the card.
    card->setItemDeque({});
    for (const int level : {1, 12}) {
        card->setCommanderPanel(0, 100, level);
        play("frames 1");
        const auto* figure = dynamic_cast<engine::Armature*>(stage->getChildByTag(0));
        ASSERT_NE(figure, nullptr) << "level " << level;
        // A figure that exists but has an empty box would show nothing on the card.
        EXPECT_FALSE(figure->getBoundingBox().size.empty()) << "level " << level;
    }
}

TEST_F(Ladder, ALeaguesRankingPagesOnFromTheRowsItHolds) {
    // The stand-in's leagues are short; from here on only the replies below arrive.
    game_.stopServer();
    LadderRankUI* rankings = LadderRankUI::create();
    MainScene::shareInstance()->getGameUI()->addChild(rankings, 500);
    rankings->setSubNodeTouchEnable(true);
    rankings->groupBtnClk(3);
    play("expect-sent 5303 id: 3 from: 0 to: 25");

    // The total is given apart from the rows, since it tells the list whether more remain beyond
    // this page.
    const auto page = [](int league, int rows, int total) {
        VQNet::GCMatchRankingData reply;
        reply.set_id(league);
        reply.set_num(total);
        VQNet::MatchRankingData& ranking = *reply.add_ranking();
        for (int row = 0; row < rows; ++row) ranking.add_baseranking()->set_mapname(fmt::format("Rival {}", row));
        return reply;
    };
    deliver(page(3, 25, 60));
    play("scroll-to RankTable 100 \n expect-sent 5303 id: 3 from: 25 to: 50");
    // One row more than asked for moves the next request on by it, so that no row comes twice.
    deliver(page(3, 26, 60));
    play("scroll-to RankTable 100 \n expect-sent 5303 id: 3 from: 51 to: 76");
    // 25, 26 and 9 rows make the full 60, so reaching the end again must ask for nothing. The
    // scroll back to the top makes the second one a real move.
    deliver(page(3, 9, 60));
    play("scroll-to RankTable 0 \n scroll-to RankTable 100 \n expect-not-sent 5303");

    // Back from another league, the list asks for the rows after those it holds.
    rankings->groupBtnClk(2);
    play("expect-sent 5303 id: 2 from: 0 to: 25");
    deliver(page(2, 0, 0));
    rankings->groupBtnClk(3);
    // The rows held before the switch still count, so the request starts at 60. It goes out on the
    // return even though the total was also 60.
    play("expect-sent 5303 id: 3 from: 60 to: 85");
    rankings->removeFromParent();
}
