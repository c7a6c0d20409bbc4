/*
 * Checks how the server's port treats its connections: how long an unfinished frame may take, who
 * makes room when places run out, when replies leave and how many requests one connection gets
 * handled per poll. The tests move the clock with passSeconds and write raw bytes where a whole
 * frame would hide the case. Two helpers go straight to the socket, because the client's usual
 * calls also poll the server and would blur what a single poll does.
 */
#include <sys/socket.h>

#include "ServerTest.h"
#include "net/data/Player.pb.h"
#include "server/transport/Frame.h"
#include "server/transport/GamePort.h"

namespace {

using namespace VQNet;
using standin::GamePort;

using PortTest = ServerTest;

/// The frames waiting on the client's socket, taken off it without polling the server.
int takeFrames(const WireClient& client) {
    std::string bytes;
    char chunk[1 << 16];
    // MSG_DONTWAIT makes recv fail at once when nothing is waiting, which ends the loop, as does a
    // closed connection.
    for (ssize_t count; (count = ::recv(client.descriptor(), chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) {
        bytes.append(chunk, count);
    }
    int frames = 0;
    // Walks from header to header by each frame's full length. The minimum keeps remove_prefix
    // within the data if the last frame is cut short; such a frame still counts, while a rest
    // shorter than a header doesn't.
    for (std::string_view rest = bytes; rest.size() >= standin::kFrameHeaderSize; ++frames) {
        rest.remove_prefix(std::min(rest.size(), standin::frameLength(rest)));
    }
    return frames;
}

// Leaves the bytes waiting on the socket, so that one later poll() finds them all together.
void sendPast(const WireClient& client, const std::string& bytes) {
    ASSERT_EQ(::send(client.descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

TEST_F(PortTest, AConnectionThatTakesTooLongOverAFrameIsClosedAndAQuietPlayerStays) {
    const std::string store = standin::encodeFrame(MessageId::OpenStore, "\x08\x04");
    std::vector<WireClient*> idle;
    for (int client = 0; client < 10; ++client) {
        idle.push_back(&connect());  // never sends
        idle.push_back(&connect());  // half a header
        idle.back()->sendBytes(store.substr(0, 3));
        idle.push_back(&connect());  // a frame without its end
        idle.back()->sendBytes(store.substr(0, store.size() - 1));
    }
    WireClient& player = newcomer();
    WireClient& typist = newcomer("typist");  // logged in, and then slow over a frame
    typist.sendBytes(store.substr(0, 5));
    const auto open = [&idle] { return std::ranges::count_if(idle, [](auto* client) { return !client->isClosed(); }); };

    // The timeout is in milliseconds. Stopping one second short of it and then adding that second
    // pins the limit down from both sides.
    passSeconds(GamePort::kFrameTimeout / 1000 - 1);
    EXPECT_EQ(open(), 30);
    EXPECT_FALSE(typist.isClosed());
    passSeconds(1);
    EXPECT_EQ(open(), 0);
    EXPECT_TRUE(typist.isClosed());

    passSeconds(3600);
    // An hour without a byte does no harm, since this player has no frame under way; the request
    // is answered as usual.
    player.sendBytes(store);
    EXPECT_THAT(player.ids(), testing::ElementsAre(3253));
}

TEST_F(PortTest, WhenConnectionsRunOutTheStalestMakesRoomWhateverItIs) {
    stop();
    // Four places, so that a handful of clients is enough to exhaust them; the server is stopped
    // and started around the change.
    options_.gameConnections = 4;
    start();
    const auto closed = [](const std::vector<WireClient*>& clients) {
        std::vector<bool> closed;
        // receive() comes first in the comma expression, so that the client has noticed a hang-up
        // before it is asked.
        for (WireClient* client : clients) closed.push_back((client->receive(), client->isClosed()));
        return closed;
    };
    // Those that have not finished a frame go first, oldest first.
    std::vector<WireClient*> idle;
    // The pause between them gives each connection a different age.
    for (int client = 0; client < 6; ++client) {
        idle.push_back(&connect());
        idle.back()->sendBytes(std::string(2, '\0'));
        passSeconds(1);
    }
    std::vector<WireClient*> players;
    for (int player = 0; player < 4; ++player) {
        players.push_back(&newcomer(fmt::format("player{}", player)));
        EXPECT_THAT(players.back()->ids(), testing::Contains(2305)) << player << log_;
    }
    EXPECT_THAT(closed(idle), testing::Each(true));

    // With only players left, the one quiet longest makes room, although it is logged in.
    passSeconds(10);
    // All but the first player send something, which leaves that one quiet the longest.
    for (int player = 1; player < 4; ++player) players[player]->sendFrame(MessageId::OpenStore, "\x08\x04");
    passSeconds(10);
    WireClient& late = newcomer("late");
    EXPECT_THAT(late.ids(), testing::Contains(2305)) << log_;
    EXPECT_THAT(closed(players), testing::ElementsAre(true, false, false, false));

    // A connection that has framed a request but not logged in goes before a player quiet for longer.
    hangUp(late);
    // Hanging up has freed one of the four places, and the visitor takes it. The next login needs
    // a place again.
    passSeconds(1);
    WireClient& visitor = connect();
    visitor.sendFrame(MessageId::OpenStore, "\x08\x04");
    EXPECT_EQ(visitor.refusal(), "Log in first.");
    passSeconds(60);
    EXPECT_THAT(newcomer("later").ids(), testing::Contains(2305)) << log_;
    EXPECT_TRUE(closed({&visitor}).front());
    EXPECT_THAT(closed(players), testing::ElementsAre(true, false, false, false));
}

TEST_F(PortTest, EachReplyGoesOutAsItsRequestIsHandled) {
    // When the second request is refused, the answer to the first is already on its way.
    WireClient* watched = nullptr;
    bool answeredBeforeTheNext = false;
    options_.log = [&](std::string_view line) {
        char byte;
        // watched stays null until the login is over, so log lines from before are passed by.
        // MSG_PEEK looks for a byte of the first reply without taking it away.
        if (watched && line.find("refused") != std::string_view::npos)
            answeredBeforeTheNext = ::recv(watched->descriptor(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
    };
    stop();
    start();
    watched = &newcomer();
    // Both frames go out in one send, so that a single poll has the two requests before it.
    sendPast(*watched, standin::encodeFrame(MessageId::OpenStore, "\x08\x04") +
                           standin::encodeFrame(MessageId::UpgradeBuilding, "\x0A\x03nil"));
    poll();
    EXPECT_TRUE(answeredBeforeTheNext);
}

TEST_F(PortTest, AConnectionWithManyRequestsWaitingTakesOnlyItsShareOfAPoll) {
    WireClient& busy = newcomer("busy");
    WireClient& other = newcomer("other");
    std::string burst;
    for (int request = 0; request < 20; ++request) burst += standin::encodeFrame(MessageId::OpenStore, "\x08\x04");
    sendPast(busy, burst);
    sendPast(other, standin::encodeFrame(MessageId::OpenStore, "\x08\x04"));
    poll();
    EXPECT_EQ(takeFrames(other), 1);
    // The twenty requests don't hold up the other client: its one answer is there after the same
    // poll.
    EXPECT_EQ(takeFrames(busy), GamePort::kFramesPerPoll);
    // Five more polls must be enough for the rest, and none of the requests may be lost.
    for (int more = 0; more < 5; ++more) poll();
    EXPECT_EQ(takeFrames(busy), 20 - GamePort::kFramesPerPoll);
}

}  // namespace
