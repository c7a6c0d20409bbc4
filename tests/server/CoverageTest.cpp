#include <gtest/gtest.h>

#include "server/core/Rules.h"

namespace {

constexpr MessageId kRequests[] = {
#define WIRE_REQUEST(id, Name, Class) MessageId::Name,
#include "net/data/MessageTable.def"
};

/// The client has a sender for these, but nothing reaches it: the settings' server-side switches, the sweep tickets'
/// purchase, the mail button's list, the chat card's commander and base entries and the achievements' reward stages.
const std::set<MessageId> kNeverSent = {
    MessageId::ClickMailButton,     MessageId::BuyRaids,
    MessageId::OpenSetPanel,        MessageId::AlterMusic,
    MessageId::AlterSound,          MessageId::ViewCommander,
    MessageId::ViewOtherBaseCenter, MessageId::OpenAchievementReward,
};

TEST(Coverage, EveryRequestThatTheClientSendsHasAHandler) {
    std::vector<int> unhandled;
    for (const MessageId id : kRequests) {
        if (!kNeverSent.contains(id) && !standin::allRules().findHandler(id)) unhandled.push_back(static_cast<int>(id));
    }
    EXPECT_TRUE(unhandled.empty()) << fmt::format("no handler for {}", fmt::join(unhandled, " "));
}

}  // namespace
