/*
 * Drives the star map in a running game and checks its chests, fog, stage popups and countdown.
 * The fixture logs in and opens the map; tests then tap stages by tag or deliver a prepared server
 * reply, so that prizes and fog take known values. A second fixture sets the window size before
 * logging in and searches the scene for names and badges that a popup's frame cuts through.
 * Scripted pauses matter: chests run for a fixed time, and taps on the map come after them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "net/data/Stage.pb.h"
#include "tests/support/GameTest.h"
#include "ui/guide/GuideBlackLayer.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/stage/PVESceneUI.h"
#include "ui/widget/CountDownTimer.h"
#include "util/GlobalUtils.h"

class StageMap : public GameTest {
protected:
    // The map is ready only when the stage reply has arrived and the stage nodes stand, so the
    // script waits for both before a test body runs.
    StageMap() { play("login veteran \n tap mapIcon \n expect-received 4602 \n wait tag:100004"); }

    void openTreasure(const VQNet::TreasureBox& box) {
        // The server's own chest goes first; then the stage's reply comes again with this prize.
        play("drag-by 300 300 300 300 \n seconds 1 \n tap tag:100004/StageBtn \n expect-received 4604 \n seconds 4");
        VQNet::GCStageDetailInfoData detail;
        detail.set_stagetype(6);
        *detail.mutable_box() = box;
        // The reply is delivered without a request of its own. It opens a second chest, whose
        // prize the test has chosen.
        deliver(detail);
    }
};

TEST_F(StageMap, AChestGoesAfterItsTimeWithOrWithoutAPictureOfItsPrize) {
    // This type has no picture, so no PrizeCount appears. The chest must still end by itself: the
    // script drags the map back and opens another stage, which a chest left on the screen would
    // block.
    VQNet::TreasureBox unknown;
    unknown.set_type(9);
    unknown.set_num(3);
    openTreasure(unknown);
    play(
        "expect-no PrizeCount \n seconds 4 \n drag-by 300 300 -300 -300 \n tap tag:100003/StageBtn \n expect checkBtn");
}

TEST_F(StageMap, AChestShowsItsPrizeAndItsCount) {
    VQNet::TreasureBox titanium;
    // A known type shows the count as it was sent, 30, and takes it away again within four
    // seconds.
    titanium.set_type(2);
    titanium.set_num(30);
    openTreasure(titanium);
    play("expect PrizeCount 30 \n seconds 4 \n expect-no PrizeCount");
}

TEST_F(StageMap, TheStoryLeavesTheEffectsAsThePlayerHadThem) {
    // Both starting values are needed: a restore that simply switched the effects on would pass
    // with true alone.
    for (const bool before : {false, true}) {
        // The switch is set before the layer is created, because creation is when the layer notes
        // the player's setting. Setting it afterwards would have the restore bring back an older
        // value.
        GlobalUtils::m_canPlayEffect = before;
        engine::Ref<GuideBlackLayer> story = GuideBlackLayer::create();
        GlobalUtils::m_canPlayEffect = false;  // as the story scene mutes them
        GuideBlackLayer::restoreEffectSwitch();
        EXPECT_EQ(GlobalUtils::getEffectPlayState(), before);
    }
}

TEST_F(StageMap, TheFogOpensUpToTheHighestSectorAndNamesTheRadarLevelOfTheNext) {
    VQNet::GCOpenStageMapData reply;
    // Only sectors 2 and 5 are reported. The gap shows that the highest number decides, not the
    // number of stages.
    for (const int fog : {2, 5}) {
        VQNet::StageInfoData& stage = *reply.add_stageinfodata();
        stage.set_mapid(90 + fog);
        stage.set_fognumber(fog);
    }
    deliver(reply);
    const engine::Node* fog = find("WarFog");
    ASSERT_NE(fog, nullptr);
    for (int piece = 1; piece <= 10; ++piece) {
        ASSERT_NE(fog->getChildByTag(piece), nullptr) << piece;
        // Pieces 1 to 5 are hidden, including 1, 3 and 4, which no stage named; 6 to 10 still
        // cover the map.
        EXPECT_EQ(fog->getChildByTag(piece)->isVisible(), piece > 5) << piece;
    }
    // Piece 6 is the first one still closed, so its label names the radar level to reach next.
    play("expect tag:1006/FogLabel Needs Radar Lv. 6");
}

TEST_F(StageMap, ASweepBelowItsLevelSaysWhichLevelOpensItAndSendsNothing) {
    PVESceneUI* map = MainScene::shareInstance()->getGameUI()->getPVESceneUI();
    ASSERT_NE(map, nullptr);
    // The required level is raised above the player's, so the refusal does not depend on the level
    // the account happens to have.
    map->setRaidsLevel(99);
    play(
        "forget \n tap tag:100003/StageBtn \n tap changeBtn \n expect-text Sweeping opens at level 99. \n"
        "expect-not-sent 4609");
}

TEST_F(StageMap, AStagePopupStandsClearOfItsDimAndTheBountyBoardShadesTheHud) {
    const GameMainUI* hud = MainScene::shareInstance()->getGameUI()->getGameMainUI();
    ASSERT_NE(hud, nullptr);
    // The popup lies on the map, under the HUD: its own dim sets it off, and nothing darkens it or the HUD.
    play("tap tag:100003/StageBtn \n expect name \n seconds 0.2");
    // No shade node at all is expected here, rather than one that is merely transparent.
    EXPECT_EQ(hud->getShade(), nullptr);
    // The tap lands beside the popup and closes it; the bounty board is opened only once the popup
    // is gone, so the shade found next is the board's.
    play(
        "tap-at 20 320 \n wait-gone name \n seconds 0.2 \n tap-at WantedButton \n wait challengeButton \n seconds 0.2");
    EXPECT_NE(hud->getShade(), nullptr);
}

TEST_F(StageMap, ARivalBasesCountdownStartsOnThePopupsTimeLineInsideItsFrame) {
    play("tap-at 680 500 \n wait Timer");
    auto* timer = find<CountDownTimer>("Timer");
    const auto* line = find<engine::Node>("time");
    const auto* frame = find<engine::Node>("bg");
    ASSERT_TRUE(timer && line && frame);
    // The label inside the timer is measured, since its left edge is where the digits start.
    const engine::Rect shown = timer->getLabel()->getWorldBounds();
    EXPECT_NEAR(shown.minX(), line->getWorldBounds().minX(), 1);
    EXPECT_GT(shown.minX(), frame->getWorldBounds().minX() + 20);
}

TEST_F(StageMap, TheRadarNeedAndTheStageNamesStandWholeOnTheirPlates) {
    VQNet::GCOpenStageMapData reply;
    // Opening sector 5 puts the radar label on piece 6, the same label as in the fog test.
    VQNet::StageInfoData& stage = *reply.add_stageinfodata();
    stage.set_mapid(95);
    stage.set_fognumber(5);
    deliver(reply);
    // The need, a label made in code, and a stage's name, a layout's, each stand whole on their plates.
    for (const std::string_view text : {"tag:1006/FogLabel", "tag:100003/NameInfoLbl"}) {
        const engine::Node* label = find(text);
        // The plate is a child of the label it backs. A missing label gives a null plate as well,
        // so the one assertion covers both.
        const engine::Node* plate = label ? label->getChildByName("NamePlate") : nullptr;
        ASSERT_NE(plate, nullptr) << text;
        const engine::Rect box = label->getWorldBounds();
        const engine::Rect under = plate->getWorldBounds();
        // The rectangles are upright, so if two opposite corners lie inside the plate, the whole
        // label does.
        EXPECT_TRUE(under.contains(box.origin) && under.contains({box.maxX(), box.maxY()})) << text;
    }
}

/// The star map at a window size of its own, as the player opens it.
class StageMapAtSize : public GameTest, public testing::WithParamInterface<engine::Size> {
protected:
    // The size is set before the login so that the map is laid out for it from the start.
    StageMapAtSize() {
        engine::Director::instance().setWindowSize(GetParam());
        play("login veteran \n tap mapIcon \n expect-received 4602 \n wait tag:100003 \n seconds 1");
    }

    /// The names and badges below the frame's middle that its edge cuts, where the home base and the lower stages
    /// stand: each of them lies wholly under the frame or wholly beside it. (The frame stands over the map's upper
    /// stages, which it mostly hides.)
    static std::vector<std::string> cutBy(const engine::Node& frame) {
        const engine::Rect popup = frame.getWorldBounds();
        std::vector<std::string> cut;
        // The visitor calls itself for the children, so it needs a named std::function; a plain
        // auto lambda could not refer to itself.
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            // A hidden node hides its children too, so the whole branch is skipped.
            if (!node.isVisible()) return;
            const std::string& name = node.getName();
            if (name == "NamePlate" || name == "StageBgImg" || name == "HeadImg") {
                const engine::Rect part = node.getWorldBounds();
                const bool under = popup.contains(part.origin) && popup.contains({part.maxX(), part.maxY()});
                // A part counts as cut if it touches the frame without lying wholly inside and its
                // centre is below the frame's. With a frame from y 100 to 500, a plate across its
                // side at y 200 is reported and one at y 400 is not.
                if (!under && popup.intersects(part) && part.centre().y < popup.centre().y) {
                    // A plate hangs under its label, so the label's text is reported: a failure
                    // then names the stage instead of repeating NamePlate.
                    const auto* label =
                        dynamic_cast<const engine::Label*>(name == "NamePlate" ? node.getParent() : nullptr);
                    cut.push_back(label ? label->getText() : name);
                }
            }
            for (const engine::Node* child : node.getChildren()) visit(*child);
        };
        visit(*engine::Director::instance().getRunningScene());
        return cut;
    }
};

TEST_P(StageMapAtSize, AStagePopupAndItsSweepLeaveTheNamesAndBadgesUnderThemWhole) {
    play("tap tag:100003/StageBtn \n expect name Scrapyard \n seconds 0.5");
    EXPECT_THAT(cutBy(*find("bg")), testing::IsEmpty());
    // The sweep opens over the stage popup with a frame of its own, so the search is repeated
    // against that one.
    play("tap changeBtn \n expect-received 4611 \n wait sureBtnWin \n seconds 0.5");
    EXPECT_THAT(cutBy(*find("winLbl")), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, StageMapAtSize, testing::Values(engine::Size{1136, 640}, engine::Size{1920, 1080}),
                         [](const testing::TestParamInfo<engine::Size>& size) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are printed without decimals, as in 1136x640.
                             return fmt::format("{:.0f}x{:.0f}", size.param.width, size.param.height);
                         });
