/*
 * Drives the two builder panels, the crew of a speed-up and the list of all builders, by taps on
 * named nodes, and checks labels, hired and fired builders and messages sent. Most tests first
 * replace the player's builders through list, then build a panel on the scene, since a panel is
 * filled from that list. Time is moved on by game_.skip, after which countdowns, prices and rows
 * must agree with the time left.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Building.pb.h"
#include "net/data/Worker.pb.h"
#include "tests/support/GameTest.h"
#include "tests/support/HeardSounds.h"
#include "tile/unit/MechanicalWorker.h"
#include "ui/building/BuildingUpgradeFastUI.h"
#include "ui/building/WorkerInfoUI.h"
#include "util/Formula.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An empty site makes an idle builder, with no building name either. The time left is in seconds
// and stays far below the fixed build time in these tests.
WorkerInfo builder(std::string uuid, std::string site, float speed = 0.1f, int64_t left = 0) {
    WorkerInfo worker;
    worker.workerUUID = std::move(uuid);
    worker.buildingUUID = std::move(site);
    worker.buildingNameStringId = worker.buildingUUID.empty() ? "" : "STR_POPUP_HP";
    worker.buildSpeed = speed;
    worker.leftBuildTime = left;
    worker.buildingBuildTime = 600'000;
    return worker;
}

}  // namespace

class Builders : public GameTest {
protected:
    Builders() { play("login veteran \n forget"); }

    // Clears before it adds, so the builders that came with the login are gone. The order given is
    // the order of the rows: the first builder stands in WorkerRow0.
    static void list(const std::vector<WorkerInfo>& workers) {
        PlayerData* player = GameData::shareInstance()->getPlayerData();
        player->clearWorkerUIVector();
        for (const WorkerInfo& worker : workers) player->putWorkerUIToVector(worker);
    }

    // Call list first, because the panel collects its builders here. The site is set before the
    // builders are gathered and the rows added, so that the crew can be told from the idle. The
    // button's callback does nothing, and the tests read the choice from the panel.
    static BuildingUpgradeFastUI* speedUp(const std::string& site) {
        BuildingUpgradeFastUI* panel = BuildingUpgradeFastUI::create();
        MainScene::shareInstance()->addChild(panel, 5);
        panel->initData();
        panel->setText();
        panel->setBuildingUUID(site);
        panel->setBuildingName("STR_POPUP_HP");
        panel->setClosebutton();
        panel->setWorkerVector();
        panel->initWokerUUIDVector();
        panel->addWorker();
        panel->setWorkerbutton([] {});
        return panel;
    }
};

TEST_F(Builders, ASpeedUpShowsTheCrewsSpeedAndKeepsTheFirstBuilder) {
    list({builder("a", "site", 0.1f), builder("b", "site", 0.25f), builder("c", "")});
    speedUp("site");
    play(fmt::format("expect SpeedNum 115.0 \n expect TargetName {} \n shot panel-speed-up.png", text("STR_POPUP_HP")));
    // The site's first builder has no entry in the strip and so cannot be tapped away; the second
    // has one.
    EXPECT_EQ(find("WorkerStrip/a"), nullptr);
    EXPECT_NE(find("WorkerStrip/b"), nullptr);
    // Two of the crew take slots 0 and 1, so the first free slot is number 2.
    play("expect EmptySlot2 \n expect-no EmptySlot1");
    // With no job counting down on a building there is no time to tell.
    play("expect-no TimeLeftCaption \n expect-no TimeLeft");
}

// The time left is multiplied by the old speed over the new: 3600 * 100 / 120 = 3000. Fractions go
// up, 3000.83 to 3001 and 0.33 to 1, so a job still running is not shown as done. An old speed of
// zero leaves the time as it is.
TEST_F(Builders, TheTimeLeftGoesAsTheSpeedsRatio) {
    struct Case {
        int64_t left;
        float from, to;
        int64_t expected;
    };
    for (const auto& [left, from, to, expected] : std::vector<Case>{{3600, 100, 120, 3000},
                                                                    {3600, 120, 100, 4320},
                                                                    {3601, 100, 120, 3001},
                                                                    {1, 100, 300, 1},
                                                                    {3600, 100, 100, 3600},
                                                                    {0, 100, 120, 0},
                                                                    {3600, 0, 120, 3600}}) {
        EXPECT_EQ(BuildingUpgradeFastUI::timeAtSpeed(left, from, to), expected) << left << " " << from << " " << to;
    }
}

TEST_F(Builders, ASwapOfBuildersIsAHireAndAFire) {
    // The idle builder is listed first on purpose: a is still the one that is kept, being the
    // first on the site and not the first in the list.
    list({builder("c", ""), builder("a", "site"), builder("b", "site")});
    BuildingUpgradeFastUI* panel = speedUp("site");
    // Taking b off empties slot 1, and the tap on that slot then brings in c.
    play("tap WorkerStrip/b \n tap EmptySlot1/BackGround");
    EXPECT_THAT(panel->getHiredWorkers(), ElementsAre("c"));
    EXPECT_THAT(panel->getFiredWorkers(), ElementsAre("b"));

    // The idle count is as before, and still the change is not dropped unasked.
    play("tap DeleteButton \n expect AbandonDeploy");
}

TEST_F(Builders, AddingAndRemovingTheSameBuilderIsNoChange) {
    list({builder("a", "site"), builder("c", "")});
    BuildingUpgradeFastUI* panel = speedUp("site");
    // Hiring c and tapping it away again must cancel out, and not leave c in both lists.
    play("tap EmptySlot1/BackGround \n tap WorkerStrip/c");
    EXPECT_THAT(panel->getHiredWorkers(), IsEmpty());
    EXPECT_THAT(panel->getFiredWorkers(), IsEmpty());
    // The first tap hires c, the only idle builder, so the second finds nobody left and tells so.
    play("tap EmptySlot1/BackGround \n tap EmptySlot2/BackGround \n expect-text No builder is idle.");
}

TEST_F(Builders, FinishingNowIsPricedFromTheRunningCountdown) {
    list({builder("a", "site", 0.1f, 3600)});
    WorkerInfoUI* panel = WorkerInfoUI::create();
    MainScene::shareInstance()->addChild(panel, 5);
    panel->initData();
    panel->setWorkerCostMoney(100);
    panel->setNeedLevel(3);
    panel->addWorker();
    panel->setText();
    play("shot panel-builders.png");
    // Half of the 3600 seconds pass while the panel is open, so a price taken when it was built
    // would be too high for the 1800 left.
    game_.skip(1800);
    // Plenty of star stones, so that the confirmation leads to the request and not to a shortage.
    UserData::shareInstance()->setStarNum(5000);
    // The row's button only asks; it makes no sound of its own.
    HeardSounds heard;
    play("tap WorkerRow0/Button_38");
    EXPECT_THAT(heard.get(), IsEmpty());
    // Worked out by the same formula as the game's, so the test holds for other price tables too.
    const std::string price = std::to_string(Formula::shareInstance()->getResultStar(1800));
    bool shown = false;
    // The number is drawn by a label among the node's children, so each child is tried.
    for (engine::Node* node : find("StarNum")->getChildren()) {
        if (const auto* label = dynamic_cast<engine::Label*>(node)) shown = shown || label->getText() == price;
    }
    EXPECT_TRUE(shown) << price;
    play("tap OkButton \n expect-sent 2970 buildingUUID: \"site\"");
}

TEST_F(Builders, AJobThatRunsOutTurnsItsWholeRowIdle) {
    list({builder("a", "site", 0.1f, 30), builder("b", ""), builder("c", "other", 0.1f, 3600)});
    WorkerInfoUI* panel = WorkerInfoUI::create();
    MainScene::shareInstance()->addChild(panel, 5);
    panel->initData();
    panel->setWorkerCostMoney(100);
    panel->addWorker();
    EXPECT_EQ(panel->getIdleWorkerCount(), 1);
    // The confirmation for row 0 is left open on purpose, to see what becomes of it when the job
    // runs out.
    play("expect WorkerRow0/Button_38 \n expect WorkerRow0/Label_37 \n tap WorkerRow0/Button_38 \n expect Completed");
    play(
        "expect-no WorkerRow0/IdleLabel \n expect WorkerRow1/IdleLabel Ready \n expect WorkerRow1/IdleHint Takes the "
        "next construction");
    play("expect BuyHint One more build at once");

    // One second more than the 30 of the first job; the third still has 3569 to go and must keep
    // its button.
    game_.skip(31);
    // The open confirmation must close by itself, as there is nothing left to finish.
    play("frames 3 \n expect-no Completed \n expect WorkerRow0/Title Idle \n expect-no WorkerRow0/Button_38");
    play("expect-no WorkerRow0/Label_37 \n expect-no WorkerRow0/TimeNum \n expect WorkerRow2/Button_38");
    play("expect WorkerRow0/IdleLabel Ready \n expect-no WorkerRow2/IdleLabel");
    EXPECT_EQ(panel->getIdleWorkerCount(), 2);
}

TEST_F(Builders, ABoughtBuilderAppearsOnceAndBusyBuildersAreNotDoubled) {
    GridMapRender* world = MainScene::shareInstance()->getMapRender();
    // Counts the builders on the map by id, so that a unit put there twice shows as 2. Other kinds
    // of unit among the workers are passed over.
    const auto builders = [&] {
        std::map<std::string, int> count;
        for (Player* unit : world->getWorkers()) {
            if (dynamic_cast<MechanicalWorker*>(unit)) ++count[unit->getUUID()];
        }
        return count;
    };
    // No list call here: the test needs the builders of the login, which also stand on the map.
    const std::map<std::string, int> before = builders();
    WorkerInfoUI* panel = WorkerInfoUI::create();
    MainScene::shareInstance()->addChild(panel, 5);
    panel->initData();
    // Free of charge, so the star stones of the account play no part.
    panel->setWorkerCostMoney(0);
    panel->addWorker();
    // The map is counted again only after the answer has arrived.
    play("tap BuyWorkerItem/Button \n expect-sent 3703 workerType: 1 \n expect-received 3704");
    const std::map<std::string, int> after = builders();
    EXPECT_EQ(after.size(), before.size() + 1);
    for (const auto& [uuid, count] : after) EXPECT_EQ(count, 1) << uuid;
    // Rows count from zero, so with two builders before, the new one stands in WorkerRow2.
    play("expect WorkerRow" + std::to_string(before.size()));
}

TEST_F(Builders, TooFewStarStonesForABuilderOpenTheShortage) {
    list({});
    UserData::shareInstance()->setStarNum(10);
    WorkerInfoUI* panel = WorkerInfoUI::create();
    MainScene::shareInstance()->addChild(panel, 5);
    panel->initData();
    panel->setWorkerCostMoney(250);
    panel->addWorker();
    // The price of 250 less the 10 in hand leaves 240 to get, and no purchase may be sent.
    play("tap BuyWorkerItem/Button \n expect-not-sent 3703 \n expect-text 240 star stones");
}
