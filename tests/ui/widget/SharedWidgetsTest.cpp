/*
 * Puts small widgets and screens on the running game and checks what a player would see: through
 * their getters, through nodes found by name, and through play, which runs a script of taps, waits
 * and expectations. One fixture serves all the tests and offers a helper that mounts a node on the
 * main scene. Time is moved on explicitly, so a callback or a change of text is due at a known
 * moment. Tests that build one widget several times mostly take the earlier one off first, since
 * find goes by name.
 */
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bus/EventManager.h"
#include "data/game/GameData.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "ui/BaseUI.h"
#include "ui/login/LoginUI.h"
#include "ui/widget/CommonHintUI.h"
#include "ui/widget/CountDownTimer.h"
#include "ui/widget/CursorTextField.h"
#include "ui/widget/HPUI.h"
#include "ui/widget/LoadingBarWidget.h"
#include "ui/widget/LoadingWidget.h"
#include "ui/widget/MoreMarks.h"
#include "ui/widget/ScrollNoticeText.h"
#include "ui/widget/TimerUI.h"
#include "ui/widget/TipDialogUI.h"
#include "ui/widget/UseStarDialog.h"
#include "ui/widget/WidgetSprite.h"

using engine::TouchEvent;
using testing::ElementsAre;

// The constructor waits for the server name on the login screen, so a wrong starting screen shows
// up before any widget is added.
class SharedWidgets : public GameTest {
protected:
    SharedWidgets() { play("expect ServerName Frontier"); }

    // Mounts the node on the main scene and hands it back with its own type, so that creating and
    // mounting fit in one expression. The pointer returned does not own the node.
    template <class T>
    static T* onScreen(T* node, engine::Vec2 position = {}) {
        node->setPosition(position);
        MainScene::shareInstance()->addChild(node, 5);
        return node;
    }
};

// Each step of 1.05 s gives one tick. Ticks 1 to 4 add a t, with an s after the second and the
// fourth because the slice is 2. By the fifth, 5.25 s have passed and only the finish callback
// runs; the two steps after it must add nothing.
TEST_F(SharedWidgets, CountDownTicksSlicesAndFinishes) {
    CountDownTimer* timer = onScreen(CountDownTimer::create());
    std::string events;
    timer->setTimeChangeCallBack([&] { events += 't'; });
    timer->setTimeSliceFinishCallBack([&] { events += 's'; });
    // Records the total as the finish callback sees it: still 5 here, though it reads 0 by the end
    // of the test.
    timer->setFinishCallBack([&] { events += std::to_string(timer->getTotalTime()); });
    timer->setTimeSlice(2);
    timer->setTime(5);
    timer->startTime();
    EXPECT_EQ(timer->getLabel()->getText(), "5s");

    for (int tick = 0; tick < 7; ++tick) game_.skip(1.05);
    EXPECT_EQ(events, "ttstts5");
    EXPECT_EQ(timer->getLabel()->getText(), "0s");
    EXPECT_EQ(timer->getTotalTime(), 0);
}

TEST_F(SharedWidgets, CountDownPausesAndIsShortenedNoFurtherThanZero) {
    CountDownTimer* timer = onScreen(CountDownTimer::create());
    timer->setTime(100);
    // Starts with 40 of the 100 seconds left; the 500 seconds skipped during the pause must cost
    // none of them.
    timer->startTime(40);
    timer->pauseTime();
    game_.skip(500);
    timer->resumeTime();
    EXPECT_EQ(timer->getLeftTime(), 40);

    // Only 40 seconds are left, so 40 and not 70 come off the total: 100 - 40 = 60. The next tick
    // then stops the timer.
    timer->subTime(70);
    EXPECT_EQ(timer->getTotalTime(), 60);
    game_.seconds(1.1);
    EXPECT_FALSE(timer->getIsUpdate());
}

