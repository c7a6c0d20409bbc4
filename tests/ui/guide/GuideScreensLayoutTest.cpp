// The rating prompt, a pushed message and the problem page, which no scenario reaches, and a one-page help topic,
// checked at every window size that the game must fit for what a player would see wrong: raw text ids, texts that meet
// or run out of their boxes, widgets off the window and covered controls.

#include <gmock/gmock.h>

#include "main/MainScene.h"
#include "net/data/Player.pb.h"
#include "tests/support/FreshGame.h"
#include "tools/drive/Game.h"
#include "tools/drive/LayoutCheck.h"
#include "tools/drive/Targets.h"
#include "ui/guide/EvaluationUI.h"
#include "ui/guide/PushLayer.h"
#include "ui/setting/UIManager.h"

namespace {

using testing::IsEmpty;

// Every test of this fixture runs once for each size in the list at the end, with a game whose
// window is opened at that size.
class GuideScreensAtEachSize : public testing::TestWithParam<engine::Size> {
protected:
    GuideScreensAtEachSize() : game_({.size = GetParam()}) { game_.play("login veteran"); }

    PushLayer& layer() { return *MainScene::shareInstance()->getPushLayer(); }

    /// What the layout check finds wrong with one screen, named by its class.
    static std::vector<std::string> findingsOf(std::string_view screen) {
        // The check covers everything on screen, so findings about other screens are dropped. The
        // colon in the prefix keeps out a class whose name merely begins with the same letters.
        // The result is also empty when the screen is not open, so a test has to bring it up
        // first.
        std::vector<std::string> findings = drive::checkLayout();
        std::erase_if(findings,
                      [&](const std::string& finding) { return !finding.starts_with(std::string(screen) + ":"); });
        return findings;
    }

    // Members are built in the order of their declaration and destroyed in reverse, so fresh_ is
    // there before the game starts and outlives it. Do not swap the two.
    FreshGame fresh_;
    drive::Game game_;
};

TEST_P(GuideScreensAtEachSize, TheRatingPromptInBothItsStates) {
    layer().openEvaluationUI()->openRateButton();
    game_.play("seconds 0.5");
    EXPECT_THAT(findingsOf("EvaluationUI"), IsEmpty());

    // The button turns from rating to claiming only ten seconds after the tap, hence the skip. The
    // second check then sees the other caption.
    game_.play("tap enterIcon \n skip 10 \n frames 2 \n expect Label_32 Claim");
    EXPECT_THAT(findingsOf("EvaluationUI"), IsEmpty());
}

TEST_P(GuideScreensAtEachSize, APushedMessage) {
    VQNet::GCSystemMessageData message;
    message.set_content("The fleet resupplies at dawn: every dropship lands with a full hold until the next patrol.");
    // The handler is called directly with a filled message, so no server has to send one.
    layer().systemMessageHandleCallback(message);
    game_.play("seconds 0.5 \n expect-text The fleet resupplies");
    EXPECT_THAT(findingsOf("MessageBox"), IsEmpty());
}

TEST_P(GuideScreensAtEachSize, TheProblemPageWithALongMessage) {
    game_.play("tap MOVETO \n wait MOVEBACK \n tap SettingButton \n wait AccountBtn");
    // The main page is closed before the problem page opens. The long message then has to fit both
    // the page and the settings screen around it, which are checked apart because findings are
    // filed under the class.
    UIManager::GetInstance()->CloseSettingPage(SettingPage::Main);
    UIManager::GetInstance()->OpenSettingPage(SettingPage::Problem);
    game_.play(
        "wait TextArea \n type TextArea The radar shows no opponents after a raid until I restart the game, and the "
        "ladder search then fails too. \n expect EditLbl");
    EXPECT_THAT(findingsOf("ProblemUI"), IsEmpty());
    EXPECT_THAT(findingsOf("SettingUI"), IsEmpty());
}

TEST_P(GuideScreensAtEachSize, AOnePageTopicsTextStandsInABoxAsTallAsItsPictureBesideIt) {
    game_.play("tap MOVETO \n wait MOVEBACK \n tap HelpButton \n wait Topic1 \n tap Topic1 \n expect Title Building");
    const engine::Rect picture = drive::findTarget("ImageView_23")->getWorldBounds();
    const engine::Rect box = drive::findTarget("ImageView_22")->getWorldBounds();
    const engine::Rect text = drive::findTarget("describe")->getWorldBounds();
    EXPECT_NEAR(box.size.height, picture.size.height, 1);
    EXPECT_NEAR(box.centre().y, picture.centre().y, 1);
    EXPECT_GT(box.minX(), picture.maxX());
    // A rectangle that holds two opposite corners of the text holds all of it.
    EXPECT_TRUE(box.contains({text.minX(), text.minY()}) && box.contains({text.maxX(), text.maxY()}));
    EXPECT_THAT(findingsOf("NewPlayerGuideUI"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuideScreensAtEachSize,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768},
                                         engine::Size{1920, 1080}),
                         [](const auto& info) {
                             // The sizes are floats, and GoogleTest does not allow the dot of
                             // "960.000000" in a test name. The cast gives names such as
                             // "960x640".
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
