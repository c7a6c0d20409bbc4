#include <gtest/gtest.h>

#include "server/core/Rules.h"

namespace {

constexpr MessageId kRequests[] = {
#define WIRE_REQUEST(id, Name, Class) MessageId::Name,
#include "net/data/MessageTable.def"
};

/// Those that nothing in the client reaches too: a request left unhandled is one that the stand-in cannot answer.
TEST(Coverage, EveryRequestHasAHandler) {
    std::vector<int> unhandled;
    for (const MessageId id : kRequests) {
        if (!standin::allRules().findHandler(id)) unhandled.push_back(static_cast<int>(id));
    }
    EXPECT_TRUE(unhandled.empty()) << fmt::format("no handler for {}", fmt::join(unhandled, " "));
}

}  // namespace
