/*
 * Checks the translation between numeric ids and game kinds, and the lookup of texts by their id.
 * The kind tests call static functions and need no setup. The text tests write a small table into
 * a package of their own and drop the shared reader around each test, so that its next use reads
 * that table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/game/UserData.h"
#include "data/record/Kinds.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "tests/support/Package.h"

namespace {

// Gives the kind as a plain number, so the tests can list kinds that they do not name and a
// failure prints them readably.
int kindOf(uint32_t typeId) {
    return static_cast<int>(KindMaps::getBuildingEumFromId(typeId));
}

TEST(KindMaps, BuildingIdsAndKindsTranslateBothWays) {
    // Deposits are told apart from their own type ids only by the range above them.
    const std::pair<uint32_t, int> ids[] = {{21000, 31}, {22000, 31}, {21500, 28}, {22001, 29}, {0, 31}};
    for (const auto& [typeId, kind] : ids) EXPECT_EQ(kindOf(typeId), kind) << typeId;
    EXPECT_EQ(KindMaps::getBuildingTypeFromEum(BuildingEum::CRYSTAL_ORE), 21000u);
    // Deposits do not survive a round trip: kind 29 gives 22000, but 22000 itself reads as 31. The
    // loop below therefore stops at 27.
    EXPECT_EQ(KindMaps::getBuildingTypeFromEum(static_cast<BuildingEum>(29)), 22000u);
    for (int kind = 0; kind <= 27; ++kind) {
        EXPECT_EQ(kindOf(KindMaps::getBuildingTypeFromEum(static_cast<BuildingEum>(kind))), kind) << kind;
    }
}

TEST(KindMaps, TroopTemplatesAndTypesTranslate) {
    const std::pair<uint32_t, PlayerEnum> templates[] = {
        {101002, PlayerEnum::MECHA_SOLDIER}, {301010, PlayerEnum::BATTLE_DROID},         {301011, PlayerEnum::NONE},
        {402001, PlayerEnum::NONE},          {205001, PlayerEnum::MILKY_WAY_BATTLESHIP},
    };
    for (const auto& [id, kind] : templates) EXPECT_EQ(KindMaps::getPlayerEnumFromId(id), kind) << id;
    // The battleship has a template that maps to it, but no way back.
    EXPECT_EQ(KindMaps::getPlayerIdFromEnum(PlayerEnum::MILKY_WAY_BATTLESHIP), 0u);
    EXPECT_EQ(KindMaps::getPlayerEnumFromType(1), PlayerEnum::MACHINE_GUNNER);
    // Types 1 and 13 share one kind, so the way back can give only one of them, which is 1.
    EXPECT_EQ(KindMaps::getPlayerEnumFromType(13), PlayerEnum::MACHINE_GUNNER);
    EXPECT_EQ(KindMaps::getPlayerTypeFromEnum(PlayerEnum::MACHINE_GUNNER), 1u);
}

class TextTable : public testing::Test {
protected:
    // The table and the language must be in place before the reader is released, because the next
    // shareInstance call builds a reader from them. The first two rows of the table hold column
    // names and types, not texts.
    void SetUp() override {
        std::filesystem::create_directory(package_.folder() / "Data");
        package_.write("Data/Texts_EN.json", R"([["n", "id", "text"], ["number", "text", "text"],
            [1, "STR_TWICE", "first"], [2, "STR_TWICE", "second"], [3, "STR_WORDS", "iron comets \u00e9toile"]])");
        UserData::shareInstance()->setLanguageAllType(1);
        TextReader::releaseShareInstance();
    }
    void TearDown() override { TextReader::releaseShareInstance(); }

    Package package_;
};

TEST_F(TextTable, TheFirstTextOfAnIdStaysAndAnUnknownIdComesBackAsItIs) {
    TextReader& reader = *TextReader::shareInstance();
    EXPECT_EQ(reader.getText("STR_TWICE"), "first");

    std::string log;
    // The sink writes into a local string by reference, so it has to be replaced before the test
    // ends.
    engine::setLogSink(engine::LogLevel::Debug, [&log](engine::LogLevel, std::string_view line) { log += line; });
    EXPECT_EQ(reader.getText("STR_NOWHERE"), "STR_NOWHERE");
    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
    EXPECT_NE(log.find("strID:STR_NOWHERE can't find string!"), std::string::npos) << log;
    // This list is shared by the whole process, so it is emptied to keep the failed lookup out of
    // later tests.
    engine::problems().missingContent.clear();
}

TEST_F(TextTable, CapitalsChangeOnlyTheLettersAToZ) {
    // The accented letter lies outside A to Z and must come through unchanged, while the plain
    // letters after it still become capitals.
    EXPECT_EQ(TextReader::shareInstance()->getUppercaseText("STR_WORDS"), "IRON COMETS \u00e9TOILE");
}

}  // namespace