TEST_F(SharedWidgets, TimerBarRunsAtItsOwnPace) {
    TimerUI* bar = onScreen(TimerUI::create());
    EXPECT_EQ(bar->getLeftTime(), 0);
    int finishes = 0;
    bar->setFinishCallBack([&] { ++finishes; });

    // At a pace of 50 the bar loses two seconds for each one that passes: 10.2 s take 20.4 from
    // the 100 left, and 79.6 reads as 79. Another 41 s take 82, which runs past the end, so the
    // bar finishes once and its time text goes.
    bar->startTimer(200, 100, 50);
    game_.skip(10.2);
    EXPECT_EQ(bar->getLeftTime(), 79);
    play("expect Time 1m19s \n skip 41 \n seconds 1 \n expect-no Time");
    EXPECT_EQ(finishes, 1);

    bar->startTimer(200, 100, 0);
    EXPECT_EQ(bar->getLeftTime(), 0);
}

TEST_F(SharedWidgets, BarPiecesAreCutToTheValue) {
    const Layout layout = onScreen(readLayout("wbk/ui/ui_timer.json").get());
    const size_t before = layout->getChildren().size();
    LoadingBarWidget* bar = LoadingBarWidget::create();
    bar->setLayerUI(layout);
    bar->setBarWidth(300);
    bar->setCutWidth(10);
    // Reads each piece as its left edge and width, then clears the bar so that the next call
    // starts from the same child count. The first child that the bar adds is passed over, and the
    // 46 shifts positions so that the bar starts at 0.
    const auto slices = [&] {
        std::vector<std::pair<float, float>> spans;
        for (size_t i = before + 1; i < layout->getChildren().size(); ++i) {
            const auto* piece = dynamic_cast<engine::ImageView*>(layout->getChildren()[i].get());
            spans.emplace_back(piece->getPositionX() + 46, piece->getTextureRect().size.width);
        }
        bar->clear();
        return spans;
    };
    using testing::Pair;

    // 40 of 100 on a bar 300 wide is 120, closed by a 10-wide end piece at 120. The gain up to 60
    // is 60 wide; it starts at 110, one cut width back, and runs to 170, where its end piece at
    // 168 overlaps it by 2.
    bar->setUpgradeLoadingBar("TimerLoadingBar", 40, 60, 100);
    EXPECT_THAT(slices(), ElementsAre(Pair(0, 120), Pair(120, 10), Pair(110, 60), Pair(168, 10)));
    bar->setLoadingBar("TimerLoadingBar", 5, 100);
    EXPECT_THAT(slices(), ElementsAre(Pair(0, 10), Pair(10, 10)));
    // 300 times two billion does not fit in 32 bits, so the share must be worked out in a wider
    // type to come out as the full 300.
    bar->setInfoLoadingBar("TimerLoadingBar", 2'000'000'000, 2'000'000'000);
    EXPECT_THAT(slices(), ElementsAre(Pair(0, 300)));

    // A maximum of 0 draws nothing and records a failed assertion; std::exchange reads that record
    // and empties it in one step.
    bar->setUpgradeLoadingBar("TimerLoadingBar", 1, 2, 0);
    EXPECT_THAT(slices(), testing::IsEmpty());
    EXPECT_FALSE(std::exchange(engine::problems().failedAssertions, {}).empty());
}

// The percentage is cut to a whole number, 101 of 200 being 50.5 and shown as 50, and is held
// between 0 and 100. The case of -3 must stay last, since the check after the loop reads the hit
// points that it leaves.
TEST_F(SharedWidgets, HitPointsStayWithinTheBar) {
    HPUI* bar = onScreen(HPUI::create());
    bar->setHP();
    bar->setTotalHP(200);
    // Relies on the fill being the last child of HPUI; with another child after it the cast would
    // yield null.
    const auto* fill = dynamic_cast<engine::LoadingBar*>(bar->getChildren().back().get());
    for (const auto& [hp, percent] : {std::pair{101, 50}, {500, 100}, {-3, 0}}) {
        bar->updateHP(hp);
        EXPECT_EQ(fill->getPercent(), percent) << hp;
    }
    EXPECT_EQ(bar->getCurHP(), 0);
}

