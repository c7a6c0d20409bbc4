/*
 * Checks that changes acknowledged to players survive on disk, in the save and the journal beside
 * it. The tests work through the fixture's server: they stop it, alter or block its files, start
 * it again and log in by device name to see what was kept. One covers a start that must be
 * refused, one a round of logins that shares a single sync, and one a server in a child process
 * that is killed while it works. File contents are compared only while no server is running.
 */
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "ServerTest.h"
#include "net/data/Human.pb.h"
#include "net/data/Player.pb.h"
#include "server/transport/Frame.h"

namespace {

using namespace VQNet;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened yields an empty
// string, the same as an empty file, so existence has to be checked separately.
std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

// Builds the bytes of a complete login frame, for tests that send without waiting for the answer.
std::string loginFrame(const std::string& device) {
    CGPlayerLoginData login;
    login.set_quick(true);
    login.set_deviceid(device);
    return standin::encodeFrame(MessageId::PlayerLogin, login.SerializePartialAsString());
}

void sendPast(const WireClient& client, const std::string& bytes) {
    // Writes straight to the socket, so the frame waits there until the server is polled.
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the test
    // program, and a short write fails the comparison.
    ASSERT_EQ(::send(client.descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

class JournalTest : public ServerTest {
protected:
    std::filesystem::path journalFile() const { return saveFile().parent_path() / "world.journal"; }

    /// Renamed players on devices of their own, all in the journal.
    void renamePlayers(int count) {
        for (int index = 0; index < count; ++index) {
            WireClient& client = newcomer(fmt::format("device{}", index));
            // Waiting for the answer before the next player makes sure that the rename was carried
            // out before the caller stops the server.
            client.ask<CGAlterCharacterNameData>(fmt::format("name: 'Renamed {}'", index));
            ASSERT_EQ(client.got<GCAlterCharacterNameData>().name(), fmt::format("Renamed {}", index));
        }
    }

    /// The server's start, refused: its message.
    std::string refusalToStart() {
        try {
            start();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        // This failure does not end the test, so the caller's own checks on the files still run.
        ADD_FAILURE() << "the server started";
        return "";
    }
};

TEST_F(JournalTest, AJournalWithoutItsSaveOrDamagedBeforeWholeRecordsStopsTheServerAndIsLeftAlone) {
    renamePlayers(3);
    stop();
    const std::string journal = contentsOf(journalFile());
    const std::string save = contentsOf(saveFile());
    // Without this, an empty journal would make the checks below meaningless: it shows that
    // stopping left changes in the journal.
    ASSERT_GT(journal.size(), 0u);

    // The journal alone is not enough to start from. The refusal has to name both files, and it
    // must neither create a new save nor touch the journal.
    std::filesystem::rename(saveFile(), saveFile().string() + ".away");
    EXPECT_THAT(refusalToStart(), AllOf(HasSubstr(journalFile().string()), HasSubstr(saveFile().string())));
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(contentsOf(journalFile()), journal);
    std::filesystem::rename(saveFile().string() + ".away", saveFile());

    // One flipped byte in the body of the first record, which whole ones follow.
    std::string damaged = journal;
    // Index 38 is the third byte of the body, after 4 + 32 bytes. The xor changes one bit and
    // leaves the file's length alone. The message is expected to give byte 0, where the damaged
    // record begins, not byte 38.
    damaged[4 + 32 + 2] ^= 0x10;
    std::ofstream(journalFile(), std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_THAT(refusalToStart(), HasSubstr(fmt::format("{} is damaged at byte 0", journalFile().string())));
    EXPECT_EQ(contentsOf(journalFile()), damaged);
    EXPECT_EQ(contentsOf(saveFile()), save);

    // With the original bytes back the same files must start and give all three names, so the
    // refusals did no lasting harm.
    std::ofstream(journalFile(), std::ios::binary | std::ios::trunc) << journal;
    start();
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(newcomer(fmt::format("device{}", index)).got<GCPlayerLoginData>().username(),
                  fmt::format("Renamed {}", index));
    }
}

TEST_F(JournalTest, TheChangesOfARoundAreSavedWithOneSyncAndAnsweredOnlyOnceSaved) {
    constexpr int kLogins = 24;
    // Connects all clients first, then queues a login on each socket, and only then polls, so that
    // the server finds the 24 logins waiting together. The answers are left for the caller to
    // receive.
    const auto burst = [this](const std::string& prefix) {
        std::vector<WireClient*> clients;
        for (int index = 0; index < kLogins; ++index) clients.push_back(&connect());
        for (int index = 0; index < kLogins; ++index)
            sendPast(*clients[index], loginFrame(prefix + std::to_string(index)));
        poll();
        return clients;
    };

    const size_t before = server().syncs();
    for (WireClient* client : burst("burst")) {
        client->receive();
        EXPECT_TRUE(client->got<GCPlayerLoginData>().success());
        EXPECT_THAT(client->ids(), Contains(2305));
    }
    // A sync for each login would have added 24.
    EXPECT_EQ(server().syncs(), before + 1);

    // When that one sync fails, nobody is told of a change that it undid.
    const std::vector<std::filesystem::path> obstacles = {saveFile().string() + ".new", journalFile()};
    std::filesystem::remove(journalFile());
    for (const auto& obstacle : obstacles) std::filesystem::create_directory(obstacle);
    // All 24 share the failed sync, so each must be refused, including those whose login had been
    // handled before it.
    for (WireClient* client : burst("unsaved")) {
        client->receive();
        EXPECT_EQ(client->refusal(), "The server could not do that.");
        EXPECT_FALSE(client->got<GCPlayerLoginData>().success());
        EXPECT_THAT(client->ids(), Not(Contains(2305)));
    }
    for (const auto& obstacle : obstacles) std::filesystem::remove(obstacle);
    // The next change writes the whole world anew, for the journal went with the obstacle.
    EXPECT_TRUE(newcomer("after").got<GCPlayerLoginData>().success());
    stop();
    start();
    // Takes every fifth player, 0 to 20, after a restart that leaves only what is on disk. The
    // burst players must be known, and the unsaved ones must look new.
    for (int index = 0; index < kLogins; index += 5) {
        EXPECT_FALSE(newcomer(fmt::format("burst{}", index)).got<GCPlayerLoginData>().isfirst());
        EXPECT_TRUE(newcomer(fmt::format("unsaved{}", index)).got<GCPlayerLoginData>().isfirst());
    }
}

/// A server of a process of its own is killed while its players rename themselves as fast as it answers: what it
/// holds after it starts again is, for each player, the name last acknowledged, or the one asked for at the kill.
TEST_F(JournalTest, AKillAtAnyMomentLosesNothingThatWasAcknowledged) {
    constexpr int kPlayers = 6;
    constexpr int kKills = 8;
    // Against a hang only: each wait for an answer gives up after this many seconds without one.
    constexpr int kHangGuardSeconds = 60;
    const auto nameOf = [](int player, int count) { return fmt::format("Kill {} {}", player, count); };
    const auto device = [](int player) { return fmt::format("kill{}", player); };
    for (int player = 0; player < kPlayers; ++player) {
        newcomer(device(player)).ask<CGAlterCharacterNameData>(fmt::format("name: '{}'", nameOf(player, 0)));
    }
    stop();

    // Holds, for each player, the count in the last name known to be kept. It carries over from
    // one kill to the next, so names keep rising and an old one cannot pass for a new one.
    std::vector<int> acknowledged(kPlayers, 0);
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The fixture's server was stopped before this, so the child's server has the files to
        // itself.
        const pid_t process = fork();
        ASSERT_GE(process, 0);
        if (process == 0) {
            ::close(ready[0]);
            standin::ServerOptions options = options_;
            options.listServedByPoll = true;
            options.log = [](std::string_view) {};
            standin::Server server(options);
            // The byte tells the parent that the server is constructed, so connecting cannot come
            // too early. The child leaves by _exit() or by the kill, never by returning into the
            // test framework.
            if (::write(ready[1], "!", 1) != 1) _exit(1);
            for (;;) server.poll();
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // and fails instead of blocking.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);

        std::vector<WireClient*> players;
        std::vector<pollfd> sockets;
        const auto awaitAnswers = [&] {
            for (pollfd& socket : sockets) socket.events = POLLIN;
            // Returns as soon as one socket has something to read, whichever it is; callers
            // therefore check again which player was answered. A timeout gives 0 and an error -1,
            // and both count as failure.
            return ::poll(sockets.data(), sockets.size(), kHangGuardSeconds * 1000) > 0;
        };
        for (int player = 0; player < kPlayers; ++player) {
            players.push_back(&connect());
            sockets.push_back({players.back()->descriptor(), POLLIN, 0});
            players.back()->sendBytes(loginFrame(device(player)));
        }
        for (WireClient* player : players) {
            while (std::ranges::count(player->ids(), 2305) == 0) {
                ASSERT_TRUE(awaitAnswers());
                player->receive();
            }
        }

        std::vector<int> asked = acknowledged;
        const auto rename = [&](int player) {
            // The count rises before the request goes out, so while an answer is due asked is one
            // ahead of acknowledged.
            players[player]->ask<CGAlterCharacterNameData>(fmt::format("name: '{}'", nameOf(player, ++asked[player])));
        };
        const auto takeAnswers = [&] {
            int answers = 0;
            for (int player = 0; player < kPlayers; ++player) {
                players[player]->receive();
                // A player has one rename under way at a time, so an answer confirms the latest
                // count asked for, and the next rename follows at once.
                if (std::ranges::count(players[player]->ids(), 2407) == 0) continue;
                acknowledged[player] = asked[player];
                ++answers;
                rename(player);
            }
            return answers;
        };
        for (int player = 0; player < kPlayers; ++player) rename(player);
        // Moves the kill to a later point each time: after 12 answers at first and 75 in the last
        // round. Several may arrive together, so the first kill can come after as many as 17.
        for (int answers = 0; answers < 12 + 9 * kill;) {
            ASSERT_TRUE(awaitAnswers());
            answers += takeAnswers();
        }
        ::kill(process, SIGKILL);
        int status = 0;
        // Waiting for the child's end ensures that it no longer uses the files when the next
        // server starts on them.
        ASSERT_EQ(waitpid(process, &status, 0), process);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the server stopped by itself";
        // What reached a player before the kill was acknowledged too.
        for (int player = 0; player < kPlayers; ++player) {
            // Answers already in the socket can still be read after the kill. If they were missed,
            // a lost name would pass as one that had never been acknowledged.
            players[player]->receive();
            if (std::ranges::count(players[player]->ids(), 2407) > 0) acknowledged[player] = asked[player];
        }
        for (WireClient* player : players) hangUp(*player);

        start();
        for (int player = 0; player < kPlayers; ++player) {
            const std::string name = newcomer(device(player)).got<GCPlayerLoginData>().username();
            // With 7 acknowledged and 8 asked for, either is right, since the kill may fall
            // between saving and answering. If the two are equal, one name alone is accepted.
            EXPECT_THAT(name, testing::AnyOf(nameOf(player, acknowledged[player]), nameOf(player, asked[player])));
            // A saved but unanswered rename becomes the new starting point; otherwise the next
            // round would ask for the name that the player already has.
            if (name == nameOf(player, asked[player])) acknowledged[player] = asked[player];
        }
        stop();
    }
}

}  // namespace
