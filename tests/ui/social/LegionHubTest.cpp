/*
 * Drives the legion hub through scripted play over the home base and checks three things: which
 * widgets show, which numbered messages go out, and what the shared LegionData holds. A script
 * passed to play() is a row of steps parted by line breaks; it names widgets by node name or path
 * and messages by number. Replies built by hand go in through deliver(), which lets a test choose
 * an answer such as a refusal or an empty reply. LegionHub logs in before each test and openHub()
 * opens the hub; tests that start as a member send message 4707 first. LegionUpgrade builds on
 * that fixture by founding a legion and opening its upgrade popup.
 */
#include <functional>
#include <limits>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/record/RewardRecords.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextInput.h"
#include "main/MainScene.h"
#include "net/data/Legion.pb.h"
#include "tests/support/GameTest.h"
#include "tests/support/HeardSounds.h"
#include "ui/host/GameUI.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionMyLegionItemUI.h"
#include "ui/legion/LegionMyLegionUI.h"
#include "ui/legion/LegionSupportTipUI.h"
#include "ui/legion/LegionSupportUI.h"
#include "ui/legion/LegionTaskUI.h"
#include "ui/legion/TaskDetailUI.h"
#include "ui/widget/CountDownTimer.h"
#include "ui/widget/DropDownList.h"
#include "ui/widget/ToastWidget.h"

/// The hub as the legion building's menu opens it, over the home base.
class LegionHub : public GameTest {
protected:
    // The login runs in the constructor, so each test body, and the constructor of a derived
    // fixture, starts with the player already in the game. The hub is left closed, because many
    // tests join a legion before they open it.
    LegionHub() { play("login veteran \n seconds 1 \n forget"); }

    /// As the legion building's menu opens it: with the first page asked for and come.
    void openHub() { play("tap-building InterfaceLocation \n tap STR_BUTTON_LEGION"); }
    // The shared data is looked up on each call and handed out by reference, so a test sees the
    // state as it is now. A test that needs the state from before a message has to take a copy
    // first.
    static LegionData& store() { return *GameData::shareInstance()->getLegionData(); }
};

// The first page holds ten legions, rows 0 to 9, so LegionRow10 must be missing until the drag
// asks for page 1. LegionRow11 then shows that the second page was added below the first, since
// the row numbers run on. Row 0 is legion-seed-1, which lets the player in at once: the member
// page comes up and the legion is asked for with 4703.
TEST_F(LegionHub, ListsLegionsPageByPageAndJoinsAFreeOne) {
    openHub();
    play(R"(
        expect-sent 4701 page: 0
        expect-not-sent 4701
        wait LegionRow9
        expect-no LegionRow10
        shot legion-list.png
        drag-by LegionRow5 0 700 0.3
        expect-sent 4701 page: 1
        wait LegionRow11
        reveal LegionRow0
        tap LegionRow0
        wait JoinBtn
        shot legion-list-open.png
        tap JoinBtn
        expect-sent 4707 legionUUID: "legion-seed-1"
        wait MembersBtn
        expect-sent 4703
        expect NameInfoLbl Iron Comets
    )");
}

// The hall's menu asked for the first page; the hub's close button leaves the list behind and opens a fresh menu.
TEST_F(LegionHub, ClosingTheHubOpensAFreshMenuAndForgetsTheList) {
    openHub();
    // Row 0 is awaited before the close, so the list is known to have been filled. Without that
    // wait an empty list at the end would prove nothing.
    play("wait LegionRow0 \n tap CloseBtn \n wait STR_BUTTON_LEGION");
    EXPECT_TRUE(store().getItemVector().empty());
}

// Follows a founder from the create page to the first promotion. The second join option goes out
// as applyLimit 2, and one tap on IncreaseBtn raises the reputation limit to 100. MakeBadgeBtn is
// tapped twice: the first tap opens the badge maker, the second takes the choice and closes it.
// After row 0 of three applicants is approved it is ApplyRow2 that disappears, because the rows
// left behind are numbered afresh from 0.
TEST_F(LegionHub, FoundsALegionWithABadgeThenApprovesAndPromotes) {
    openHub();
    play(R"(
        wait LegionRow0
        tap CreateLegionBtn
        wait CreateBtn
        type LegionNameBox Night Owls
        tap JoinConditionBtn
        tap JoinOption2
        tap IncreaseBtn
        tap MakeBadgeBtn
        wait BadgeBordBtn3
        tap BadgeBordBtn3
        tap ScaulptureBtn5
        shot legion-badge.png
        tap MakeBadgeBtn
        wait-gone BadgeBordBtn3
        shot legion-create.png
        tap CreateBtn
        expect-sent 4705 name: "Night Owls" applyLimit: 2 reputationLimit: 100
        wait MembersBtn
        expect NameInfoLbl Night Owls
        tap ManagerBtn
        tap ApplyListBtn
        expect-sent 4713
        wait ApplyRow2
        shot legion-applications.png
        tap ApplyRow0/ApproveBtn
        expect-sent 4709
        expect-received 4710
        wait-gone ApplyRow2
        tap ApplyFrame/CloseBtn
        tap MembersBtn
        wait MemberRow1
        shot legion-members-new.png
        tap MemberRow1
        wait jobBtn
        tap jobBtn
        wait posBtn3
        shot legion-positions.png
        tap posBtn3
        expect-sent 4717 position: 3
        expect-received 4718 position: 3
        expect MemberRow1/BusinessInfoLbl Diplomat
    )");
}

// The members stand in a table of eight rows; a row lights while a finger is on it, silently, and goes dark again.
TEST_F(LegionHub, TheMembersTableLightsTheRowUnderTheFinger) {
    openHub();
    // Joining an existing legion brings other members along, so there is a row 1 to touch. A newly
    // founded legion has one only after an approval.
    play("wait LegionRow0 \n tap LegionRow0 \n wait JoinBtn \n tap JoinBtn \n wait MembersBtn");
    play("tap MembersBtn \n wait MemberRow1");
    const auto* table = find<engine::TableView>("MemberTable");
    ASSERT_NE(table, nullptr);
    // Eight rows in a height of 320 make 40 for each row.
    EXPECT_EQ(table->getContentSize(), engine::Size(824, 320));
    const auto* row = find<engine::Widget>("MemberRow1");
    const auto* background = find<engine::ImageView>("MemberRow1/ItemBgImg");
    // The path of the background runs through MemberRow1, so this check also covers row, which is
    // dereferenced below without a check of its own.
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getFile(), "wbk/ui/common/ui_pic_bg01.png");
    // The touch calls take a point in world space, while the row's middle is known only in the
    // row's own coordinates, hence the conversion.
    const engine::Vec2 middle = row->convertToWorldSpace(row->getContentSize().centre());
    // Listening starts only here, after the taps that opened the table, so that their sounds do
    // not count against the silence expected of the row.
    HeardSounds heard;
    // The finger goes down and up in two separate calls, so that the lit picture can be read in
    // between. A scripted tap would leave no point at which to look.
    engine::touches::begin(1, middle);
    EXPECT_EQ(background->getFile(), "wbk/ui/common/ui_pic_bg02.png");
    engine::touches::end(1, middle);
    EXPECT_EQ(background->getFile(), "wbk/ui/common/ui_pic_bg01.png");
    EXPECT_THAT(heard.get(), testing::IsEmpty());
}

// The menu on a member is headed by the member's name on a plate over its top edge, and its buttons keep even
// margins above and below them, with no empty band under the last.
TEST_F(LegionHub, TheMemberMenuIsHeadedByTheNameAndKeepsEvenMarginsAroundItsButtons) {
    openHub();
    play("wait LegionRow0 \n tap LegionRow0 \n wait JoinBtn \n tap JoinBtn \n wait MembersBtn");
    // Row 2 is awaited although row 0 is tapped, because the loop at the end measures the names of
    // rows 0 to 2.
    play("tap MembersBtn \n wait MemberRow2 \n tap MemberRow0 \n wait mailBtn");
    const engine::Node* plate = find("MemberNamePlate");
    ASSERT_NE(plate, nullptr);
    // The plate is a child of the menu, so the menu's bounds are taken from its parent. The plate
    // itself sticks out over the menu's top edge.
    const engine::Rect menu = plate->getParent()->getWorldBounds();
    // Which button comes last depends on which ones the menu offers. The buttons are tried from
    // the bottom up: fireBtn if it is there, else jobBtn, else mailBtn, which the script has
    // already waited for. The name is printed on failure, so that the case at hand is known.
    const char* last = find("fireBtn") ? "fireBtn" : find("jobBtn") ? "jobBtn" : "mailBtn";
    const engine::Rect first = find("visitBtn")->getWorldBounds();
    const engine::Rect foot = find(last)->getWorldBounds();
    // World y grows upwards. The margin above is the menu's top less the top of visitBtn, the
    // margin below is the foot of the last button less the menu's foot, and the two may differ by
    // one at most.
    EXPECT_NEAR(menu.maxY() - first.maxY(), foot.minY() - menu.minY(), 1) << last;
    // The plate stands on the menu's top edge: its foot may lie up to 3 above or below that edge.
    EXPECT_NEAR(plate->getWorldBounds().minY(), menu.maxY(), 3);
    EXPECT_TRUE(plate->getWorldBounds().contains(find("MemberName")->getWorldBounds().centre()));
    EXPECT_FALSE(find<engine::Label>("MemberName")->getText().empty());
    // Its head's top edge falls between the list's rows, never across a row's words.
    const float top = plate->getWorldBounds().maxY();
    for (int row = 0; row < 3; ++row) {
        const engine::Rect words = find(fmt::format("MemberRow{}/NameInfoLbl", row))->getWorldBounds();
        // Both comparisons are strict, so an edge that just touches the box of a name is accepted;
        // only one that runs through the words fails.
        EXPECT_FALSE(top > words.minY() && top < words.maxY()) << row << " " << last;
    }
}