TEST_F(SharedWidgets, AScreenAsksOneQuestionAtATime) {
    BaseUI* screen = onScreen(engine::make<BaseUI>());
    int confirmations = 0;
    const auto ask = [&] { return screen->confirm("STR_UPDATE", [&] { ++confirmations; }); };
    ask();
    EXPECT_EQ(ask(), nullptr);
    // Closing is no consent: the callback does not run, yet the screen is free to ask again.
    play("shot tip-dialog.png \n tap-at TouchBg \n tap closeSmallBtn \n expect-not-sent 2301");
    EXPECT_EQ(confirmations, 0);

    ask();
    play("tap sureBtn \n expect-no TipFrameImg");
    EXPECT_EQ(confirmations, 1);

    // The count of 1 carries on from the question before. The first amount is red, but sureBtn
    // still runs the callback and brings the count to 2.
    screen->confirmStarUse(
        UseStarType::BuyGas, 100, [&] { ++confirmations; }, 2500);
    play("expect num1 100 \n expect num2 2500 \n shot use-star-dialog.png");
    EXPECT_EQ(find("num1")->getColor(), engine::colors::red);
    play("tap sureBtn");
    EXPECT_EQ(confirmations, 2);
}

// The two purchases use the huSong panel with two amounts, the price and what it buys. The other
// two use the refresh panel, where the price of 30 is the one amount checked.
TEST_F(SharedWidgets, EachStarStoneQuestionSaysWhatTheStonesBuy) {
    BaseUI* screen = onScreen(engine::make<BaseUI>());
    struct Wording {
        UseStarType type;
        const char* panel;
        std::vector<std::string> words;
    };
    const Wording wordings[] = {
        {UseStarType::BuyCrystal, "huSong", {"Spend", "to buy", " crystal?"}},
        {UseStarType::BuyGas, "huSong", {"Spend", "to buy", " gas?"}},
        {UseStarType::Refresh, "refresh", {"Spend", " to refresh?"}},
        {UseStarType::FinishNow, "refresh", {"Spend", "Finish"}},
    };
    for (const Wording& wording : wordings) {
        UseStarDialog* dialog = screen->confirmStarUse(
            wording.type, 30, [] {}, 700);
        ASSERT_NE(dialog, nullptr);
        play("frames 1");
        std::vector<std::string> shown;
        // The shorter wordings leave a label missing or empty, so only labels that show words are
        // gathered, in reading order.
        for (const char* name : {"text_1", "text_2", "text_3"}) {
            const auto* label = find<engine::Label>(std::string(wording.panel) + "/" + name);
            if (label && !label->getText().empty()) shown.push_back(label->getText());
        }
        EXPECT_EQ(shown, wording.words) << static_cast<int>(wording.type);
        // Compares characters; two plain const char pointers would be compared by address.
        const bool purchase = wording.panel == std::string_view("huSong");
        play(purchase ? "expect huSong/num1 30 \n expect huSong/num2 700" : "expect refresh/num 30");
        // The picture beside the second amount is the resource bought.
        if (purchase) {
            const char* picture = wording.type == UseStarType::BuyGas ? "wbk/ui/common/ui_icon_wasi.png"
                                                                      : "wbk/ui/common/ui_icon_crystal.png";
            EXPECT_EQ(find<engine::ImageView>("huSong/crystalImg")->getFile(), picture);
        }
        dialog->removeFromParent();
    }
}

/// Opens the protected fitting steps to the test.
class FittedScreen : public BaseUI {
public:
    using BaseUI::fitToWindow;
    using BaseUI::loadCentred;
    using BaseUI::loadFitted;
};

