/*
 * Runs drive::crawl over small made-up screens and checks its report: what it pressed, what it
 * found wrong, what it left unreached and why, and which shots it took. The screens build a known
 * set of controls in init(), so the expected counts can be worked out by hand. A crawl test puts
 * its scene in the Director, lets two frames pass and then crawls. The last fixture does not
 * crawl: it plays a saved player's game and asks for the shot name at chosen moments. In each
 * fixture FreshGame stands before the Game, so it is built first and destroyed last.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "main/MainScene.h"
#include "ui/BaseUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/FreshGame.h"
#include "tools/drive/Crawl.h"
#include "tools/drive/Game.h"
#include "tools/drive/OffscreenContext.h"

using engine::Vec2;

namespace {

using Defect = std::function<void()>;

/// A modal card with two buttons: Open puts up a second card over it, or on the second closes that again, and Act
/// does what the case makes the second card's Act do (nothing on the first card).
class TestCard : public BaseUI {
public:
    // Depth 0 is the first card and 1 the second. The defect is handed on from card to card by
    // open(), though the first card never runs it.
    TestCard(int depth, Defect defect) : depth_(depth), defect_(std::move(defect)) {}

    bool init() override {
        if (!BaseUI::init()) return false;
        makeModal(-depth_);
        engine::Panel* card = engine::Panel::create({400, 240});
        card->setName("Card");
        card->setFill({30, 40, 60});
        // Taking off half of 400 by 240 centres the first card. The second lies 20 points off on
        // both axes, so it does not cover the first exactly.
        card->setPosition(engine::windowCentre() - Vec2(200, 120) + Vec2(20, -20) * static_cast<float>(depth_));
        card->addChild(button("OpenButton", "Open", {110, 60}, [this] { open(); }));
        card->addChild(button("ActButton", "Act", {290, 60}, [this] {
            // The test for an empty defect matters, since calling an empty std::function throws.
            if (depth_ > 0 && defect_) defect_();
        }));
        getTouchGroup()->addChild(card);
        // Lower numbers are served first: the second card has -1 against 0, so its buttons get a
        // touch before those beneath it.
        getTouchGroup()->setTouchPriority(-depth_);
        return true;
    }

private:
    static engine::Button* button(const std::string& name, const std::string& title, Vec2 at,
                                  std::function<void()> tapped) {
        engine::Button* button = engine::Button::create();
        button->setName(name);
        button->setContentSize({150, 52});
        button->setTitleText(title);
        button->setPosition(at);
        engine::Panel* face = engine::Panel::create({150, 52});
        face->setFill({60, 120, 200});
        face->setZOrder(-1);
        button->addChild(face);
        // Children are placed from the button's middle, so the face moves by half the button's
        // size, (-75, -26), to cover it. Its z order of -1 keeps it behind the title.
        face->setPosition(-button->getContentSize().centre());
        button->setTouchListener([tapped = std::move(tapped)](engine::Widget*, engine::TouchEvent event) {
            // Only the release counts; without this test a press would act on the other touch
            // events too.
            if (event == engine::TouchEvent::Released) tapped();
        });
        return button;
    }

    void open() {
        // Removing the card may destroy it, so nothing of this object may be used afterwards.
        if (depth_ > 0) return removeFromParent();
        // The new card becomes a sibling at z order 1, not a child, so it draws over this one and
        // can be removed by itself.
        getParent()->addChild(engine::make<TestCard>(depth_ + 1, defect_), 1);
    }

    int depth_;
    Defect defect_;
};

/// A list of rows, each a button named Pick, of which the rows that `marked` picks also show a badge; pressing the last
/// row's button does what the case makes it do.
class TestList : public BaseUI {
public:
    // The `marked` function is called for each row without a check and must not be empty; the
    // defect may be.
    TestList(int rows, std::function<bool(int)> marked, Defect defect)
        : rows_(rows), marked_(std::move(marked)), defect_(std::move(defect)) {}

    bool init() override {
        if (!BaseUI::init()) return false;
        makeModal(0);
        constexpr float kRow = 48;
        engine::ScrollView* list = engine::ScrollView::create({300, 400});
        list->setName("Rows");
        list->setTouchEnabled(true);
        // Eight rows are 8 * 48 = 384 points high and fit the 400 of the view, so even the long
        // list shows all its rows without scrolling.
        list->setInnerSize({300, kRow * static_cast<float>(rows_)});
        list->setPosition(engine::windowCentre() - Vec2(150, 200));
        for (int row = 0; row < rows_; ++row) {
            engine::Panel* cell = engine::Panel::create({300, kRow - 4});
            cell->setName(fmt::format("Row{}", row));
            // Counts from the bottom up so that row 0 is on top: of eight rows, row 0 sits at 336
            // and row 7 at 0.
            cell->setPosition({0, kRow * static_cast<float>(rows_ - 1 - row)});
            engine::Button* pick = engine::Button::create();
            pick->setName("Pick");
            pick->setContentSize({200, kRow - 8});
            pick->setPosition({110, (kRow - 4) / 2});
            pick->setTouchEnabled(true);
            // Worked out here and captured by value, since the loop variable is gone when the
            // button is pressed.
            const bool last = row == rows_ - 1;
            pick->setTouchListener([this, last](engine::Widget*, engine::TouchEvent event) {
                if (event == engine::TouchEvent::Released && last && defect_) defect_();
            });
            cell->addChild(pick);
            // The badge is an extra named child, which gives a marked row another shape than its
            // neighbours.
            if (marked_(row)) {
                engine::ImageView* badge = engine::ImageView::create();
                badge->setName("Badge");
                badge->setPosition({260, (kRow - 4) / 2});
                cell->addChild(badge);
            }
            list->getInnerContainer()->addChild(cell);
        }
        getTouchGroup()->addChild(list);
        return true;
    }

private:
    int rows_;
    std::function<bool(int)> marked_;
    Defect defect_;
};

/// The commander's frame with its close hit area under the close button, and a tab's hit area held hidden.
class TestFrame : public BaseUI {
public:
    // The names matter: Commander, Frame and the button names form the paths under which the crawl
    // looks for the controls of wbk/ui/ui_commanderUI.json.
    bool init() override {
        if (!BaseUI::init()) return false;
        makeModal(0);
        engine::Panel* commander = engine::Panel::create({600, 400});
        commander->setName("Commander");
        commander->setPosition(engine::windowCentre() - Vec2(300, 200));
        engine::Panel* frame = engine::Panel::create({600, 400});
        frame->setName("Frame");
        commander->addChild(frame);
        const auto button = [frame](const char* name, int z) {
            engine::Button* button = engine::Button::create();
            button->setName(name);
            button->setContentSize({56, 56});
            // All three buttons have this one place and size, so the z order and the visibility
            // alone decide which of them a finger meets.
            button->setPosition({540, 340});
            button->setTouchEnabled(true);
            button->setZOrder(z);
            frame->addChild(button);
            return button;
        };
        button("Button_781", 0);
        // One step above Button_781 and exactly over it, so a touch on that button lands here.
        button("DeleteButton", 1);
        button("Button_1004", 0)->setVisible(false);
        getTouchGroup()->addChild(commander);
        return true;
    }
};

/// Two tabs, faced as the game faces its tabs, and Help and Info, which both open one card.
class TestTabs : public BaseUI {
public:
    bool init() override {
        if (!BaseUI::init()) return false;
        makeModal(0);
        engine::Panel* frame = engine::Panel::create({600, 400});
        frame->setName("Frame");
        frame->setPosition(engine::windowCentre() - Vec2(300, 200));
        // Captures the frame pointer by value; the frame lives on as the parent of the buttons
        // made here.
        const auto button = [frame](const char* name, Vec2 at, std::function<void()> tapped) {
            engine::Button* button = engine::Button::create();
            button->setName(name);
            button->setContentSize({160, 52});
            button->setTitleText(name);
            button->setPosition(at);
            button->setTouchListener([tapped = std::move(tapped)](engine::Widget*, engine::TouchEvent event) {
                if (event == engine::TouchEvent::Released) tapped();
            });
            frame->addChild(button);
            return button;
        };
        // The lambda captures `this` and reads first_ when it is pressed. At this moment first_ is
        // still null, so capturing its value would hand a null to choose().
        first_ = button("First", {120, 340}, [this] { choose(first_); });
        second_ = button("Second", {300, 340}, [this] { choose(second_); });
        // The card starts at depth 1, so its Open button closes it and its Act does nothing. That
        // makes the two buttons lead to the same screen.
        const auto openCard = [this] { getParent()->addChild(engine::make<TestCard>(1, Defect{}), 1); };
        button("Help", {120, 80}, openCard);
        button("Info", {300, 80}, openCard);
        // Has to follow both assignments above, because choose() uses both tabs.
        choose(first_);
        getTouchGroup()->addChild(frame);
        return true;
    }

private:
    // The two faces are all that a press on a tab changes, so the crawl has nothing else by which
    // to tell one tab's state from the other's.
    void choose(engine::Button* chosen) {
        for (engine::Button* tab : {first_, second_}) {
            tab->loadTextureNormal(tab == chosen ? "wbk/ui/common/ui_btn_green_normal01.png"
                                                 : "wbk/ui/common/ui_btn_blue_selected01.png");
        }
    }

    engine::Button* first_ = nullptr;
    engine::Button* second_ = nullptr;
};

/// A screen whose Row button opens a menu of its own over it, a layer that takes the touches that the screen leaves,
/// with a Mail button.
class TestRowMenu : public BaseUI {
public:
    bool init() override {
        if (!BaseUI::init()) return false;
        makeModal(0);
        engine::Button* row = engine::Button::create();
        row->setName("Row");
        row->setContentSize({300, 48});
        row->setPosition(engine::windowCentre() - Vec2(150, 0));
        row->setTouchListener([this](engine::Widget*, engine::TouchEvent event) {
            // The Row button can still be pressed while its menu is open, so the name check keeps
            // a second menu from being added.
            if (event == engine::TouchEvent::Released && !getChildByName("RowMenu")) addChild(engine::make<Menu>());
        });
        getTouchGroup()->addChild(row);
        // The screen's own controls still take their touches over the menu, as the rankings' do.
        getTouchGroup()->setTouchPriority(-1);
        return true;
    }

private:
    // A plain layer and not a BaseUI, so the crawl has to find its controls by way of the screen
    // that holds it.
    class Menu : public engine::Layer {
    public:
        bool init() override {
            // The Row button's check looks for this name.
            setName("RowMenu");
            engine::TouchGroup* group = engine::TouchGroup::create();
            engine::Button* mail = engine::Button::create();
            mail->setName("Mail");
            mail->setContentSize({150, 52});
            mail->setPosition(engine::windowCentre() + Vec2(200, 0));
            mail->setTouchEnabled(true);
            group->addChild(mail);
            addChild(group);
            // Listens at 0, after the screen's own group at -1, and swallows what it claims.
            listenForTouches(0, engine::Swallow::Yes);
            return true;
        }
        // Claims each touch that gets this far, wherever it lands.
        bool handleTouchBegan(const engine::Touch&) override { return true; }
    };
};

class Crawl : public testing::Test {
protected:
    /// The crawl over a scene that holds the first card alone.
    drive::CrawlReport crawlCards(Defect defect) {
        // The scene replaces whatever ran before, so a test may call this several times. The two
        // frames let it come up before the crawl looks at it.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::make<TestCard>(0, std::move(defect)));
        engine::Director::instance().runScene(scene);
        game_.frames(2);
        return drive::crawl(game_, 2);
    }

    FreshGame fresh_;
    drive::Game game_;
};

// One finding to a line. A report without findings gives "", which the tests compare with
// directly, so a failure prints the findings themselves.
std::string findingsOf(const drive::CrawlReport& report) {
    std::string all;
    for (const std::string& finding : report.findings) all += finding + "\n";
    return all;
}

TEST_F(Crawl, PressesEveryControlOfEveryScreenItReaches) {
    const drive::CrawlReport report = crawlCards({});
    EXPECT_EQ(findingsOf(report), "");
    EXPECT_EQ(report.screens.size(), 2u) << report.describe();
    // Open and Act on both cards; the second card's are pressed from a fresh copy that opened it again.
    EXPECT_EQ(report.presses.size(), 4u) << report.describe();
    // A screen is named by the path to it: the second card is a TestCard opened over a TestCard.
    EXPECT_NE(report.describe().find("TestCard > TestCard"), std::string::npos) << report.describe();
    // A run that writes no shots has the crawl write none.
    EXPECT_EQ(report.shots, std::vector<std::string>{}) << report.describe();
}

TEST_F(Crawl, PressesTheItemsOfMenus) {
    engine::Scene* scene = engine::Scene::create();
    // The scene pointer is captured as it is and is good while that scene runs. The item adds a
    // first card, from which the crawl must go on to the second.
    engine::MenuItem* item =
        engine::MenuItem::createWithText("Cards", [scene] { scene->addChild(engine::make<TestCard>(0, Defect{}), 1); });
    scene->addChild(engine::Menu::create({item}));
    engine::Director::instance().runScene(scene);
    game_.frames(2);
    const drive::CrawlReport report = drive::crawl(game_, 2);
    EXPECT_EQ(findingsOf(report), "");
    const std::string told = report.describe();
    EXPECT_NE(told.find("Cards#1 -> "), std::string::npos) << told;
    EXPECT_NE(told.find("TestCard > TestCard"), std::string::npos) << told;
}

TEST_F(Crawl, PressesWhatAMenuThatAScreenHoldsOffers) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::make<TestRowMenu>());
    engine::Director::instance().runScene(scene);
    game_.frames(2);
    const drive::CrawlReport report = drive::crawl(game_, 2);
    EXPECT_EQ(findingsOf(report), "");
    const std::string told = report.describe();
    // Mail exists only once Row has been pressed, so this line proves both presses.
    EXPECT_NE(told.find("RowMenu:TouchGroup/Mail#1 -> "), std::string::npos) << told;
}

TEST_F(Crawl, PressesARowOfEachShapeAndEveryRowOfAShortList) {
    struct Case {
        const char* what;
        int rows;
        std::function<bool(int)> marked;
        size_t presses;
    };
    // Rows that look alike in a long list are pressed once for all of them. Eight alike give 1
    // press, one odd row among them gives 2, and four alike are pressed one by one.
    const Case cases[] = {
        {"a long list whose last row alone shows a badge", 8, [](int row) { return row == 7; }, 2},
        {"a long list of rows that look alike", 8, [](int) { return false; }, 1},
        {"a short list of rows that look alike", 4, [](int) { return false; }, 4},
    };
    for (const Case& c : cases) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(
            engine::make<TestList>(c.rows, c.marked, [] { engine::reportMissing("text", "STR_LAST_ROW"); }));
        engine::Director::instance().runScene(scene);
        game_.frames(2);
        const drive::CrawlReport report = drive::crawl(game_, 2);
        EXPECT_EQ(report.presses.size(), c.presses) << c.what << ":\n" << report.describe();
        // Only a crawl that presses the last row meets what it does.
        const bool lastPressed = c.presses > 1;
        EXPECT_EQ(findingsOf(report).find("missing text STR_LAST_ROW") != std::string::npos, lastPressed)
            << c.what << ":\n"
            << report.describe();
    }
}

TEST_F(Crawl, CountsWhatAnotherStatesCrawlReachedAndTakesItsReasons) {
    // The scene holds only a TestCard, so neither this layout's control nor the one given a reason
    // below is reached by the crawl itself.
    const std::string layout = "wbk/ui/ui_keyUI.json";
    const std::string control = "KeyUI/Frame/closeButton";
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::make<TestCard>(0, Defect{}));
    engine::Director::instance().runScene(scene);
    game_.frames(2);
    drive::OtherCrawl veteran;
    // Controls are keyed as layout, colon, path, here and in the reasons alike.
    veteran.reached = {layout + ":" + control};
    veteran.reasons = {{"wbk/ui/ui_lackIdleWorkerUI.json:LackIdleWorker/Bg/CloseButton", "a made-up reason"}};
    const drive::CrawlReport report = drive::crawl(game_, 2, {{"veteran", veteran}});
    const auto named = std::ranges::find_if(report.unreached, [&](const drive::CrawlReport::Unreached& unreached) {
        return unreached.layout == layout && unreached.control == control;
    });
    ASSERT_NE(named, report.unreached.end());
    // A control that only the other state reached stays in the unreached list, but with that
    // state's name and no reason.
    EXPECT_EQ(named->reachedFrom, "veteran");
    EXPECT_EQ(named->reason, "");
    // The other crawl adds just the one control, which this crawl did not reach, hence one more.
    EXPECT_EQ(report.layoutControlsReachedByAny, report.layoutControlsReached + 1);
    // What the other state's crawl knows of a control that neither reached stands for a reason of its own.
    const auto explained = std::ranges::find_if(report.unreached, [](const drive::CrawlReport::Unreached& unreached) {
        return unreached.control == "LackIdleWorker/Bg/CloseButton";
    });
    ASSERT_NE(explained, report.unreached.end());
    // The borrowed reason is marked with the state it came from.
    EXPECT_EQ(explained->reason, "a made-up reason (the veteran state's crawl)");
    const std::string told = report.describe();
    EXPECT_NE(told.find(control + " -- reached from the veteran state"), std::string::npos) << told;
    EXPECT_NE(told.find("with the veteran state: " + std::to_string(report.layoutControlsReached + 1) + " of"),
              std::string::npos)
        << told;
}

TEST_F(Crawl, BeyondAnotherStatesCrawlPressesOnlyWhereItsOwnStartLeads) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::make<TestCard>(0, Defect{}));
    engine::Director::instance().runScene(scene);
    game_.frames(2);
    const drive::CrawlReport whole = drive::crawl(game_, 2);
    // One state for each card, the start first; the checks below rely on that order.
    ASSERT_EQ(whole.states.size(), 2u);
    drive::OtherCrawl other;
    // The other crawl is given both states, so with `beyond` set there is nothing new left behind
    // the start.
    other.states = {whole.states.begin(), whole.states.end()};
    other.beyond = true;
    // The start is pressed through all the same; what it leads to, the other crawl pressed already.
    const drive::CrawlReport beyond = drive::crawl(game_, 2, {{"first", other}});
    EXPECT_EQ(beyond.states, std::vector<std::string>{whole.states.front()});
    EXPECT_LT(beyond.presses.size(), whole.presses.size());
    other.beyond = false;
    // The same states with `beyond` off must not shorten the crawl. Comparing the counts also
    // needs each crawl to leave the running scene as it was for the next.
    EXPECT_EQ(drive::crawl(game_, 2, {{"first", other}}).presses.size(), whole.presses.size());
}

TEST_F(Crawl, SaysWhatKeepsAShownControlFromAPress) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::make<TestFrame>());
    engine::Director::instance().runScene(scene);
    game_.frames(2);
    const drive::CrawlReport report = drive::crawl(game_, 2);
    const auto reasonOf = [&](const std::string& control) {
        for (const drive::CrawlReport::Unreached& unreached : report.unreached) {
            if (unreached.layout == "wbk/ui/ui_commanderUI.json" && unreached.control == control)
                return unreached.reason;
        }
        // A control that is not in the unreached list counts as reached. A misspelt path would end
        // here too, so the names must match the layout's exactly.
        return std::string("reached");
    };
    // The reason names the screen where the control shows and the path of the control that gets
    // the finger in its place.
    EXPECT_EQ(reasonOf("Commander/Frame/Button_781"),
              "shows on login: TestFrame, but a finger on it presses TouchGroup/Commander/Frame/DeleteButton instead");
    EXPECT_EQ(reasonOf("Commander/Frame/Button_1004"), "login: TestFrame holds it hidden");
    EXPECT_EQ(reasonOf("Commander/Frame/DeleteButton"), "reached");
}

TEST_F(Crawl, FailsOnWhatAPressMeets) {
    struct Case {
        const char* what;
        Defect defect;
        std::string expected;
    };
    // Each defect runs in a forked copy of the game, which is why the abort ends that copy and not
    // the test. It raises SIGABRT, signal 6. The third case starts the login wait, and nothing in
    // the case ends it.
    const Case cases[] = {
        {"a missing text", [] { engine::reportMissing("text", "STR_MADE_UP"); }, "missing text STR_MADE_UP"},
        {"a failed assertion", [] { engine::softAssert(false, "the crate is no crate"); }, "the crate is no crate"},
        {"a wait that never ends", [] { MainScene::shareInstance()->startLoginLoading(); },
         "the wait indicator is still up 10 s after the press"},
        {"a crash", [] { std::abort(); }, "crashed with signal 6"},
    };
    for (const Case& c : cases) {
        const drive::CrawlReport report = crawlCards(c.defect);
        const std::string findings = findingsOf(report);
        // The finding must name the second card's path and its Act button, not just the defect, so
        // that a reader can repeat the press.
        EXPECT_NE(findings.find("TestCard > TestCard: TestCard:TouchGroup/Card/ActButton#2: "), std::string::npos)
            << c.what << ":\n"
            << findings;
        EXPECT_NE(findings.find(c.expected), std::string::npos) << c.what << ":\n" << findings;
        // The defect lies behind the second card alone.
        EXPECT_EQ(report.findings.size(), 1u) << c.what << ":\n" << findings;
    }
}

/// A run that writes its shots into a folder of its own.
class CrawlShots : public testing::Test {
protected:
    // Static, so that game_ can be initialised from it and the destructor can ask for the same
    // path again. The process id keeps runs side by side apart, but a forked copy that called this
    // would get a different folder.
    static drive::Options shooting() {
        drive::Options options;
        options.shots = (std::filesystem::path(testing::TempDir()) / fmt::format("crawl-shots-{}", getpid())).string();
        return options;
    }
    // The copies that the crawl forks draw, and a copy of a process that has drawn waits forever on its driver's
    // threads, which did not come along; so what an earlier test drew goes first.
    CrawlShots() { drive::OffscreenContext::releaseDisplay(); }
    // Runs before game_ and fresh_ are destroyed. A folder that was never made is no error for
    // remove_all.
    ~CrawlShots() override { std::filesystem::remove_all(shooting().shots); }

    FreshGame fresh_;
    drive::Game game_{shooting()};
};

/// The width and height that a PNG file's header gives.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Starts as zeros, so a missing file gives 0 by 0 and fails the comparison with the window.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto number = [&](int at) {
        // PNG stores its numbers with the highest byte first: the bytes 0, 0, 3, 192 make 3 * 256
        // + 192 = 960.
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    // The width starts at byte 16 of the file and the height at byte 20, after the signature and
    // the head of the first chunk.
    return {number(16), number(20)};
}

TEST_F(CrawlShots, ShootsEachScreenAndTabOnceWhenItFirstReachesIt) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::make<TestTabs>());
    engine::Director::instance().runScene(scene);
    game_.frames(2);
    const drive::CrawlReport report = drive::crawl(game_, 2);
    EXPECT_EQ(findingsOf(report), "");
    // Help and Info both lead to the card at once, and each tab is reached again from the other: one shot of each.
    const std::vector<std::string> expected = {"login-TestTabs-First.png", "login-TestTabs-Second.png", "TestCard.png"};
    std::vector<std::string> shot = report.shots;
    // Sorted on both sides, because which of the second tab and the card is shot earlier is left
    // open.
    std::ranges::sort(shot);
    std::vector<std::string> sorted = expected;
    std::ranges::sort(sorted);
    EXPECT_EQ(shot, sorted) << report.describe();
    EXPECT_EQ(report.shots.front(), expected.front());
    std::set<std::string> files;
    const std::filesystem::path folder = std::filesystem::path(shooting().shots) / "crawl";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.insert(entry.path().filename().string());
    }
    // Compares what lies in the folder with the names, so a shot that was written but not reported
    // would show as well.
    EXPECT_EQ(files, std::set<std::string>(expected.begin(), expected.end()));
    // Each is the window as drawn.
    for (const std::string& file : expected) {
        const engine::Size window = engine::windowSize();
        EXPECT_EQ(pngSize(folder / file), std::pair(static_cast<int>(window.width), static_cast<int>(window.height)))
            << file;
    }
}

/// The veteran's game, for the names under which the crawl shoots what it reaches.
class CrawlShotNames : public testing::Test {
protected:
    CrawlShotNames() { game_.play("login veteran"); }

    FreshGame fresh_;
    drive::Game game_;
};

TEST_F(CrawlShotNames, SayWhichBuildingIsPlacedOrSelected) {
    // Before any tap the name is that of the base with its main screen.
    EXPECT_EQ(drive::shotName(), "base-GameMainUI");
    game_.play("tap ShopButton \n wait ShopCards \n tap DefenseButton \n wait Offer13 \n tap Offer13/BuildingButton");
    game_.play("expect ConfirmBuildButton");
    EXPECT_EQ(drive::shotName(), "base-placing-Bunker");
    // The placing is cancelled first, since until then the building to be placed is what gives the
    // name. The wait for the upgrade text makes sure that the tapped building's panel is up.
    game_.play(
        "tap CancelBuildButton \n wait ShopButton \n seconds 1 \n tap-building BARRACKS \n wait STR_BUTTON_UPGRADE");
    EXPECT_EQ(drive::shotName(), "BuildingSelectedUI-Barracks");
}

TEST_F(CrawlShotNames, SayTheBattlesPhase) {
    // The three checks follow one battle, each going on from where the last play stopped. The
    // stage is entered here and not yet attacked, which is the scouting phase.
    game_.play(
        "tap mapIcon \n wait tag:100003 \n tap tag:100003/StageBtn \n tap checkBtn \n wait AttackButton 10 \n seconds "
        "3");
    EXPECT_EQ(drive::shotName(), "stage-FightingUI-scouting");
    // The attack has begun and its clock shows, but nothing has landed: deploying.
    game_.play("tap AttackButton \n wait FightTime");
    EXPECT_EQ(drive::shotName(), "stage-FightingUI-deploying");
    // The first landing is what turns deploying into fighting; the second that follows gives it
    // time to happen.
    game_.play("tap LanderButton1 \n tap-landing \n seconds 1");
    EXPECT_EQ(drive::shotName(), "stage-FightingUI-fighting");
}

}  // namespace