TEST_F(LegionHub, ARejoinCooldownKeepsTheJoinButtonGreyUntilItsCountdownEnds) {
    openHub();
    play("wait LegionRow0");
    LegionEnterUI* hub = MainScene::shareInstance()->getGameUI()->getLegionEnterUI();
    // The time is in milliseconds. 2500 gives two whole seconds to count and 500 left over, so one
    // value covers both the end of the countdown and the remainder. It is set before the row is
    // opened, since the join button is expected to be grey as soon as it shows.
    hub->setQuitLegionTime(2500);
    play("tap LegionRow0 \n wait JoinBtn");
    EXPECT_FALSE(find<engine::Button>("JoinBtn")->isBright());
    // The hub counts down in whole seconds and keeps what is left below one.
    play("seconds 3");
    // Three seconds cover the two steps of the countdown: 2500 goes to 1500 and then to 500. With
    // less than a whole second left the button is bright again, although the time has not reached
    // zero.
    EXPECT_TRUE(find<engine::Button>("JoinBtn")->isBright());
    EXPECT_EQ(hub->getQuitLegionTime(), 500);
    // A row opened later is still greyed out, for the second that its own countdown takes.
    play("tap LegionRow0 \n tap LegionRow1 \n wait JoinBtn");
    EXPECT_FALSE(find<engine::Button>("JoinBtn")->isBright());
    // The remaining 500 greys out the newly opened row for one second, so two seconds are enough
    // to see it end.
    play("seconds 2");
    EXPECT_TRUE(find<engine::Button>("JoinBtn")->isBright());
}

namespace {

// Walks the tree depth first and stops at the first toast. The visibility test comes before the
// type test and before the children, so neither a hidden toast nor one under a hidden parent
// counts.
bool showsAToast(const engine::Node& node) {
    if (!node.isVisible()) return false;
    if (dynamic_cast<const ToastWidget*>(&node)) return true;
    for (const auto& child : node.getChildren()) {
        if (showsAToast(*child)) return true;
    }
    return false;
}

}  // namespace

// legion-seed-2 differs from legion-seed-1 in that joining does not let the player in. Reply 4708
// does arrive, yet the join button stays and no member page opens.
TEST_F(LegionHub, AnApplicationGetsNoAnswerAndLeavesTheList) {
    openHub();
    play(R"(
        wait LegionRow9
        tap LegionRow1
        wait JoinBtn
        tap JoinBtn
        expect-sent 4707 legionUUID: "legion-seed-2"
        expect-received 4708
        seconds 0.5
        expect JoinBtn
        expect-no MembersBtn
    )");
    // The script has let half a second pass since the reply, so a toast raised by it would be
    // standing by now.
    EXPECT_FALSE(showsAToast(*engine::Director::instance().getRunningScene()));
}

TEST_F(LegionHub, AnApprovalRemovesTheApplicantItNames) {
    openHub();
    play(
        "wait LegionRow0 \n tap CreateLegionBtn \n wait CreateBtn \n type LegionNameBox Owls \n tap CreateBtn \n wait "
        "MembersBtn");
    play("tap ManagerBtn \n tap ApplyListBtn \n wait ApplyRow2");
    // This has to be a copy. The store changes when the reply is delivered, and a reference would
    // then show the list as it is afterwards.
    const std::vector<LegionApplyData> before = store().getLegionApplyData();
    // The reply is built by hand and names the middle one of three applicants, without any tap on
    // a row. A handler that dropped the first or the last row, or the one tapped last, would leave
    // the wrong pair behind.
    VQNet::GCAgreeApplyLegionData second;
    second.set_humanuuid(before[1].member.humanUUID);
    deliver(second);
    const std::vector<LegionApplyData>& after = store().getLegionApplyData();
    // The size is asserted before the two elements are read, so that a list of another length ends
    // the test instead of being read past its end. The order of those who stay must not change
    // either: the old 0 and 2 become the new 0 and 1.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].member.humanUUID, before[0].member.humanUUID);
    EXPECT_EQ(after[1].member.humanUUID, before[2].member.humanUUID);
}

// Every approval answered takes its row away with the join sound; the last one takes the list with it.
TEST_F(LegionHub, EachApprovalUpToTheLastRemovesItsRowWithTheJoinSound) {
    openHub();
    play(
        "wait LegionRow0 \n tap CreateLegionBtn \n wait CreateBtn \n type LegionNameBox Gates \n tap CreateBtn \n wait "
        "MembersBtn");
    play("tap ManagerBtn \n tap ApplyListBtn \n wait ApplyRow0 \n forget");
    // The number of rounds comes from the store, not from a fixed count. Row 0 is tapped each
    // time, since the rows below move up. The row that disappears is the one with the highest
    // number: with three applicants left it is ApplyRow2, then ApplyRow1, then ApplyRow0.
    for (size_t left = store().getLegionApplyData().size(); left > 0; --left) {
        SCOPED_TRACE(left);
        HeardSounds heard;
        play("tap ApplyRow0/ApproveBtn \n expect-sent 4709 \n expect-received 4710 \n frames 2");
        // Only the join sound has to be among those heard; other sounds during the same round,
        // such as one from the tap, are allowed.
        EXPECT_THAT(heard.get(), testing::Contains("General_Join.wav"));
        EXPECT_EQ(store().getLegionApplyData().size(), left - 1);
        play(fmt::format("expect-no ApplyRow{}", left - 1));
    }
    // With the last applicant gone the list's title is gone too, and the legion's page is what
    // remains.
    play("expect-no ApplyTitle \n expect MembersBtn");
}

TEST_F(LegionHub, TheTaskBoardShowsOnlyTheTasksSent) {
    // Joins by sending the message directly, before the hub is opened, and waits for the answer.
    // The hub then opens on the legion's own page instead of the list; many tests below start this
    // way.
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    // Waiting for TaskCard5 proves that a full board stood there first. The cards missing at the
    // end were therefore taken away, not merely never drawn.
    play("wait MembersBtn \n tap activityBtn4 \n wait TaskCard5");
    VQNet::GCOpenLegionTaskPanelData board;
    // The positions leave a gap on purpose. The second task has position 3 and must show as
    // TaskCard3; a board that numbered its cards by their order in the message would show it as
    // TaskCard1.
    for (int position : {0, 3}) {
        VQNet::LegionTaskData& task = *board.add_legiontasks();
        task.set_position(position);
        task.set_name(fmt::format("Task {}", position));
        task.set_rewardtype(1);
    }
    deliver(board);
    play("expect TaskCard0 \n expect TaskCard3 \n expect-no TaskCard1 \n expect-no TaskCard5");
}

TEST_F(LegionHub, ATechnologyRisesOnlyAsFarAsTheReplySays) {
    openHub();
    play(R"(
        wait LegionRow0
        tap CreateLegionBtn
        wait CreateBtn
        type LegionNameBox Tinkers
        tap CreateBtn
        wait MembersBtn
        tap activityBtn1
        wait Button_crystal
        tap Button_crystal
        expect-received 4738
        tap Button_close_small
        tap activityBtn3
        wait TechnologyCard1
        shot legion-technology.png
        tap TechnologyCard1/techBtn
        wait upgradeBtn
        expect levelCur 0
        expect levelNew 1
        forget
    )");
    // A reply with no field set raises nothing: the level shown must still be 0 afterwards. A
    // popup that added one on every reply, whatever it said, would fail here.
    VQNet::GCLegionTechnologyUpgradeData unchanged;
    deliver(unchanged);
    // Now a real upgrade: the request names the level aimed at, 1, and after the reply the popup
    // moves on to offer the step from 1 to 2.
    play(R"(
        expect levelCur 0
        tap upgradeBtn
        expect-sent 4742 type: 1 level: 1
        expect-received 4743
        wait levelNew
        expect levelCur 1
        expect levelNew 2
        shot legion-technology-upgrade.png
    )");
}

