#include "tutorial/TutorialController.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cmath>

#include "core/GridMapRender.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "net/data/Player.pb.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"
#include "tutorial/GuideHand.h"
#include "tutorial/TouchShield.h"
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

    /// Puts a node in the running scene over a rectangle of the tutorial view's own space.
    static void placeOver(const TutorialView& view, engine::Node& node, const engine::Rect& inView) {
        const engine::Rect world = view.getWorldTransform().apply(inView);
        node.setAnchorPoint({0, 0});
        node.setContentSize(world.size);
        node.setPosition(world.origin);
        engine::Director::instance().getRunningScene()->addChild(&node);
    }

    /// A line of hint at its own place, over a button at the foot that is then made its step's control.
    struct LineOverItsControl {
        TutorialView* view = nullptr;
        engine::Button* control = nullptr;
        const engine::Label* line = nullptr;
        /// Where the line's text stands before the control is set, in the view's space.
        engine::Rect home;
    };

    LineOverItsControl showLineOverItsControl() {
        LineOverItsControl shown;
        shown.view = TutorialView::create();
        const engine::Size area = shown.view->getTargetSize();
        shown.control = engine::Button::create("wbk/ui/common/ui_pic_zhu_k.png");
        placeOver(*shown.view, *shown.control, {area.width / 2 - 70, 10, 140, 60});
        engine::Director::instance().getRunningScene()->addChild(shown.view);
        shown.view->showHint({.type = TutorialHintType::TextOnly, .textId = "STR_GUIDE_41"}, false);
        shown.line = find<engine::Label>("text:" + text("STR_GUIDE_41"));
        if (shown.line) shown.home = shown.view->getWorldTransform().inverted().apply(shown.line->getWorldBounds());
        return shown;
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

TEST_F(TutorialControllerTest, EachStepEntersItsSubStateWithItsFlags) {
    // Item offset from 8000000, main state, sub-state, then the flags: arrow shown, lock, force lock, rotated arrow,
    // and whether it raises the touch event in place of entering the sub-state.
    struct Expected {
        int item;
        int main;
        int sub;
        bool arrow = true, lock = false, forceLock = false, rotation = false, event = false;
    };
    constexpr bool N = false, Y = true;
    const Expected rows[] = {
        {0, -1, -1, Y},
        {1, 7, 54, N},
        {2, 7, 0, N},
        {3, 7, 0, N},
        {4, 7, 40, Y, N, N, N, Y},
        {5, 7, 0, N},
        {6, 7, 0, N},
        {7, 7, 0, N},
        {8, 7, 0, N},
        {9, 7, 0, N},
        {10, 7, 0, N},
        {11, 7, 0, N},
        {12, 7, 0, N, N, N, N, Y},
        {13, 7, 0, N},
        {14, 6, 0, N},
        {15, 6, 4, N},
        {16, 6, 0},
        {17, 6, 29},
        {18, 6, 0},
        {19, 6, 15},
        {20, 6, 0},
        {21, 6, 0},
        {22, 6, 55, N, N, Y},
        {23, 6, 56},
        {24, 6, 0},
        {25, 6, 32, Y, Y},
        {26, 6, 33},
        {27, 6, 0},
        {28, 6, 35},
        {29, 6, 36},
        {30, 6, 17},
        {31, 6, 6},
        {32, 7, 44},
        {33, 7, 20},
        {34, 7, 18},
        {35, 7, 20},
        {36, 7, 0, N},
        {37, 7, 13},
        {38, 6, 45},
        {39, 6, 47},
        {40, 6, 0},
        {41, 6, 0, Y, N, N, Y},
        {42, 6, 23},
        {43, 6, 0},
        {44, 6, 0},
        {45, 6, 47},
        {46, 6, 0},
        {47, 6, 0},
    };
    for (const Expected& row : rows) {
        const int id = 8'000'000 + row.item;
        const TutorialAction* step = tutorial_.tutorialAction(static_cast<TutorialStep>(id));
        ASSERT_NE(step, nullptr) << id;
        // A hint alone never shows the arrow, whatever its line says.
        const bool arrow = row.arrow && !step->isHint();
        EXPECT_EQ(static_cast<int>(step->getMainState()), row.main) << id;
        EXPECT_EQ(static_cast<int>(step->getSubState()), row.sub) << id;
        EXPECT_EQ(step->getIsShowArrow(), arrow) << id;
        EXPECT_EQ(step->getIsLock(), row.lock) << id;
        EXPECT_EQ(step->getForceLock(), row.forceLock) << id;
        EXPECT_EQ(step->getIsArrowRotation(), row.rotation) << id;
        EXPECT_EQ(step->getGuideEventType() == VarnokEventType::TutorialTouch, row.event) << id;
        EXPECT_FALSE(step->getIsForceSendMsg()) << id;
    }
    EXPECT_EQ(tutorial_.getMode()->getGroupLimit(TutorialGroup::TrainTroops), TutorialGroup::LoadLander);
    EXPECT_EQ(tutorial_.getMode()->getGroupLimit(TutorialGroup::Raid), TutorialMode::kNoLimit);
    EXPECT_EQ(tutorial_.getMode()->getGroupLimit(13), TutorialMode::kNoLimit);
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

TEST_F(TutorialControllerTest, TheShieldLetsTouchesThroughItsWindowsOnly) {
    resumeAfter(TutorialGroup::Naming);
    TouchShield& shield = *tutorialView()->getTouchShield();
    const auto claims = [&shield](engine::Vec2 at) {
        engine::Touch touch;
        touch.location = shield.convertToWorldSpace(at);
        return shield.handleTouchBegan(touch);
    };
    // Without a first window the flag answers for every touch, and the second window counts for nothing.
    shield.setSwallowRect({});
    shield.setSwallowRect2({100, 100, 50, 50});
    shield.setSwallowsTouchEvent(true);
    EXPECT_TRUE(claims({120, 120}));

    shield.setSwallowRect({0, 0, 50, 50});
    EXPECT_FALSE(claims({10, 10}));
    EXPECT_FALSE(claims({120, 120}));
    EXPECT_TRUE(claims({300, 300}));
    // While a hand slides, even the windows are shut.
    shield.setDelayLockTouch(true);
    EXPECT_TRUE(claims({10, 10}));
    shield.setDelayLockTouch(false);
}

// While the tutorial runs, the bunker's empty ground lies five tiles east of the base centre's far side and five tiles
// south of its row; once the tutorial is done, the base centre's own place.
TEST_F(TutorialControllerTest, TheTutorialsBunkerGoesFiveTilesBeyondTheBaseCentreEastAndSouth) {
    resumeAfter(TutorialGroup::Naming);
    GridMapRender& world = *MainScene::shareInstance()->getBaseMapRender();
    const Building& centre = *world.getBuilding(BuildingEum::BASCE_CENTER, true);
    const engine::Vec2 tile = world.pixelToTile(centre.getPosition());
    const engine::Vec2 bunker = world.pixelToTile(world.focusEmptyGround(BuildingEum::BUNKER));
    EXPECT_NEAR(bunker.x, tile.x + centre.getSize().width + 5, 0.01f);
    EXPECT_NEAR(bunker.y, tile.y + 5, 0.01f);

    user_.setIsFinishTutorial(true);
    EXPECT_EQ(world.focusEmptyGround(BuildingEum::BUNKER), centre.getPosition());
}

TEST_F(TutorialControllerTest, ATapTooSoonAfterAHintBeganDoesNotAdvanceIt) {
    resumeAfter(TutorialGroup::Naming);
    ASSERT_EQ(currentTutorialStep(), TutorialStep::DefenceHint);
    TutorialView& view = *tutorialView();
    view.setLastTime(engine::nowMs() - 30);
    view.handleTouchBegan(engine::Touch());
    EXPECT_EQ(currentTutorialStep(), TutorialStep::DefenceHint);

    view.setLastTime(engine::nowMs() - 51);
    view.handleTouchBegan(engine::Touch());
    EXPECT_EQ(currentTutorialStep(), TutorialStep::OpenShop);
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

// A line of hint stands where the rules put it, its middle half the view's width across and one and a half of its
// text's heights up, whatever lies there: a dialog's frame, a text, another screen's button.
TEST_F(TutorialControllerTest, ALineOfHintStandsAtTheFootOfTheViewOverWhateverLiesThere) {
    TutorialView& view = *TutorialView::create();
    const engine::Size area = view.getTargetSize();
    const auto place = [&view](engine::Node& node, const engine::Rect& inView) { placeOver(view, node, inView); };
    place(*engine::ImageView::create("wbk/ui/common/ui_pic_zhu_k.png"), {80, 20, area.width - 160, area.height - 40});
    place(*engine::Label::create("Words under the line", "", 20), {area.width / 2 - 150, 30, 300, 30});
    place(*engine::Button::create("wbk/ui/common/ui_pic_zhu_k.png"), {area.width / 2 - 60, 10, 120, 50});
    engine::Director::instance().getRunningScene()->addChild(&view);
    view.setTouchShield(engine::Rect(area.width - 200, area.height - 200, 80, 60), false);
    view.showHint({.type = TutorialHintType::TextOnly, .textId = "STR_GUIDE_29"}, false);
    play("seconds 1");

    const auto* line = find<engine::Label>("text:" + text("STR_GUIDE_29"));
    ASSERT_NE(line, nullptr);
    const engine::Rect inView = view.getWorldTransform().inverted().apply(line->getWorldBounds());
    EXPECT_NEAR(inView.centre().x, area.width / 2, 1);
    EXPECT_NEAR(inView.centre().y, inView.size.height * 1.5f, 1);
}

// A strip of words that a layout lets a line of hint lie on, such as the chat strip at the foot of the base, gives way
// to the line whole while the line lies on it, and comes back as it was once the line goes; one elsewhere stays.
TEST_F(TutorialControllerTest, AStripTheLineMayLieOnGivesWayToItWholeAndComesBackAfter) {
    for (const auto& child : engine::Director::instance().getRunningScene()->getOwnChildren()) child->setVisible(false);
    TutorialView& view = *TutorialView::create();
    const engine::Size area = view.getTargetSize();
    const auto place = [&view](engine::Node& node, const engine::Rect& inView) { placeOver(view, node, inView); };
    const auto strip = [&](float y) -> engine::Panel& {
        engine::Panel& each = *engine::Panel::create();
        each.setMeantOverlaps({"HintLine"});
        each.setOpacity(217);
        place(each, {100, y, area.width - 200, 60});
        engine::Label& words = *engine::Label::create("World  LV 3  Raider  watch out for the turrets", "", 20);
        words.setPosition(each.getContentSize().width / 2, 30);
        each.addChild(&words);
        return each;
    };
    engine::Panel& under = strip(10);
    engine::Panel& above = strip(area.height / 2);
    engine::Director::instance().getRunningScene()->addChild(&view);
    view.setTouchShield(engine::Rect(area.width - 200, area.height - 200, 80, 60), false);
    view.showHint({.type = TutorialHintType::TextOnly, .textId = "STR_GUIDE_29"}, false);
    play("seconds 1");

    const auto* line = find<engine::Label>("text:" + text("STR_GUIDE_29"));
    ASSERT_NE(line, nullptr);
    const engine::Rect inView = view.getWorldTransform().inverted().apply(line->getWorldBounds());
    EXPECT_NEAR(inView.centre().x, area.width / 2, 1);
    EXPECT_NEAR(inView.centre().y, inView.size.height * 1.5f, 1);
    EXPECT_EQ(under.getOpacity(), 0) << "the strip under the line still shows round it";
    EXPECT_EQ(above.getOpacity(), 217);

    view.closeHint();
    EXPECT_EQ(under.getOpacity(), 217);
    EXPECT_EQ(above.getOpacity(), 217);
}

// A window's foot under the line: the plate's top and foot never run along the window's edge or the border drawn
// just inside it, nor along a card's edge above, whatever the window's height; its text stays where the rules put it.
TEST_F(TutorialControllerTest, ALinesPlateKeepsItsEdgesOffTheFramesUnderIt) {
    for (const auto& child : engine::Director::instance().getRunningScene()->getOwnChildren()) child->setVisible(false);
    constexpr float kNear = 5;
    constexpr float kBorder = 12;
    for (const float footOff : {-12.0f, -8.0f, -4.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(footOff);
        TutorialView& view = *TutorialView::create();
        const engine::Size area = view.getTargetSize();
        engine::Scene& scene = *engine::Director::instance().getRunningScene();
        scene.addChild(&view);
        view.showHint({.type = TutorialHintType::TextOnly, .textId = "STR_GUIDE_29"}, false);
        const auto* line = find<engine::Label>("text:" + text("STR_GUIDE_29"));
        ASSERT_NE(line, nullptr);
        const engine::Affine toView = view.getWorldTransform().inverted();
        const engine::Rect words = toView.apply(line->getWorldBounds());
        // The window's foot this far from the text's, and a card whose foot stands 16 above the text's top.
        engine::ImageView& window = *engine::ImageView::create("wbk/ui/common/ui_pic_zhu_k.png");
        const float foot = words.minY() + footOff;
        placeOver(view, window, {60, foot, area.width - 120, area.height - foot - 20});
        engine::ImageView& card = *engine::ImageView::create("wbk/ui/common/ui_pic_zhu_k.png");
        placeOver(view, card, {area.width / 2 - 40, words.maxY() + 16, 80, 150});
        play("seconds 1");

        const engine::Rect plate = toView.apply(line->getParent()->getWorldBounds());
        EXPECT_NEAR(toView.apply(line->getWorldBounds()).centre().y, words.centre().y, 0.5f);
        const auto along = [&](float edge, float frameEdge, float inside) {
            const float off = edge - frameEdge;
            return inside > 0 ? off > -kNear && off < inside : off < kNear && off > inside;
        };
        for (const float edge : {plate.minY(), plate.maxY()}) {
            EXPECT_FALSE(along(edge, foot, kBorder)) << "the plate's edge at " << edge << " runs on the window's foot";
            EXPECT_FALSE(along(edge, words.maxY() + 16, kBorder))
                << "the plate's edge at " << edge << " runs on the card's";
        }
        EXPECT_LT(plate.minY(), words.minY());
        EXPECT_GT(plate.maxY(), words.maxY());
        view.removeFromParent();
        window.removeFromParent();
        card.removeFromParent();
    }
}

// Only the control that the step asks for moves it: then it keeps off that control and the hand on it, as near the
// foot as it can. The window closed, it stands at the foot again.
TEST_F(TutorialControllerTest, ALineOfHintLeavesItsPlaceOnlyForTheControlItsStepAsksFor) {
    const LineOverItsControl shown = showLineOverItsControl();
    ASSERT_NE(shown.line, nullptr);
    TutorialView& view = *shown.view;
    const engine::Size area = view.getTargetSize();
    engine::Button& go = *shown.control;
    const engine::Affine toView = view.getWorldTransform().inverted();
    const auto strip = [&] { return toView.apply(shown.line->getParent()->getWorldBounds()); };
    // Where the line's text stands: its plate's size follows what lies under it.
    const auto words = [&] { return toView.apply(shown.line->getWorldBounds()); };
    const engine::Rect home = shown.home;

    view.highlight(go);
    const engine::Rect moved = strip();
    EXPECT_FALSE(moved.intersects(toView.apply(go.getWorldBounds()))) << "the line lies on its control";
    for (const auto& hand : view.getArrow()->getOwnChildren()) {
        if (hand->isVisible()) EXPECT_FALSE(moved.intersects(toView.apply(hand->getWorldBounds())));
    }
    EXPECT_LT(moved.centre().y, area.height / 2) << "the line went farther than it needs";
    EXPECT_TRUE(engine::Rect({}, area).contains(moved.origin) &&
                engine::Rect({}, area).contains(moved.origin + engine::Vec2(moved.size.width, moved.size.height)));

    view.closeTouchShield();
    EXPECT_EQ(words(), home);
}

// A line that its control moved chose its place among the words of that moment; words that then come to rest where it
// stands make it choose again, as when the camera has glided to the step's building. At its own place it stays.
TEST_F(TutorialControllerTest, ALineMovedOffItsControlChoosesAgainOnceTheScreensHoldStill) {
    const LineOverItsControl shown = showLineOverItsControl();
    ASSERT_NE(shown.line, nullptr);
    TutorialView& view = *shown.view;
    engine::Button& go = *shown.control;
    const engine::Affine toView = view.getWorldTransform().inverted();
    const auto strip = [&] { return toView.apply(shown.line->getParent()->getWorldBounds()); };
    // Where the line's text stands: its plate's size follows what lies under it.
    const auto words = [&] { return toView.apply(shown.line->getWorldBounds()); };
    const engine::Rect home = shown.home;

    view.highlight(go);
    const engine::Rect moved = strip();
    ASSERT_NE(words(), home);
    engine::Label& name = *engine::Label::create("Bunker", "", 24);
    placeOver(view, name, {moved.centre().x - 60, moved.centre().y - 15, 120, 30});
    play("seconds 1");
    const engine::Rect again = strip();
    EXPECT_FALSE(again.intersects(toView.apply(name.getWorldBounds()))) << "the moved line stays on the words";
    EXPECT_FALSE(again.intersects(toView.apply(go.getWorldBounds()))) << "the line lies on its control";

    // Its control gone, the line is back at its place and stays there over words that come under it.
    view.closeTouchShield();
    view.hideArrows();
    EXPECT_EQ(words(), home);
    name.setPosition(name.getParent()->convertToNodeSpace(view.getWorldTransform().apply(home.centre())));
    play("seconds 1");
    EXPECT_EQ(words(), home);
}

// The hand's ring marks where it points. On a button's caption, pointed at left of its middle, a ring of the view's
// own stands round the caption, clear of it as it pulses; over bare ground the hand keeps its own.
TEST_F(TutorialControllerTest, TheGuidesRingGoesRoundTheWordsItPointsAt) {
    TutorialView& view = *TutorialView::create();
    engine::Node& scene = *engine::Director::instance().getRunningScene();
    engine::Button& back = *engine::Button::create("wbk/ui/common/ui_pic_zhu_k.png");
    back.setContentSize({150, 52});
    back.setPosition({500, 200});
    scene.addChild(&back);
    engine::Label& caption = *engine::Label::create("Back", "", 24);
    caption.setPosition(back.getWorldBounds().centre());
    scene.addChild(&caption);
    scene.addChild(&view);
    const auto ring = [&]() -> const engine::Sprite* {
        for (const auto& child : view.getArrow()->getOwnChildren()) {
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()); sprite && sprite->isVisible()) {
                return sprite;
            }
        }
        return nullptr;
    };

    view.highlight(back);
    const engine::Rect bounds = back.getWorldBounds();
    view.setArrow(true, bounds.centre() - engine::Vec2(bounds.size.width * 0.1f, 0));
    const engine::Sprite* shown = ring();
    ASSERT_NE(shown, nullptr);
    const engine::Rect drawn = shown->getWorldBounds();
    const engine::Rect words = caption.getWorldBounds();
    const engine::Vec2 centre = drawn.centre();
    const float farthest = std::hypot(std::max(centre.x - words.minX(), words.maxX() - centre.x),
                                      std::max(centre.y - words.minY(), words.maxY() - centre.y));
    // The ring's bright edge lies within the outer fifth of its picture.
    EXPECT_LT(farthest, drawn.size.width / 2 * 0.8f) << "the ring cuts the caption";

    for (const auto& child : scene.getOwnChildren()) child->setVisible(child.get() == &view);
    view.setTouchShield(engine::Vec2(200, 500), {80, 80});
    EXPECT_EQ(ring(), nullptr);
}

// The hand reaches from its fingertip to the right and down; at the window's right edge or foot it turns, so that it
// points at a corner button from inside, and elsewhere it stays as drawn.
TEST_F(TutorialControllerTest, AGuideHandAtTheWindowsEdgePointsFromInside) {
    engine::Node& scene = *engine::Director::instance().getRunningScene();
    const engine::Size window = engine::windowSize();
    struct Case {
        engine::Vec2 fingertip;
        bool turnsAcross, turnsUp;
    };
    for (const Case& each : {Case{{window.width / 2, window.height / 2}, false, false},
                             Case{{window.width - 10, window.height / 2}, true, false},
                             Case{{window.width / 2, 10}, false, true}, Case{{window.width - 10, 10}, true, true}}) {
        SCOPED_TRACE(fmt::format("{}, {}", each.fingertip.x, each.fingertip.y));
        engine::Armature* hand = createGuideHand();
        hand->setScale(0.9f);
        hand->setPosition(each.fingertip);
        scene.addChild(hand);
        keepGuideHandInWindow(*hand);
        EXPECT_EQ(hand->getScaleX() < 0, each.turnsAcross);
        EXPECT_EQ(hand->getScaleY() < 0, each.turnsUp);
        EXPECT_FLOAT_EQ(std::abs(hand->getScaleX()), 0.9f);
        const engine::Rect art = hand->getWorldBounds();
        EXPECT_LE(art.maxX(), window.width);
        EXPECT_GE(art.minY(), 0);
        scene.removeChild(hand);
    }
}

// A button near the window's foot with its caption under its picture: the hand that points at it reaches up, so that
// the caption stays to be read.
TEST_F(TutorialControllerTest, TheTutorialsHandLeavesItsTargetsCaptionToBeRead) {
    TutorialView& view = *TutorialView::create();
    engine::Node& scene = *engine::Director::instance().getRunningScene();
    engine::Button& target = *engine::Button::create("wbk/ui/common/ui_pic_zhu_k.png");
    target.setName("FootButton");
    target.setContentSize({100, 100});
    target.setPosition({500, 60});
    engine::Label& caption = *engine::Label::create("Caption", "", 20);
    caption.setPosition({50, 12});
    target.addChild(&caption);
    scene.addChild(&target);
    scene.addChild(&view);
    view.highlight(target);

    const engine::Node& hand = *view.getArrow()->getOwnChildren().front();
    EXPECT_FALSE(hand.getWorldBounds().intersects(caption.getWorldBounds()));
    EXPECT_GE(hand.getWorldBounds().minY(), 0);
}

}  // namespace
