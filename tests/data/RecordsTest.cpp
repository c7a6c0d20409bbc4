/*
 * Checks how game records are filled, from wire messages, from table files and from short texts
 * inside other records. Most tests seed a record with recognisable values, run one fill or lookup,
 * and then check which values were replaced and which stayed. Several tests work on state shared
 * by the whole process, such as the log sink, the packaged folder and the game and user
 * singletons. Those that change the sink or the folder set them back at the end. The rest build
 * their records locally, so their order does not matter.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "data/game/ActivityData.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/record/BuildingRecords.h"
#include "data/record/PropertyKey.h"
#include "data/table/BuildingDataParse.h"
#include "data/table/TableReader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "net/data/Common.pb.h"
#include "net/data/Skill.pb.h"

namespace {

// A grid text is read as width and height parted by a semicolon, and numbers after the second are
// ignored.
TEST(BuildingRecord, AFootprintNeedsTwoNumbers) {
    const std::pair<const char*, engine::Size> cases[] = {
        {"3;3", {3, 3}}, {"2;4;6", {2, 4}},  // the usual and a longer text
        {"100", {5, 5}}, {"10;", {5, 5}},    // one number keeps the last good reading
        {"", {5, 5}},    {"ab;cd", {5, 5}},
    };
    for (const auto& [grid, size] : cases) {
        CommonBuildingInfo record;
        // The seed of 5 by 5 appears in none of the texts, so finding it afterwards means that the
        // text was rejected.
        record.gridSize = {5, 5};
        record.grid = grid;
        EXPECT_EQ(record.getGridSize(), size) << '"' << grid << '"';
    }
}

// A reach is the maximum alone, or the minimum and maximum; a pair with one number keeps the last good reading.
TEST(BuildingRecord, AnAttackRangeIsOneNumberOrAPair) {
    // The first pair of numbers is what the getters return, the second what the record's fields
    // hold afterwards. They differ for a malformed text, where the getters answer 0 but the fields
    // keep 7 and 8.
    struct Case {
        const char* range;
        int min;  ///< what getMinAttackRange answers
        int max;  ///< what getMaxAttackRange then answers
        int keptMin;
        int keptMax;
    };
    const Case cases[] = {
        {"12", 0, 12, 0, 12},
        {"2;9", 2, 9, 2, 9},
        {"15;", 0, 0, 7, 8},  // malformed: both answer 0 and the reading stays
        {"", 0, 0, 0, 0},     // read as the number 0 for the minimum
    };
    for (const Case& each : cases) {
        CommonBuildingDetailInfo record;
        record.minAttackRange = 7;
        record.maxAttackRange = 8;
        record.attackRange = each.range;
        // The minimum is asked for first, and that order matters, because the getters also write
        // to the record. For an empty text this call sets both fields to 0. The maximum getter
        // alone would leave 8 in place, as the check after the loop shows.
        EXPECT_EQ(record.getMinAttackRange(), each.min) << '"' << each.range << '"';
        EXPECT_EQ(record.getMaxAttackRange(), each.max) << '"' << each.range << '"';
        EXPECT_EQ(record.minAttackRange, each.keptMin) << '"' << each.range << '"';
        EXPECT_EQ(record.maxAttackRange, each.keptMax) << '"' << each.range << '"';
    }

    // An empty text leaves a maximum alone.
    CommonBuildingDetailInfo record;
    record.maxAttackRange = 8;
    EXPECT_EQ(record.getMaxAttackRange(), 8);
}

TEST(BuildingRecord, AFillFromTheWireReplacesItsListsAndKeepsTheLowBitsOfTheLander) {
    CommonBuildingDetailInfo record;
    // These two start with values other than zero before anything is filled in.
    EXPECT_EQ(record.type, 2);
    EXPECT_EQ(record.levelFloor, 4);

    VQNet::CommonBuildingDetailInfoData wire;
    // The wire carries 64 bits and the record keeps the low 32, so 2^32 + 7 becomes 7.
    wire.set_landerindex((int64_t{1} << 32) + 7);
    wire.set_grid("3;3");
    wire.set_attackrange("2;9");
    wire.add_troops()->set_uuid("t1");
    wire.add_troopinfodata()->set_trooptype(4);
    wire.add_levelinfo(5);
    record.fill(wire);
    // The second fill with the same message shows that lists are replaced: appending would leave
    // two entries in each.
    record.fill(wire);
    EXPECT_EQ(record.landerIndex, 7);
    // No getter has been called, so fill itself must have read the grid and range texts into these
    // fields.
    EXPECT_EQ(record.gridSize, engine::Size(3, 3));
    EXPECT_EQ(record.minAttackRange, 2);
    EXPECT_EQ(record.maxAttackRange, 9);
    EXPECT_EQ(record.expNumber, 30);
    EXPECT_EQ(record.troops.size(), 1u);
    EXPECT_EQ(record.troopInfoData.size(), 1u);
    EXPECT_EQ(record.levelInfo.size(), 1u);
}

TEST(TroopRecord, AFillFromTheWireKeepsWhatTheServerDoesNotSend) {
    TroopInfo troop;
    EXPECT_TRUE(troop.isOpen);
    EXPECT_EQ(troop.genusType, -1);
    // These two values belong to the client. The message below does carry a building type, 5, but
    // the fill must leave the 9 alone.
    troop.buildingType = 9;
    troop.buildingUUID = "barracks";

    VQNet::TroopInfoData wire;
    wire.set_x(3);
    wire.set_y(7);
    wire.set_buildingtype(5);
    wire.add_science()->set_scienceid(1);
    wire.add_science()->set_scienceid(2);
    troop.fill(wire);
    // The second message has one science entry where the first had two, so a list that was added
    // to would hold three, and one overwritten in place might still hold two.
    wire.clear_science();
    wire.add_science()->set_scienceid(3);
    troop.fill(wire);
    EXPECT_FLOAT_EQ(troop.X, 3);
    EXPECT_FLOAT_EQ(troop.Y, 7);
    EXPECT_EQ(troop.buildingType, 9);
    EXPECT_EQ(troop.buildingUUID, "barracks");
    ASSERT_EQ(troop.science.size(), 1u);
    EXPECT_EQ(troop.science.front().scienceId, 3);
}

TEST(TroopRecord, TemplatesGroupsAndTheirOrder) {
    PlayerData player;
    player.addTroopTemplateToMap({.id = 11, .troopType = 1});
    player.addTroopTemplateToMap({.id = 12, .troopType = 1});
    EXPECT_EQ(player.getTroopTemplateFromMap(1).id, 11);  // the first template of a type stays

    // A troop of a type without a template still becomes a record with its own four fields.
    TroopInfo unknown;
    unknown.id = 99;
    // Type 5 has no template, yet the call succeeds. It writes the troop's own fields into the
    // record and leaves the rest, which is why id is still 99.
    EXPECT_TRUE(player.getTroopInfoFromMap({.uuid = "u", .type = 5, .position = 2, .buildingUUID = "b"}, unknown));
    EXPECT_EQ(unknown.id, 99);
    EXPECT_EQ(unknown.UUID, "u");
    EXPECT_EQ(unknown.position, 2);
    EXPECT_EQ(unknown.buildingUUID, "b");

    const std::vector<TroopInfo> troops = {{.UUID = "a", .troopType = 1, .position = 1},
                                           {.UUID = "b", .troopType = 2, .position = 5},
                                           {.UUID = "c", .troopType = 1, .position = 3}};
    localTroopData group;
    // Only troops of type 1 are gathered: a and c give a count of 2, with their uuids in list
    // order. The position 3 comes from c, and the 5 of the other type is ignored.
    PlayerData::getLocalTroop(troops, 1, group);
    EXPECT_EQ(group.count, 2);
    EXPECT_EQ(group.uuids, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(group.position, 3);

    localTroopData same = group;
    // Equal groups must compare as not smaller in both directions, since std::sort requires a
    // strict order and may misbehave without one.
    EXPECT_FALSE(local_troop_small_than_second2(group, same));
    EXPECT_FALSE(local_troop_small_than_second2(same, group));
}

TEST(TableRow, AShortRowIsReportedOnceUnlessItsTableIsReadQuietly) {
    rapidjson::Document cells;
    cells.Parse("[7, \"seven\"]");
    std::string log;
    engine::setLogSink(engine::LogLevel::Debug, [&log](engine::LogLevel, std::string_view line) { log += line; });
    for (const bool quiet : {false, true}) {
        log.clear();
        // The file name and row number describe where the cells came from, and the row number
        // comes back in the message. The last argument silences the report but not the fallback:
        // missing cells read as 0 or as an empty text either way.
        const table::Row row("Data/Places.json", 4, cells, quiet);
        EXPECT_EQ(row.integer(0), 7);
        EXPECT_EQ(row.integer(5), 0);
        EXPECT_EQ(row.text(9), "");
        EXPECT_EQ(log.empty(), quiet) << log;
        if (!quiet) EXPECT_THAT(log, testing::HasSubstr("row 4: column 5 is missing"));
    }
    // The sink refers to the local log string, so it must be replaced before that string is gone.
    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
}

TEST(BuildingTables, AnEmptiedTableIsReadAgainByTheNextLookup) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "building-tables-test";
    std::filesystem::create_directories(folder / "Data");
    // Rewrites the whole table with one row for level 1, below the rows of column names and types.
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next lookup reads it.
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
    // The file already says 02, but the rows read by the first lookup are still in use.
    EXPECT_EQ(tables.getCannonData(1)->artName, "Building_Cannon_01");  // kept until emptied
    // Emptying only drops the rows, and the lookup after it reads the file. releaseAllDatates
    // below has the same effect. Each check looks the row up anew and holds no pointer across an
    // emptying.
    tables.initAllDatates();
    EXPECT_EQ(tables.getCannonData(1)->artName, "Building_Cannon_02");
    writeCannons("Building_Cannon_03");
    tables.releaseAllDatates();
    EXPECT_EQ(tables.getCannonData(1)->artName, "Building_Cannon_03");
    // The table has no row for level 2, and a missing level gives null.
    EXPECT_EQ(tables.getCannonData(2), nullptr);

    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
    // Sink and folder are shared by the process, so both go back to their defaults before the
    // test's folder is deleted.
    engine::files::setPackagedFolder(engine::files::packagedFolderBesideProgram());
    std::filesystem::remove_all(folder);
}

TEST(ActivityRewards, ItemsOfOneIconAddUpWithoutWrapping) {
    AwardData award;
    // The sum of these counts does not fit in an int. The total must stop at the largest int,
    // where plain int addition would overflow.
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
    // The property rows must exist before values can be put into them. The two keys used here land
    // in rows 12 and 13.
    bag.initPropertyData();
    bag.setPropertyData({PropertyKey::EnergyRecovery, 400}, 0, 0, 0, 0);
    bag.setPropertyData({PropertyKey::EnergyBonus, 1500}, 0, 0, 0, 0);
    const PropertyData& recovery = bag.getPropertyData()[12];
    const PropertyData& bonus = bag.getPropertyData()[13];
    // 400 per mille is 0.4 a second, while the bonus of 1500 stays 1500 and is not divided to 1.5.
    EXPECT_FLOAT_EQ(recovery.sum, 0.4f);
    EXPECT_EQ(recovery.kind, PropertyFormat::TargetType);
    EXPECT_FLOAT_EQ(bonus.sum, 1500);
    EXPECT_EQ(bonus.kind, PropertyFormat::WholeNumber);
}

TEST(SkillStore, ARepushedDefinitionChangesTheListAndTheMapKeepsTheFirst) {
    const auto push = [](const char* name, int damage) {
        VQNet::GCAllMechaSkillData skills;
        VQNet::MechaSkillData& skill = *skills.add_mechaskilldata();
        // The map lives in the shared game data and keeps the first definition of an id, so this
        // test depends on no earlier test having left another definition of the same id there.
        skill.set_id(4108001);
        skill.set_skillname(name);
        skill.set_damage(damage);
        GameData::shareInstance()->setMechaSkillData(skills);
    };
    // This refers to the live bag, so the checks see each push and the logout without fetching it
    // again.
    const ItemData& bag = *GameData::shareInstance()->getAllItemData();
    push("Overload", 120);
    push("Overload II", 300);
    ASSERT_EQ(bag.getMechaVector().size(), 1u);
    EXPECT_EQ(bag.getMechaVector()[0].skillName, "Overload II");
    EXPECT_EQ(bag.getMechaVector()[0].damage, 300);
    EXPECT_EQ(bag.getSkillFromMap(4108001).skillName, "Overload");
    EXPECT_EQ(bag.getSkillFromMap(4108001).damage, 120);

    // A logout empties the list; the map still knows the skill.
    GameData::shareInstance()->clearAllData();
    EXPECT_TRUE(bag.getMechaVector().empty());
    EXPECT_EQ(bag.getSkillFromMap(4108001).damage, 120);
    // An id that was not pushed here gives an empty record with id 0.
    EXPECT_EQ(bag.getSkillFromMap(4110001).id, 0);
}

TEST(UserRecord, ALostConnectionKeepsTheServerAndALogoutForgetsIt) {
    UserData& user = *UserData::shareInstance();
    user.setServerName("Orion");
    // The argument tells the two cases apart: false for a lost connection, true for a logout.
    user.resetData(false);
    EXPECT_EQ(user.getServerName(), "Orion");
    user.resetData(true);
    EXPECT_EQ(user.getServerName(), "");
}

TEST(BuiltTroops, ARetreatClosesOnlyTheSlotThatItsTroopHeld) {
    using Troops = PlayerData::BuiltTroops;
    // Three troops hold slots 1 to 3, and position 0 means that a troop is not placed. The troop d
    // shares its type with b, which the last case below makes use of.
    const Troops placed = {{.uuid = "a", .type = 1, .position = 1},
                           {.uuid = "b", .type = 2, .position = 2},
                           {.uuid = "c", .type = 3, .position = 3},
                           {.uuid = "d", .type = 2, .position = 0}};
    // The positions are those expected for a, b, c and d in that order. When a leaves slot 1, it
    // goes to 0 and the slots above close up, so 1, 2, 3, 0 becomes 0, 1, 2, 0.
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
        // Troops are matched by uuid: the stranger has the type and slot of b, but nothing moves
        // for it.
        player.updateLocalRetreatTroop(placed, each.retreating);
        std::vector<int> positions;
        for (const TroopBuildedBaseInfo& troop : player.getTroopBuildedVector()) positions.push_back(troop.position);
        EXPECT_EQ(positions, each.positions) << each.what;
    }

    // A slot shared with another troop of the type stays.
    Troops pair = placed;
    // Now b and d both stand in slot 2. When b retreats, d still holds the slot, so c must stay at
    // 3 and not move down to 2.
    pair[3].position = 2;
    PlayerData player;
    player.updateLocalRetreatTroop(pair, pair[1]);
    EXPECT_EQ(player.getTroopBuildedVector()[2].position, 3);
}

}  // namespace
