/*
 * Tests the store's save file and journal by cutting, damaging, swapping and interrupting them,
 * and then loading again. A counter is written in two places with each change, so a load shows
 * both how far it got and whether a change was torn. Most tests open the store directly in a
 * folder of their own; one forks a process and kills it while it writes, and the last measures a
 * rename through a whole server. Stores are kept in blocks so that one is closed before its files
 * are altered or opened anew.
 */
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

// Any owner but 0 will do, as the census is kept under 0.
constexpr Store::Owner kOwner = 7;

// The folder is only ever removed here, at both ends, so making it is left to the store.
class StoreTest : public testing::Test {
protected:
    StoreTest() : folder_(std::filesystem::temp_directory_path() / fmt::format("stellowarde-store-test-{}", getpid())) {
        std::filesystem::remove_all(folder_);
    }
    ~StoreTest() override { std::filesystem::remove_all(folder_); }

    /// A change of its own: the counter, and a player's profile named after it.
    static void count(Store& store, int64_t value) {
        // The two records belong to different owners but go into one commit, so a change applied
        // by half would make them disagree in counted().
        store.open<standin::Census>(0).set_last_serial(value);
        store.open<standin::Profile>(kOwner).set_name(fmt::format("Counted {}", value));
        store.commit();
        store.save();
    }
    // Gives 0 for a new world, where the name is still empty. The rollback closes the reading, so
    // that nothing of it enters a later commit.
    static int64_t counted(Store& store) {
        const int64_t value = store.open<standin::Census>(0).last_serial();
        EXPECT_EQ(store.open<standin::Profile>(kOwner).name(), value ? fmt::format("Counted {}", value) : "");
        store.rollBack();
        return value;
    }

    std::filesystem::path journal() const { return folder_ / "world.journal"; }

    const std::filesystem::path folder_;
};

// Reads in binary, as the journal is compared byte for byte. An empty file gives an empty string.
std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void replaceContents(const std::filesystem::path& file, const std::string& contents) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a store opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

TEST_F(StoreTest, ARecordCutShortAtAnyByteIsDroppedWithAWordAndTheJournalGoesOnAfterTheWholeOnes) {
    // Where each count's record ends; the first count makes the save, and the journal begins empty.
    std::vector<uintmax_t> ends;
    {
        Store store(folder_);
        for (int value = 1; value <= 4; ++value) {
            count(store, value);
            // ends[n - 1] is the journal's size after n counts; a journal that does not exist yet
            // counts as 0.
            ends.push_back(std::filesystem::exists(journal()) ? std::filesystem::file_size(journal()) : 0);
        }
    }
    ASSERT_EQ(ends.front(), 0u);
    const std::string whole = contentsOf(journal());
    // Includes both the empty journal and the whole one, where nothing may be dropped.
    for (uintmax_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        replaceContents(journal(), whole.substr(0, cut));
        std::string log;
        Store store(folder_, Store::kFoldAfterBytes, [&log](std::string_view line) { log.append(line) += '\n'; });
        // Counts the ends at or before the cut. With ends 0, 100, 200 and 300, a cut at 150 gives
        // 2, so the counter reads 2 and 50 bytes are dropped from byte 100. The first end is 0, so
        // the result is at least 1 and the index below stays in range.
        const auto wholeRecords = std::ranges::upper_bound(ends, cut) - ends.begin();
        EXPECT_EQ(counted(store), wholeRecords);
        const uintmax_t dropped = cut - ends[wholeRecords - 1];
        if (dropped > 0) {
            EXPECT_THAT(log, testing::HasSubstr(fmt::format("world.journal: the last record, at byte {}, is cut "
                                                            "short; its {} bytes were dropped",
                                                            ends[wholeRecords - 1], dropped)));
        } else {
            EXPECT_EQ(log, "");
        }
        // Loading also trims the file back to the last whole record, so that the next one does not
        // land behind a torn piece.
        EXPECT_EQ(std::filesystem::file_size(journal()), ends[wholeRecords - 1]);
    }
    // After a cut the journal goes on with whole records.
    replaceContents(journal(), whole.substr(0, whole.size() - 1));
    {
        Store store(folder_);
        // One byte short costs the fourth record. Count 5 is then written after the third and has
        // to be found by the load below.
        EXPECT_EQ(counted(store), 3);
        count(store, 5);
    }
    Store store(folder_);
    EXPECT_EQ(counted(store), 5);
}

