#include "tutorial/TutorialController.h"

#include <gmock/gmock.h>

#include "MainScene.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "net/data/Player.pb.h"
#include "tests/support/GameTest.h"
#include "tutorial/TutorialMode.h"
#include "tutorial/TutorialView.h"

namespace {

using testing::ElementsAre;

class TutorialControllerTest : public GameTest {
protected:
    void SetUp() override { play("login veteran\nforget"); }

    /// Ends a login as if the server had last confirmed that group.
    void resumeAfter(int group) {
        user_.setFinishTutorialGroupID(group);
        deliver(VQNet::GCLoginFinishData());
    }

    TutorialController& tutorial_ = *TutorialController::shareInstance();
    UserData& user_ = *UserData::shareInstance();
};

TEST_F(TutorialControllerTest, ThePackagedRowsMatchTheStepsAndHaveTheirTexts) {
    const TutorialMode& mode = *tutorial_.getMode();
    ASSERT_EQ(mode.getTutorialNum(), 48);
    EXPECT_EQ(mode.getTutorialGroupNum(), 13);
    for (const TutorialItem& row : mode.getAllTutorialItem()) {
        EXPECT_EQ(static_cast<int>(tutorial_.getCurTutorialIdx(row.group, row.step)), row.id);
        EXPECT_TRUE(row.textId.empty() || TextReader::shareInstance()->hasText(row.textId)) << row.textId;
    }
}

TEST_F(TutorialControllerTest, ResumesAtTheStartOfTheNextGroupAndSparesAnArmyItsTraining) {
    EXPECT_EQ(tutorialView(), nullptr);
    resumeAfter(TutorialGroup::Naming);
    EXPECT_EQ(currentTutorialStep(), TutorialStep::DefenceHint);

    resumeAfter(TutorialGroup::Raid);
    EXPECT_EQ(currentTutorialStep(), TutorialStep::OpenLander);

    GameData::shareInstance()->getPlayerData()->clearLoginData();
    resumeAfter(TutorialGroup::Raid);
    EXPECT_EQ(currentTutorialStep(), TutorialStep::OpenBarracks);
}

TEST_F(TutorialControllerTest, RepeatsAReportUntilTheServerConfirmsIt) {
    resumeAfter(TutorialGroup::OpeningBattle);
    user_.setFinishTutorialGroupID(TutorialGroup::Prologue);
    tutorial_.setGroupInfo(TutorialStep::ArriveHome);
    tutorial_.nextTutorial();
    tutorial_.nextTutorial();
    user_.setFinishTutorialGroupID(TutorialGroup::Naming);
    tutorial_.nextTutorial();
    tutorial_.nextTutorial();

    const char* openingBattleDone = "finishGroupIdx: 1 finishGroupSubIdx: -1";
    EXPECT_THAT(sent(MessageId::FinishTutorialGroup),
                ElementsAre(openingBattleDone, openingBattleDone, "finishGroupIdx: 2 finishGroupSubIdx: 2"));
}

TEST_F(TutorialControllerTest, TheLastStepEndsTheTutorial) {
    resumeAfter(TutorialGroup::FinishBaseCenter);
    tutorial_.setGroupInfo(static_cast<TutorialStep>(9'000'000));
    EXPECT_TRUE(completeTutorialStep(TutorialStep::FollowNextGuide));

    EXPECT_FALSE(isTutorialRunning());
    EXPECT_THAT(sent(MessageId::FinishTutorialGroup), ElementsAre("finishGroupIdx: 12 finishGroupSubIdx: -1"));
    play("tap ShopButton");
}

TEST_F(TutorialControllerTest, ATapDismissesAHintAndThenOnlyTheHighlightedButtonWorks) {
    resumeAfter(TutorialGroup::Naming);
    play(R"(
        expect-text Raiders
        tap-at 500 500
        tap-at storeButton
        expect-not-sent 3252
        tap ShopButton
        expect-sent 3252
    )");
}

}  // namespace