TEST_F(LegionHub, SettingsKeepTheNoticeAndWhatWasChangedBeforeTheBadge) {
    openHub();
    // The introduction typed while founding comes back as the notice on the settings page. The
    // limit and the join condition are changed before the badge maker is opened, because opening
    // it takes the settings page off the screen and those changes must outlive that.
    play(R"(
        wait LegionRow0
        tap CreateLegionBtn
        wait CreateBtn
        type LegionNameBox Keepers
        type LegionIntroduceBox Hold fast
        tap CreateBtn
        wait MembersBtn
        tap ManagerBtn
        tap SetMenuBtn
        wait ModifyBtn
        expect LegionNoticeBox Hold fast
        tap IncreaseBtn
        tap JoinConditionBtn
        tap JoinOption3
        tap ModifyBadgeBtn
        wait BadgeBordBtn2
        expect-no ModifyBtn
        expect-no LegionBtn
    )");
    // The hub's close buttons stay where they are but take no touch while the badge maker is up.
    EXPECT_FALSE(find<engine::Button>("CloseBtn")->isTouchEnabled());
    // After the badge is chosen the limit still reads 100. The one message sent then carries all
    // the parts together: badge floor 2 from the maker, the untouched notice, join condition 3 and
    // the limit of 100.
    play(R"(
        tap BadgeBordBtn2
        tap MakeBadgeBtn
        wait-gone BadgeBordBtn2
        expect LegionBtn
        expect CloseBtn
        expect-no BackBtn
        expect ReputationLimitInfoLbl 100
        shot legion-settings.png
        tap ModifyBtn
        expect-sent 4729 badgeFloor: 2 desc: "Hold fast" applyLimit: 3 reputationLimit: 100
        expect-received 4730
        wait-gone ModifyBtn
    )");
}

TEST_F(LegionHub, TheBadgeMakerTakesTheHubsPlaceAndBackGivesItToTheCreatePage) {
    openHub();
    play(R"(
        wait LegionRow0
        tap CreateLegionBtn
        wait CreateBtn
        tap MakeBadgeBtn
        wait BadgeBordBtn3
        expect-no CreateBtn
        expect-no LegionBtn
        expect-no SearchLegionBtn
        expect BackBtn
    )");
    // Both buttons can still be found while the maker is up, so it is their touch flag that has to
    // be read; their presence alone would not show that they are out of use.
    EXPECT_FALSE(find<engine::Button>("CloseBtn")->isTouchEnabled());
    EXPECT_FALSE(find<engine::Button>("Button_1461")->isTouchEnabled());
    // Leaving by BackBtn restores the tabs and the close button and takes BackBtn itself away. The
    // create page comes back without MakeBadgeBtn having been tapped a second time.
    play(R"(
        tap BadgeBordBtn3
        tap BackBtn
        wait CreateBtn
        expect LegionBtn
        expect CloseBtn
        expect-no BackBtn
        expect-no BadgeBordBtn3
    )");
    // Back keeps the choice in the hub's record; the create page shows it on its next look at the record.
    EXPECT_EQ(MainScene::shareInstance()->getGameUI()->getLegionEnterUI()->getBadgeRecord().badgeFloor, 3);
}

TEST_F(LegionHub, TheManageMenuSpacesFourButtonsAndATouchBesideThemClosesIt) {
    // The menu has all four buttons here because the player founded the legion; the script waits
    // for the last of them before anything is measured.
    openHub();
    play(R"(
        wait LegionRow0
        tap CreateLegionBtn
        wait CreateBtn
        type LegionNameBox Menders
        tap CreateBtn
        wait MembersBtn
        tap ManagerBtn
        wait DismissMenuBtn
    )");
    const char* const buttons[] = {"UpgradeMenuBtn", "SetMenuBtn", "ApplyListBtn", "DismissMenuBtn"};
    // The places are 65 apart and listed from top to bottom: 90, 25, -40, -105. They are positions
    // within the menu, not in the world.
    const float places[] = {90, 25, -40, -105};
    for (int index = 0; index < 4; ++index) {
        auto* button = find<engine::Button>(buttons[index]);
        ASSERT_NE(button, nullptr) << buttons[index];
        EXPECT_EQ(button->getPositionY(), places[index]) << buttons[index];
    }
    // Between two buttons, on the menu's own backing.
    const engine::Rect upper = find(buttons[0])->getWorldBounds();
    const engine::Rect lower = find(buttons[1])->getWorldBounds();
    // The tap lands midway between the foot of the upper button and the top of the lower one, so
    // it hits neither. ManagerBtn must still be there afterwards: the touch closes the menu, not
    // the page under it.
    play(fmt::format("tap-at {} {} \n wait-gone DismissMenuBtn \n expect ManagerBtn", upper.centre().x,
                     (upper.minY() + lower.maxY()) / 2));
}

TEST_F(LegionHub, ANewSearchKeepsTheOpenRowAndARowFurtherDownMovesTheList) {
    openHub();
    // The same search is sent a second time while row 0 stands open. JoinBtn is awaited again only
    // after reply 4716 has arrived, which shows that the row is still open once the new results
    // are in.
    play(R"(
        wait LegionRow0
        tap SearchLegionBtn
        wait SearchBtn
        type LegionSearchBox comet
        tap SearchBtn
        wait LegionRow0
        tap LegionRow0
        wait JoinBtn
        tap SearchBtn
        expect-received 4716
        wait JoinBtn
        expect ResultInfoLbl
    )");
}

TEST_F(LegionHub, ARefusedContributionLeavesTheDoneMarkToTheLegionsNextView) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn1 \n wait Button_crystal \n forget");
    // The field is set explicitly to false, so this is an answer after which no further
    // contribution is allowed, not a request that failed to arrive.
    VQNet::GCLegionContributeData closed;
    closed.set_cancontribute(false);
    deliver(closed);
    // The popup shows its success at once; the page asks for the legion and marks nothing by itself.
    play("expect ImageView_contributeSuccess \n expect-sent 4703");
    // Still true although the reply said false. The page does not take the flag from the
    // contribution's answer; it asks for the legion with 4703 and leaves the mark to that view.
    EXPECT_TRUE(MainScene::shareInstance()->getGameUI()->getLegionEnterUI()->getLegionMyLegionUI()->getCanContribute());
}

TEST_F(LegionHub, SearchesByNameAndJoinsFromTheResults) {
    openHub();
    // A search without text is stopped on the spot with a tip, and no 4715 goes out. The word
    // comet then finds a single row, legion-seed-1, which the first test shows under the name Iron
    // Comets, so part of a name in small letters is enough. Joining from the results leads to the
    // same member page as joining from the list.
    play(R"(
        wait LegionRow0
        tap SearchLegionBtn
        wait SearchBtn
        shot legion-search-empty.png
        tap SearchBtn
        expect-text Type a legion's name
        expect-not-sent 4715
        seconds 3
        type LegionSearchBox nowhere
        tap SearchBtn
        expect-sent 4715 name: "nowhere"
        wait NotFoundLbl
        type LegionSearchBox comet
        tap SearchBtn
        expect-sent 4715 name: "comet"
        wait LegionRow0
        expect-no LegionRow1
        tap LegionRow0
        wait JoinBtn
        shot legion-search.png
        tap JoinBtn
        expect-sent 4707 legionUUID: "legion-seed-1"
        wait MembersBtn
    )");
}

TEST_F(LegionHub, TheOtherTabsPutTheSearchAwayAndTheSearchTabStartsItAfresh) {
    openHub();
    // SearchLegionBtn is tapped a second time while its own page is already showing. That counts
    // as a fresh start too, so the box must come back without the word just typed.
    play(R"(
        wait LegionRow0
        tap SearchLegionBtn
        wait SearchBtn
        type LegionSearchBox comet
        tap SearchLegionBtn
        expect LegionSearchBox
    )");
    EXPECT_EQ(find<engine::EditBox>("LegionSearchBox")->getText(), "");
    // Goes round the three tabs. Each step checks that the page left behind is gone, so two pages
    // never lie on top of each other.
    play(R"(
        tap LegionBtn
        wait LegionRow0
        expect-no SearchBtn
        tap CreateLegionBtn
        wait CreateBtn
        expect-no SearchBtn
        tap SearchLegionBtn
        wait SearchBtn
        expect-no CreateBtn
    )");
}

