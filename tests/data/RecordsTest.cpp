#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "data/game/ActivityData.h"
#include "data/game/ItemData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/record/BuildingRecords.h"
#include "data/record/PropertyKey.h"
#include "data/table/BuildingDataParse.h"
#include "data/table/TableReader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

TEST(BuildingRecord, AFootprintNeedsTwoNumbers) {
    const std::pair<const char*, engine::Size> cases[] = {
        {"3;3", {3, 3}}, {"2;4;6", {2, 4}},  // the usual and a longer text
        {"100", {5, 5}}, {"10;", {5, 5}},    // one number keeps the last good reading
        {"", {5, 5}},    {"ab;cd", {5, 5}},
    };
    for (const auto& [grid, size] : cases) {
        CommonBuildingInfo record;
        record.gridSize = {5, 5};
        record.grid = grid;
        EXPECT_EQ(record.getGridSize(), size) << '"' << grid << '"';
    }
}

TEST(TableRow, AShortRowIsReportedOnceUnlessItsTableIsReadQuietly) {
    rapidjson::Document cells;
    cells.Parse("[7, \"seven\"]");
    std::string log;
    engine::setLogSink(engine::LogLevel::Debug, [&log](engine::LogLevel, std::string_view line) { log += line; });
    for (const bool quiet : {false, true}) {
        log.clear();
        const table::Row row("Data/Places.json", 4, cells, quiet);
        EXPECT_EQ(row.integer(0), 7);
        EXPECT_EQ(row.integer(5), 0);
        EXPECT_EQ(row.text(9), "");
        EXPECT_EQ(log.empty(), quiet) << log;
        if (!quiet) EXPECT_THAT(log, testing::HasSubstr("row 4: column 5 is missing"));
    }
    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
}

TEST(BuildingTables, AnEmptiedTableIsReadAgainByTheNextLookup) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "building-tables-test";
    std::filesystem::create_directories(folder / "Data");
    const auto writeCannons = [&folder](const char* art) {
        std::ofstream(folder / "Data/Buildings_Cannon.json")
            << R"([["level","building","art"],["number","number","text"],[1,14,")" << art << R"("]])";
    };
    engine::files::setPackagedFolder(folder);
    engine::setLogSink(engine::LogLevel::Error, [](engine::LogLevel, std::string_view) {});

    BuildingDataParse tables;
    writeCannons("Building_Cannon_01");
    ASSERT_NE(tables.getCannonData(1), nullptr);
    writeCannons("Building_Cannon_02");
    EXPECT_EQ(tables.getCannonData(1)->artName, "Building_Cannon_01");  // kept until emptied
    tables.initAllDatates();
    EXPECT_EQ(tables.getCannonData(1)->artName, "Building_Cannon_02");
    writeCannons("Building_Cannon_03");
    tables.releaseAllDatates();
    EXPECT_EQ(tables.getCannonData(1)->artName, "Building_Cannon_03");
    EXPECT_EQ(tables.getCannonData(2), nullptr);

    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
    engine::files::setPackagedFolder(engine::files::packagedFolderBesideProgram());
    std::filesystem::remove_all(folder);
}

TEST(ActivityRewards, ItemsOfOneIconAddUpWithoutWrapping) {
    AwardData award;
    for (const int count : {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 5}) {
        ItemInfomation item;
        item.icon = "Equip_Helmet_01";
        item.num = count;
        award.items.push_back(item);
    }
    const std::vector<RewardItemData> icons = ActivityData::getRewardItemData(award);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].count, std::numeric_limits<int>::max());
}

TEST(PropertyTable, EnergyASecondComesPerMilleAndAnEnergyBonusWhole) {
    ItemData bag;
    bag.initPropertyData();
    bag.setPropertyData({PropertyKey::EnergyRecovery, 400}, 0, 0, 0, 0);
    bag.setPropertyData({PropertyKey::EnergyBonus, 1500}, 0, 0, 0, 0);
    const PropertyData& recovery = bag.getPropertyData()[12];
    const PropertyData& bonus = bag.getPropertyData()[13];
    EXPECT_FLOAT_EQ(recovery.sum, 0.4f);
    EXPECT_EQ(recovery.kind, PropertyFormat::TargetType);
    EXPECT_FLOAT_EQ(bonus.sum, 1500);
    EXPECT_EQ(bonus.kind, PropertyFormat::WholeNumber);
}

TEST(UserRecord, ALostConnectionKeepsTheServerAndALogoutForgetsIt) {
    UserData& user = *UserData::shareInstance();
    user.setServerName("Orion");
    user.resetData(false);
    EXPECT_EQ(user.getServerName(), "Orion");
    user.resetData(true);
    EXPECT_EQ(user.getServerName(), "");
}

TEST(BuiltTroops, ARetreatClosesOnlyTheSlotThatItsTroopHeld) {
    using Troops = PlayerData::BuiltTroops;
    const Troops placed = {{.uuid = "a", .type = 1, .position = 1},
                           {.uuid = "b", .type = 2, .position = 2},
                           {.uuid = "c", .type = 3, .position = 3},
                           {.uuid = "d", .type = 2, .position = 0}};
    struct Case {
        const char* what;
        TroopBuildedBaseInfo retreating;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"the last of its type", {.uuid = "a", .type = 1, .position = 1}, {0, 1, 2, 0}},
        {"a stranger", {.uuid = "x", .type = 2, .position = 2}, {1, 2, 3, 0}},
        {"one that was not placed", {.uuid = "d", .type = 2, .position = 0}, {1, 2, 3, 0}},
    };
    for (const Case& each : cases) {
        PlayerData player;
        player.updateLocalRetreatTroop(placed, each.retreating);
        std::vector<int> positions;
        for (const TroopBuildedBaseInfo& troop : player.getTroopBuildedVector()) positions.push_back(troop.position);
        EXPECT_EQ(positions, each.positions) << each.what;
    }

    // A slot shared with another troop of the type stays.
    Troops pair = placed;
    pair[3].position = 2;
    PlayerData player;
    player.updateLocalRetreatTroop(pair, pair[1]);
    EXPECT_EQ(player.getTroopBuildedVector()[2].position, 3);
}

}  // namespace
