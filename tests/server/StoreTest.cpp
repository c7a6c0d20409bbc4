#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "ServerTest.h"
#include "net/data/Human.pb.h"
#include "server/core/Store.h"

namespace {

using standin::Store;

constexpr Store::Owner kOwner = 7;

class StoreTest : public testing::Test {
protected:
    StoreTest() : folder_(std::filesystem::temp_directory_path() / fmt::format("stellowarde-store-test-{}", getpid())) {
        std::filesystem::remove_all(folder_);
    }
    ~StoreTest() override { std::filesystem::remove_all(folder_); }

    /// A change of its own: the counter, and a player's profile named after it.
    static void count(Store& store, int64_t value) {
        store.open<standin::Census>(0).set_last_serial(value);
        store.open<standin::Profile>(kOwner).set_name(fmt::format("Counted {}", value));
        store.commit();
    }
    static int64_t counted(Store& store) {
        const int64_t value = store.open<standin::Census>(0).last_serial();
        EXPECT_EQ(store.open<standin::Profile>(kOwner).name(), value ? fmt::format("Counted {}", value) : "");
        store.rollBack();
        return value;
    }

    std::filesystem::path journal() const { return folder_ / "world.journal"; }

    const std::filesystem::path folder_;
};

TEST_F(StoreTest, ARecordCutShortAtAnyByteIsIgnoredAndTheJournalGoesOnAfterTheWholeOnes) {
    uintmax_t before = 0;
    {
        Store store(folder_);
        for (int value = 1; value <= 3; ++value) count(store, value);
        before = std::filesystem::file_size(journal());
        count(store, 4);
    }
    const uintmax_t after = std::filesystem::file_size(journal());
    std::ostringstream whole;
    whole << std::ifstream(journal(), std::ios::binary).rdbuf();
    for (uintmax_t cut = before; cut <= after; ++cut) {
        SCOPED_TRACE(cut);
        std::ofstream(journal(), std::ios::binary | std::ios::trunc) << whole.str().substr(0, cut);
        Store store(folder_);
        EXPECT_EQ(counted(store), cut == after ? 4 : 3);
    }
    // A damaged last record is a torn one too.
    std::string damaged = whole.str();
    damaged.back() ^= 1;
    std::ofstream(journal(), std::ios::binary | std::ios::trunc) << damaged;
    {
        Store store(folder_);
        EXPECT_EQ(counted(store), 3);
        count(store, 5);
    }
    Store store(folder_);
    EXPECT_EQ(counted(store), 5);
}

/// A process that counts, each count acknowledged down a pipe once committed, killed at some moment: what the next load
/// finds is the last acknowledged count, or the one it was writing.
TEST_F(StoreTest, AKillLosesAtMostTheChangeBeingWritten) {
    // Small enough that the journal is folded into the save every few dozen counts, so that kills fall there too.
    constexpr size_t kFoldAfter = 4 << 10;
    int64_t acknowledged = 0;
    for (int kill = 0; kill < 12; ++kill) {
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t counter = fork();
        ASSERT_GE(counter, 0);
        if (counter == 0) {
            ::close(acks[0]);
            Store store(folder_, kFoldAfter);
            for (int64_t value = counted(store) + 1;; ++value) {
                count(store, value);
                if (::write(acks[1], &value, sizeof value) != sizeof value) _exit(1);
            }
        }
        ::close(acks[1]);
        const int64_t target = acknowledged + 20 + 17 * kill;
        for (int64_t value; acknowledged < target && ::read(acks[0], &value, sizeof value) == sizeof value;) {
            acknowledged = value;
        }
        ::kill(counter, SIGKILL);
        for (int64_t value; ::read(acks[0], &value, sizeof value) == sizeof value;) acknowledged = value;
        ::close(acks[0]);
        int status = 0;
        ASSERT_EQ(waitpid(counter, &status, 0), counter);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the counter stopped by itself";

        Store store(folder_, kFoldAfter);
        const int64_t found = counted(store);
        EXPECT_THAT(found, testing::AnyOf(acknowledged, acknowledged + 1)) << "kill " << kill;
        acknowledged = found;
    }
}

using StoreCostTest = ServerTest;

TEST_F(StoreCostTest, ARenameWritesTheSameFewBytesHoweverManyAccountsThereAre) {
    const auto bytesOfARename = [this](WireClient& client, const std::string& name) {
        const auto folder = saveFile().parent_path();
        uintmax_t before = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder)) before += file.file_size();
        const auto saved = std::filesystem::last_write_time(saveFile());
        client.ask<VQNet::CGAlterCharacterNameData>(fmt::format("name: '{}'", name));
        EXPECT_EQ(client.got<VQNet::GCAlterCharacterNameData>().name(), name);
        EXPECT_EQ(std::filesystem::last_write_time(saveFile()), saved) << "the whole save was written again";
        uintmax_t after = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder)) after += file.file_size();
        return after - before;
    };
    WireClient& first = newcomer("first");
    const auto alone = bytesOfARename(first, "Alone");
    for (int other = 0; other < 60; ++other) newcomer(fmt::format("other{}", other));
    stop();
    start();
    WireClient& again = newcomer("first");
    EXPECT_LE(bytesOfARename(again, "Among many"), alone + 64);
    EXPECT_LT(alone, 1024u);
}

}  // namespace