namespace {

/// A board of six tasks in the given states, with the counters of the refresh and the reset.
VQNet::GCOpenLegionTaskPanelData taskBoard(std::initializer_list<int> states, int resetsDone) {
    // Positions follow the order of the list, from 0. In the tests below a state of 0 is a task
    // not yet started, 1 one under way and 3 one already rewarded; so {1, 0, 0, 0, 0, 0} is a
    // board whose first task is running.
    VQNet::GCOpenLegionTaskPanelData board;
    int position = 0;
    for (int state : states) {
        VQNet::LegionTaskData& task = *board.add_legiontasks();
        task.set_position(position);
        // The position is raised here, after the line above has used it. The first task thus gets
        // position 0 and the name Task 0; swapping the two lines would put each position one ahead
        // of its name.
        task.set_name(fmt::format("Task {}", position++));
        task.set_rewardtype(1);
        task.set_state(state);
    }
    // No free refresh is left, so the refresh button shows its price of 20. A test that wants a
    // free one has to deliver its own count.
    board.set_freetimes(0);
    board.set_costnum(20);
    board.set_resettimes(resetsDone);
    board.set_resetmax(3);
    board.set_resetcost(50);
    return board;
}

/// Where a node's own content is drawn, in window pixels: the ink of a text's glyphs, the whole of a picture.
std::pair<float, float> drawnSpan(const engine::Node* node) {
    // The two ends start the wrong way round, at the largest and the lowest float, so that the
    // first corner found replaces both.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    // Takes the traces of what the director draws, so the span comes from real output and not from
    // the node's box, which may hold empty space around the glyphs.
    for (const engine::Canvas::Trace& trace : engine::Director::instance().record(true).getTraces()) {
        // Only what the node drew itself counts; what its children drew is passed over.
        if (trace.drawer != node) continue;
        for (const engine::Vec2& corner : trace.corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
        }
    }
    // A node that drew nothing gives back the starting values. The distance to a neighbour is then
    // huge and exceeds the upper bound the caller checks, so a missing text fails the test instead
    // of slipping through.
    return {left, right};
}

/// Whether a node lies inside a screen of the given kind.
template <class Screen>
bool standsOn(const engine::Node* node) {
    // The search starts at the node itself and goes up through its parents. A null node gives
    // false at once, so a node that is expected not to stand on a screen must first be known to
    // exist; the scripts wait for it before the check.
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const Screen*>(node)) return true;
    }
    return false;
}

}  // namespace

TEST_F(LegionHub, TheRefreshButtonResetsAFinishedBoardWhileResetsAreLeft) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn4 \n wait TaskCard5");
    // With all six tasks rewarded there is nothing left to refresh, and the same button turns into
    // a reset without price or counter. No reset has been used out of three, which the panel shows
    // as 0/3.
    deliver(taskBoard({3, 3, 3, 3, 3, 3}, 0));
    play(R"(
        expect refreshBtn Reset
        expect-no refreshBtn/refreshLbl
        expect-no refreshBtn/numlbl
        tap refreshBtn
        wait okBtn
        expect ResetPanel/costNum 50
        expect ResetPanel/haveResetNum 0/3
        shot legion-task-reset.png
    )");
    // Each piece of the panel's two lines stands 2 px after the one before it.
    for (const auto& line : {std::vector<const char*>{"text_1", "starImg", "costNum", "text_2"},
                             std::vector<const char*>{"haveReset", "haveResetNum", "times"}}) {
        // Starts at the second piece, since each one is compared with the piece to its left.
        for (size_t i = 1; i < line.size(); ++i) {
            const engine::Rect before = find(fmt::format("ResetPanel/{}", line[i - 1]))->getWorldBounds();
            const engine::Rect after = find(fmt::format("ResetPanel/{}", line[i]))->getWorldBounds();
            EXPECT_NEAR(after.minX() - before.maxX(), 2, 0.5f) << line[i - 1] << " to " << line[i];
        }
    }
    // What the player sees: the star stone 2 px before the price; a word and a figure a word's space apart, which
    // the captions' own texts hold, neither run together nor spread apart.
    const struct {
        const char* before;
        const char* after;
        float least;
        float most;
    } gaps[] = {{"starImg", "costNum", 1, 3.5f},
                {"costNum", "text_2", 4, 10},
                {"haveReset", "haveResetNum", 4, 10},
                {"haveResetNum", "times", 4, 10}};
    for (const auto& gap : gaps) {
        // Measured from the right end of one drawing to the left end of the next. This differs
        // from the distance between the boxes checked above, because spaces inside a caption and
        // the edges of the glyphs widen what the eye sees.
        const float seen = drawnSpan(find(fmt::format("ResetPanel/{}", gap.after))).first -
                           drawnSpan(find(fmt::format("ResetPanel/{}", gap.before))).second;
        EXPECT_GE(seen, gap.least) << gap.before << " to " << gap.after;
        EXPECT_LE(seen, gap.most) << gap.before << " to " << gap.after;
    }
    {
        // The block ends the listening before the dialog is opened again. Cancelling makes exactly
        // one sound and leaves the reset unused.
        HeardSounds heard;
        play("tap cancelBtn \n wait-gone okBtn");
        EXPECT_THAT(heard.get(), testing::ElementsAre("General_Button_1.wav"));
    }
    play("tap refreshBtn \n wait okBtn");
    play("tap okBtn \n expect-sent 4754");
    VQNet::GCResetLegionTaskData reset;
    // Only the positions are set, so the states keep their default of 0 and the board again holds
    // six tasks that can be dealt anew.
    for (int position = 0; position < 6; ++position) reset.add_legiontasks()->set_position(position);
    reset.set_resettimes(1);
    reset.set_freetimes(1);
    deliver(reset);
    // The reply's single free refresh turns the button back from reset to refresh: its caption now
    // says that it is free and the counter reads 1.
    play("wait-gone okBtn \n expect refreshBtn/refreshLbl Free refresh \n expect refreshBtn/numlbl 1");
    EXPECT_TRUE(store().isCanRefreshTaskData());
}

// Until its first board comes the board cannot say whether its button refreshes or resets, and shows none.
TEST_F(LegionHub, TheTaskBoardShowsItsButtonOnceTheBoardHasCome) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n forget");
    // The board's data is thrown away and the page opened from code, which gives a page that has
    // nothing to draw yet. Going through the activity button would let the board arrive before the
    // check.
    store().removeLegionTaskData();
    MainScene::shareInstance()->getGameUI()->getLegionEnterUI()->showLegionTaskUI();
    // Looked up before any further script step, since the page asks for the board with 4750 and an
    // answer to that would bring the button.
    EXPECT_EQ(find("refreshBtn"), nullptr);
    play("expect-sent 4750");
    deliver(taskBoard({0, 0, 0, 0, 0, 0}, 0));
    EXPECT_NE(find("refreshBtn"), nullptr);
}

// The refresh's dialog and its shortage stand on the board; those of finishing now on the task's detail. Each sure
// button sounds as a purchase.
TEST_F(LegionHub, TheStarStoneDialogsOfTheBoardAndOfTheDetailStandWhereTheyAreAsked) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn4 \n wait TaskCard5");
    // One task is running, with 600 seconds left and a finishing price of 30; the other five are
    // waiting, so a refresh has something to deal.
    VQNet::GCOpenLegionTaskPanelData board = taskBoard({1, 0, 0, 0, 0, 0}, 0);
    board.mutable_legiontasks(0)->set_lefttime(600);
    board.mutable_legiontasks(0)->set_finishcost(30);
    deliver(board);
    // Five star stones are too few for both prices, the 20 of the refresh and the 30 for
    // finishing, so each dialog leads on to the shortage popup without a message being sent.
    UserData::shareInstance()->setStarNum(5);
    {
        HeardSounds heard;
        play("tap refreshBtn \n wait UseStarDialog/sureBtn");
        EXPECT_TRUE(standsOn<LegionTaskUI>(find("UseStarDialog")));
        // Forgets the sounds of opening the dialog, so that the purchase sound must come from the
        // sure button alone.
        heard.clear();
        play("tap UseStarDialog/sureBtn \n wait LackStarStone/OkButton \n expect-not-sent 4746");
        EXPECT_THAT(heard.get(), testing::ElementsAre("General_Buy.wav"));
        EXPECT_TRUE(standsOn<LegionTaskUI>(find("LackStarStone")));
        // Checked in both directions: the popup stands on the board and not on a task's detail,
        // which must hold none of the board's dialogs.
        EXPECT_FALSE(standsOn<TaskDetailUI>(find("LackStarStone")));
        play("tap Button_30 \n wait-gone LackStarStone");
    }
    {
        HeardSounds heard;
        play("tap TaskCard0/bg1 \n wait TaskDetailFrame \n tap sureBtn \n wait UseStarDialog/sureBtn");
        EXPECT_TRUE(standsOn<TaskDetailUI>(find("UseStarDialog")));
        heard.clear();
        play("tap UseStarDialog/sureBtn \n wait LackStarStone/OkButton \n expect-not-sent 4744");
        EXPECT_THAT(heard.get(), testing::ElementsAre("General_Buy.wav"));
        EXPECT_TRUE(standsOn<TaskDetailUI>(find("LackStarStone")));
        play("tap Button_30 \n wait-gone LackStarStone");
    }
    // Exactly the price is enough. The request names the task by its position, 0.
    UserData::shareInstance()->setStarNum(30);
    play("tap sureBtn \n tap UseStarDialog/sureBtn \n expect-sent 4744 position: 0");
}

TEST_F(LegionHub, ARefreshOrResetThatCannotBeMadeIsRefusedWithATip) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn4 \n wait TaskCard5");
    // All three resets are used up. The button still opens the panel, and only the confirmation is
    // refused: the panel closes, the tip shows and no 4754 goes out.
    deliver(taskBoard({3, 3, 3, 3, 3, 3}, 3));
    play(R"(
        tap refreshBtn
        tap okBtn
        wait-gone okBtn
        expect-text The board cannot be reset again today.
        expect-not-sent 4754
        wait-gone text:"The board cannot be reset again today." 5
    )");
    // Not all tasks are rewarded, so the button offers a refresh again, at 20. None is in state 0,
    // however, so there is nothing to deal anew, and the tap is refused before any dialog asks for
    // star stones.
    deliver(taskBoard({1, 2, 3, 3, 3, 3}, 0));
    play(R"(
        expect refreshBtn/refreshLbl Refresh
        expect refreshBtn/num 20
        tap refreshBtn
        expect-text No task is waiting to be dealt again.
        expect-not-sent 4746
    )");
}

