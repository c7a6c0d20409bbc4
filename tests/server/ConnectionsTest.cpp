#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "ServerTest.h"
#include "net/data/Player.pb.h"
#include "net/data/Store.pb.h"
#include "server/transport/Frame.h"
#include "server/transport/GamePort.h"
#include "server/transport/ServerList.h"

namespace {

using namespace VQNet;
using testing::Contains;

using ConnectionsTest = ServerTest;

long openDescriptors() {
    std::error_code error;
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {});
}

/// Lowers this process's descriptor limit for as long as it lives.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(ConnectionsTest, WithEveryDescriptorHeldBySilentPlayersAFreshLoginGetsIn) {
    // The server takes as many connections as its descriptors allow, less a reserve for the save and the list.
    stop();
    const DescriptorLimit limit(openDescriptors() + 100);
    start();
    const auto closed = [](const std::vector<WireClient*>& clients) {
        std::vector<bool> closed;
        for (WireClient* client : clients) closed.push_back((client->receive(), client->isClosed()));
        return closed;
    };
    // Guests log in and say nothing more, until the last one finds the server full.
    std::vector<WireClient*> guests;
    while (std::ranges::count(closed(guests), true) == 0 && guests.size() < 100) {
        passSeconds(1);
        guests.push_back(&newcomer(fmt::format("guest{}", guests.size())));
        ASSERT_THAT(guests.back()->ids(), Contains(2305)) << guests.size() << log_;
    }
    // The first, quiet longest, made room for it.
    EXPECT_GT(guests.size(), 20u);
    EXPECT_THAT(closed(guests), testing::ElementsAreArray([&] {
                    std::vector<bool> expected(guests.size(), false);
                    expected.front() = true;
                    return expected;
                }()));
    EXPECT_THAT(log_, testing::HasSubstr("it is the player quiet longest, quiet for"));
}

TEST_F(ConnectionsTest, WhenTheUnreadRepliesOfAllReachTheCapTheReaderFurthestBehindIsCutOff) {
    stop();
    static constexpr size_t kCap = 1 << 20;
    options_.unsentBytes = kCap;
    start();
    const std::string request = standin::encodeFrame(MessageId::OpenStore, "\x08\x04");
    WireClient& player = newcomer("player");
    player.sendBytes(request);
    const size_t replyBytes = player.got<GCOpenStoreData>().ByteSizeLong() + standin::kFrameHeaderSize;

    // Neither of them reads. Each asks for less than a connection may leave unread on its own, but together more
    // than all may.
    WireClient& furthest = newcomer("furthest");
    WireClient& behind = newcomer("behind");
    const auto ask = [&](WireClient& client, size_t bytes) {
        for (size_t asked = 0; asked < bytes; asked += 256 * replyBytes) {
            std::string requests;
            for (int count = 0; count < 256; ++count) requests += request;
            if (::send(client.descriptor(), requests.data(), requests.size(), MSG_NOSIGNAL) < 0) return;
            for (int round = 0; round < 256 / standin::GamePort::kFramesPerPoll + 1; ++round) poll();
        }
    };
    ask(behind, kCap / 2);
    ask(furthest, standin::GamePort::kMostUnsentPerConnection * 3 / 4);

    EXPECT_TRUE((furthest.receive(), furthest.isClosed())) << log_;
    EXPECT_THAT(log_, testing::HasSubstr("bytes unread, the most"));
    EXPECT_FALSE((behind.receive(), behind.isClosed()));
    player.sendBytes(request);
    EXPECT_THAT(player.ids(), testing::ElementsAre(3253));
}

TEST_F(ConnectionsTest, TheServerListIsServedWhileConnectionsThatSayNothingWait) {
    using namespace std::chrono_literals;
    // Only against a hang: idle connections here are never cut off for their time, so what is checked is whether
    // the list waits for them.
    static constexpr auto kHangGuard = 60s;
    stop();
    const standin::ServerList list(options_.address, standin::ServerList::Serving::OwnThread, 1h);
    std::vector<WireClient*> idle;
    for (int client = 0; client < 5 * standin::ServerList::kMostExchanges; ++client) {
        idle.push_back(&connect(standin::kServerListPort));
    }
    for (int fetch = 0; fetch < 3; ++fetch) {
        httplib::Client client(options_.address, standin::kServerListPort);
        client.set_read_timeout(kHangGuard);
        client.set_connection_timeout(kHangGuard);
        const auto answer = client.Get("/auth_server/gamelist?method=get_gamelist&platform=6");
        ASSERT_TRUE(answer) << fetch;
        EXPECT_THAT(answer->body, testing::HasSubstr(R"("gamelist")"));
    }
    // Those that made room were the oldest; the newest still wait.
    std::vector<bool> open;
    for (WireClient* client : idle) open.push_back((client->receive(), !client->isClosed()));
    EXPECT_FALSE(open.front());
    EXPECT_TRUE(open.back());
}

}  // namespace
