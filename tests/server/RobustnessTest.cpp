/*
 * Puts the server through malformed frames, split frames, slow connections, refused requests,
 * damaged saves and a disk that takes no writes. Each test makes the trouble first and then sends
 * an ordinary request or restarts the server, to see that service goes on and the state is what it
 * should be. The game port and the server list's port are both covered. The save tests work on the
 * files themselves and rely on stop() and start() to have them read again.
 */
#include <httplib.h>

#include <fstream>
#include <future>
#include <thread>

#include "ServerTest.h"
#include "balance/Catalog.h"
#include "net/data/Item.pb.h"
#include "net/data/Mecha.pb.h"
#include "net/data/Store.pb.h"
#include "server/transport/Frame.h"

namespace {

using namespace VQNet;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using RobustnessTest = ServerTest;

TEST_F(RobustnessTest, BadRequestsAreLoggedAndChangeNothing) {
    WireClient& owner = newcomer("owner");
    // The owner's building id is used by all three clients, so what refuses the stranger and the
    // thief is who they are and not a wrong id.
    const std::string center = fmt::format("buildingUUID: '{}'", owner.building(balance::BASE_CENTER).buildinguuid());

    WireClient& stranger = connect();
    stranger.ask<CGUpgradeBuildingData>(center);
    EXPECT_EQ(stranger.refusal(), "Log in first.");

    WireClient& thief = newcomer("thief");
    thief.ask<CGUpgradeBuildingData>(center);
    EXPECT_EQ(thief.refusal(), "You have no such building.");
    thief.sendFrame(MessageId::UpgradeBuilding, "\x0A\x7F");
    // A payload that cannot be used is still answered, with a single 2002. The unknown message id
    // below gets no answer and leaves only a line in the log.
    EXPECT_THAT(thief.ids(), ElementsAre(2002));
    thief.sendFrame(static_cast<MessageId>(9999), "");
    EXPECT_THAT(thief.ids(), IsEmpty());
    EXPECT_THAT(log_, HasSubstr("9999"));

    // The length is given because the text holds zero bytes, and would otherwise end at the first.
    // Each header has its own connection, as the server is expected to close it.
    for (const std::string& header : {std::string("\0\0\0\5\0\0", 6), std::string(6, '\xFF')}) {
        WireClient& vandal = connect();
        vandal.sendBytes(header);
        EXPECT_TRUE(vandal.isClosed());
    }

    // The owner's upgrade still goes through, so the attempts above neither started it nor stopped
    // the server.
    owner.ask<CGUpgradeBuildingData>(center);
    EXPECT_EQ(owner.ids().front(), 2944);
}

TEST_F(RobustnessTest, FramesMayArriveInPiecesOrTogether) {
    WireClient& client = newcomer();
    const std::string frame = standin::encodeFrame(MessageId::OpenStore, "\x08\x04");
    // One send for each byte: the server has to keep the pieces until the frame is whole, and then
    // answer once.
    for (const char byte : frame) client.sendBytes({byte});
    EXPECT_THAT(client.ids(), ElementsAre(3253));
    client.sendBytes(frame + frame);
    EXPECT_THAT(client.ids(), ElementsAre(3253, 3253));
}

TEST_F(RobustnessTest, ServerListSurvivesGameFrames) {
    connect(standin::kServerListPort).sendFrame(MessageId::PlayerLogin, "\n\n");
    const auto list =
        httplib::Client(options_.address, standin::kServerListPort).Get("/auth_server/gamelist?platform=6");
    // The result is empty if the request failed, and the body may be read only if there is one.
    ASSERT_TRUE(list);
    EXPECT_THAT(list->body, HasSubstr(fmt::format(R"("host":"{}")", options_.address)));
}

TEST_F(RobustnessTest, SlowClientsOfTheServerListHoldUpNobodyAndAreCutOff) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    const std::vector<WireClient*> slow = {&connect(standin::kServerListPort), &connect(standin::kServerListPort)};
    // No blank line ends the header, so the request stays incomplete and the server has to go on
    // waiting for it.
    for (WireClient* client : slow) client->sendBytes("GET /auth_server/gamelist HTTP/1.1\r\n");
    auto ordinary = std::async(std::launch::async, [this] {
        httplib::Client list(options_.address, standin::kServerListPort);
        list.set_read_timeout(5s);
        const bool served = static_cast<bool>(list.Get("/auth_server/gamelist?platform=6"));
        // The time is taken on the request's own thread, since get() is called only after the loop
        // below has ended.
        return std::pair{served, Clock::now()};
    });