// The design is 960 by 640, so this window allows a scale of 2 across and 1.6875 up, and the
// smaller one, kFit, applies. A popup that fits itself still hangs in a parent that is already
// scaled: its frame must come out at 620 * 1.6875 = 1046, where scaling twice would give about
// 1766.
TEST_F(SharedWidgets, APopupStandsInTheMiddleOfTheWindowAtTheScaleOfItsScreen) {
    constexpr engine::Size kWindow{1920, 1080};
    constexpr float kFit = 1080.0f / 640;
    engine::Director::instance().setWindowSize(kWindow);
    auto* screen = onScreen(engine::make<FittedScreen>());
    screen->fitToWindow();

    for (const bool fittedItself : {false, true}) {
        auto* popup = engine::make<FittedScreen>();
        const Layout layout = fittedItself ? popup->loadFitted("wbk/ui/ui_emailSendUI.json")
                                           : popup->loadCentred("wbk/ui/ui_emailItemRewardUI.json");
        screen->addChild(popup);
        // Asks the popup's own layout and not find, since the first popup is still on the screen
        // in the second round.
        const engine::Rect box = layout.widget(fittedItself ? "SendFrame" : "DetailFrame")->getWorldBounds();
        EXPECT_NEAR(box.centre().x, kWindow.width / 2, 1) << fittedItself;
        EXPECT_NEAR(box.centre().y, kWindow.height / 2, 1) << fittedItself;
        EXPECT_NEAR(box.size.width, 620 * kFit, 1) << fittedItself;
    }
}

TEST_F(SharedWidgets, RichContentFlowsAndBreaks) {
    TipDialogUI* dialog = onScreen(TipDialogUI::create());
    const size_t before = find("TipFrameImg")->getChildren().size();
    // The lists hold indexes into the pieces: 1 is the picture, and the 2 in the last list starts
    // a new line at the 7.
    dialog->setContent({"A", "wbk/ui/common/ui_icon_starstone.png", "7"}, {1}, {2}, {2});

    // Widgets and plain nodes are listed apart, so the pieces are told by what they are.
    std::vector<const engine::Node*> added;
    for (const engine::Node* child : find("TipFrameImg")->getChildren()) {
        if (child->getAnchorPoint() == engine::Vec2(0, 0.5f)) added.push_back(child);
    }
    ASSERT_EQ(find("TipFrameImg")->getChildren().size(), before + 3);
    const auto at = [&](engine::Vec2 place) {
        return std::count_if(added.begin(), added.end(),
                             [&](const engine::Node* piece) { return piece->getPosition() == place; });
    };
    const auto* word = find("text:A");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getPosition(), engine::Vec2(-217, 33));
    // The picture has no text to be found by, so its place is looked up instead: 2 past the right
    // edge of the word, which starts at -217. The piece after the break goes back to -217, 40
    // lower.
    EXPECT_EQ(at(engine::Vec2(-215 + word->getContentSize().width, 33)), 1);
    EXPECT_EQ(find("text:7")->getPosition(), engine::Vec2(-217, -7));
}

// Words that bring no blank of their own are parted by a word's gap; a blank or punctuation of their own is kept as it
// stands, and a picture keeps its narrow gap.
TEST_F(SharedWidgets, RichContentPartsWordsThatWouldRunTogether) {
    TipDialogUI* dialog = onScreen(TipDialogUI::create());
    dialog->setContent({"Spend", "wbk/ui/common/ui_icon_starstone.png", "20", "to buy", "10%", " more", "7", ", and"},
                       {1}, {2, 4, 6}, {});
    // The left edge of the second label less the right edge of the first. The labels are anchored
    // at their left, so position.x is a left edge.
    const auto gap = [](const char* before, const char* after) {
        return find(fmt::format("text:{}", after))->getPosition().x -
               (find(fmt::format("text:{}", before))->getPosition().x +
                find(fmt::format("text:{}", before))->getContentSize().width);
    };
    EXPECT_GE(gap("20", "to buy"), 5);
    EXPECT_GE(gap("to buy", "10%"), 5);
    EXPECT_LE(gap("10%", " more"), 3);
    EXPECT_GE(gap(" more", "7"), 5);
    EXPECT_LE(gap("7", ", and"), 3);
}

