#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "net/data/Legion.pb.h"
#include "net/messages/AbstractHandler.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr MessageId kId = MessageId::UpgradeLegionReply;
constexpr MessageId kOtherId = MessageId::AgreeApplyLegionReply;

/// A registry of its own with a few listeners, and the names of the callbacks that each delivery reached, in order.
class ReplyRegistry : public testing::Test {
protected:
    AbstractHandler::Callback saying(std::string name) {
        return [this, name = std::move(name)](const google::protobuf::Message&) { called_.push_back(name); };
    }
    void subscribe(engine::Object* target, const char* key, MessageId id = kId) {
        registry_.registerMsg(id, target, key, saying(key));
    }
    std::vector<std::string> deliver(MessageId id = kId) {
        called_.clear();
        registry_.handleMsg(id, VQNet::GCUpgradeLegionData());
        return called_;
    }

    AbstractHandler registry_;
    std::vector<std::string> called_;
    engine::Ref<engine::Node> first_ = engine::make<engine::Node>();
    engine::Ref<engine::Node> second_ = engine::make<engine::Node>();
};

TEST_F(ReplyRegistry, ATargetHoldsACallbackOnceAndItsOthersInTheOrderMade) {
    subscribe(first_, "a");
    subscribe(first_, "a");
    EXPECT_EQ(registry_.subscriberCount(kId), 1u);
    EXPECT_TRUE(registry_.unregisterMsg(kId, first_));
    EXPECT_THAT(deliver(), IsEmpty());

    subscribe(first_, "a");
    subscribe(second_, "c");
    subscribe(first_, "b");
    EXPECT_THAT(deliver(), ElementsAre("a", "c", "b"));
    // One removal takes the target's first subscription only.
    registry_.unregisterMsg(kId, first_);
    EXPECT_THAT(deliver(), ElementsAre("c", "b"));
    EXPECT_THAT(deliver(kOtherId), IsEmpty());
}

TEST_F(ReplyRegistry, RemovingReportsWhetherTheIdWasEverHeardAndANullTargetEndsEveryone) {
    EXPECT_FALSE(registry_.unregisterMsg(kId, first_));
    subscribe(first_, "a");
    subscribe(second_, "b");
    EXPECT_TRUE(registry_.unregisterMsg(kId, engine::make<engine::Node>())) << "a stranger changes nothing";
    EXPECT_THAT(deliver(), ElementsAre("a", "b"));
    EXPECT_TRUE(registry_.unregisterMsg(kId, nullptr));
    EXPECT_THAT(deliver(), IsEmpty());
    EXPECT_EQ(registry_.subscriberCount(), 0u);
    // The id stays known once it has been heard.
    EXPECT_TRUE(registry_.unregisterMsg(kId, first_));
}

// What a callback changes while a message is handed round: added ones still hear it, removed ones no longer do, and
// nobody hears it twice.
TEST_F(ReplyRegistry, ACallbackMayChangeTheListenersOfTheMessageItIsHandling) {
    const engine::Ref<engine::Node> late = engine::make<engine::Node>();
    registry_.registerMsg(kId, first_, "renews", [this, &late](const google::protobuf::Message&) {
        called_.push_back("renews");
        subscribe(late, "late");
        registry_.registerMsg(kId, first_, "renews", saying("renewed"));
        registry_.unregisterMsg(kId, second_);
    });
    subscribe(second_, "removed");
    EXPECT_THAT(deliver(), ElementsAre("renews", "late"));
    EXPECT_THAT(deliver(), ElementsAre("renewed", "late"));

    // A callback that ends its own subscription and everybody's.
    registry_.registerMsg(kOtherId, first_, "ends", [this](const google::protobuf::Message&) {
        called_.push_back("ends");
        registry_.unregisterMsg(kOtherId, nullptr);
    });
    subscribe(second_, "after", kOtherId);
    EXPECT_THAT(deliver(kOtherId), ElementsAre("ends"));
    EXPECT_THAT(deliver(kOtherId), IsEmpty());
}

TEST_F(ReplyRegistry, ADestroyedTargetIsPassedOver) {
    subscribe(first_, "a");
    {
        const engine::Ref<engine::Node> brief = engine::make<engine::Node>();
        subscribe(brief, "brief");
    }
    engine::FramePool::drain();
    EXPECT_THAT(deliver(), ElementsAre("a"));
    EXPECT_EQ(registry_.subscriberCount(kId), 1u);
}

}  // namespace
