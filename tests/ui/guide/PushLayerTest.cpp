/*
 * Covers the two things the push layer shows over the base: queued system messages, one at a time,
 * and the rating prompt with its delayed claim. Both depend on time, so the scripts step the clock
 * between taps.
 */
#include <gtest/gtest.h>

#include "main/MainScene.h"
#include "net/data/Player.pb.h"
#include "tests/support/GameTest.h"
#include "ui/guide/EvaluationUI.h"
#include "ui/guide/PushLayer.h"

class PushLayerTest : public GameTest {
protected:
    PushLayerTest() { play("login veteran \n forget"); }

    PushLayer& layer() { return *MainScene::shareInstance()->getPushLayer(); }

    int openPrompts() {
        int count = 0;
        // The comparison adds 1 for a rating prompt and 0 for any other child.
        for (const auto& child : layer().getChildren()) count += dynamic_cast<EvaluationUI*>(child.get()) != nullptr;
        return count;
    }
};

TEST_F(PushLayerTest, QueuedMessagesShowOneAtATimeASecondApart) {
    for (const char* text : {"First notice", "Second notice", "Third notice"}) {
        VQNet::GCSystemMessageData message;
        message.set_content(text);
        layer().systemMessageHandleCallback(message);
    }
    // The next message waits a second after the last one closes: 0.9 seconds after the tap nothing
    // shows, and at 1.1 the second notice stands.
    play(R"(
        expect text First notice
        expect-no text:"Second notice"
        seconds 0.5
        tap okBtn
        expect-no text:"First notice"
        seconds 0.9
        expect-no text:"Second notice"
        seconds 0.2
        expect text Second notice
        seconds 0.5
        tap closeBtn
        seconds 1.1
        expect text Third notice
        seconds 0.5
        tap okBtn
        seconds 2
        expect-no okBtn
    )");
    EXPECT_EQ(layer().getQueuedCount(), 0U);
}

TEST_F(PushLayerTest, TheRatingPromptClaimsOnlyTenSecondsAfterThePlayerWentToRate) {
    EvaluationUI* prompt = layer().openEvaluationUI();
    prompt->openRateButton();
    // A second prompt stands beside the first; neither darkens the base.
    layer().openEvaluationUI();
    EXPECT_EQ(openPrompts(), 2);
    for (const auto& child : prompt->getChildren()) {
        if (const auto* background = dynamic_cast<engine::ColorLayer*>(child.get())) {
            EXPECT_EQ(background->getFill().a, 0);
        }
    }
    // The second prompt is the last child. It goes so that enterIcon below can only mean the
    // first.
    layer().removeChild(layer().getChildren().back());

    // While the ten seconds run, a second tap sends nothing. After 9 the caption is still Rate,
    // after 10 it is Claim.
    play(R"(
        tap enterIcon
        expect-sent 2702 status: 1
        tap enterIcon
        expect-not-sent 2702
        skip 9
        frames 2
        expect Label_32 Rate
        skip 1
        frames 2
        expect Label_32 Claim
        tap enterIcon
        expect-sent 2702 status: 2
        expect-no enterIcon
    )");
}