// Measures the space above and below the message, for plain text and for pieces, on one line and
// on two, and wants both equal to within 8 design units. World y grows upward, so maxY is a top
// edge.
TEST_F(SharedWidgets, AQuestionStandsMidwayBetweenTheTitleBarAndTheButtons) {
    constexpr float kTitleBar = 56;
    const std::string twoLines = "Not enough Fortune keys. Buy some in the Treasure Store?";
    const std::vector<std::string> pieces = {"Spend", "wbk/ui/common/ui_icon_starstone.png", "50", " to refresh?"};
    struct Case {
        const char* what;
        std::function<void(TipDialogUI&)> fill;
    };
    const Case cases[] = {
        {"one line", [](TipDialogUI& dialog) { dialog.setContent("Leave the legion?"); }},
        {"two lines", [&](TipDialogUI& dialog) { dialog.setContent(twoLines); }},
        {"pieces", [&](TipDialogUI& dialog) { dialog.setContent(pieces, {1}, {2}, {}); }},
        {"pieces on two lines", [&](TipDialogUI& dialog) { dialog.setContent(pieces, {1}, {2}, {2}); }},
    };
    for (const Case& sample : cases) {
        TipDialogUI* dialog = onScreen(TipDialogUI::create());
        sample.fill(*dialog);
        // Grows to the bounds of all the pieces together. The first piece replaces the empty
        // rectangle, because joining with that could pull the box towards the origin.
        engine::Rect message;
        for (const engine::Node* piece : find("TipFrameImg")->getChildren()) {
            message = message.size.empty() ? piece->getWorldBounds() : message.united(piece->getWorldBounds());
        }
        const engine::Rect window = find("TipWindow")->getWorldBounds();
        const float scale = window.size.height / find("TipWindow")->getContentSize().height;
        const float above = window.maxY() - kTitleBar * scale - message.maxY();
        const float below = message.minY() - dialog->getSureBtn()->getWorldBounds().maxY();
        EXPECT_GT(below, 20 * scale) << sample.what;
        EXPECT_NEAR(above, below, 8 * scale) << sample.what;
        dialog->removeFromParent();
        play("frames 1");
    }
}

TEST_F(SharedWidgets, AHintsLoneButtonStandsUnderItsMiddleAndAPairStandsEitherSideOfIt) {
    struct Case {
        HintState state;
        bool paired;
    };
    const Case cases[] = {
        {HintState::UnderAttack, false},
        {HintState::ConnectionFailed, false},
        {HintState::Maintenance, false},
        {HintState::GuestWarning, true},
    };
    for (const Case& sample : cases) {
        CommonHintUI* hint = onScreen(CommonHintUI::create());
        hint->initData();
        hint->initText(sample.state);
        hint->setMenuButton({});
        play("frames 30");
        // Both buttons are measured from this middle, so a pair is mirrored when one offset is the
        // negative of the other. HintButton is the one on the right.
        const float middle = find("ImageView_22")->getWorldBounds().centre().x;
        const float first = find("HintButton")->getWorldBounds().centre().x - middle;
        const engine::Node* second = find("HintCancelButton");
        const auto state = static_cast<int>(sample.state);
        if (sample.paired) {
            ASSERT_NE(second, nullptr) << state;
            EXPECT_GT(first, 40) << state;
            EXPECT_NEAR(second->getWorldBounds().centre().x - middle, -first, 1) << state;
        } else {
            EXPECT_NEAR(first, 0, 1) << state;
            EXPECT_EQ(second, nullptr) << state;
        }
        hint->removeFromParent();
        play("frames 1");
    }
}

// The second toast is dropped and not queued: at 2.3 s the first still shows alone, and at 2.6 s
// it has gone, so the third call shows its text at once.
TEST_F(SharedWidgets, ASecondToastIsDroppedUntilTheFirstHasGone) {
    BaseUI* screen = onScreen(engine::make<BaseUI>());
    screen->showToast("STR_HINT_PREPARE");
    screen->showToast("STR_NOTICE");
    play("seconds 2.3 \n expect text:Preparing \n expect-no text:Notices \n seconds 0.3");
    screen->showToast("STR_NOTICE");
    play("expect text:Notices \n expect-no text:Preparing");
}

