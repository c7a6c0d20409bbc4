/*
 * Puts the game under random input and forged replies, and checks that it gives back its nodes and
 * subscriptions. A script notes the counts, opens and leaves a screen or runs a stress command,
 * then compares. The noted counts live in one static that each remember-counts overwrites.
 */
#include <fmt/format.h>

#include "bus/EventManager.h"
#include "engine/scene/Node.h"
#include "net/messages/MessageManager.h"
#include "tools/drive/Command.h"
#include "tools/drive/HostileServer.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/WireMessages.h"

namespace drive {
namespace {

size_t subscribersOf(int id) {
    return VQNet::MessageManager::shareInstance()->subscriberCount(static_cast<MessageId>(id));
}

/// What a screen or a raid that was left again should have given back.
struct Counts {
    size_t liveNodes = 0;
    size_t replySubscribers = 0;
    size_t eventSubscriptions = 0;

    static Counts now() {
        return {static_cast<size_t>(engine::Node::liveCount()),
                VQNet::MessageManager::shareInstance()->subscriberCount(),
                EventManager::shareInstance()->subscriptionCount()};
    }
    std::string describe() const {
        return fmt::format("{} live nodes, {} reply subscribers, {} event subscriptions", liveNodes, replySubscribers,
                           eventSubscriptions);
    }
    // Compares each field, so a new count joins the check by itself, but now and describe must be
    // extended by hand.
    bool operator==(const Counts&) const = default;
};

// Holds zeros until remember-counts has run, so expect-counts needs it first.
Counts remembered;

const Command rememberCounts("remember-counts", "note live nodes and subscriptions, for expect-counts",
                             [](Game&, Arguments&) { remembered = Counts::now(); });

const Command expectCounts("expect-counts", "live nodes and subscriptions are back at what remember-counts noted",
                           [](Game&, Arguments&) {
                               // The counts must be equal: fewer than noted fails just as more
                               // does.
                               if (const Counts counts = Counts::now(); counts != remembered)
                                   throw Failure(fmt::format("{}, where there were {}", counts.describe(),
                                                             remembered.describe()));
                           });

const Command monkey("monkey N SEED", "make N random taps, drags and texts", [](Game& game, Arguments& arguments) {
    const int count = arguments.integer();
    // One player makes the whole run, so its state carries over from act to act.
    Monkey player(game, arguments.integer());
    for (int i = 0; i < count; ++i) player.act();
});

const Command hostile("hostile SEED [heard|ID...]", "forge every reply, those with a subscriber, or these",
                      [](Game& game, Arguments& arguments) {
                          const int seed = arguments.integer();
                          std::vector<int> ids;
                          while (arguments.nextIsNumber()) ids.push_back(arguments.integer());
                          // No ids given means the full list, chosen before the filter below.
                          // "hostile 5 heard" thus narrows the full list to replies with a
                          // subscriber, while "hostile 5 12 heard" keeps 12 only if something
                          // subscribes to it.
                          if (ids.empty()) ids = replyIds();
                          if (!arguments.empty() && arguments.word() == "heard")
                              std::erase_if(ids, [](int id) { return subscribersOf(id) == 0; });
                          // The subscribers were counted before the first forged reply, so the
                          // list stays as it is even if screens come or go during the run.
                          attackWithReplies(game, ids, seed);
                      });

}  // namespace
}  // namespace drive
