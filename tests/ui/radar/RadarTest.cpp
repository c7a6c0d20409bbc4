/*
 * Opens the radar panel of a logged-in veteran by script and checks the stage state and the layout
 * of the player cards that result. Each test requests the panel itself and waits for message 5202
 * and for a card's picture before it looks at anything. The layout tests then walk the running
 * scene, gather names or cards and compare their world bounds. Between rounds they tap ReachButton
 * and wait for message 5204, so the next walk must gather its nodes afresh.
 */
#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "tests/support/GameTest.h"
#include "ui/radar/SearchPlayerUI.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Director.h"

namespace {

class Radar : public GameTest {
protected:
    Radar() { play("login veteran \n forget"); }
};

TEST_F(Radar, ARaidIsNoStageLadderOrBountyBattleWhateverCameBefore) {
    StageData& stages = *GameData::shareInstance()->getStageData();
    // The ladder type is set first so that the None expected below has to come from opening the
    // found player; a type that was None from the start would prove nothing.
    stages.setCurStageMainType(StageMainType::Ladder);
    SearchPlayerUI::requestRadarPanel();
    play(R"(expect-received 5202
            wait ImageView_22
            tap ImageView_22
            tap text:"View"
            expect-sent 5205
            expect-received 5206)");
    EXPECT_EQ(stages.getCurStageMainType(), StageMainType::None);
    EXPECT_EQ(stages.getCurStageType(), StageType::PlayerSearch);
}

TEST_F(Radar, NoFoundPlayersNameLiesOnAnothers) {
    SearchPlayerUI::requestRadarPanel();
    play("expect-received 5202 \n wait ImageView_22");
    // Each search draws the blips anew; a few of them give the cards many chances to meet.
    for (int search = 0; search < 8; ++search) {
        std::vector<engine::Rect> names;
        // A std::function, because the lambda has to call itself by name to go down the tree.
        std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
            if (node.getName() == "PlayerName" && node.isVisible()) names.push_back(node.getWorldBounds());
            for (const engine::Node* child : node.getChildren()) collect(*child);
        };
        collect(*engine::Director::instance().getRunningScene());
        // With fewer than two names the pair loops below would pass without comparing anything.
        ASSERT_GE(names.size(), 4u);
        for (size_t a = 0; a < names.size(); ++a) {
            // Starting at a + 1 compares each pair once and no name with itself: four names give
            // six pairs.
            for (size_t b = a + 1; b < names.size(); ++b) {
                EXPECT_FALSE(names[a].intersects(names[b])) << "search " << search << ": " << a << " and " << b;
            }
        }
        play("skip 600 \n frames 2 \n tap ReachButton \n expect-received 5204 \n seconds 3 \n wait ImageView_22");
    }
}

// The cards stand beside the radar, off its rim, wherever their blips lie on it.
TEST_F(Radar, NoCardLiesOnTheRadarsRim) {
    SearchPlayerUI::requestRadarPanel();
    play("expect-received 5202 \n wait ImageView_22");
    const engine::Node& radar = *find("RadarBg");
    const engine::Rect disc = radar.getWorldBounds();
    const engine::Vec2 centre = disc.centre();
    // The limit lies five per cent inside the edge of the radar's bounds: a radar 400 wide has a
    // radius of 200 and a rim of 190.
    const float rim = disc.size.width / 2 * 0.95f;
    for (int search = 0; search < 8; ++search) {
        std::vector<PlayerShowItemUI*> cards;
        std::function<void(engine::Node&)> collect = [&](engine::Node& node) {
            if (auto* card = dynamic_cast<PlayerShowItemUI*>(&node)) cards.push_back(card);
            for (engine::Node* child : node.getChildren()) collect(*child);
        };
        collect(*engine::Director::instance().getRunningScene());
        ASSERT_GE(cards.size(), 4u);
        for (PlayerShowItemUI* card : cards) {
            // Opens the card's detail before measuring, since Detail is one of the parts that must
            // keep off the rim.
            card->viewRightCallback();
            for (const char* part : {"PlayerName", "ImageView_22", "Detail"}) {
                const engine::Rect box = card->getLayout().widget(part)->getWorldBounds();
                // Clamping the centre to the box gives the box's point nearest to it. With the
                // centre at (200, 200) and a box from (350, 150) to (450, 250) that is (350, 200),
                // 150 away and so inside a rim of 190. A box over the centre gives a distance of 0
                // and fails too.
                const engine::Vec2 nearest(std::clamp(centre.x, box.minX(), box.maxX()),
                                           std::clamp(centre.y, box.minY(), box.maxY()));
                EXPECT_GT((nearest - centre).length(), rim)
                    << "search " << search << ": " << card->getPlayerName() << "'s " << part;
            }
        }
        play("skip 600 \n frames 2 \n tap ReachButton \n expect-received 5204 \n seconds 3 \n wait ImageView_22");
    }
}

TEST_F(Radar, AnOpenedDetailClosesTheOthersAndKeepsOffTheirStrips) {
    SearchPlayerUI::requestRadarPanel();
    play("expect-received 5202 \n wait ImageView_22");
    for (int search = 0; search < 4; ++search) {
        std::vector<PlayerShowItemUI*> cards;
        std::function<void(engine::Node&)> collect = [&](engine::Node& node) {
            if (auto* card = dynamic_cast<PlayerShowItemUI*>(&node)) cards.push_back(card);
            for (engine::Node* child : node.getChildren()) collect(*child);
        };
        collect(*engine::Director::instance().getRunningScene());
        ASSERT_GE(cards.size(), 4u);
        for (PlayerShowItemUI* opened : cards) {
            opened->viewRightCallback();
            // All cards are looked at after each opening, so the one opened a step earlier must
            // have closed by itself.
            for (PlayerShowItemUI* card : cards) {
                const engine::Node& detail = *card->getLayout().widget("Detail");
                EXPECT_EQ(detail.isVisible(), card == opened) << "search " << search;
                // A card's own strip is left out; its detail is held only against the strips of
                // the others.
                if (card == opened) continue;
                for (const char* strip : {"PlayerName", "ImageView_22"}) {
                    EXPECT_FALSE(opened->getLayout().widget("Detail")->getWorldBounds().intersects(
                        card->getLayout().widget(strip)->getWorldBounds()))
                        << "search " << search << ": " << opened->getPlayerName() << " over " << card->getPlayerName();
                }
            }
        }
        play("skip 600 \n frames 2 \n tap ReachButton \n expect-received 5204 \n seconds 3 \n wait ImageView_22");
    }
}

}  // namespace
