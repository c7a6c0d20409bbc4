/*
 * Runs the client's shared socket against a raw TCP server on loopback and checks framing,
 * delivery order, lost connections and unsent data. Reply bytes go from Peer through the socket's
 * update to the chat handler, which fills lines_. A lost connection travels as an event and lands
 * in losses_ when EventManager cycles. The socket and both managers are shared instances, while
 * the peer, the listener node and the two lists are made anew for each test. Tests connect first
 * and then drive the socket by hand, mostly through poll.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/EventManager.h"
#include "engine/scene/Node.h"
#include "net/connect/socket/Socket.h"
#include "net/data/Chat.pb.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "net/messages/NetDataTranslater.h"

namespace {

using VQNet::NetDataTranslater;

/// A server on a loopback port of its own that accepts one client and speaks raw bytes.
class Peer {
public:
    Peer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The braces leave the port zero, so bind takes whichever port is free and runs side by
        // side do not collide.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // getsockname reads back the port that bind picked. The size goes in as the room
        // available, so it must be set before the call.
        socklen_t size = sizeof(address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 1);
    }
    ~Peer() {
        // client_ is -1 before accept and again after hangUp, so a descriptor is not closed a
        // second time here.
        if (client_ >= 0) ::close(client_);
        ::close(listener_);
    }

    uint16_t port() const { return port_; }
    // Blocks until a client is waiting, so the client has to start connecting first. The listen
    // backlog holds it meanwhile, which lets one thread play both ends.
    void accept() { client_ = ::accept(listener_, nullptr, nullptr); }
    void write(std::string_view bytes) const {
        // MSG_NOSIGNAL turns a write to a closed client into an error return instead of a SIGPIPE
        // that would end the test run. The whole text must also be taken by a single send.
        ASSERT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }
    void hangUp() {
        ::close(client_);
        client_ = -1;
    }
    /// Reads until `count` bytes have come, or the client has gone.
    std::string read(size_t count) const {
        // One recv may bring only part of what was asked for, so the buffer is made full size,
        // filled piece by piece and cut to what came.
        std::string bytes(count, '\0');
        size_t done = 0;
        while (done < count) {
            const ssize_t got = ::recv(client_, bytes.data() + done, count - done, 0);
            // Zero means the client closed its end and a negative value is an error; both leave
            // the result shorter than asked.
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        bytes.resize(done);
        return bytes;
    }

private:
    int listener_ = -1;
    int client_ = -1;
    uint16_t port_ = 0;
};

std::string chatFrame(const std::string& content) {
    // Partial serialization skips the check for required fields, so a line with nothing but its
    // content can be sent.
    VQNet::GCChatMsgData line;
    line.set_content(content);
    return NetDataTranslater::createSendData(MessageId::ChatMsgReply, line.SerializePartialAsString());
}

// Builds the six bytes that open a frame: a four-byte length and a two-byte id, both big-endian.
// header(6, 4731) is 00 00 00 06 12 7B, and a length of -1 goes out as FF FF FF FF.
std::string header(int32_t length, uint16_t id) {
    const uint32_t wire = htonl(static_cast<uint32_t>(length));
    const uint16_t wireId = htons(id);
    return std::string(reinterpret_cast<const char*>(&wire), 4) +
           std::string(reinterpret_cast<const char*>(&wireId), 2);
}

class SocketTest : public testing::Test {
protected:
    // The members are built before this body runs, so listener_ already exists when both
    // subscriptions name it as their target.
    SocketTest() {
        VQNet::MessageManager::shareInstance()->addHandleCallBack(MessageId::ChatMsgReply, listener_.get(),
                                                                  [this](const VQNet::GCChatMsgData& line) {
                                                                      // The line is noted before the socket is closed, so
                                                                      // the test can tell that the handler ran. The close
                                                                      // happens while the socket is still handing out
                                                                      // messages.
                                                                      lines_.push_back(line.content());
                                                                      if (line.content() == "hang up")
                                                                          socket().closeSocket();
                                                                  });
        EventManager::shareInstance()->regEvent(VarnokEventType::ConnectionLost, listener_.get(),
                                                [this](VarnokEventType, int value) { losses_.push_back(value); });
    }

    static VQNet::Socket& socket() { return *VQNet::Socket::shareSocket(); }

    void connect() {
        ASSERT_EQ(socket().connectSocket("127.0.0.1", peer_.port()), 0);
        peer_.accept();
    }
    /// Polls as the frames of a second would.
    void poll(int times = 60) {
        // Sixty rounds with a pause of 500 microseconds take at least 30 ms, not a real second.
        // The socket is updated before the events are cycled, so a loss found by a read can be
        // heard in the same round.
        for (int i = 0; i < times; ++i) {
            socket().update(0);
            EventManager::shareInstance()->cycle();
            ::usleep(500);
        }
    }

    Peer peer_;
    engine::Ref<engine::Node> listener_ = engine::Node::create();
    std::vector<std::string> lines_;
    std::vector<int> losses_;
};

// Polling after each byte shows the socket an unfinished frame of every possible length. The three
// frames in one write then test the opposite case, where a read holds more than one frame.
TEST_F(SocketTest, FramesSplitAtEveryByteOrPackedTogetherArriveWholeAndInOrder) {
    connect();
    const std::string first = chatFrame("first");
    for (const char byte : first) {
        peer_.write(std::string(1, byte));
        poll(2);
    }
    peer_.write(chatFrame("second") + chatFrame("third") + chatFrame("fourth"));
    poll();
    EXPECT_EQ(lines_, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_TRUE(losses_.empty());
}

TEST_F(SocketTest, ImpossibleLengthsAndAHangUpMidFrameAreLostConnections) {
    struct Case {
        std::string bytes;
        bool hangUp;
        // The value that the ConnectionLost event carries: 0 for a length that cannot be right, 1
        // for a peer that closed.
        int loss;
    };
    // A frame counts its own six-byte header, so 5 is too short, as is -1, and the third is one
    // byte over the limit. The last case is a sound frame cut after nine bytes.
    const std::vector<Case> cases = {
        {header(5, 2502), false, 0},
        {header(-1, 2502), false, 0},
        {header(NetDataTranslater::kLongestFrame + 1, 2502), false, 0},
        {chatFrame("cut").substr(0, 9), true, 1},
    };
    for (const Case& each : cases) {
        // Cleared for each case, so the comparison below demands exactly one event from this
        // connection.
        losses_.clear();
        connect();
        peer_.write(each.bytes);
        if (each.hangUp) peer_.hangUp();
        poll();
        EXPECT_EQ(losses_, std::vector<int>{each.loss}) << each.bytes.size() << " bytes";
        EXPECT_FALSE(socket().isConnected());
        socket().closeSocket();
    }
    EXPECT_TRUE(lines_.empty());
}

// Both frames arrive in one write, so the second may already be buffered when the first closes the
// socket. It must still not be delivered, and closing from our own side is not reported as a loss.
TEST_F(SocketTest, AHandlerThatClosesTheSocketEndsTheDelivery) {
    connect();
    peer_.write(chatFrame("hang up") + chatFrame("never"));
    poll();
    EXPECT_EQ(lines_, std::vector<std::string>{"hang up"});
    EXPECT_TRUE(losses_.empty());
}

TEST_F(SocketTest, AFullSendBufferKeepsEveryByteInOrder) {
    connect();
    std::string sent;
    // About 8 MB is queued before the peer reads anything, far more than socket buffers usually
    // take, so the socket has to keep the rest. The changing letter makes a swapped or missing
    // frame show up.
    for (int i = 0; i < 8000; ++i) {
        const std::string frame = chatFrame(std::string(1000, static_cast<char>('a' + i % 26)));
        sent += frame;
        socket().sendData(frame);
    }
    std::string received;
    while (received.size() < sent.size()) {
        // Each update writes out more of the backlog, and the read then makes room for the next
        // one.
        socket().update(0);
        received += peer_.read(std::min<size_t>(65536, sent.size() - received.size()));
    }
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
    EXPECT_TRUE(received == sent);
    EXPECT_TRUE(socket().isConnected());
}

// A request with nothing set is its header alone, which counts itself.
TEST_F(SocketTest, ARequestWithNoFieldsSetGoesOutAsSixBytes) {
    connect();
    VQNet::MessageManager::shareInstance()->sendMsg(MessageId::UpgradeLegion, VQNet::CGUpgradeLegionData());
    VQNet::MessageManager::shareInstance()->sendMsg(MessageId::UpgradeLegion, VQNet::CGUpgradeLegionData());
    socket().update(0);
    // Hanging up ends the peer's read with whatever came.
    socket().closeSocket();
    // Asking for 64 bytes where 12 are expected would also reveal anything sent in excess.
    EXPECT_EQ(peer_.read(64), header(6, 4731) + header(6, 4731));
}

TEST_F(SocketTest, WritingToAPeerThatHasGoneRaisesNoSignal) {
    connect();
    peer_.hangUp();
    // Sending goes on after the connection is lost, and the loss must still be reported only once.
    for (int i = 0; i < 50; ++i) {
        socket().sendData(chatFrame(std::string(10000, 'x')));
        poll(1);
    }
    EXPECT_FALSE(socket().isConnected());
    EXPECT_EQ(losses_.size(), 1u);
}

TEST_F(SocketTest, AReplyThatDoesNotParseIsDroppedAndTheNextOneStillArrives) {
    VQNet::GCChatMsgData line;
    line.set_content("half read");
    const std::string whole = line.SerializePartialAsString();
    const std::string malformed[] = {
        whole.substr(0, whole.size() - 3),  // a text cut short
        whole + "\x08\x80",                 // a number that never ends
        whole + "\x0f",                     // a field of no wire type
    };
    connect();
    for (const std::string& body : malformed) {
        // createSendData gives the broken body a matching length, so the stream stays in step and
        // only that one message is dropped.
        peer_.write(NetDataTranslater::createSendData(MessageId::ChatMsgReply, body) + chatFrame("next"));
        poll();
    }
    EXPECT_EQ(lines_, (std::vector<std::string>{"next", "next", "next"}));
    EXPECT_TRUE(socket().isConnected());
    EXPECT_TRUE(losses_.empty());
}

TEST_F(SocketTest, AFailedSendLosesTheConnectionWithoutWaitingForARead) {
    connect();
    peer_.hangUp();
    // Only writes: the peer's reset must be noticed by the write that fails on it, not by a later read.
    for (int i = 0; i < 200 && socket().isConnected(); ++i) {
        socket().sendData(chatFrame("anyone there?"));
        ::usleep(1000);
    }
    // The loop above never cycles the events, so the loss is handed out only here.
    EventManager::shareInstance()->cycle();
    EXPECT_FALSE(socket().isConnected());
    // A failed write reports 0, unlike the 1 of a hang-up in the middle of a frame.
    EXPECT_EQ(losses_, std::vector<int>{0});
}

}  // namespace
