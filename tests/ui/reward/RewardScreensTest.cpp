/*
 * Checks the reward, notice, rank and rename screens, partly by giving plain values to their
 * static helpers and partly by driving the running game. Tests on the fixture start from a
 * logged-in veteran, open a screen by a tap or through host(), and read the result from the node
 * tree. Many replace the screen's data with a hand-built message given to deliver(); they first
 * wait for the reply to the screen's own request, which could otherwise arrive later and overwrite
 * it. Several also set amounts on the shared UserData before they act.
 */
#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/record/ItemInfomation.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "main/MainScene.h"
#include "net/data/Achievement.pb.h"
#include "net/data/Activity.pb.h"
#include "net/data/DayTask.pb.h"
#include "net/data/Notice.pb.h"
#include "net/data/Wanted.pb.h"
#include "tests/support/GameTest.h"
#include "ui/Layout.h"
#include "ui/host/GameUI.h"
#include "ui/item/ItemPopup.h"
#include "ui/ladder/LadderRankUI.h"
#include "ui/notice/NoticeBoardUI.h"
#include "ui/rank/MilitaryRankUI.h"
#include "ui/rank/RankMainUI.h"
#include "ui/rank/RenameUI.h"
#include "ui/reward/AchieveUI.h"
#include "ui/reward/ContinueLoginUI.h"
#include "ui/reward/FirstRechargeUI.h"
#include "ui/reward/RewardCards.h"

namespace {

class RewardScreens : public GameTest {
protected:
    RewardScreens() { play("login veteran \n forget"); }

    static GameUI& host() { return *MainScene::shareInstance()->getGameUI(); }

    // Days up to open are open and those before it are received, which leaves day open as the one
    // to claim. signInDays(7, 3) has days 1 and 2 received, day 3 claimable and days 4 to 7
    // closed.
    static VQNet::GCOpenActivityPannelData signInDays(int days, int open) {
        VQNet::GCOpenActivityPannelData reply;
        for (int day = 1; day <= days; ++day) {
            VQNet::ActivityData& record = *reply.add_activitydata();
            record.set_uuid(std::to_string(day));
            record.set_type(7);
            // The amount grows with the day, so a count on the screen tells which day's record it
            // came from.
            record.mutable_award()->set_crystal(100 * day);
            record.set_isopen(day <= open);
            record.set_isreceived(day < open);
        }
        return reply;
    }

    // The uuid doubles as the title, which lets a script tap the notice by its text. Goals are
    // numbered from 1, and each is open and gives 5 crystals.
    static VQNet::ActivityNoticeGCData goals(const std::string& uuid, int count) {
        VQNet::ActivityNoticeGCData notice;
        notice.set_uuid(uuid);
        notice.set_title(uuid);
        notice.set_noticetype(3);
        notice.set_starttime(0);
        notice.set_endtime(4'102'444'800'000);
        for (int id = 1; id <= count; ++id) {
            VQNet::ConditionsData& goal = *notice.add_conditions();
            goal.set_id(id);
            goal.set_conditiontitle("Goal " + std::to_string(id));
            goal.mutable_resourcedata()->set_crystal(5);
            goal.set_isopen(1);
        }
        return notice;
    }
};

// The tests treat a record as claimable once current has reached goal and received is false.
AchievementInfoMessage achievement(int id, int current, int goal, bool received = false) {
    AchievementInfoMessage record;
    record.id = id;
    record.currentValue = current;
    record.goalValue = goal;
    record.isReceived = received;
    return record;
}

// Reduces the rows to their ids, so that one matcher can compare the whole order.
std::vector<int> idsOf(const std::vector<AchievementInfoMessage>& rows) {
    std::vector<int> ids;
    for (const AchievementInfoMessage& row : rows) ids.push_back(row.id);
    return ids;
}

}  // namespace