// Stage one makes its single send call within the 3 s and then waits, with touches blocked, until
// stage three is asked for. Only once that has run does a tap reach ServerBg.
TEST_F(SharedWidgets, TheShutterSwallowsTouchesUntilItHasOpened) {
    LoadingWidget* shutter = MainScene::shareInstance()->getLoadingWidget();
    int sends = 0;
    shutter->setSendCallback([&] { ++sends; });
    shutter->startSyncLoadingStageOne(TransitionKind::Callback);
    play("seconds 3 \n tap-at TouchBg \n expect-not-sent 2301");
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(shutter->getStage(), LoadingWidget::Stage::Waiting);

    shutter->startSyncLoadingStageThree();
    play("seconds 3 \n tap ServerBg \n expect SuggestBtn");
}

// 600 / 45 is about 13.3 s, when the flag must still be up; at about 16.3 s it must be down.
TEST_F(SharedWidgets, ABannerClearsItsFlagWhenTheTextHasRunThrough) {
    onScreen(ScrollNoticeText::createWithText("Hi"));
    game_.seconds(600.0 / 45);
    EXPECT_TRUE(GameData::shareInstance()->getIsShowRollNotice());
    game_.seconds(3);
    EXPECT_FALSE(GameData::shareInstance()->getIsShowRollNotice());
}

// getInputText gives the whole entry, getText the part shown in the width of 60. Of fourteen
// letters typed the last two are refused at the limit of 12, and the field shows the tail. With
// nine deleted, abc fits whole again.
TEST_F(SharedWidgets, CursorFieldShowsTheEndOfALongText) {
    CursorTextField* field = onScreen(CursorTextField::textFieldWithPlaceHolder("Name", "", 20), {100, 300});
    field->setInputWidth(60);
    field->setInputMaxLength(12);
    game_.tap({110, 300});
    for (const char letter : std::string("abcdefghijklmn")) engine::keyboard::insertText({&letter, 1});
    EXPECT_EQ(field->getInputText(), "abcdefghijkl");
    EXPECT_THAT(field->getText(), testing::AllOf(testing::EndsWith("jkl"), testing::Not(testing::StartsWith("a"))));

    for (int i = 0; i < 9; ++i) engine::keyboard::deleteBackward();
    EXPECT_EQ(field->getText(), "abc");
    game_.tap({400, 300});
    EXPECT_EQ(engine::keyboard::receiver(), nullptr);
}

TEST_F(SharedWidgets, StackedSpritesBothHearATouch) {
    std::vector<TouchEvent> events;
    for (int i = 0; i < 2; ++i) {
        onScreen(WidgetSprite::create("wbk/ui/common/ui_icon_mail.png"), {200, 300})
            ->addTouchEventListener([&](WidgetSprite*, TouchEvent event) { events.push_back(event); });
    }
    // Misses both sprites, so the four events below all come from the next tap: both hear the
    // press before either hears the release.
    game_.tap({240, 300});
    game_.tap({200, 300});
    EXPECT_THAT(events,
                ElementsAre(TouchEvent::Pressed, TouchEvent::Pressed, TouchEvent::Released, TouchEvent::Released));
}

namespace {

/// A bare screen, whose dim layer the test may look at.
struct BareScreen : BaseUI {
    using BaseUI::getDimLayer;
};

}  // namespace