    // A header line each half second, for as long as the server listens, up to five seconds.
    const auto open = [&slow] {
        return std::ranges::count_if(slow, [](WireClient* client) { return !client->isClosed(); });
    };
    while (open() > 0 && Clock::now() - began < 5s) {
        std::this_thread::sleep_for(500ms);
        // These lines keep the connections from falling silent for long, so a limit on silence
        // alone would not cut them off.
        for (WireClient* client : slow) client->sendBytes("X-Trickle: 1\r\n");
    }
    const auto [served, at] = ordinary.get();
    EXPECT_TRUE(served);
    EXPECT_LT(at - began, 1s) << "the ordinary request waited for the slow ones";
    EXPECT_EQ(open(), 0) << "the slow ones were never cut off";
    // Tighter than the loop's five seconds: a cut after four and a half would end the loop but
    // fail here.
    EXPECT_LT(Clock::now() - began, 4s);
}

TEST_F(RobustnessTest, ARefusalIsAnsweredWhereTheScreenWaitsForTheReply) {
    WireClient& client = veteran();
    std::string mecha;
    const auto bag = client.got<GCAllItemData>();
    for (const ItemInfoData& item : bag.iteminfodata()) {
        // Picks a worn item of detail type 5. The id stays empty if the bag has none, which is
        // checked before it is used.
        if (item.itemdetailtype() == 5 && item.isindress()) mecha = item.itemuuid();
    }
    const std::string centre = client.building(balance::BASE_CENTER).buildinguuid();

    // An upgrade asked for twice: the second is refused, and the upgrade panel comes again as it stands.
    client.ask<CGUpgradeBuildingData>(fmt::format("buildingUUID: '{}'", centre));
    client.ask<CGUpgradeBuildingData>(fmt::format("buildingUUID: '{}'", centre));
    EXPECT_NE(client.refusal(), "");
    EXPECT_EQ(client.got<GCOpenUpgradeBaseCenterPanelData>().commonbuildinginfodata().buildinguuid(), centre);

    // A mecha improved until the materials run out: the refusal brings the panel, and no gain.
    ASSERT_FALSE(mecha.empty());
    int attempts = 0;
    do {
        client.ask<CGMechaImproveData>(fmt::format("itemUUID: '{}'", mecha));
    } while (client.refusal().empty() && ++attempts < 50);
    ASSERT_NE(client.refusal(), "");
    const auto answer = client.got<GCMechaImproveData>();
    EXPECT_TRUE(answer.has_panel());
    EXPECT_EQ(answer.growth(), 0);
    EXPECT_EQ(answer.stats(), 0);
}

TEST_F(RobustnessTest, DamagedSaveIsReportedAndLeftAlone) {
    stop();
    const auto size = std::filesystem::file_size(saveFile());
    // Each cut is shorter than the one before, so one file serves them all: 1000 bytes become 999,
    // 500 and 0. Writing size * 0 gives all three values the same type, which the list needs.
    for (const auto cut : {size - 1, size / 2, size * 0}) {
        std::filesystem::resize_file(saveFile(), cut);
        EXPECT_THROW(start(), std::runtime_error);
        // The failed start must not have repaired, replaced or shortened the file.
        EXPECT_EQ(std::filesystem::file_size(saveFile()), cut);
    }
}

TEST_F(RobustnessTest, ChangeThatCannotBeSavedIsNotAcknowledged) {
    WireClient& client = newcomer();
    const std::string center = fmt::format("buildingUUID: '{}'", client.building(balance::BASE_CENTER).buildinguuid());
    // Neither the journal nor a new save can be written.
    const std::filesystem::path journal = saveFile().parent_path() / "world.journal";
    const std::vector<std::filesystem::path> obstacles = {saveFile().string() + ".new", journal};
    // A directory cannot be made where a file of that name exists, so the journal goes first. The
    // directories then stand where the server would open its files for writing.
    std::filesystem::remove(journal);
    for (const auto& obstacle : obstacles) std::filesystem::create_directory(obstacle);
    client.ask<CGUpgradeBuildingData>(center);
    EXPECT_EQ(client.ids().front(), 2002);
    EXPECT_THAT(client.ids(), Not(Contains(2944)));

    // Only the empty directories go, and the same request must now succeed without a restart.
    for (const auto& obstacle : obstacles) std::filesystem::remove(obstacle);
    client.ask<CGUpgradeBuildingData>(center);
    EXPECT_EQ(client.ids().front(), 2944);

    // What the journal lost with the obstacle was written again in full.
    stop();
    start();
    // An upgrade still running after the restart shows that it was read back from the disk.
    EXPECT_GT(newcomer().building(balance::BASE_CENTER).leftleveluptime(), 0);
}

}  // namespace
