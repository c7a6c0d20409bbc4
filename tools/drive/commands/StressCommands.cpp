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

const Command monkey("monkey N SEED", "make N random taps, drags and texts", [](Game& game, Arguments& arguments) {
    const int count = arguments.integer();
    Monkey player(game, arguments.integer());
    for (int i = 0; i < count; ++i) player.act();
});

const Command hostile("hostile SEED [heard|ID...]", "forge every reply, those with a subscriber, or these",
                      [](Game& game, Arguments& arguments) {
                          const int seed = arguments.integer();
                          std::vector<int> ids;
                          while (arguments.nextIsNumber()) ids.push_back(arguments.integer());
                          if (ids.empty()) ids = replyIds();
                          if (!arguments.empty() && arguments.word() == "heard")
                              std::erase_if(ids, [](int id) { return subscribersOf(id) == 0; });
                          attackWithReplies(game, ids, seed);
                      });

}  // namespace
}  // namespace drive