// In each row the size is the window divided by the scale. At 1024 by 768 the ratios to the 960 by
// 640 design are 1.067 and 1.2: FitAll takes the smaller, while FitHeight takes 1.2 and so gets
// 853 by 640.
TEST_F(SharedWidgets, TheScreenBaseScalesItsDesignToTheWindowByTheModeAsked) {
    using Mode = BaseUIScaleMode;
    struct Case {
        engine::Size window;
        Mode mode;
        engine::Vec2 scale;
        engine::Size size;
    };
    const Case cases[] = {
        {{960, 640}, Mode::FitAll, {1, 1}, {960, 640}},
        {{1136, 640}, Mode::FitAll, {1, 1}, {1136, 640}},
        {{1136, 640}, Mode::Stretch, {1136 / 960.f, 1}, {960, 640}},
        {{1024, 768}, Mode::FitAll, {1024 / 960.f, 1024 / 960.f}, {960, 720}},
        {{1024, 768}, Mode::FitWidth, {1024 / 960.f, 1024 / 960.f}, {960, 720}},
        {{1024, 768}, Mode::FitHeight, {1.2f, 1.2f}, {1024 / 1.2f, 640}},
        // A mode that is none of the four keeps the scale of the call before.
        {{960, 640}, static_cast<Mode>(7), {1.2f, 1.2f}, {800, 640 / 1.2f}},
    };
    // One screen goes through all the rows in order, since the last row relies on the 1.2 that the
    // row before it left behind.
    BareScreen* screen = engine::make<BareScreen>();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{} in mode {}", each.window.width, each.window.height, int(each.mode)));
        const engine::ColorLayer* before = screen->getDimLayer();
        screen->setScreenAdapter(BaseUI::kDesignSize, each.window, each.mode);
        EXPECT_EQ(screen->getOriginSize(), BaseUI::kDesignSize);
        EXPECT_NEAR(screen->getTargetScale().x, each.scale.x, 1e-4);
        EXPECT_NEAR(screen->getTargetScale().y, each.scale.y, 1e-4);
        EXPECT_NEAR(screen->getTargetSize().width, each.size.width, 1e-2);
        EXPECT_NEAR(screen->getTargetSize().height, each.size.height, 1e-2);
        const engine::ColorLayer* dim = screen->getDimLayer();
        ASSERT_NE(dim, nullptr);
        EXPECT_NE(dim, before) << "every call makes its own dim layer";
        EXPECT_EQ(dim->getFill(), (engine::Color{0, 0, 0, 150}));
        // The dim layer carries the inverse of the screen's scale, so the two cancel out and it is
        // not stretched with the design.
        EXPECT_NEAR(dim->getScaleX() * each.scale.x, 1, 1e-4);
        EXPECT_NEAR(dim->getScaleY() * each.scale.y, 1, 1e-4);
    }
}

// The bus tells of a screen that went away once, on its next round.
TEST_F(SharedWidgets, AScreenThatGoesAwayIsAnnouncedOnceOnTheNextRound) {
    std::vector<int> heard;
    const engine::Ref<engine::Node> listener = engine::make<engine::Node>();
    EventManager::shareInstance()->regEvent(VarnokEventType::ScreenDestroyed, listener,
                                            [&](VarnokEventType, int value) { heard.push_back(value); });
    onScreen(TipDialogUI::create())->removeFromParent();
    // Lets go of the removed dialog now; without this, an empty list could merely mean that the
    // dialog was still alive.
    engine::FramePool::drain();
    EXPECT_THAT(heard, testing::IsEmpty());
    play("frames 2");
    EXPECT_THAT(heard, ElementsAre(DestroyedKind::Screen));
}