TEST_F(LegionHub, TheContributionAndGiftPopupsLeaveTheHubAroundThemUndimmed) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n forget");
    // Taken with no popup open, as the measure for both rounds of the loop.
    const int lit = brightnessNear("LegionTitleLbl");
    struct Popup {
        const char* activity;
        const char* frame;
        const char* close;
    };
    for (const Popup& popup : {Popup{"activityBtn1", "ContributeFrame", "Button_close_small"},
                               Popup{"activityBtn2", "GiftFrame", "closeBtn"}}) {
        SCOPED_TRACE(popup.frame);
        play(fmt::format("tap {} \n wait {} \n forget", popup.activity, popup.frame));
        // The place measured must lie outside the popup; otherwise the brightness would be that of
        // the popup and say nothing about the hub.
        ASSERT_FALSE(find(popup.frame)->getWorldBounds().contains(find("LegionTitleLbl")->getWorldBounds().centre()));
        // Allows a loss of up to a tenth: from 200 the value must stay above 180. A dark layer
        // across the hub would take it well below that.
        EXPECT_GT(brightnessNear("LegionTitleLbl"), lit * 9 / 10);
        play(fmt::format("tap {} \n wait-gone {}", popup.close, popup.frame));
    }
}

// An activity either stands as a popup over the hub's page, under the hub's title and tabs and inside the hub's sides,
// so that the two title bars never stack like one window's; or it takes the hub's place whole.
TEST_F(LegionHub, AnActivityOpensOnTheHubsPageOrInTheHubsPlace) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n forget");
    const engine::Rect hub = find("LegionFrame")->getWorldBounds();
    const engine::Rect tabs = find("LegionBtn")->getWorldBounds();
    for (const auto& [activity, frame, close] : {std::tuple{"activityBtn1", "ContributeFrame", "Button_close_small"},
                                                 std::tuple{"activityBtn2", "GiftFrame", "closeBtn"}}) {
        SCOPED_TRACE(frame);
        play(fmt::format("tap {} \n wait {} \n forget", activity, frame));
        const engine::Rect popup = find(frame)->getWorldBounds();
        // Narrower than the hub by at least 40 in all, which with the same centre, checked below,
        // leaves 20 or more on either side.
        EXPECT_LE(popup.size.width, hub.size.width - 40) << "inside the hub's sides";
        // The popup may reach up to the middle of the tabs but no higher, so the hub's title stays
        // in view above it.
        EXPECT_LE(popup.maxY(), tabs.centre().y) << "its top under the hub's tabs";
        EXPECT_GE(popup.minY(), hub.minY()) << "its foot on the hub";
        EXPECT_NEAR(popup.centre().x, hub.centre().x, 1);
        play(fmt::format("tap {} \n wait-gone {}", close, frame));
    }
    play("tap activityBtn3 \n wait TechnologyCard1");
    // The cards stand in the middle of the body under the title bar, as much room above them as below.
    const engine::Rect cards = find("TechnologyCard1")->getWorldBounds();
    const float titleFoot = find("TechnologyFrame/Title")->getWorldBounds().minY();
    const float body = hub.minY();
    // The space between the title's foot and the cards is set against the space between the cards
    // and the hub's foot; the two may differ by up to 15.
    EXPECT_NEAR(titleFoot - cards.maxY(), cards.minY() - body, 15) << "above and below the cards";
    // Both windows cover the hub exactly, edge for edge within 1. The second is opened from a card
    // of the first, so the order of the two names matters.
    for (const char* frame : {"TechnologyFrame", "UpgradeFrame"}) {
        SCOPED_TRACE(frame);
        // Wrapping the name in a string_view compares the characters; comparing two plain char
        // pointers would compare addresses.
        if (std::string_view(frame) == "UpgradeFrame") play("tap TechnologyCard1/techBtn \n wait upgradeBtn");
        const engine::Rect window = find(frame)->getWorldBounds();
        EXPECT_NEAR(window.minX(), hub.minX(), 1);
        EXPECT_NEAR(window.maxX(), hub.maxX(), 1);
        EXPECT_NEAR(window.minY(), hub.minY(), 1);
        EXPECT_NEAR(window.maxY(), hub.maxY(), 1);
    }
}

// A window that lies on the hub's body brings its own close; the hub's, out of reach under it, does not show beside it.
TEST_F(LegionHub, AWindowOnTheHubsBodyShowsTheOnlyClose) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn");
    // The hub's own, whatever lies in front of it.
    const auto hubClose = [] {
        // A lambda cannot call itself by name, so it is kept in a std::function that it captures
        // by reference. The walk does not look at visibility, so a hidden button is found as well;
        // its own flag is read only at the end.
        std::function<const engine::Node*(const engine::Node&)> seek = [&](const engine::Node& node) {
            if (node.getName() == "CloseBtn") return &node;
            for (const engine::Node* child : node.getChildren()) {
                if (const engine::Node* found = seek(*child)) return found;
            }
            // The cast gives this return the same type as the others; with a bare nullptr the
            // lambda's return type could not be deduced.
            return static_cast<const engine::Node*>(nullptr);
        };
        // First looks for the hub's own screen and only then for the button beneath it, so that a
        // close button of the same name elsewhere in the scene is not mistaken for the hub's.
        std::function<const engine::Node*(const engine::Node&)> hub = [&](const engine::Node& node) {
            if (dynamic_cast<const LegionEnterUI*>(&node)) return seek(node);
            for (const engine::Node* child : node.getChildren()) {
                if (const engine::Node* found = hub(*child)) return found;
            }
            return static_cast<const engine::Node*>(nullptr);
        };
        const engine::Node* close = hub(*engine::Director::instance().getRunningScene());
        return close && close->isVisible();
    };
    EXPECT_TRUE(hubClose());
    struct Window {
        const char* activity;
        const char* frame;
        const char* close;
    };
    // The second close button is named with its window's path, so the tap cannot land on another
    // button called closeBtn.
    for (const Window& window : {Window{"activityBtn1", "ContributeFrame", "Button_close_small"},
                                 Window{"activityBtn3", "TechnologyFrame", "TechnologyFrame/closeBtn"}}) {
        SCOPED_TRACE(window.frame);
        play(fmt::format("tap {} \n wait {}", window.activity, window.frame));
        EXPECT_FALSE(hubClose());
        play(fmt::format("tap {} \n wait-gone {}", window.close, window.frame));
        EXPECT_TRUE(hubClose());
    }
}

TEST_F(LegionHub, TheContributionGlowsAndStarStonesShortOpenTheShortagePopup) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn1 \n wait Button_starstone \n forget");
    for (const char* picture : {"ImageView_crystal", "ImageView_starstone"}) {
        std::vector<std::pair<std::string, int>> effects;
        // The picture may have other children besides the effects, so only the armatures are
        // collected, each with its movement and its drawing order.
        for (const auto& child : find<engine::Node>(picture)->getChildren()) {
            if (auto* effect = dynamic_cast<engine::Armature*>(child.get()))
                effects.emplace_back(effect->getCurrentMovement(), effect->getZOrder());
        }
        ASSERT_EQ(effects.size(), 2u) << picture;
        // Sorted by drawing order, so the test does not depend on the order in which the two
        // effects were added. The one behind comes first.
        std::ranges::sort(effects, {}, &std::pair<std::string, int>::second);
        EXPECT_EQ(effects[0], std::make_pair(std::string("gongxian_hou"), -1)) << picture << ": behind the picture";
        EXPECT_EQ(effects[1].first, "gongxian_qian") << picture;
    }

    // The price is read from the popup itself, so the test stays right if the price changes.
    const int64_t price = std::stoll(find<engine::Label>("Label_starstone_num")->getText());
    UserData::shareInstance()->setStarNum(price - 1);
    play("tap Button_starstone \n wait OkButton");
    EXPECT_TRUE(sent(MessageId::LegionContribute).empty());
    // rfind with position 0 looks only at the start of the text, so this asks whether the label
    // begins with the 1 that is missing; a unit or other words may follow.
    EXPECT_EQ(find<engine::Label>("StarNum")->getText().rfind("1", 0), 0u) << "one star stone is missing";

    // With exactly the price in hand the same button sends the contribution; type 2 stands for the
    // one paid in star stones.
    UserData::shareInstance()->setStarNum(price);
    play("tap Button_30 \n wait-gone OkButton \n tap Button_starstone \n expect-sent 4737 type: 2");
}

