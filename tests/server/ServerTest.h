#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/data/Building.pb.h"
#include "net/data/MessageTraits.h"
#include "server/Server.h"
#include "server/core/Property.h"

/// A client that speaks raw frames and keeps all that it is sent.
class WireClient {
public:
    /// Each call polls `server` until it has answered.
    WireClient(std::unique_ptr<standin::Server>& server, const std::string& address, int port = standin::kGamePort);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    /// Sends a request given in protobuf's text format: ask<CGMoveBuildingData>("X: 3 Y: 4"). Forgets earlier frames.
    template <class Request>
    void ask(const std::string& fields = "") {
        Request request;
        parseText(fields, request);
        ask(request);
    }
    template <class Request>
    void ask(const Request& request) requires std::derived_from<Request, google::protobuf::Message> {
        sendFrame(messageIdOf<Request>, request.SerializePartialAsString());
    }
    void sendFrame(MessageId id, const std::string& body);
    void sendBytes(const std::string& bytes);
    /// Takes in what the server has pushed since.
    void receive();

    /// The ids of the frames since the last request, in order.
    std::vector<int> ids() const;
    /// The last frame of that class since the last request; fails the test if there is none.
    template <class Reply>
    Reply got() const {
        Reply reply;
        reply.ParsePartialFromString(lastBody(messageIdOf<Reply>));
        return reply;
    }
    /// The tip that the last request was refused with; empty if it was not.
    std::string refusal() const;
    /// As last pushed.
    int property(standin::Property key) { return properties_[static_cast<int>(key)]; }
    /// The first building of a type as it stood at login.
    VQNet::CommonBuildingDetailInfoData building(int type) const;
    bool isClosed() const { return closed_; }
    /// For reading and writing past the client, without polling the server.
    int descriptor() const { return socket_; }

private:
    static void parseText(const std::string& fields, google::protobuf::Message& message);
    std::string lastBody(MessageId id) const;
    void keep(MessageId id, const std::string& body);

    std::unique_ptr<standin::Server>& server_;
    int socket_;
    bool closed_ = false;
    std::string unread_;
    std::vector<std::pair<MessageId, std::string>> frames_;
    std::map<int, int> properties_;
    VQNet::GCAllBuildingData base_;
};

/// A server of its own, on its own loopback address and a simulated clock.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    WireClient& connect(int port = standin::kGamePort);
    /// Connects and logs in as the guest of a device; one not seen before starts as the name says.
    WireClient& newcomer(const std::string& device = "newcomer");
    WireClient& veteran(const std::string& device = "veteran");
    /// Closes the client's end and forgets it.
    void hangUp(WireClient& client);

    /// Moves the clock on and lets every client take in what that brings.
    void passSeconds(int64_t seconds);
    /// Moves the clock on and nothing else: the server's timers run only at its next poll.
    void moveClock(int64_t milliseconds) { now_ += milliseconds; }
    void start();
    /// One poll of the server, as its main loop makes.
    void poll() { server_->poll(); }
    void stop() { server_.reset(); }
    standin::Server& server() { return *server_; }
    std::filesystem::path saveFile() const { return options_.dataFolder / "world.save"; }

    standin::ServerOptions options_;
    std::string log_;

private:
    int64_t now_;
    std::unique_ptr<standin::Server> server_;
    std::vector<std::unique_ptr<WireClient>> clients_;
};
