/*
 * Checks node lifetime, updates, timers, actions, touch order, coordinate spaces and menus on the
 * running scene. Tests attach signed callbacks to nodes, advance time with frames or send touches,
 * and compare the order of the signatures or the state of the nodes. Time moves only in those
 * steps, so the expected positions and counts can be worked out exactly from the step lengths.
 */
#include "engine/scene/Actions.h"
#include "engine/scene/Menu.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One callback signs both updates and touches that begin, so a test uses a probe for one of the
// two.
class Probe : public Layer {
public:
    explicit Probe(std::function<void()> called) : called_(std::move(called)) {}
    void update(float) override { called_(); }
    // The callback runs before claims is returned, so a probe that declines a touch still signs
    // that it was asked.
    bool handleTouchBegan(const Touch&) override { return called_(), claims; }
    void handleTouchEnded(const Touch&) override { ++ends; }

    bool claims = true;
    int ends = 0;

private:
    std::function<void()> called_;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, RemovedNodesAreForgottenAtOnceAndFreedAtTheFramesEnd) {
    const int before = Node::liveCount();
    Node* parent = add(Node::create());
    const Weak<Node> child = Node::create();
    parent->addChild(child);
    // Held by nothing, yet counted until the frame ends: with the parent and the child it makes
    // the three extra nodes below.
    Node::create();

    parent->removeFromParent();
    EXPECT_EQ(child.get(), nullptr);
    EXPECT_EQ(Node::liveCount(), before + 3);

    // Within the same frame the removed nodes still live, so adding the parent back makes the weak
    // pointer yield the child again.
    add(parent);
    EXPECT_NE(child.get(), nullptr);
    parent->removeFromParent();
    frames(1);
    EXPECT_TRUE(child.expired());
    EXPECT_EQ(Node::liveCount(), before);
}

// Added in the reverse of the expected order, so that only priority, -1 before 1, and the rule
// that timers come last can produce it.
TEST_F(SceneTest, UpdatesRunByPriorityBeforeTimers) {
    add(Node::create())->schedule("timer", 0, sign("timer"));
    add(make<Probe>(sign("late")))->scheduleUpdate(1);
    add(make<Probe>(sign("early")))->scheduleUpdate(-1);
    frames(1);
    EXPECT_THAT(calls(), ElementsAre("early", "late", "timer"));
}

TEST_F(SceneTest, TimersWaitForTheSceneKeepTheirTimeAndFireOnceAFrame) {
    // The Ref keeps the node alive through the frames it spends outside the scene, which would
    // otherwise free it.
    const Ref<Node> node = Node::create();
    node->schedule("tick", 2, sign("tick"));
    // These three seconds do not count, as the node is not in the scene yet.
    frames(3, 1);
    add(node.get())->setVisible(false);
    frames(1, 1);
    // Scheduling the same name again changes the interval but keeps the callback and the second
    // already waited. The next 0.5 reaches 1.5 and fires, and the step of 10 fires once more, not
    // six times.
    node->schedule("tick", 1.5f, sign("other"));
    EXPECT_THAT(calls(), IsEmpty());
    frames(1, 0.5f);
    frames(1, 10);
    EXPECT_THAT(calls(), ElementsAre("tick", "tick"));
}

// The child's callback removes the screen and can still read the child afterwards, since nodes are
// freed at the frame's end. The screen's own timer and its action, due after 0.03 seconds, stay
// silent through five frames.
TEST_F(SceneTest, ACallbackMayRemoveItsAncestorAndNothingBelowRunsAgain) {
    Node* screen = add(Node::create());
    Node* child = Node::create();
    screen->addChild(child);
    child->schedule("close", 0, [&] {
        screen->removeFromParent();
        calls_.push_back("went on as " + std::to_string(child->getTag()));
    });
    screen->schedule("later", 0, sign("timer"));
    screen->runAction(act::sequence({act::delay(0.03f), act::call(sign("action"))}));
    frames(5);
    EXPECT_THAT(calls(), ElementsAre("went on as -1"));
}

TEST_F(SceneTest, LeavingByHandOnlyPauses) {
    Node* node = add(make<Probe>(sign("touch")));
    node->listenForTouches(0, Swallow::Yes);
    node->schedule("tick", 0, sign("tick"));
    // Leaving twice is undone by one onEnter, and the single tick and touch show that nothing was
    // registered twice.
    node->onExit();
    node->onExit();
    frames(1);
    tap({1, 1});
    EXPECT_THAT(calls(), IsEmpty());
    node->onEnter();
    frames(1);
    tap({1, 1});
    EXPECT_THAT(calls(), ElementsAre("tick", "touch"));
}

