/*
 * Runs a real server inside the test process and talks to it over loopback TCP, all driven from
 * the test's own thread. The server moves only when polled, so every send and receive of a client
 * polls it and drains the socket; by the time a request returns, its answer is at hand. Frames are
 * forgotten at the next send, while properties and the base outlive it. Clients hold a reference
 * to the fixture's server pointer and not to the server, so a test can stop and restart the server
 * under them.
 */
#include "ServerTest.h"

#include <arpa/inet.h>
#include <google/protobuf/text_format.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/data/Human.pb.h"
#include "net/data/Player.pb.h"
#include "server/transport/Frame.h"

namespace {

/// Ten in the morning of 1 March 2027.
constexpr int64_t kStartTime = 1'803'895'200'000;

}  // namespace

WireClient::WireClient(std::unique_ptr<standin::Server>& server, const std::string& address, int port)
    : server_(server), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &peer.sin_addr);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&peer), sizeof peer), 0);
}

WireClient::~WireClient() {
    ::close(socket_);
}

void WireClient::sendFrame(MessageId id, const std::string& body) {
    sendBytes(standin::encodeFrame(id, body));
}

void WireClient::sendBytes(const std::string& bytes) {
    // Pushes that came earlier are taken in first, so that their properties count, and then
    // forgotten; what frames_ holds afterwards came with or after this request.
    receive();
    frames_.clear();
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    receive();
}

void WireClient::receive() {
    // Starts at 1 so that the body runs at least once. An empty socket gives -1, which ends the
    // loop unless the server is still busy; a stopped server is null and ends it too.
    for (ssize_t count = 1; count > 0 || (count < 0 && server_ && server_->isBusy());) {
        // A password's hash is made on another thread, whose end the server hears of.
        if (count < 0) server_->wait(10);
        if (server_) server_->poll();
        char chunk[1 << 16];
        count = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (count > 0) unread_.append(chunk, count);
        // Zero is the peer's orderly close, and EAGAIN only says that nothing is waiting; other
        // errors count as closed.
        if (count == 0 || (count < 0 && errno != EAGAIN)) {
            closed_ = true;
            break;
        }
    }
    // TCP keeps no frame boundaries: a chunk may hold several frames or part of one. The header
    // check comes first because the length is read from the bytes, and an unfinished frame stays
    // in unread_ for the next call.
    while (unread_.size() >= standin::kFrameHeaderSize && unread_.size() >= standin::frameLength(unread_)) {
        const size_t length = standin::frameLength(unread_);
        keep(standin::frameId(unread_), unread_.substr(0, length).substr(standin::kFrameHeaderSize));
        unread_.erase(0, length);
    }
}

void WireClient::keep(MessageId id, const std::string& body) {
    frames_.emplace_back(id, body);
    if (id == MessageId::AllBuilding) base_.ParseFromString(body);
    if (id != MessageId::CharacterProperties) return;
    // got() reads the newest frame of its class, which is this one only because it was appended
    // above. Keys that the frame leaves out keep their earlier values.
    const auto changed = got<VQNet::GCCharacterPropertiesData>();
    for (const auto& pair : changed.property()) properties_[pair.key()] = pair.value();
}

std::vector<int> WireClient::ids() const {
    std::vector<int> ids;
    for (const auto& [id, body] : frames_) ids.push_back(static_cast<int>(id));
    return ids;
}

std::string WireClient::refusal() const {
    // Looks before it calls got(), which would fail the test when there is no such frame.
    const bool refused = std::ranges::count(ids(), static_cast<int>(MessageId::SystemMessage)) > 0;
    return refused ? got<VQNet::GCSystemMessageData>().content() : "";
}

VQNet::CommonBuildingDetailInfoData WireClient::building(int type) const {
    for (const auto& record : base_.commonbuildingdetailinfodata()) {
        if (record.buildingid() == type) return record;
    }
    return {};
}

void WireClient::parseText(const std::string& fields, google::protobuf::Message& message) {
    google::protobuf::TextFormat::Parser parser;
    // Lets a test leave out required fields, as the partial serialising in ask() does too.
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(fields, &message)) << fields;
}

std::string WireClient::lastBody(MessageId id) const {
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
        if (frame->first == id) return frame->second;
    }
    ADD_FAILURE() << "no frame " << static_cast<int>(id) << " among " << testing::PrintToString(ids());
    return "";
}

ServerTest::ServerTest() : now_(kStartTime) {
    const int process = getpid();
    // Spreads the process id over the address so that test processes running side by side do not
    // share one: 70000 gives 127.65.17.112.
    options_.address = fmt::format("127.{}.{}.{}", 64 + (process >> 16), (process >> 8) & 0xFF, process & 0xFF);
    options_.dataFolder = std::filesystem::temp_directory_path() / fmt::format("stellowarde-server-test-{}", process);
    options_.contentFolder = SOURCE_DIR "/content";
    options_.clock = [this] { return now_; };
    options_.log = [this](std::string_view line) { log_.append(line) += '\n'; };
    // Process ids come round again, so a folder left by a killed run could otherwise be loaded as
    // this test's world.
    std::filesystem::remove_all(options_.dataFolder);
    start();
}

ServerTest::~ServerTest() {
    std::filesystem::remove_all(options_.dataFolder);
}

WireClient& ServerTest::connect(int port) {
    return *clients_.emplace_back(std::make_unique<WireClient>(server_, options_.address, port));
}

WireClient& ServerTest::newcomer(const std::string& device) {
    WireClient& client = connect();
    client.ask<VQNet::CGPlayerLoginData>(fmt::format("quick: true deviceId: '{}'", device));
    return client;
}

WireClient& ServerTest::veteran(const std::string& device) {
    server_->setVeteranGuests(true);
    WireClient& client = newcomer(device);
    // The login is already done when newcomer() returns, so the switch covers this one guest and
    // later ones start as newcomers again.
    server_->setVeteranGuests(false);
    return client;
}

void ServerTest::hangUp(WireClient& client) {
    // Destroying the client closes its socket, and the reference passed in dangles from here on.
    std::erase_if(clients_, [&client](const auto& kept) { return kept.get() == &client; });
}

void ServerTest::passSeconds(int64_t seconds) {
    now_ += seconds * 1000;
    // It is the clients' polling that runs the server's timers; with no client connected only the
    // clock moves.
    for (const auto& client : clients_) client->receive();
}

void ServerTest::start() {
    // The new server is built before the assignment releases an old one, so a restart calls stop()
    // first, lest two share the folder and address.
    server_ = std::make_unique<standin::Server>(options_);
}