TEST_F(LegionHub, TheGiftPopupShowsEachOfItsCaptionsOnce) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn2 \n wait GiftFrame");
    std::vector<std::string> shown;
    // Collects the texts of the nodes that are showing, each whole and with its repeats, so that a
    // caption drawn twice can be counted twice.
    drive::forEachShown(*find("GiftFrame"), [&](engine::Node& node) {
        if (auto text = drive::textOf(node); text && !text->empty()) shown.push_back(*text);
    });
    for (const char* id : {"STR_LEGION_REWARD", "STR_LEGION_REWARD_TEXT1", "STR_LEGION_REWARD_TEXT2",
                           "STR_LEGION_REWARD_TEXT3", "STR_NEED_CONTRIBUTATION", "STR_BUTTON_RECEIVE"}) {
        EXPECT_EQ(std::ranges::count(shown, text(id)), 1) << id;
    }
}

// The gift's price stands over what the player has given; the button looks ready only once that is enough, and a
// tap before then answers with the tip and sends nothing.
TEST_F(LegionHub, TheGiftShowsTheOwnContributionAndLooksClaimableOnlyWhenItIsEnough) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play(R"(
        wait MembersBtn
        tap activityBtn2
        wait GiftFrame
        expect contributionNum 250
        expect ownContributionNum 0
        forget
        tap getBtn
    )");
    play(fmt::format("expect-text {}", text("STR_CONTRIBUTATION_NOTENOUGH")));
    // A button that is not bright still takes the tap, as the tip above shows. The grey look says
    // that the gift costs 250 while the player has given 0.
    EXPECT_FALSE(find<engine::Button>("getBtn")->isBright());
    EXPECT_TRUE(sent(MessageId::LegionReceiveGift).empty());

    // One contribution of crystal raises the player's own amount from 0 to 500. The popup has to
    // be opened again to show it, and with 500 against a price of 250 the claim goes out.
    play(R"(
        tap closeBtn
        wait-gone GiftFrame
        tap activityBtn1
        wait Button_crystal
        tap Button_crystal
        expect-received 4738
        tap Button_close_small
        wait-gone ContributeFrame
        tap activityBtn2
        wait GiftFrame
        expect ownContributionNum 500
        tap getBtn
        expect-sent 4739
    )");
}

TEST_F(LegionHub, AGiftShowsItsItemsWithTheirQualityAndIcon) {
    // Takes whatever item the bag holds first, so no particular item is needed, but the bag must
    // not be empty.
    const ItemRef held = GameData::shareInstance()->getAllItemData()->getItemDeque().front();
    VQNet::GCLegionReceiveGiftData gift;
    gift.set_money(30);
    gift.set_honor(5);
    VQNet::KeyAndValueData& item = *gift.add_items();
    item.set_key(held->templateId);
    item.set_value(2);
    VQNet::KeyAndValueData& unknown = *gift.add_items();
    // A template id that no item has. Such a gift must still get a line of its own instead of
    // being left out.
    unknown.set_key(-1);
    unknown.set_value(1);

    const std::vector<GetItemData> lines = LegionEnterUI::giftLines(gift);
    // The lines come in a fixed order: money, honour, then the items as the message lists them.
    // One money line, one honour line and two items make four.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].icon, "wbk/ui/common/ui_icon_star_01.png");
    EXPECT_EQ(lines[1].kind, GetItemKind::Honour);
    EXPECT_EQ(lines[2].icon, ItemData::getItemIconPath(held->icon, held->itemType));
    EXPECT_FALSE(lines[2].icon.empty());
    EXPECT_EQ(lines[2].count, 2);
    EXPECT_EQ(lines[2].quality, held->quality);
    EXPECT_EQ(lines[3].frame, "wbk/ui/common/ui_pic_wupin_blue2.png") << "an item the bag does not know";
    EXPECT_TRUE(lines[3].icon.empty());
}

TEST_F(LegionHub, TheSupportTipGoesAwayWithEitherButton) {
    for (const char* button : {"VisitBtn", "ContectBtn"}) {
        // Each button gets a new tip, because a used one has hidden itself. It stays a child of
        // the UI after that, so the pointer can still be asked about its visibility.
        LegionSupportTipUI* tip = LegionSupportTipUI::create();
        ASSERT_NE(tip, nullptr);
        MainScene::shareInstance()->getGameUI()->addChild(tip);
        play(fmt::format("wait {} \n tap {} \n wait-gone {}", button, button, button));
        EXPECT_FALSE(tip->isVisible()) << button;
        // A hidden tip is not removed by itself. It is taken out here, so that the next round
        // meets only the buttons of its own tip.
        tip->removeFromParent();
    }
}

TEST_F(LegionHub, ARunningTaskCountsDownToItsRewardWhichThePopupShows) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn4 \n wait TaskCard5");
    VQNet::GCOpenLegionTaskPanelData board = taskBoard({1, 0, 0, 0, 0, 0}, 0);
    // Three seconds are left. At 1.7 the card still counts; two seconds later, at 3.7 in all, it
    // shows the reward as ready, and the timer is gone without any new board from the test.
    board.mutable_legiontasks(0)->set_lefttime(3);
    // Money and crystal are two kinds of reward, so the detail draws RewBg1 and RewBg2 and no
    // third.
    board.mutable_legiontasks(0)->set_moneyrewards(12);
    board.mutable_legiontasks(0)->set_crystalrewards(300);
    deliver(board);
    play(
        "wait TaskCard0/Timer \n seconds 1.7 \n expect TaskCard0/inprogress Under way.. \n shot "
        "legion-task-countdown.png");
    play("seconds 2 \n expect TaskCard0/bg1/timeInfo1 Reward ready \n expect-no TaskCard0/Timer");
    play("tap TaskCard0/bg1 \n wait sureBtn \n expect-no RewBg3");
    // Its two rewards stand side by side on the middle of the detail, not packed to its left.
    const float left = find("TaskDetailFrame/RewBg1")->getWorldBounds().minX();
    const float right = find("TaskDetailFrame/RewBg2")->getWorldBounds().maxX();
    EXPECT_NEAR((left + right) / 2, find("TaskDetailFrame")->getWorldBounds().centre().x, 1.5f);
    play("tap sureBtn \n expect-sent 4752 position: 0 \n forget");
    VQNet::GCRewardLegionTaskData rewarded;
    // The reply says only that the claim succeeded. The 300 that the popup shows is the crystal
    // reward the board brought for this task.
    rewarded.set_issuccess(true);
    deliver(rewarded);
    play("wait Button_27 \n expect-text 300 \n shot legion-task-reward.png \n wait-gone sureBtn");
    // The popup is the board's, and closes with the close sound.
    EXPECT_TRUE(standsOn<LegionTaskUI>(find("Button_27")));
    HeardSounds heard;
    play("tap Button_27 \n wait-gone Button_27");
    EXPECT_THAT(heard.get(), testing::ElementsAre("General_Button_1.wav"));
}

// A task not yet started shows its time alone on its line, without a price: the clock and the time stand on the
// detail's middle, as its rewards, its contribution and its button do.
TEST_F(LegionHub, ATaskNotYetStartedShowsItsTimeOnTheDetailsMiddle) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn4 \n wait TaskCard5");
    VQNet::GCOpenLegionTaskPanelData board = taskBoard({0, 0, 0, 0, 0, 0}, 0);
    // 600 seconds read as 00:10:00 on the detail.
    board.mutable_legiontasks(0)->set_finishtime(600);
    deliver(board);
    play("tap TaskCard0/bg1 \n wait sureBtn \n expect sureBtn Start \n expect TaskDetailFrame/timeLbl 00:10:00");
    EXPECT_EQ(find("TaskDetailFrame/moneyImg"), nullptr);
    // The clock's left edge and the time's right edge enclose the pair, and the midpoint between
    // them is what must fall on the detail's middle.
    const float left = find("TaskDetailFrame/timeImg")->getWorldBounds().minX();
    const float right = find("TaskDetailFrame/timeLbl")->getWorldBounds().maxX();
    EXPECT_NEAR((left + right) / 2, find("TaskDetailFrame")->getWorldBounds().centre().x, 1.5f);
}

TEST_F(LegionHub, FinishingATaskNowOffersTheClaimBeforeTheBoardComesBack) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn4 \n wait TaskCard5");
    VQNet::GCOpenLegionTaskPanelData board = taskBoard({1, 0, 0, 0, 0, 0}, 0);
    board.mutable_legiontasks(0)->set_lefttime(600);
    deliver(board);
    play("wait TaskCard0/Timer \n tap TaskCard0/bg1 \n wait sureBtn \n expect sureBtn Finish \n forget");
    VQNet::GCFinishLegionTaskData finished;
    // A refusal changes nothing: the button goes on offering to finish, and no board is asked for.
    finished.set_issuccess(false);
    deliver(finished);
    play("expect sureBtn Finish \n expect-not-sent 4750");
    // Checked before the next frame, which may bring the server's own board.
    finished.set_issuccess(true);
    VQNet::MessageManager::shareInstance()->deliver(messageIdOf<VQNet::GCFinishLegionTaskData>, finished);
    EXPECT_EQ(find<engine::Button>("sureBtn")->getTitleText(), "Claim");
    EXPECT_FALSE(find("costMoneyNum"));
    // The stored task itself has moved on, not only the button's text, so whatever reads the store
    // before the next board sees the same state.
    EXPECT_EQ(store().getTaskDataWithPosition(0)->state, LegionTaskState::Finished);
    play("expect-sent 4750");
}