TEST_F(SceneTest, AnEndedSceneIsLeftWithWhatWasToComeAndTheNextEntersAtOnce) {
    add(make<Probe>(sign("tick")))->scheduleUpdate(0);
    // The new scene is still pending when endScene comes, so the next step leaves both, without
    // another update of the old one.
    Director::instance().runScene(Scene::create());
    Director::instance().endScene();
    frames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
    EXPECT_THAT(calls(), IsEmpty());

    const Ref<Scene> next = Scene::create();
    // With no scene running, the new one enters without waiting for a step.
    Director::instance().runScene(next);
    EXPECT_EQ(Director::instance().getRunningScene(), next.get());
}

TEST_F(SceneTest, MovesAddUpAndSequencesCarryTheirRemainder) {
    Node* node = add(Node::create());
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::sequence({act::moveBy(0.25f, {0, 10}), act::call(sign("half")), act::moveBy(0.5f, {0, 40})}));
    // Half of the first move gives x = 50. The sequence spends 0.25 on its first 10, and the other
    // 0.25 covers half of the 40, so y = 10 + 20 = 30.
    frames(1, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 30));
    frames(2, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_THAT(calls(), ElementsAre("half"));
    EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(SceneTest, AReversedEasedActionUndoesIt) {
    Node* node = add(Node::create());
    // Forth and back take 1 second each, so two rounds take 4 seconds, or 240 frames. After 45
    // frames, at 0.75 seconds, the easing has overshot the scale of 2.
    const auto out = act::back(Ease::Out, act::parallel({act::scaleBy(1, 2), act::rotateBy(0.5f, 90)}));
    node->runAction(act::repeat(act::sequence({out, out->reversed(), act::call(sign("round"))}), 2));
    frames(45);
    EXPECT_GT(node->getScale(), 2);
    frames(195);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
    EXPECT_THAT(calls(), ElementsAre("round", "round"));
}

TEST_F(SceneTest, StoppingInsideASequenceEndsItsMoves) {
    Node* node = add(Node::create());
    // Without the stop the move would follow in the same step and reach x = 10 after ten frames.
    node->runAction(act::forever(act::sequence({act::call([&] { node->stopAllActions(); }), act::moveBy(1, {60, 0})})));
    frames(10);
    EXPECT_EQ(node->getPosition(), Vec2());
}

TEST_F(SceneTest, TouchesGoByPriorityThenLatestAndStopAtASwallower) {
    const auto listen = [&](const char* name, int priority, Swallow swallow) {
        Probe* probe = add(make<Probe>(sign(name)));
        probe->listenForTouches(priority, swallow);
        return probe;
    };
    // The lowest number is asked first, and among equals the latest added. First claims without
    // swallowing, declines passes the touch on despite its Swallow::Yes, and modal ends the round,
    // so behind is never asked.
    listen("behind", 1, Swallow::No);
    Probe* modal = listen("modal", 0, Swallow::Yes);
    Probe* declines = listen("declines", 0, Swallow::Yes);
    Probe* first = listen("first", -5, Swallow::No);
    declines->claims = false;

    tap({1, 1});
    EXPECT_THAT(calls(), ElementsAre("first", "declines", "modal"));
    EXPECT_THAT((std::array{first->ends, declines->ends, modal->ends}), ElementsAre(1, 0, 1));

    touches::begin(0, {1, 1});
    // A listener removed during a touch gets no end for it: its count stays at 1.
    modal->removeFromParent();
    touches::end(0, {1, 1});
    EXPECT_EQ(modal->ends, 1);
}

TEST_F(SceneTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
    Layer* layer = Layer::create();
    layer->setScale(2);
    // A layer scales about its centre, (100, 50) in this window, so that point stays put.
    EXPECT_EQ(layer->convertToWorldSpace({100, 50}), Vec2(100, 50));

    Node* node = Node::create();
    node->setContentSize({20, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 50);
    node->setRotation(90);
    layer->addChild(node);
    // The point lies 10 to the right of the anchor. A clockwise quarter turn puts it 10 below, at
    // (100, 40), and the layer's scale doubles that distance to (100, 30).
    EXPECT_LT(node->convertToWorldSpace({20, 5}).distanceTo({100, 30}), 1e-3);
}

TEST_F(SceneTest, AMenuActsOnTheItemUnderTheReleasedFinger) {
    MenuItem* upper = MenuItem::createWithText("Upper", sign("upper"));
    MenuItem* lower = MenuItem::createWithText("Lower", sign("lower"));
    add(Menu::create({upper, lower}))->alignVertically();
    // Pressed on one item and released on the other: only the second acts. The tap on the disabled
    // item then adds nothing.
    drag(upper->getWorldBounds().centre(), lower->getWorldBounds().centre());
    upper->setEnabled(false);
    tap(upper->getWorldBounds().centre());
    EXPECT_THAT(calls(), ElementsAre("lower"));
}

}  // namespace
}  // namespace engine
