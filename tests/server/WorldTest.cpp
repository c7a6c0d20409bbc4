/*
 * Creates whole worlds from the content folder and checks that the bases in them obey the building
 * rules, then pins star prices and the refusal of bad balance files. The base test fills a world
 * through populate and hands its players one by one to expectLawfulBase. The file test works on a
 * temporary copy of the balance folder, so the real content stays untouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Base.h"
#include "server/services/Grounds.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

// Runs the genesis hooks first, then adds one player for each of the two start kinds.
void populate(World& world) {
    for (const auto& hook : allRules().genesisHooks()) hook(world);
    world.createPlayer("New", world.catalog().start(balance::Start::NEW));
    world.createPlayer("Veteran", world.catalog().start(balance::Start::VETERAN));
}

void expectLawfulBase(Player player) {
    const int centerLevel = levelOf(player, balance::BASE_CENTER);
    // The centre level bounds the checks below. A fatal assertion leaves just this helper, so the
    // caller goes on with the next player.
    ASSERT_GT(centerLevel, 0);
    for (const Building& building : player.state<Base>().buildings()) {
        SCOPED_TRACE(building.ShortDebugString());
        const balance::Building& kind = player.catalog().building(building.type());
        EXPECT_LE(building.level(), kind.levels());
        EXPECT_LE(centerLevelFor(kind, building.level()), centerLevel);
        // std::ssize gives a signed count, matching the signed limit it is compared with.
        EXPECT_LE(std::ssize(buildingsOf(player, kind.type())), allowedCount(kind, centerLevel));
        // A lander is measured by the space used inside it against its capacity, other buildings
        // by whether they have room where they stand.
        if (kind.type() == balance::LANDER) {
            EXPECT_LE(spaceUsedIn(player, building), capacityOf(player.catalog(), building));
        } else {
            EXPECT_TRUE(hasRoom(player, building));
        }
    }
    EXPECT_LE(populationUsed(player), populationCapacity(player));
}

TEST(World, EveryStartingBaseIsOneThatCouldHaveBeenBuilt) {
    for (const uint64_t seed : {1, 2, 3}) {
        // The clock stands still at zero, so a failing seed can be run again under the same
        // conditions.
        World world({.contentFolder = SOURCE_DIR "/content", .clock = [] { return int64_t{0}; }, .seed = seed});
        populate(world);
        ASSERT_FALSE(world.rivals().empty());
        for (const Player player : world.players()) {
            SCOPED_TRACE(player.name());
            expectLawfulBase(player);
        }
    }
}

TEST(World, StarStonePricesAgreeWithTheClient) {
    // Pairs of seconds and stars, chosen around the steps: 60 seconds cost 1 star, 61 already cost
    // 2.
    const std::pair<int, int> prices[] = {{0, 0},       {1, 1},       {60, 1},        {61, 2},          {3601, 41},
                                          {11880, 101}, {86400, 650}, {604800, 2550}, {17280000, 15715}};
    for (const auto& [seconds, stars] : prices) EXPECT_EQ(starsForTime(seconds), stars) << seconds;
    EXPECT_EQ(starsForResources(1200, 250), 6);
}

TEST(World, ABalanceFileThatIsMissingEmptyOrDamagedIsRefusedByName) {
    // The process id keeps test runs going on side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stellowarde-balance-fault-" + std::to_string(getpid()));
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> faults[] = {
        {"missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"empty", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc); }},
        {"blank", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "\n  # nothing\n"; }},
        {"damaged", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::app) << "offer { id: "; }},
    };
    for (const auto& [fault, inflict] : faults) {
        SCOPED_TRACE(fault);
        // The copy has no overwrite option and would fail on existing files, and the previous
        // fault must not linger.
        std::filesystem::remove_all(folder);
        std::filesystem::copy(SOURCE_DIR "/content/balance", folder, std::filesystem::copy_options::recursive);
        inflict(folder / "store.txtpb");
        try {
            const balance::Catalog catalog(folder);
            // Reached when the constructor accepts the damaged folder instead of throwing.
            ADD_FAILURE() << "taken without a word";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("store.txtpb"));
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace standin