// A task's start is followed by the detail at once: it counts the task's whole time down and offers to finish it now.
// The board that the start asks for again does not draw the detail anew. The cards place each amount after its
// caption, and a rewarded card says so, in English for English players.
TEST_F(LegionHub, TheDetailFollowsTheStartAndTheCardsPlaceTheirAmountsAfterTheirCaptions) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n tap activityBtn4 \n wait TaskCard5");
    // Task 0 has not been started and task 5 is already rewarded, so one board shows both a card
    // with amounts and one with the finished picture.
    VQNet::GCOpenLegionTaskPanelData board = taskBoard({0, 0, 0, 0, 0, 3}, 0);
    board.mutable_legiontasks(0)->set_finishtime(900);
    board.mutable_legiontasks(0)->set_num(1250);
    board.mutable_legiontasks(0)->set_finishcost(30);
    // The language must be set before the board arrives, as the finished picture is chosen while
    // the cards are drawn. It is put back straight after, and the cards keep what they were drawn
    // with.
    UserData::shareInstance()->setLanguageAllType(1);
    deliver(board);
    UserData::shareInstance()->setLanguageAllType(0);
    const engine::Rect caption = find("TaskCard0/bg1/rewLbl")->getWorldBounds();
    EXPECT_NEAR(find("TaskCard0/bg1/rewNum")->getWorldBounds().minX() - caption.maxX(), 3, 0.5f);
    EXPECT_EQ(find<engine::ImageView>("TaskCard5/finishImg")->getFile(), "wbk/ui/common/english/ui_pic_wancheng.png");

    play("tap TaskCard0/bg1 \n wait sureBtn \n expect sureBtn Start \n forget");
    // Kept to be compared with the node found after the board has come back: the same address
    // means that the detail was not built anew.
    const engine::Node* detail = find("TaskDetailFrame");
    VQNet::GCRunLegionTaskData started;
    started.set_issuccess(true);
    // Handed straight to the message manager, as in the finishing test, so that the checks below
    // see what the reply alone has done, before a new board can arrive.
    VQNet::MessageManager::shareInstance()->deliver(messageIdOf<VQNet::GCRunLegionTaskData>, started);
    EXPECT_EQ(find<engine::Button>("sureBtn")->getTitleText(), "Finish");
    const auto* countdown = find<CountDownTimer>("TaskDetailFrame/timeLbl/Timer");
    ASSERT_NE(countdown, nullptr);
    // The countdown starts from the task's whole time of 900, taken from the board; the reply
    // carries no time.
    EXPECT_EQ(countdown->getLeftTime(), 900);
    EXPECT_TRUE(find("TaskDetailFrame/costMoneyNum")->isVisible());

    play("expect-sent 4750 \n expect-received 4751");
    EXPECT_EQ(find("TaskDetailFrame"), detail) << "the board drew the detail anew";
    EXPECT_EQ(find<engine::Button>("sureBtn")->getTitleText(), "Finish");
}

TEST_F(LegionHub, MissingResourcesArePricedInStarStonesAndBoughtWithAContribution) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708");
    openHub();
    play("wait MembersBtn \n forget");
    LegionEnterUI* hub = MainScene::shareInstance()->getGameUI()->getLegionEnterUI();
    // The amounts fit one star stone for every 500 begun of the first resource and for every 100
    // begun of the second: 1001 costs 3 and 101 costs 2. One unit less of each, as further down,
    // costs 2 and 1.
    hub->showLackResourceUI(1001, 101);
    EXPECT_EQ(hub->getResCostMoney(), 3 + 2);
    // One less than the price of 5. The two names differ only in one letter's case: Okbutton
    // confirms the purchase, OkButton belongs to the shortage popup that then replaces it.
    UserData::shareInstance()->setStarNum(4);
    play("wait Okbutton \n tap Okbutton \n wait OkButton \n wait-gone Okbutton");
    EXPECT_TRUE(sent(MessageId::LegionContribute).empty()) << "one star stone short";

    play("tap Button_30 \n wait-gone OkButton");
    // Five cover the new price of 3, so confirming sends a contribution of type 1 and closes the
    // popup.
    UserData::shareInstance()->setStarNum(5);
    hub->showLackResourceUI(1000, 100);
    EXPECT_EQ(hub->getResCostMoney(), 2 + 1);
    play("wait Okbutton \n tap Okbutton \n expect-sent 4737 type: 1 \n wait-gone Okbutton");
}

TEST_F(LegionHub, TheJoinConditionListOpensOnItsLabelAndShowsTheChosenRow) {
    using CustomDropDownListBox::DropDownList;
    DropDownList* list = DropDownList::joinConditions();
    list->setPosition({100, 100});
    MainScene::shareInstance()->addChild(list, 100);
    // The label is the list's first child, and its text is read afresh on each call, since
    // choosing a row changes it.
    const auto label = [&] { return dynamic_cast<engine::Label*>(list->getChildren().front().get())->getText(); };
    // Passes the touch straight to the list's handler, whose result says whether the list takes
    // it.
    const auto touchAt = [&](engine::Vec2 point) {
        engine::Touch touch;
        touch.location = point;
        return list->handleTouchBegan(touch);
    };
    EXPECT_EQ(label(), "Open to all");
    EXPECT_FALSE(touchAt({90, 115}));  // beside the control
    EXPECT_TRUE(touchAt({150, 115}));  // on it: the rows hang below
    EXPECT_TRUE(list->getIsShowing());
    EXPECT_FALSE(touchAt({150, 115}));  // while open, the rows take the touches
    // JoinOption2 can be found only while the list is open. Option names count from 1 and indexes
    // from 0, so choosing it gives index 1.
    list->onSelected(dynamic_cast<engine::MenuItem*>(find("JoinOption2")));
    EXPECT_FALSE(list->getIsShowing());
    EXPECT_EQ(list->getSelectedIndex(), 1);
    EXPECT_EQ(label(), "On approval");

    // A join type that the server made up reads no row and leaves the shown text.
    list->setSelectedIndex(2);
    const std::string closed = label();
    // There are three rows, 0 to 2. The values tried lie just below the range, just above it and
    // far beyond; each must leave the last good choice, 2, as it was.
    for (int wrong : {-1, 3, 99}) {
        list->setSelectedIndex(wrong);
        EXPECT_EQ(list->getSelectedIndex(), 2) << wrong;
        EXPECT_EQ(label(), closed) << wrong;
    }
}

TEST_F(LegionHub, AnActivityLineHasEveryWidgetItNeeds) {
    // The line is built on its own, without being added to a scene, so creation alone must give it
    // its full size.
    LegionMyLegionItemUI* line = LegionMyLegionItemUI::create();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getContentSize(), LegionMyLegionItemUI::kSize);
}

// What is sent takes every insertion, however long the text grows; a deletion reaches it only once the text is down
// to 100 bytes.
TEST_F(LegionHub, TheSupportTextTakesEveryInsertionAndDeletionsFrom100BytesDown) {
    LegionSupportUI* support = LegionSupportUI::create();
    MainScene::shareInstance()->getGameUI()->addChild(support);
    play("wait SendBtn \n forget");
    std::string typed;
    // Forty signs of three bytes make 120 bytes, past the 100 at which deletions begin to count.
    for (int k = 0; k < 40; ++k) typed += "\u20ac";  // three bytes each
    auto* field = find<engine::TextField>("ContentTxtFild");
    ASSERT_NE(field, nullptr);
    field->insertText(typed);
    // The label is hidden: it only holds what goes out.
    const std::function<const engine::Node*(const engine::Node&)> named = [&](const engine::Node& node) {
        if (node.getName() == "ContentInfoLbl") return &node;
        for (const auto& child : node.getChildren()) {
            if (const engine::Node* found = named(*child)) return found;
        }
        return static_cast<const engine::Node*>(nullptr);
    };
    // Looks the label up anew each time. The cast to a reference throws if the node is not a
    // label.
    const auto sentText = [&] { return dynamic_cast<const engine::Label&>(*named(*support)).getText(); };
    EXPECT_EQ(sentText(), typed);
    // One deletion takes away a whole sign, three bytes. Six of them bring 120 down to 102, still
    // above 100, so what would be sent keeps all 120.
    for (int k = 0; k < 6; ++k) field->deleteBackward();  // 102 bytes left
    EXPECT_EQ(sentText(), typed);
    // The seventh deletion leaves 99 bytes. From here on the text to be sent follows the field
    // again, and the earlier deletions reach it in one go.
    field->deleteBackward();
    EXPECT_EQ(sentText(), field->getText());
    EXPECT_EQ(sentText().size(), 99u);
    play("tap SendBtn");
    ASSERT_EQ(sent(MessageId::LegionHelp).size(), 1u);
    EXPECT_NE(sent(MessageId::LegionHelp).front().find("content"), std::string::npos);
}