// A list says which way more rows lie, a tap turns it on to the row that it cut, and its screen keeps its own scroll
// callback; the arrows go with the list.
TEST_F(SharedWidgets, MoreMarksFollowTheirList) {
    auto* group = onScreen(engine::TouchGroup::create());
    engine::ScrollView* list = engine::ScrollView::create({200, 100});
    list->setPosition({300, 200});
    list->setInnerSize({200, 200});
    for (int i = 0; i < 5; ++i) {
        engine::Panel* row = engine::Panel::create();
        row->setContentSize({200, 40});
        // y grows upward, so row 0 lies at the top, from 160 to 200, and row 4 at the bottom, from
        // 0 to 40.
        row->setPosition({0, 200 - 40.0f * static_cast<float>(i + 1)});
        list->addChild(row);
    }
    int scrolled = 0;
    // Set before markMore, so the count would stay at 0 if the marks took the place of this
    // callback.
    list->onScroll([&scrolled](engine::ScrollView::Event) { ++scrolled; });
    group->addChild(list);
    markMore(*list);
    play("seconds 0.1 \n expect MoreBelow \n expect-no MoreAbove");
    EXPECT_LT(find("MoreBelow")->getWorldBounds().maxY(), list->getWorldBounds().minY());

    // Rows 0 and 1 stood whole, and row 2 was cut at the foot: it comes to the top.
    play("tap MoreBelow \n seconds 0.5 \n expect MoreAbove \n expect MoreBelow");
    // Row 2 spans 80 to 120 of the content, and the view is 100 high: bringing the row's top to
    // the view's top takes an offset of 100 - 120 = -20. By the same sum the start of the list is
    // 100 - 200 = -100, and its end is 0.
    EXPECT_FLOAT_EQ(list->getOffset().y, -20);
    EXPECT_GT(scrolled, 0) << "the list's own callback still hears it";
    play("tap MoreAbove \n seconds 0.5 \n expect-no MoreAbove");
    EXPECT_FLOAT_EQ(list->getOffset().y, -100);
    list->scrollToBottom();
    play("seconds 0.1 \n expect-no MoreBelow \n expect MoreAbove");

    // A table makes only the rows in sight, so a view that ends on a row's edge holds no row to bring up: it still
    // turns on.
    engine::TableView* table =
        engine::TableView::create({200, 120}, {200, 40}, {[] { return 10; }, [](engine::Panel&, int) {}});
    table->setPosition({600, 200});
    group->addChild(table);
    table->reloadData();
    markMore(table->getScrollView());
    const float top = table->getOffset().y;
    // The list was left at its end without a MoreBelow, so the one tapped here is the table's.
    // Three rows of 40 fill the table's 120 exactly.
    play("seconds 0.1 \n tap MoreBelow \n seconds 0.5");
    EXPECT_GT(table->getOffset().y, top);

    list->removeFromParent();
    play("seconds 0.1");
    for (const engine::Node* child : group->getChildren()) {
        EXPECT_THAT(child->getName(), testing::Not(testing::StartsWith("More")));
    }
}

// A list whose view cuts a row where it falls veils what shows of that row in the colour under the rows, so that it
// ends on its last whole row; a tap on the veil opens nothing hidden under it, and the veil goes once no row is cut.
TEST_F(SharedWidgets, AVeilHidesTheRowThatTheFootOfAListCuts) {
    auto* group = onScreen(engine::TouchGroup::create());
    engine::ScrollView* list = engine::ScrollView::create({200, 100});
    list->setPosition({300, 200});
    list->setInnerSize({200, 200});
    std::vector<int> taps(5, 0);
    for (int i = 0; i < 5; ++i) {
        engine::Panel* row = engine::Panel::create();
        row->setContentSize({200, 40});
        row->setPosition({0, 200 - 40.0f * static_cast<float>(i + 1)});
        row->setTouchEnabled(true);
        row->setTouchListener([&taps, i](engine::Widget*, engine::TouchEvent event) {
            if (event == engine::TouchEvent::Released) ++taps[static_cast<size_t>(i)];
        });
        list->addChild(row);
    }
    group->addChild(list);
    markMore(*list, {.veil = {8, 15, 24}});
    play("seconds 0.1 \n expect MoreVeil \n expect MoreBelow");
    // Rows 0 and 1 stand whole; the 20 pixels of row 2 above the foot are veiled.
    const engine::Rect veiled = find("MoreVeil")->getWorldBounds();
    const engine::Rect view = list->getWorldBounds();
    EXPECT_FLOAT_EQ(veiled.minY(), view.minY());
    EXPECT_FLOAT_EQ(veiled.size.height, 20);
    EXPECT_FLOAT_EQ(veiled.size.width, view.size.width);
    play("tap-at MoreVeil");
    EXPECT_EQ(taps[2], 0) << "the hidden row does not open";

    // At the end the view's foot is the last row's: nothing is cut there.
    list->scrollToBottom();
    // The view now covers 0 to 100 of the content. It still cuts row 2 at its head, but the veil
    // is for the foot alone.
    play("seconds 0.1 \n expect-no MoreVeil \n expect-no MoreBelow");
    list->removeFromParent();
    play("seconds 0.1 \n expect-no MoreVeil");
}
