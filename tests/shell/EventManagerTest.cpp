/*
 * Checks the event bus: posting only queues an event, and cycle later calls the handlers in the
 * order of their subscription. Handlers write their name and the event's value into one shared
 * list, so a single comparison covers both who was called and when.
 */
#include "bus/EventManager.h"

#include <gmock/gmock.h>

#include "engine/scene/Node.h"

namespace {

using testing::ElementsAre;
using enum VarnokEventType;

class EventManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The nodes are kept as plain pointers, and their parent root_ holds them; this also lets
        // a test detach one during delivery.
        for (engine::Node* node : {first_, second_, third_}) root_->addChild(node);
    }

    /// Subscribes a handler that notes its name and the value, and then runs `then`.
    void listen(
        VarnokEventType type, engine::Node* target, std::string name, std::function<void()> then = [] {}) {
        onEvent(type, target, [this, name, then](VarnokEventType, int value) {
            heard_.push_back(name + std::to_string(value));
            then();
        });
    }

    EventManager& bus_ = *EventManager::shareInstance();
    engine::Ref<engine::Node> root_ = engine::Node::create();
    engine::Node* first_ = engine::Node::create();
    engine::Node* second_ = engine::Node::create();
    engine::Node* third_ = engine::Node::create();
    std::vector<std::string> heard_;
};

TEST_F(EventManagerTest, DeliversLaterInPostingOrderIncludingWhatHandlersPost) {
    listen(CommanderSent, first_, "a", [] { postEvent(ArtLoaded, 3); });
    listen(CommanderSent, second_, "b");
    listen(ArtLoaded, first_, "c");

    // Handler "a" posts ArtLoaded 3 while the queue already holds ArtLoaded 2, so "c" hears 2
    // before 3. StoryFinished has no listener and leaves no trace.
    postEvent(CommanderSent, 1);
    postEvent(StoryFinished, 9);
    postEvent(ArtLoaded, 2);
    EXPECT_TRUE(heard_.empty());

    bus_.cycle();
    bus_.cycle();
    EXPECT_THAT(heard_, ElementsAre("a1", "b1", "c2", "c3"));
}

TEST_F(EventManagerTest, SubscribingAgainReplacesTheHandlerAndMovesItToTheEnd) {
    listen(ArtLoaded, first_, "old");
    listen(ArtLoaded, second_, "b");
    listen(ArtLoaded, first_, "new");
    // Neither of these two subscriptions exists; ending them must change nothing.
    bus_.unregEvent(ArtLoaded, third_);
    bus_.unregEvent(StoryFinished, first_);

    postEvent(ArtLoaded, 1);
    bus_.cycle();
    EXPECT_THAT(heard_, ElementsAre("b1", "new1"));
}

TEST_F(EventManagerTest, AHandlerMayEndSubscriptionsWithoutAnybodyElseBeingSkipped) {
    listen(ArtLoaded, first_, "a", [this] { bus_.unregEvent(ArtLoaded, first_); });
    listen(ArtLoaded, second_, "b", [this] { third_->removeFromParent(); });
    listen(ArtLoaded, third_, "removed");

    postEvent(ArtLoaded, 1);
    // During event 1, "a" unsubscribes itself, "b" is still called and removes third_ before its
    // turn. Event 2 therefore reaches "b" alone.
    postEvent(ArtLoaded, 2);
    bus_.cycle();
    EXPECT_THAT(heard_, ElementsAre("a1", "b1", "b2"));
}

}  // namespace