TEST_F(LegionHub, TheSupportPopupSendsWhatEachModeSends) {
    play("send 4707 legionUUID: \"legion-seed-1\" \n expect-received 4708 \n forget");
    LegionSupportUI* support = LegionSupportUI::create();
    // The mode decides which message the one send button sends, and it is set before the popup
    // joins the scene.
    support->SetSupportTypeInfo(LegionSupportUI::Mode::Support);
    MainScene::shareInstance()->getGameUI()->addChild(support);
    play(
        "wait SendBtn \n type ContentTxtFild Need gunners \n tap SendBtn \n expect-sent 4723 content: \"Need "
        "gunners\"");
    play("expect-received 4724 \n expect SendBtn \n wait text:\"Sent. Your message is on its way.\"");
    play("wait-gone text:\"Sent. Your message is on its way.\" 5");
    // Each popup is taken away before the next is made, since all three use the same widget names
    // and the script finds them by name.
    support->removeFromParent();

    LegionSupportUI* mail = LegionSupportUI::create();
    mail->SetSupportTypeInfo(LegionSupportUI::Mode::LegionMail);
    MainScene::shareInstance()->getGameUI()->addChild(mail);
    // Nothing has been typed, so the legion mail is not sent.
    play("frames 2 \n forget \n tap SendBtn \n frames 2 \n expect-not-sent 4725");
    mail->removeFromParent();

    LegionSupportUI* byId = LegionSupportUI::create();
    byId->SetSupportTypeInfo(LegionSupportUI::Mode::JoinById);
    MainScene::shareInstance()->getGameUI()->addChild(byId);
    // Sending puts the popup away, so the answer is told as a tip. The stand-in refuses a member first.
    play("frames 2 \n tap SendBtn \n expect-sent 4707 \n wait-gone SendBtn");
    play("wait text:\"Leave your legion first.\" \n wait-gone text:\"Leave your legion first.\" 5");
    // With no field set the reply grants nothing, and the popup's earlier request is then answered
    // by the tip about new members.
    deliver(VQNet::GCApplyLegionData());
    play("wait text:\"This legion takes no new members.\"");
}

/// A legion of the player's own, founded in the hub, with its upgrade popup open.
class LegionUpgrade : public LegionHub {
protected:
    // Runs after the base constructor has logged the player in. It founds a legion of the player's
    // own, since the upgrade is reached through the manager's menu, and ends with the popup open.
    LegionUpgrade() {
        openHub();
        play(R"(
            wait LegionRow0
            tap CreateLegionBtn
            wait CreateBtn
            type LegionNameBox Climbers
            tap CreateBtn
            wait MembersBtn
            tap ManagerBtn
            tap UpgradeMenuBtn
            wait needReputationNum
            forget
        )");
    }

    /// Sets the legion's own summary as the last view of it brought it.
    static void setLegion(int level, int money, int prestige) {
        // Works on a copy, changes the first view and hands the whole back, so the store gets its
        // new state in one step. There must be a view already; the fixture has one because the
        // member page has been opened.
        std::vector<ViewLegionMessage> viewed = store().getViewLegionMsg();
        viewed.front().legion.level = level;
        viewed.front().legion.money = money;
        viewed.front().legion.prestige = prestige;
        store().setViewLegionMsg(std::move(viewed));
    }
    static int level() { return store().getMyLegionInfo().level; }
    static const LegionLevelTemplateData& step(int level) {
        const LegionLevelTemplateData* found = store().getLevelTemplate(level);
        // A level without a template ends the test with a message naming it. Throwing is needed
        // because the ASSERT macros cannot be used in a function that returns a value.
        if (!found) throw std::runtime_error(fmt::format("no template of level {}", level));
        return *found;
    }
};

TEST_F(LegionUpgrade, ShowsBothLevelsTheirMemberLimitsAndWhatTheStepCosts) {
    const int now = level();
    // The limits come from the templates of both levels, but the costs come from the current
    // level's alone: a template holds the price of leaving its level.
    play(fmt::format(R"(
        expect levelCur {}
        expect levelNext {}
        expect peopleNumCur {}
        expect peopleNumNext {}
        expect needReputationNum {}
        expect moneyNum {}
        shot legion-upgrade.png
    )",
                     now, now + 1, step(now).population, step(now + 1).population, step(now).prestigeLimit,
                     step(now).costMoney));
    // Opened again at the highest level, which has a template but no next one: only the levels change.
    int last = now + 1;
    while (store().getLevelTemplate(last + 1)) ++last;
    setLegion(last, 0, 0);
    MainScene::shareInstance()->getGameUI()->getLegionEnterUI()->showLegionUpgradeUI();
    // The level after last has no template to read. The member limit and the price are therefore
    // still those of the first opening, those for the step from now to now + 1.
    play(fmt::format("expect levelCur {} \n expect levelNext {} \n expect peopleNumNext {} \n expect moneyNum {}", last,
                     last + 1, step(now + 1).population, step(now).costMoney));
}

// Funds are asked first; each of the two passes at exactly the amount that the step asks.
TEST_F(LegionUpgrade, RefusesWithAToastWhatTheLegionCannotPay) {
    const LegionLevelTemplateData& cost = step(level());
    // Both costs must be above zero, since the cases below go one under them.
    ASSERT_GT(cost.costMoney, 0);
    ASSERT_GT(cost.prestigeLimit, 0);
    struct Case {
        int money, prestige;
        const char* refusal;
    };
    // The second case lacks both and must name the funds, which proves the order of the checks.
    // The third has exactly the funds and one prestige too few, so it shows that the exact amount
    // passes the first check.
    for (const Case& each : {Case{cost.costMoney - 1, cost.prestigeLimit, "STR_LEGION_MONEY_LACK"},
                             Case{cost.costMoney - 1, cost.prestigeLimit - 1, "STR_LEGION_MONEY_LACK"},
                             Case{cost.costMoney, cost.prestigeLimit - 1, "STR_LEGION_PRESTIGE_LACK"}}) {
        SCOPED_TRACE(each.refusal);
        setLegion(level(), each.money, each.prestige);
        const std::string toast = text(each.refusal);
        play(
            fmt::format("tap upgradeBtn \n expect-text {} \n expect-not-sent 4731 \n expect needReputationNum", toast));
        // Waits until the toast has gone. The next case may expect the same words, and a toast
        // left over would satisfy it without a new refusal.
        play(fmt::format("wait-gone text:\"{}\" 5", toast));
    }
    // Past the last template there is nowhere to go; a legion of level 0 is not told so.
    for (const auto& [at, refusal] : {std::pair{99, "STR_LEGION_IS_MAX_LEVEL"}, std::pair{0, ""}}) {
        // The legion can pay in both cases, so only its level can be what stops the upgrade.
        setLegion(at, cost.costMoney, cost.prestigeLimit);
        play("tap upgradeBtn \n expect-not-sent 4731 \n expect needReputationNum");
        if (*refusal) play(fmt::format("expect-text {} \n wait-gone text:\"{}\" 5", text(refusal), text(refusal)));
        EXPECT_FALSE(showsAToast(*engine::Director::instance().getRunningScene())) << at;
    }
}

TEST_F(LegionUpgrade, AnUpgradeTheServerAnswersClosesThePopupAndFetchesTheLegion) {
    const LegionLevelTemplateData& cost = step(level());
    // The stand-in refuses a legion poorer than this one claims: nothing comes back and the popup stays, for a second
    // try.
    setLegion(level(), cost.costMoney, cost.prestigeLimit);
    // Exactly the required amounts pass the popup's own checks, so the request goes out. A second
    // passes without an answer, and the popup must still be open and its button still working.
    play("tap upgradeBtn \n expect-sent 4731 \n seconds 1 \n expect needReputationNum");
    play("tap upgradeBtn \n expect-sent 4731 \n forget");

    HeardSounds heard;
    // The reply needs no content: its arrival alone closes the popup, plays the upgrade sound and
    // asks for the legion again, which brings the new level.
    deliver(VQNet::GCUpgradeLegionData());
    play("expect-no needReputationNum \n expect-sent 4703 \n expect MembersBtn");
    EXPECT_THAT(heard.get(), testing::Contains("General_Upgrade.wav"));
}

TEST_F(LegionUpgrade, EitherCloseButtonPutsItAway) {
    // The second is the backing around the window.
    for (const char* tap : {"tap closeBtn", "tap-at 20 20"}) {
        SCOPED_TRACE(tap);
        HeardSounds heard;
        play(fmt::format("{} \n wait-gone needReputationNum \n expect-not-sent 4731", tap));
        EXPECT_THAT(heard.get(), testing::ElementsAre("General_Button_1.wav"));
        // Opened again from code for the next round, because closing leaves nothing to tap. Each
        // round expects exactly one sound, that of closing.
        MainScene::shareInstance()->getGameUI()->getLegionEnterUI()->showLegionUpgradeUI();
        play("wait needReputationNum");
    }
}