TEST(AchievementOrder, ClaimableOnesComeFirstTheLastOfThemFirst) {
    std::vector<AchievementInfoMessage> store;
    for (int id = 1; id <= 8; ++id) store.push_back(achievement(id, 0, 1));
    // The positions count from 1 and so equal the ids: achievements 2, 5 and 7 reach their goal of
    // 1.
    for (const int position : {2, 5, 7}) store[position - 1].currentValue = 1;
    // Achievement 1 is complete as well but already received, so it has to stay among the rest.
    store[0].currentValue = 1;
    store[0].isReceived = true;
    // The claimable 2, 5 and 7 come out reversed as 7, 5, 2, and the others keep their order
    // behind them. The call with false gets the same store afterwards and must still give it in
    // its first order.
    EXPECT_THAT(idsOf(AchieveUI::putFrontIfComplete(store, true)), testing::ElementsAre(7, 5, 2, 1, 3, 4, 6, 8));
    EXPECT_THAT(idsOf(AchieveUI::putFrontIfComplete(store, false)), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

// Every row's progress stands centred in one column clear of the Claim button, a five-figure one too, and the list
// shows whole rows at rest.
TEST_F(RewardScreens, TheProgressFiguresShareOneColumnAndTheListShowsWholeRows) {
    play("tap AchieveButton \n expect-received 5002 \n seconds 1");
    const engine::Rect view = find<engine::Node>("ImageView_68/ScrollView")->getWorldBounds();
    for (int row = 1; row <= 5; ++row) {
        const engine::Rect card = find<engine::Node>(fmt::format("AchieveRow#{}/BgKuang", row))->getWorldBounds();
        // World y grows upwards, so a row below the list has its top edge at or under the list's
        // bottom edge. Four rows lie inside and the fifth wholly outside; a row cut by the edge
        // would fail either check.
        if (row <= 4) {
            EXPECT_TRUE(card.minY() >= view.minY() && card.maxY() <= view.maxY()) << row;
        } else {
            EXPECT_LE(card.maxY(), view.minY()) << row;
        }
    }

    // The veteran has gathered more crystal than the achievement asks for.
    play(R"(reveal AchieveRow#4
            expect AchieveRow#4/NameText Crystal Baron
            expect AchieveRow#4/ProgressNum1 20000
            expect AchieveRow#4/ProgressNum2 20000)");
    const auto progress = [](int row) {
        const auto bounds = [row](const char* name) {
            return find<engine::Node>(fmt::format("AchieveRow#{}/{}", row, name))->getWorldBounds();
        };
        // Both figures are joined into one box, because the pair is centred as a whole: a longer
        // first figure moves the second one without moving the middle.
        return bounds("ProgressNum1").united(bounds("ProgressNum2"));
    };
    // Row 4 holds two figures of five digits, so it serves both as the tightest fit beside the
    // button and as the reference for the column's centre.
    const engine::Rect longest = progress(4);
    EXPECT_LT(longest.maxX(), find<engine::Node>("AchieveRow#4/GetReward")->getWorldBounds().minX());
    for (const int row : {1, 2}) EXPECT_NEAR(progress(row).centre().x, longest.centre().x, 1) << row;
}

// One achievement of each series is on offer, and each series counts a thing of its own: no two rows look alike.
TEST_F(RewardScreens, EveryAchievementOnOfferWearsAnIconOfItsOwn) {
    play("tap AchieveButton \n expect-received 5002 \n seconds 1");
    std::map<std::string, std::string> nameByIcon;
    int rows = 0;
    // The walk ends at the first row number that finds no node, so rows ends up as the length of
    // the unbroken run from row 1.
    for (int row = 1; find<engine::Node>(fmt::format("AchieveRow#{}/BgKuang", row)); ++row, ++rows) {
        const auto* icon = find<engine::ImageView>(fmt::format("AchieveRow#{}/Icon", row));
        const auto* name = find<engine::Label>(fmt::format("AchieveRow#{}/NameText", row));
        ASSERT_TRUE(icon && name) << row;
        // emplace keeps the entry that is already there. On a repeated icon added is false and
        // first points to the earlier achievement, whose name goes into the failure message.
        const auto [first, added] = nameByIcon.emplace(icon->getFile(), name->getText());
        EXPECT_TRUE(added) << name->getText() << " wears the icon of " << first->second;
    }
    // Without this floor an empty or short list would pass, as there would be few icons to
    // compare.
    EXPECT_GE(rows, 15);
}

TEST_F(RewardScreens, AClaimNeedsRoomInTheBagAndWarnsOfAFullStore) {
    UserData& user = *UserData::shareInstance();
    // With 900 of 1000 crystals held there is space for 100: a reward of 200 would reach 1100 and
    // overflow, while one of 100 lands exactly on the maximum and fits.
    user.setCrystalStoreNum(0);
    user.setCrystalUserNum(900);
    user.setMaxCrystalNum(1000);
    const auto withItems = [](std::initializer_list<std::pair<int, int>> items) {
        AchievementInfoMessage record = achievement(1, 1, 1);
        // The pairs are written as type and then count, while the record names its count first;
        // the designated names keep the two from being swapped.
        for (const auto& [type, count] : items) record.items.push_back({.itemNum = count, .itemType = type});
        return record;
    };
    const int held = static_cast<int>(GameData::shareInstance()->getAllItemData()->getItemDeque().size());
    // At least three cells must be free, or the reward of one equipment and one stack of stones,
    // which needs two, could fail for lack of space.
    ASSERT_LT(held, 98);
    // The bag is taken to have 100 cells. With 40 held, 60 are free: 99 * 60 = 5940 props fill
    // them exactly and 5941 would need a 61st.
    const int room = 100 - held;

    struct Case {
        AchievementInfoMessage reward;
        // The code that the check returns: 0 when the bag lacks cells, 1 when the crystals would
        // pass the maximum, 2 when neither stands in the way.
        int result;
    };
    AchievementInfoMessage overflow = achievement(2, 1, 1);
    overflow.crystal = 200;
    AchievementInfoMessage fits = overflow;
    fits.crystal = 100;
    const Case cases[] = {
        {withItems({{2, 99 * room}}), 2},      // a prop stack of 99 takes one cell
        {withItems({{2, 99 * room + 1}}), 0},  // one more needs one more
        {withItems({{1, 1}, {4, 50}}), 2},     // equipment and stones take a cell whatever their count
        {overflow, 1},
        {fits, 2},
    };
    for (const Case& each : cases) EXPECT_EQ(AchieveUI::canGetcurrentReward(each.reward), each.result);
}

TEST_F(RewardScreens, ASignInReplyMarksTheDayThatWasClaimed) {
    host().openContinueLoginUI();
    play("expect-received 5504");
    deliver(signInDays(7, 3));
    // Day 3 is the one still to claim: day 2 already carries its finish mark and day 3 does not,
    // so the tap sends its id.
    play("expect finish2 \n expect-no finish3 \n tap itemBg3 \n expect-sent 5510 id: \"3\"");
    // Another cell is tapped before the answer comes.
    play("tap itemBg5 \n expect-not-sent 5510");
    // The second tap sent nothing but did move the current id to 5, so that id no longer tells
    // which day was claimed.
    EXPECT_EQ(host().getContinueLoginUI()->getCurId(), 5);

    VQNet::GCReceiveSigninRewardData reply;
    // The answer names day 3 while the current id is 5. Marking the current cell instead of the
    // one named would put finish5 on the screen.
    reply.set_id("3");
    reply.set_success(true);
    deliver(reply);
    play("expect finish3 \n expect-no finish5");
}

TEST_F(RewardScreens, ASignInRewardPopupPutsTheWindowsCloseButtonAwayUntilItCloses) {
    // The reward popup is narrower than the sign-in window, whose close button would stand beside it as its own.
    host().openContinueLoginUI();
    play("expect-received 5504");
    deliver(signInDays(7, 3));
    play("tap itemBg3 \n expect-sent 5510");
    VQNet::GCReceiveSigninRewardData reply;
    reply.set_id("3");
    reply.set_success(true);
    deliver(reply);
    // The count of 300 is the reward that signInDays gives day 3, 100 * 3.
    play("expect Button_27 \n expect Name0 Crystal \n expect Count0 300 \n expect-no closeBtn");
    // The reward stands centred over the OK button, as the title does.
    EXPECT_NEAR(find("Count0")->getWorldBounds().centre().x, find("Button_27")->getWorldBounds().centre().x, 3);
    // The order matters: the window's own button has to come back once the popup is gone, and only
    // then can it be tapped to close the window.
    play("tap Button_27 \n wait-gone Button_27 \n expect closeBtn \n tap closeBtn \n wait-gone titleImg");
}

TEST_F(RewardScreens, DaysWithoutACellAreLeftOut) {
    host().openContinueLoginUI();
    play("expect-received 5504");
    // Nine days are sent, but the window has cells for seven, so days 8 and 9 find no place.
    VQNet::GCOpenActivityPannelData reply = signInDays(9, 9);
    // Renaming the first record to day 12 leaves cell 1 without data and adds another day that has
    // no cell.
    reply.mutable_activitydata(0)->set_uuid("12");
    deliver(reply);
    // Cell 2 shows 200, which is 100 * 2, so records go to the cell that their uuid names and do
    // not move up to fill the gap left by day 1.
    play("expect finish7 \n expect itemBg2/num 200 \n expect-no finish1");
}

TEST_F(RewardScreens, OnlyTheRowThatClaimedTakesTheAnswer) {
    // 1000 star stones bought reach the first two goals of the bonus.
    play(R"(send 5401 par: "" par: "" par: "" par: "sandbox:stellowarde.starstones.1000:t1" par: "sandbox"
            expect-received 5402
            tap noticeBtn
            tap-at text:"Star Stone Bonus"
            expect Label_Num 1000
            expect Button_purchase
            tap Button_get#2
            expect-sent 5906 uuid: "star-bonus" noticeType: 3 conditionId: 2
            expect-received 5907 success: true
            expect ImageView_alreadyGet
            expect Button_get
            expect-no Button_get#2)");
    // The remaining button sends conditionId 1, which shows that it belongs to the first goal and
    // was not changed by the earlier answer.
    play("tap Button_get \n expect-sent 5906 conditionId: 1 \n expect-received 5907 \n expect-no Button_get");
}

TEST_F(RewardScreens, ANoticeBoardSurvivesOddNotices) {
    host().openNoticeUI();
    play("expect-received 5905");
    VQNet::GCOpenActivityNoticePannelData notices;
    for (const char* uuid : {"first", "second", "third"}) *notices.add_activitynoticegcdata() = goals(uuid, 1);
    // An image path with steps to parent folders is an odd value for a picture; the board must
    // still list the notices and open them.
    notices.mutable_activitynoticegcdata(0)->set_image("../../../etc/passwd");
    // A goal without reward data has nothing to frame, so its row shows the description and no
    // reward cell.
    notices.mutable_activitynoticegcdata(2)->mutable_conditions(0)->clear_resourcedata();
    deliver(notices);
    play("tap-at text:\"third\" \n expect-no ImageView_kuang_1 \n expect Label_description Goal 1");

    // The board remembers the third notice; a shorter list selects the first.
    notices.mutable_activitynoticegcdata()->DeleteSubrange(1, 2);
    deliver(notices);
    // The first notice has one goal with one reward, hence one frame and no second. A selection
    // kept at the third place would point past the end of the shortened list.
    play("expect ImageView_kuang_1 \n expect-no ImageView_kuang_2");
}

// A reward's count stands in its cell's lower right corner, at a size that reads over the icon, as on every other
// reward cell of the game: every count of the board at one size, four digits as large as two, inside the frame's bevel
// with room to spare.
TEST_F(RewardScreens, ANoticeRewardsCountStandsInItsCellsLowerRightCorner) {
    host().openNoticeUI();
    play("expect-received 5905");
    struct Case {
        const char* notice;
        const char* slot;
        const char* count;
    };
    const Case cases[] = {
        {"NoticeItem#2/Bg", "ImageView_kuang_1", "2000"},
        {"NoticeItem#2/Bg", "ImageView_kuang_2", "2000"},
        {"NoticeItem#4/Bg", "NoticeShowItemUI_2#1/ImageView_kuang_1", "5000"},
        {"NoticeItem#4/Bg", "NoticeShowItemUI_2#2/ImageView_kuang_1", "50"},
    };
    // The least gap, in world units, that a count keeps from the left and right edges of its cell.
    constexpr float kMargin = 5;
    std::vector<float> heights;
    for (const Case& sample : cases) {
        play(fmt::format("tap {} \n frames 5", sample.notice));
        // The cell is looked up after each tap, since choosing another notice changes the rows on
        // show.
        const engine::Node* slot = find<engine::Node>(sample.slot);
        ASSERT_TRUE(slot) << sample.slot;
        const engine::Label* count = nullptr;
        for (const auto& child : slot->getChildren()) {
            // The label is recognised by the start of its name, because the rest of it is not
            // fixed here.
            if (child->getName().starts_with("Label_num_")) count = dynamic_cast<const engine::Label*>(child.get());
        }
        // Stops the test when a count is missing, so heights holds one entry for each sample by
        // the time its extremes are taken.
        ASSERT_TRUE(count && count->isVisible()) << sample.slot;
        EXPECT_EQ(count->getText(), sample.count) << sample.slot;
        const engine::Rect cell = slot->getWorldBounds();
        const engine::Rect figure = count->getWorldBounds();
        // Together with the next check this keeps the gap on the right between 5 and a fifth of
        // the cell's width: in a cell 80 wide, between 5 and 16.
        EXPECT_LE(cell.maxX() - figure.maxX(), 0.2f * cell.size.width) << sample.slot;
        EXPECT_GE(cell.maxX() - figure.maxX(), kMargin) << sample.slot;
        // The gap on the left catches a long count that starts in the right corner but runs across
        // the whole cell.
        EXPECT_GE(figure.minX() - cell.minX(), kMargin) << sample.slot;
        // With y growing upwards, the difference of the two minY values is the gap below the
        // figure.
        EXPECT_LE(figure.minY() - cell.minY(), 0.2f * cell.size.height) << sample.slot;
        EXPECT_GE(figure.minY() - cell.minY(), 3) << sample.slot;
        EXPECT_GE(figure.size.height, 0.25f * cell.size.height) << sample.slot;
        heights.push_back(figure.size.height);
    }
    // The samples include 5000 and 50, so shrinking a longer count to make it fit would show up as
    // a difference in height.
    EXPECT_LE(std::ranges::max(heights) - std::ranges::min(heights), 0.5f);
}

TEST_F(RewardScreens, AGoalLadderPutsItsFirstGoalOnTopAndScrollsWhenTaller) {
    host().openNoticeUI();
    play("expect-received 5905");
    VQNet::GCOpenActivityNoticePannelData notices;
    *notices.add_activitynoticegcdata() = goals("ladder", 4);
    deliver(notices);

    const engine::Node* rows = find("itemNode");
    ASSERT_TRUE(rows);
    // The rows lie 106 apart: four of them make the height of 424, the first stands at 3 * 106 =
    // 318 and the last at 0.
    EXPECT_EQ(rows->getContentSize(), engine::Size(429, 424));
    ASSERT_EQ(rows->getChildren().size(), 4u);
    EXPECT_FLOAT_EQ(rows->getChildren().front()->getPositionY(), 318);
    EXPECT_FLOAT_EQ(rows->getChildren().back()->getPositionY(), 0);
    // Without a text the four rows and the gap of 20 are still taller than the pane: the pane scrolls, rows at its
    // foot.
    const auto* pane = find<engine::ScrollView>("rightScrollview");
    ASSERT_TRUE(pane);
    // The inner height of 444 is the 424 of the rows plus the gap of 20.
    EXPECT_EQ(pane->getInnerSize(), engine::Size(429, 444));
    EXPECT_FLOAT_EQ(rows->getPositionY(), 0);
}

TEST_F(RewardScreens, TheRewardStagePopupShowsWhatItsFirstStageGives) {
    play("tap AchieveButton \n expect-received 5002");
    struct Case {
        int crystal, money, item;
        bool received;
        const char* shows;
        const char* hides;
        bool claimable;
    };
    // An empty stage shows its notice and cannot be claimed. An item fills Num5 where money alone
    // fills Img3, and a received stage still shows its reward but has its button off.
    const Case cases[] = {
        {0, 0, 0, false, "NoRewardLbl", "Img3", false},
        {50, 20, 0, false, "Img3", "NoRewardLbl", true},
        {50, 20, 4101, false, "Num5", "Img3", true},
        {50, 0, 0, true, "Num1", "NoRewardLbl", false},
    };
    for (const Case& each : cases) {
        VQNet::GCOpenAchievementRewardData stages;
        VQNet::RewardData& stage = *stages.add_reward();
        // A rate is a fraction and the label shows it in per cent, so 0.25 reads as 25.
        stage.set_rate(0.25f);
        stage.set_crystal(each.crystal);
        stage.set_money(each.money);
        // The item is added for a nonzero id alone; the other cases send an empty item list, not
        // an item with id 0.
        if (each.item != 0) stage.add_item()->set_itemid(each.item);
        stage.set_isreceived(each.received);
        deliver(stages);
        SCOPED_TRACE(each.shows);
        play(fmt::format("expect Frame/AchieveInfoLbl 25 \n expect {} \n expect-no {}", each.shows, each.hides));
        EXPECT_EQ(find<engine::Widget>("GetRewardBtn")->isTouchEnabled(), each.claimable);
        // While the popup is open the page's own close button must refuse touches, or a tap could
        // close the page under the popup. It takes them again after the popup has closed.
        EXPECT_FALSE(find<engine::Widget>("ImageView_68/CloseBtn")->isTouchEnabled());
        // Closing the popup in each round leaves one popup at most for the next delivery, so the
        // lookups above do not meet an older one.
        play("tap Frame/CloseBtn \n expect-no GetRewardBtn");
        EXPECT_TRUE(find<engine::Widget>("ImageView_68/CloseBtn")->isTouchEnabled());
    }
}

TEST(NoticeText, LinesCountByTheWidthOfTheText) {
    struct Case {
        std::vector<float> widths;
        int lines;
    };
    // The expected counts fit the summed width divided by 400 and rounded up: 800.5 and 30 make
    // 830.5, which is three lines, where rounding each piece up alone would give four. An empty
    // list gives 0.
    const Case cases[] = {{{400}, 1}, {{401}, 2}, {{0, 12, 0}, 1}, {{800.5f, 30}, 3}, {{}, 0}};
    for (const Case& each : cases) EXPECT_EQ(NoticeBoardUI::countLines(each.widths, 400), each.lines);
}

TEST(MilitaryRankProgress, TheBarFillsTowardsTheNextGrade) {
    std::vector<CharacterRank> grades;
    for (const int prestige : {0, 20, 50, 100}) grades.push_back({.prestige = prestige});
    struct Case {
        int prestige;
        // The prestige at which the held grade begins. It decides the grade's index, not the
        // player's own prestige: 500 with a grade of 50 still gives grade 2.
        int gradePrestige;
        int grade;
        float fill;
    };
    // The fill is the share of the way to the next grade. From 20 to 50 is 30, and a prestige of
    // 35 has gone 15 of it, so half of a full length of 246 gives 123.
    const Case cases[] = {
        {0, 0, 0, 0},    {35, 20, 1, 123}, {100, 100, 3, 0},  // the last grade has nowhere further to go
        {500, 50, 2, 0},                                      // past the last grade
        {10, 20, 1, 0},                                       // below the grade's own prestige
    };
    for (const Case& each : cases) {
        const MilitaryRankUI::Progress progress = MilitaryRankUI::progressOf(grades, each.prestige, each.gradePrestige);
        EXPECT_EQ(progress.grade, each.grade) << each.prestige;
        EXPECT_FLOAT_EQ(progress.fill, each.fill) << each.prestige;
    }
}

// A grade shows its badge, name and prestige whole in the strip, the name and prestige centred under the badge, or
// none of them at all.
TEST_F(RewardScreens, AGradeOnTheStripsEdgeShowsItsNameWholeUnderItsBadgeOrNotAtAll) {
    play("tap Bg \n wait RankingScrollview");
    const auto* strip = find<engine::ScrollView>("RankingScrollview");
    ASSERT_NE(strip, nullptr);
    // Both ends of the strip and two places between them are tried, so that grades meet the edges
    // at different offsets.
    for (const int percent : {0, 37, 61, 100}) {
        play(fmt::format("scroll-to RankingScrollview {} \n frames 1", percent));
        const engine::Rect view = strip->getWorldBounds();
        int whole = 0;
        for (const auto& item : strip->getInnerContainer()->getChildren()) {
            const engine::Node* picture = item->getChildByName("ImageView_30");
            // Children without this picture are not grades and are passed over.
            if (!picture) continue;
            const engine::Rect badge = picture->getWorldBounds();
            for (const char* name : {"RankName", "PrestigeNumber"}) {
                const engine::Node* label = item->getChildByName(name);
                ASSERT_NE(label, nullptr);
                const engine::Rect drawn = label->getWorldBounds();
                // Badge and labels must be shown or hidden together, and this is checked before
                // hidden ones are skipped.
                EXPECT_EQ(label->isVisible(), picture->isVisible()) << percent << name;
                if (!label->isVisible()) continue;
                EXPECT_TRUE(badge.minX() >= view.minX() && badge.maxX() <= view.maxX()) << percent << name;
                // The label is compared with its badge and not with the item, whose bounds may be
                // wider than either.
                EXPECT_NEAR(drawn.centre().x, badge.centre().x, 1) << percent << name;
                EXPECT_GE(drawn.minX(), view.minX()) << percent << name;
                EXPECT_LE(drawn.maxX(), view.maxX()) << percent << name;
                // Counts labels and not grades: a grade shown whole adds two, so the floor of six
                // below asks for three grades.
                ++whole;
            }
        }
        EXPECT_GE(whole, 6) << percent;
    }
}

TEST_F(RewardScreens, TheRanksExplanationShadesThePageAndItsCloseButtonBehindIt) {
    play("tap Bg \n wait RankingScrollview \n frames 1");
    // Both places are measured before the popup opens, so the later checks compare against the
    // page's own brightness and need no fixed colour values.
    const int closeLit = brightnessNear("DeleteButton");
    const int bonusLit = brightnessNear("AttackPercent");
    play("tap detailBtn \n wait text:\"How It Works\" \n frames 1");
    // The words that the popup's frame cuts, and a close button that no tap reaches meanwhile, stand far back.
    EXPECT_LT(brightnessNear("DeleteButton"), closeLit / 2);
    EXPECT_LT(brightnessNear("AttackPercent"), bonusLit / 2);
    play("tap-at 20 20 \n wait-gone text:\"How It Works\"");
    // After the popup has gone at least nine tenths of the brightness must be back: from 200 it
    // has to exceed 180.
    EXPECT_GT(brightnessNear("DeleteButton"), closeLit * 9 / 10);
}

// The bar runs in one trough from the first grade's badge to the last one's: each grade lays its length of it up to
// the next badge, and the first and the last close its ends.
TEST_F(RewardScreens, TheRankBarRunsInOneTroughFromTheFirstBadgeToTheLast) {
    play("tap Bg \n wait RankingScrollview");
    const auto* strip = find<engine::ScrollView>("RankingScrollview");
    ASSERT_NE(strip, nullptr);
    std::vector<float> badges;
    std::vector<engine::Rect> trough, caps;
    for (const auto& item : strip->getInnerContainer()->getChildren()) {
        const engine::Node* badge = item->getChildByName("ImageView_30");
        if (!badge) continue;
        // The middle of each badge is the joint where one length of the bar ends and the next
        // begins.
        badges.push_back(badge->getWorldBounds().centre().x);
        // Each grade owns a length, but it counts only where it is visible; the last grade has no
        // next badge to reach.
        if (const engine::Node* length = item->getChildByName("ImageView_32"); length->isVisible()) {
            trough.push_back(length->getWorldBounds());
        }
        if (const engine::Node* cap = item->getChildByName("firstIcon"); cap->isVisible()) {
            caps.push_back(cap->getWorldBounds());
        }
    }
    ASSERT_GE(badges.size(), 3u);
    // A row of n badges has n - 1 gaps, so five badges need four lengths.
    ASSERT_EQ(trough.size(), badges.size() - 1);
    for (size_t i = 0; i < trough.size(); ++i) {
        // Length i starts at badge i and ends at badge i + 1, which relies on the grades being
        // stored from left to right.
        EXPECT_NEAR(trough[i].minX(), badges[i], 1) << i;
        EXPECT_NEAR(trough[i].maxX(), badges[i + 1], 1) << i;
        EXPECT_FLOAT_EQ(trough[i].minY(), trough[0].minY()) << i;
    }
    ASSERT_EQ(caps.size(), 2u);
    // Both caps end on their right at a badge's middle: the first lies before the trough, while
    // the last lies over the trough's final stretch.
    EXPECT_NEAR(caps.front().maxX(), badges.front(), 1);
    EXPECT_NEAR(caps.back().maxX(), badges.back(), 1);
    for (const engine::Rect& cap : caps) {
        EXPECT_FLOAT_EQ(cap.minY(), trough[0].minY());
        EXPECT_FLOAT_EQ(cap.maxY(), trough[0].maxY());
    }
}

TEST(RenameLength, NamesAreCountedInBytes) {
    EXPECT_TRUE(RenameUI::isAcceptable("Ada"));
    // Two bytes are one too few; twenty, tried next, are still accepted.
    EXPECT_FALSE(RenameUI::isAcceptable("Al"));
    EXPECT_TRUE(RenameUI::isAcceptable(std::string(20, 'x')));
    std::string wide;
    // The character takes three bytes in UTF-8, so seven of them make 21 bytes and pass the limit
    // of 20 although they are just seven characters.
    for (int i = 0; i < 7; ++i) wide += "\xe6\x98\x9f";
    EXPECT_FALSE(RenameUI::isAcceptable(wide));
}

TEST_F(RewardScreens, ARenameSendsANameOfThreeBytesOrMoreOnce) {
    host().addRenameUI();
    // The name of two bytes is refused on the spot, without a message. The refusal has to be
    // closed before the longer name can be typed.
    play(R"(expect title Your Name
            shot rename.png
            type NameBox Al
            tap confirm
            expect text:"A name needs 3 to 20 letters."
            expect-not-sent 2406
            seconds 1
            shot rename-refused.png
            tap okBtn
            wait-gone okBtn
            type NameBox Aldous)");
    // A rename in flight holds the guide lock, and further taps send nothing.
    UserData::shareInstance()->setGuideLock(true);
    play("tap confirm \n expect-not-sent 2406");
    // Releasing the lock shows that it alone held the name back, as the same text is sent by the
    // next tap.
    UserData::shareInstance()->setGuideLock(false);
    play("tap confirm \n expect-sent 2406 name: \"Aldous\" \n expect-received 2407");
    EXPECT_EQ(UserData::shareInstance()->getNickName(), "Aldous");
    // The lock has to be free once the answer is in, or the next confirm would be ignored as it
    // was above.
    EXPECT_FALSE(UserData::shareInstance()->getGuideLock());
}

TEST_F(RewardScreens, DailyTasksListTheFinishedLastAndOpenTheBoxesThatTheyReach) {
    play("tap dailyTaskBtn \n expect-received 5704");
    VQNet::GCDayTaskData reply;
    // Seven tasks are finished, and B and D are not.
    const std::pair<const char*, bool> tasks[] = {{"A", true}, {"B", false}, {"C", true}, {"D", false}, {"E", true},
                                                  {"F", true}, {"G", true},  {"H", true}, {"I", true}};
    for (int id = 1; const auto& [name, finished] : tasks) {
        VQNet::DayTaskInfo& task = *reply.add_daytasks();
        task.set_id(id++);
        task.set_name(name);
        task.set_describe("");
        task.set_icon("Icon_Achieve_Build");
        task.set_tasktype(1);
        task.set_totle(1);
        task.set_quickguide(1);
        task.set_num(finished ? 1 : 0);
        task.set_isfinish(finished);
    }
    // The numbers are how many finished tasks a box needs, and each serves as the box's id too.
    // With seven finished, 3, 5 and 6 are reached and 9 and 12 are not.
    for (const int needed : {3, 5, 6, 9, 12}) {
        VQNet::TaskAwardInfo& box = *reply.add_taskawards();
        box.set_id(needed);
        box.set_icon("");
        box.set_missioncomplete(needed);
        box.set_money(0);
        box.set_crystal(10);
        box.set_isaward(false);
    }
    // A second reply rebuilds the list and the count rather than adding to them.
    for (int round = 0; round < 2; ++round) {
        deliver(reply);
        const auto* list = find<engine::ListView>("taskListview");
        ASSERT_NE(list, nullptr);
        std::vector<std::string> titles;
        for (int index = 0; index < list->getItemCount(); ++index) {
            titles.push_back(drive::textOf(*Layout(list->getItem(index)).label("title")).value_or(""));
        }
        // The unfinished B and D keep their order at the top; the finished ones follow from the
        // last to the first.
        EXPECT_THAT(titles, testing::ElementsAre("B", "D", "I", "H", "G", "F", "E", "C", "A"));
        // Adding up the replies would show 14 in the second round. Of these seven, the cue further
        // down counts the six that lie out of view.
        play("expect complateNum 7");
        // Seven finished tasks stretch the bar to 1.75, a quarter for each.
        EXPECT_FLOAT_EQ(find("loading1")->getScaleX(), 1.75f);
        // The finished rows out of view are counted under the list, so the count above it is borne out.
        play("expect FinishedBelow 6 finished below \n expect FinishedBelowArrow");
        // The cue stands between the list and the window's foot, clear of the line 10 above the foot's edge.
        const engine::Rect arrow = find("FinishedBelowArrow")->getWorldBounds();
        const engine::Rect window = find("taskListview")->getParent()->getWorldBounds();
        // The window is laid out 600 high, so this turns layout units into world units. At a
        // height of 900 the scale is 1.5 and the least gap of 14 becomes 21.
        const float scale = window.size.height / 600;
        EXPECT_GE(arrow.minY() - window.minY(), (10 + 4) * scale);
        EXPECT_LE(arrow.maxY(), find("taskListview")->getWorldBounds().minY());
    }
    // At the last row nothing finished is left below, so the cue must go; back at the first row it
    // has to return with the same count.
    play("reveal TaskRow#9 \n expect-no FinishedBelow \n expect-no FinishedBelowArrow");
    play("reveal TaskRow#1 \n expect FinishedBelow 6 finished below");
    // Seven finished tasks open the boxes of three and six; a box of five has no place.
    const engine::Node* board = find("boxImg1")->getParent();
    // Tags 11 to 14 stand for the four boxes in their order and are present on the board once a
    // box is open: the first two here, not the last two.
    EXPECT_NE(board->getChildByTag(11), nullptr);
    EXPECT_NE(board->getChildByTag(12), nullptr);
    EXPECT_EQ(board->getChildByTag(13), nullptr);
    EXPECT_EQ(board->getChildByTag(14), nullptr);
    // The second place holds the box of six, so the box of five was dropped and did not push the
    // others along.
    EXPECT_EQ(find("boxImg2")->getTag(), 6);
    // With the box of five left out the third place needs nine tasks, two more than are finished.
    play("tap boxImg3 \n expect rewardDesc Finish 9 tasks today to open this box. \n expect getBtn Not yet");
    // A box of one reward shows it in the middle of its panel, not at the left.
    const auto* rewards = find<engine::ListView>("rewardListView");
    // Each box gives 10 crystals and no money, and the zero amount adds no entry to the list.
    ASSERT_EQ(rewards->getItemCount(), 1);
    EXPECT_NEAR(rewards->getWorldBounds().centre().x, find("RewardFrame")->getWorldBounds().centre().x, 1);
    // The list must be as wide as its one entry; in a wider list the entry could stand at the left
    // although the list itself is centred.
    EXPECT_NEAR(rewards->getWorldBounds().size.width, rewards->getItem(0)->getWorldBounds().size.width, 1);
}

TEST_F(RewardScreens, TheBountyBoardOffersWhatItsTargetAllows) {
    play("send 5606 \n expect-received 5607");
    // Delivers a fresh target to the open board. In the cases below state 1 offers a challenge and
    // state 0 a claim; left is the challenges that remain and free the redraws.
    const auto target = [this](int left, int state, int stars, int free, int bought = 0) {
        VQNet::GCOpenWantedPanelData reply;
        VQNet::WantedInfoData& wanted = *reply.mutable_wanted();
        wanted.set_humanuuid(1);
        wanted.set_lefttimes(left);
        wanted.set_name("Vex");
        wanted.set_icon("Icon_Wanted_2");
        wanted.set_star(stars);
        wanted.set_refreshtime(free);
        wanted.set_state(state);
        wanted.set_costmoney(20);
        wanted.set_level(9);
        wanted.set_buytimes(bought);
        // The limit is fixed at five, so a bought of 5 ends the buying while the default of 0
        // leaves it open.
        wanted.set_buymax(5);
        wanted.set_buycost(10);
        deliver(reply);
    };
    // Seven stars are more than the board has places for: all five are lit and no empty one shows.
    target(3, 1, 7, 2);
    play("expect flashButton Free redraws: 2 \n expect challengeButton Challenge \n expect-no starNull_0");
    for (int star = 0; star < 5; ++star) EXPECT_NE(find(fmt::format("star_{}", star)), nullptr) << star;

    // In state 0 the button claims, by message 5604, and the redraw is gone although two free ones
    // are left. No stars means five empty places.
    target(3, 0, 0, 2);
    play(
        "expect-no flashButton \n expect challengeButton Claim \n expect-no star_0 \n expect starNull_4 \n forget \n"
        "tap challengeButton \n expect-sent 5604");

    // With no challenge left the target can be neither redrawn nor fought, and no more can be bought past the limit.
    target(0, 1, 3, 2, 5);
    // A tip waits for the one before it to go.
    play(
        "seconds 4 \n forget \n expect-no flashButton \n tap challengeButton \n"
        "expect-text No challenges are left today. \n expect-not-sent 5205 \n seconds 4 \n tap addBtn \n"
        "expect-text No more challenges can be bought today. \n expect-no haveBuyNum");
}

TEST_F(RewardScreens, AClaimThatOverfillsTheStoreIsSentOnceConfirmed) {
    play(
        "tap AchieveButton \n expect-received 5002 \n reveal AchieveRow#3 \n expect AchieveRow#3/NameText Rising "
        "Warden");
    UserData& user = *UserData::shareInstance();
    // With 900 of 1000 crystals held, this achievement's reward would pass the maximum, which
    // makes the page ask before it claims.
    user.setCrystalStoreNum(0);
    user.setCrystalUserNum(900);
    user.setMaxCrystalNum(1000);
    // The first tap opens the question and sends nothing; the claim leaves with sureBtn, which
    // must be gone afterwards.
    play(
        "forget \n tap AchieveRow#3/BgKuang \n expect sureBtn \n expect-not-sent 5005 \n tap sureBtn \n"
        "expect-sent 5005 id: 8001 \n expect-no sureBtn");
}

TEST_F(RewardScreens, AMechaCardOpensBesideAnItemCardAndAFirstPurchaseMaterialOpensNone) {
    FirstRechargeUI* popup = FirstRechargeUI::create();
    host().addChild(popup);
    const auto item = [](int type, int detail) {
        ItemInfomation record;
        record.itemType = type;
        record.itemDetailType = detail;
        record.icon = "Icon_Equipment_Armor_1";
        record.quality = 3;
        return record;
    };
    const auto cards = [popup] {
        // Counts the direct children that are item popups, so the popup's own parts do not disturb
        // the figure.
        return std::ranges::count_if(popup->getChildren(),
                                     [](const engine::Node* child) { return dynamic_cast<const ItemPopup*>(child); });
    };
    // The same slots go into each call; they are how a later card can find the one opened before
    // it.
    RewardCardSlots open;
    // With materials off, a record of type 3 opens no card, while types 2 and 1 still do.
    const RewardCardLook firstPurchase{.materials = false, .mechaQualityHidden = false, .buttonTag = 0};
    openRewardCard(*popup, item(3, 1), open, firstPurchase);
    EXPECT_EQ(cards(), 0);
    openRewardCard(*popup, item(2, 1), open, firstPurchase);
    // Opening the same kind again must leave one card, not stack a second over the first.
    openRewardCard(*popup, item(2, 1), open, firstPurchase);
    EXPECT_EQ(cards(), 1);
    // A record of type 1 with detail 5 gets a place of its own, so the earlier card stays open
    // beside it.
    openRewardCard(*popup, item(1, 5), open, firstPurchase);
    EXPECT_EQ(cards(), 2);
    // The popup was added to the host by hand, so it is taken off by hand as well.
    popup->removeFromParent();
}

TEST_F(RewardScreens, ARankingRowsMenuStandsAtItsPointOfTheCentredLayout) {
    play(
        "tap MOVETO \n wait MOVEBACK \n seconds 1 \n tap RankingButton \n expect-received 4902 \n"
        "tap-at RankTable/NameInfoLbl \n wait infoBtn");
    const RankMainUI* ranking = host().getRankMainUI();
    ASSERT_NE(ranking, nullptr);
    // The button lies somewhere inside the menu, so the walk climbs from parent to parent until it
    // meets the menu itself or runs out of nodes.
    const engine::Node* menu = find("infoBtn")->getParent();
    while (menu && !dynamic_cast<const ViewInfoMenu*>(menu)) menu = menu->getParent();
    ASSERT_NE(menu, nullptr);
    const engine::Vec2 scale = ranking->getTargetScale();
    // The menu's point (600, 115) is measured from the layout's centre (480, 320), scaled and
    // added to the window's centre. At a scale of 1 that is 120 to the right of the centre and 205
    // below it.
    const engine::Vec2 expected = engine::windowCentre() + engine::Vec2((600 - 480) * scale.x, (115 - 320) * scale.y);
    // An empty vector is the menu's own origin, so this gives the place of that origin in the
    // world.
    const engine::Vec2 at = menu->convertToWorldSpace({});
    EXPECT_NEAR(at.x, expected.x, 1);
    EXPECT_NEAR(at.y, expected.y, 1);
}

TEST_F(RewardScreens, ARankingRowsMenuCoversTheFiguresItLiesOnWholeAndTheRowsNameTheirLevelOnce) {
    play(
        "tap MOVETO \n wait MOVEBACK \n seconds 1 \n tap RankingButton \n expect-received 4902 \n"
        "tap-at RankTable/NameInfoLbl \n wait infoBtn");
    const engine::Rect card = find("infoBtn")->getParent()->getWorldBounds();
    int covered = 0;
    int rows = 0;
    // Visits the shown nodes of the table, so figures that are out of sight count neither as rows
    // nor as covered.
    drive::forEachShown(*find("RankTable"), [&](engine::Node& node) {
        if (node.getName() == "LevelLbl") {
            EXPECT_EQ(dynamic_cast<engine::Label&>(node).getText(), "") << "the Level heading already names the figure";
        }
        if (node.getName() != "ReputationInfoLbl") return;
        ++rows;
        const engine::Rect figure = node.getWorldBounds();
        // For two upright rectangles it is enough that two opposite corners of the figure lie in
        // the card.
        const bool inside =
            card.contains({figure.minX(), figure.minY()}) && card.contains({figure.maxX(), figure.maxY()});
        // A figure may be covered whole or left untouched; one that is partly covered would show
        // cut digits at the menu's edge.
        EXPECT_TRUE(inside || !card.intersects(figure))
            << "the menu's edge cuts " << dynamic_cast<engine::Label&>(node).getText();
        covered += inside;
    });
    EXPECT_GE(rows, 8);
    // Without at least one covered figure the check above would pass for a menu that lies beside
    // the figures.
    EXPECT_GT(covered, 0);
    EXPECT_LT(brightnessNear("RankRow#1/NameInfoLbl"), 200) << "the rows behind the menu are shaded";
}

TEST_F(RewardScreens, EveryFirstPurchaseRewardNameStandsInsideItsCard) {
    play("tap PresentButton \n wait deleButton \n seconds 1");
    const auto* cells = find<engine::ScrollView>("ScrollView_30");
    ASSERT_NE(cells, nullptr);
    int names = 0;
    for (const engine::Node* cell : cells->getInnerContainer()->getChildren()) {
        const engine::Rect card = cell->getWorldBounds();
        for (const engine::Node* child : cell->getChildren()) {
            const auto* name = dynamic_cast<const engine::Label*>(child);
            // The names are told from a cell's other labels by their anchor at the middle of the
            // lower edge.
            if (!name || name->getAnchorPoint() != engine::Vec2(0.5f, 0)) continue;
            SCOPED_TRACE(name->getText());
            const engine::Rect drawn = name->getWorldBounds();
            // The box as drawn is measured, so a long name that outgrows its card on either side
            // fails.
            EXPECT_GE(drawn.minX() - card.minX(), 8);
            EXPECT_GE(card.maxX() - drawn.maxX(), 8);
            ++names;
        }
    }
    // Guards the anchor test: if no label matched it, the loop would check nothing and still pass.
    EXPECT_GE(names, 3);
}