/// Damage that no kill leaves, at any byte of any record, is refused by file and byte and leaves the files as they
/// were; the only other outcome allowed is that every count comes back.
TEST_F(StoreTest, AJournalDamagedAtAnyByteIsRefusedWithWhereOrLosesNothing) {
    {
        Store store(folder_);
        for (int value = 1; value <= 5; ++value) count(store, value);
    }
    const std::string whole = contentsOf(journal());
    const std::string save = contentsOf(folder_ / "world.save");
    int refused = 0;
    for (size_t offset = 0; offset < whole.size(); ++offset) {
        // Turns over the lowest bit and then the highest of each byte, starting from the undamaged
        // journal every time.
        for (const char flip : {'\x01', '\x80'}) {
            SCOPED_TRACE(fmt::format("byte {} ^ {:#x}", offset, static_cast<unsigned char>(flip)));
            std::string damaged = whole;
            damaged[offset] ^= flip;
            replaceContents(journal(), damaged);
            try {
                Store store(folder_);
                EXPECT_EQ(counted(store), 5) << "taken without a word";
            } catch (const std::runtime_error& error) {
                ++refused;
                EXPECT_THAT(error.what(), testing::ContainsRegex("world.journal is damaged at byte [0-9]+: "));
                const size_t at = std::stoul(
                    std::string(error.what())
                        .substr(std::string_view(error.what()).find("at byte ") + std::string_view("at byte ").size()));
                // The place reported may lie before the damaged byte, but not after it.
                EXPECT_LE(at, offset);
                // A refusal must not repair or trim anything, unlike the cut-off record of the
                // test before.
                EXPECT_EQ(contentsOf(journal()), damaged);
                EXPECT_EQ(contentsOf(folder_ / "world.save"), save);
            }
        }
    }
    // Two flips for each byte: a journal of 300 bytes has to give 600 refusals, so one load that
    // goes through fails here.
    EXPECT_EQ(refused, 2 * std::ssize(whole));
}

TEST_F(StoreTest, AJournalWithoutItsSaveOrOfAnotherGenerationIsRefused) {
    const std::filesystem::path save = folder_ / "world.save";
    std::string firstSave, firstJournal;
    {
        Store store(folder_);
        count(store, 1);
        count(store, 2);
        // Count 1 is in the save and count 2 in the journal, a matching pair of the first
        // generation.
        firstSave = contentsOf(save);
        firstJournal = contentsOf(journal());
        ASSERT_GT(firstJournal.size(), 0u);
    }
    {
        // A limit of one byte makes the next record enough to fold the journal.
        Store store(folder_, 1);
        count(store, 3);  // folded, into a save of the next generation
        ASSERT_EQ(std::filesystem::file_size(journal()), 0u);
    }
    {
        // Back at the usual limit, so count 4 stays in the journal and gives it a record of the
        // new generation.
        Store store(folder_);
        count(store, 4);
    }
    const std::string laterSave = contentsOf(save);
    const std::string laterJournal = contentsOf(journal());
    ASSERT_GT(laterJournal.size(), 0u);

    // A kill between writing a folded save and emptying the journal: the journal is of the save's past, which the
    // save holds.
    replaceContents(journal(), firstJournal);
    {
        Store store(folder_);
        // The save alone holds 3. The old journal's count 2 is passed over instead of setting the
        // counter back, and count 4 went with the journal just replaced.
        EXPECT_EQ(counted(store), 3);
    }
    // In the first pair the journal builds on a save that is not there, so count 3 would be
    // missing. In the second an old record follows a newer one, an order that folding does not
    // leave behind.
    const std::pair<const char*, std::pair<std::string, std::string>> mismatches[] = {
        {"an older save", {firstSave, laterJournal}},
        {"the journal of the save's past after a record of its own", {laterSave, laterJournal + firstJournal}},
    };
    for (const auto& [mismatch, files] : mismatches) {
        SCOPED_TRACE(mismatch);
        replaceContents(save, files.first);
        replaceContents(journal(), files.second);
        EXPECT_THAT([this] { Store store(folder_); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("a record of generation")));
    }

    replaceContents(journal(), laterJournal);
    std::filesystem::remove(save);
    EXPECT_THAT([this] { Store store(folder_); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr("world.journal is there but"), testing::HasSubstr("world.save"))));
    // Refusing must not start a new world beside the journal, as that would leave its records
    // without the save they belong to.
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_EQ(contentsOf(journal()), laterJournal);
    // An empty journal holds nothing that a new world would lose.
    replaceContents(journal(), "");
    Store store(folder_);
    EXPECT_EQ(counted(store), 0);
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
        // The child never returns into the test: it counts until it is killed, or leaves by _exit,
        // which skips the parent's cleanup. It goes on from what it finds on disk.
        if (counter == 0) {
            ::close(acks[0]);
            Store store(folder_, kFoldAfter);
            for (int64_t value = counted(store) + 1;; ++value) {
                count(store, value);
                // Sent after count() has returned, so a number in the pipe stands for a change
                // that must survive.
                if (::write(acks[1], &value, sizeof value) != sizeof value) _exit(1);
            }
        }
        ::close(acks[1]);
        // Waits for 20 more counts in the first round and 207 in the last, so that the kills fall
        // at different points between two folds.
        const int64_t target = acknowledged + 20 + 17 * kill;
        for (int64_t value; acknowledged < target && ::read(acks[0], &value, sizeof value) == sizeof value;) {
            acknowledged = value;
        }
        ::kill(counter, SIGKILL);
        // Acknowledgements sent before the kill may still lie in the pipe and have to be counted.
        // The read ends once the child is dead, because the parent has closed its own writing end.
        for (int64_t value; ::read(acks[0], &value, sizeof value) == sizeof value;) acknowledged = value;
        ::close(acks[0]);
        int status = 0;
        // After this the child is surely gone, so the store below is the only one open on the
        // folder.
        ASSERT_EQ(waitpid(counter, &status, 0), counter);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the counter stopped by itself";

        Store store(folder_, kFoldAfter);
        const int64_t found = counted(store);
        // One more than acknowledged is right as well: the kill can fall after the change was
        // written and before its number was sent.
        EXPECT_THAT(found, testing::AnyOf(acknowledged, acknowledged + 1)) << "kill " << kill;
        // The next child starts from what was found, so the acknowledged count has to start there
        // too.
        acknowledged = found;
    }
}

using StoreCostTest = ServerTest;

TEST_F(StoreCostTest, ARenameWritesTheSameFewBytesHoweverManyAccountsThereAre) {
    // Measures by how much all the files together grow. The save's unchanged write time shows that
    // the growth is an appended record and not a rewritten world.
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
    // Restarting makes the server load all 61 accounts, and the same device name then leads back
    // to the first one.
    stop();
    start();
    WireClient& again = newcomer("first");
    // The slack leaves room for the longer name, 10 bytes against 5, and for numbers that have
    // grown; a cost per account would soon exceed it with 60 more of them.
    EXPECT_LE(bytesOfARename(again, "Among many"), alone + 64);
    // A ceiling of its own, since the comparison above would also hold if both renames were large.
    EXPECT_LT(alone, 1024u);
}

}  // namespace
