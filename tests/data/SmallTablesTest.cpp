/*
 * Writes small JSON tables into a temporary package and checks what BulletData, GuideData and
 * DoctorData make of them. The fixture's write() adds the header rows, so a test spells out its
 * data rows alone. Three tests read good files and check columns and lookups; the last takes all
 * three readers through the same series of damaged files. A table has to be written before its
 * reader runs, and a reader object keeps its rows from one read to the next, which the last test
 * relies on.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/table/BulletData.h"
#include "data/table/DoctorData.h"
#include "data/table/GuideData.h"
#include "tests/support/Package.h"

// The bullet, compose and tutorial tables: rows 0 and 1 are headers, a lookup takes the last row of an id, and a file
// that is missing or does not parse leaves what was read before.
namespace {

// Two rows joined by a comma but without the outer brackets, which write() adds. The same three
// cells head tables whose rows have 21, 14 or 8 cells, so the checks below hold only while the
// readers take cells by position.
constexpr const char* kHeaders = R"(["id","a","b"],["int","text","text"])";

/// A temporary packaged folder with a "Data" folder.
class Tables : public testing::Test {
protected:
    Tables() { std::filesystem::create_directories(package_.folder() / "Data"); }
    // The comma is left out when there are no rows, since JSON allows none before a closing
    // bracket. Rows "[1]" give the two headers, a comma and [1] in one outer array.
    void write(const std::string& name, const std::string& rows) {
        package_.write("Data/" + name, "[" + std::string(kHeaders) + (rows.empty() ? "" : ",") + rows + "]");
    }

    Package package_;
};

/// A bullet row of 21 cells with the id, the animation and the penetration damage (column 7) given.
std::string bulletRow(int id, const std::string& animation, const std::string& penetrateDamage = "0.5") {
    // The damage comes as text, so that a test can choose how the number is written: "12" puts a
    // whole number in the file where the default puts 0.5. The animation is pasted in as it is and
    // must not hold a quote.
    return "[" + std::to_string(id) + R"(,")" + animation + R"(","hit",1,2,300,1,)" + penetrateDamage +
           ",4.5,0.25,1.5,0.75,2,1,0.5,1.25,3,4,0.6,7,2.5]";
}

// Id 5 stands on both sides of id 9, so a lookup that stopped at its first match would give
// "first". Both rows of id 5 still count, hence 3 bullets.
TEST_F(Tables, ABulletIsTheLastRowOfItsIdWithEveryColumnInItsField) {
    write("Bullet.json", bulletRow(5, "first") + "," + bulletRow(9, "other", "12") + "," + bulletRow(5, "second"));
    BulletData bullets;
    ASSERT_TRUE(bullets.readData());
    EXPECT_EQ(bullets.getBulletItemNum(), 3u) << "the two header rows are no bullets";
    const BulletDataItem* twice = bullets.getBulletItem(5);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->animationIndex, "second");
    EXPECT_EQ(bullets.getBulletItem(4), nullptr);

    // Neighbouring cells of this row all differ, so a reader that slipped by one column would fail
    // here.
    const BulletDataItem* other = bullets.getBulletItem(9);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->effectIndex, "hit");
    EXPECT_EQ(other->bulletType, 1);
    EXPECT_EQ(other->boompoint, 2);
    EXPECT_EQ(other->bulletSpeed, 300);
    EXPECT_EQ(other->penetrate, 1);
    EXPECT_FLOAT_EQ(other->penetrateDamage, 12.0f) << "a whole number in a float column";
    EXPECT_FLOAT_EQ(other->range, 4.5f);
    EXPECT_FLOAT_EQ(other->shiftingRange, 0.25f);
    EXPECT_FLOAT_EQ(other->blastRadius, 1.5f);
    EXPECT_FLOAT_EQ(other->blastDamage, 0.75f);
    EXPECT_FLOAT_EQ(other->beatBackRange, 2);
    EXPECT_EQ(other->assault, 1);
    EXPECT_FLOAT_EQ(other->assaultDamage, 0.5f);
    EXPECT_FLOAT_EQ(other->assaultTime, 1.25f);
    EXPECT_EQ(other->connectionAttack, 3);
    EXPECT_EQ(other->connectionRange, 4);
    EXPECT_FLOAT_EQ(other->connectionAttackDamage, 0.6f);
    EXPECT_EQ(other->DOT, 7);
    EXPECT_FLOAT_EQ(other->deatTime, 2.5f);
}

TEST_F(Tables, ATutorialRowReadsItsLastNumberOnlyForTheForcedTutorial) {
    // Cells in order: id, picture, hint type, text, extra text, group, step and kind. The second
    // row has the number 17 in the picture's place.
    write("Steps.json", R"([8000001,"hint.png",2,"STR_STEP","STR_MORE",3,4,11],[8000002,17,5,"STR_NEXT","",1,2,12])");
    GuideData forced;
    GuideData optional;
    ASSERT_TRUE(forced.readData("Data/Steps.json", true));
    ASSERT_TRUE(optional.readData("Data/Steps.json", false));
    ASSERT_EQ(forced.getTutorialItems().size(), 2u);
    ASSERT_EQ(optional.getTutorialItems().size(), 2u);

    const GuideItem& step = forced.getTutorialItems()[0];
    EXPECT_EQ(step.id, 8000001);
    EXPECT_EQ(step.picture, "hint.png");
    EXPECT_EQ(step.hintType, 2);
    EXPECT_EQ(step.textId, "STR_STEP");
    EXPECT_EQ(step.extraText, "STR_MORE");
    EXPECT_EQ(step.group, 3);
    EXPECT_EQ(step.step, 4);
    EXPECT_EQ(step.kind, 11);
    EXPECT_TRUE(step.forced);
    // The file has 11 in this cell, but a read with false leaves the kind at -1.
    EXPECT_EQ(optional.getTutorialItems()[0].kind, -1);
    EXPECT_FALSE(optional.getTutorialItems()[0].forced);
    // A cell of the wrong type costs only itself: the row is kept and its text is still read.
    EXPECT_EQ(forced.getTutorialItems()[1].picture, "") << "a number where the picture goes leaves it empty";
    EXPECT_EQ(forced.getTutorialItems()[1].textId, "STR_NEXT");
}

TEST_F(Tables, ComposeOddsAreTheLastRowsOfTheirKeysAtTheLevelSteps) {
    // Each row is an id, two keys and eleven odds. The first and third rows share both id and
    // keys, so either lookup has two candidates.
    write("Doctor_Compose.json", R"([1,10,20,0.9,0.85,0.8,0.75,0.7,0.65,0.6,0.55,0.5,0.45,0.4],)"
                                 R"([2,10,21,1,1,1,1,1,1,1,1,1,1,1],)"
                                 R"([1,10,20,0.8,0.7,0.6,0.5,0.4,0.3,0.2,0.1,0.05,0.02,0.01])");
    DoctorData recipes;
    ASSERT_TRUE(recipes.readComposeData());
    ASSERT_EQ(recipes.getEquipComposeDataItems().size(), 3u);
    const EquipComposeDataItem* byId = recipes.getEquipComposeDataItem(1);
    const EquipComposeDataItem* byKeys = recipes.getEquipComposeDataItem(10, 20);
    ASSERT_NE(byId, nullptr);
    // Comparing the pointers shows that both lookups end on one stored row, not on two with equal
    // values.
    EXPECT_EQ(byId, byKeys);
    EXPECT_FLOAT_EQ(DoctorData::getGaiLvfromComposeData(*byId, 1), 0.8f);
    // Level 25 takes the sixth of the eleven odds, 0.3, which fits steps at 1, 5, 10 and on by
    // fives to 50.
    EXPECT_FLOAT_EQ(DoctorData::getGaiLvfromComposeData(*byId, 25), 0.3f);
    EXPECT_FLOAT_EQ(DoctorData::getGaiLvfromComposeData(*byId, 50), 0.01f);
    EXPECT_FLOAT_EQ(DoctorData::getGaiLvfromComposeData(*byId, 12), 0) << "between the steps";
    EXPECT_EQ(recipes.getEquipComposeDataItem(10, 22), nullptr);
    EXPECT_EQ(recipes.getEquipComposeDataItem(3), nullptr);
}

// Each reader, once filled, meets a file that is gone, empty, cut short or no JSON at all, and keeps its rows.
TEST_F(Tables, AFileThatCannotBeReadKeepsTheRowsReadBefore) {
    struct Reader {
        const char* file;
        std::string rows;
        std::function<bool()> read;
        std::function<size_t()> count;
    };
    BulletData bullets;
    DoctorData recipes;
    GuideData steps;
    // The lambdas hold references to the three objects above, so that each read meets the rows of
    // the one before.
    const Reader readers[] = {
        {"Bullet.json", bulletRow(1, "a") + "," + bulletRow(2, "b"), [&] { return bullets.readData(); },
         [&] { return bullets.getBulletItemNum(); }},
        {"Doctor_Compose.json", R"([1,1,1,1,1,1,1,1,1,1,1,1,1,1],[2,1,2,1,1,1,1,1,1,1,1,1,1,1])",
         [&] { return recipes.readComposeData(); }, [&] { return recipes.getEquipComposeDataItems().size(); }},
        {"FGuideNew.json", R"([1,"a",1,"b","c",1,1,1],[2,"a",1,"b","c",1,2,1])",
         [&] { return steps.readData("Data/FGuideNew.json", true); }, [&] { return steps.getTutorialItems().size(); }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.file);
        write(reader.file, reader.rows);
        ASSERT_TRUE(reader.read());
        ASSERT_EQ(reader.count(), 2u);
        // The same text that write() produced. Dropping its last three characters takes both
        // closing brackets and the last character of the final cell, so the JSON ends in the
        // middle of a row.
        const std::string good = "[" + std::string(kHeaders) + "," + reader.rows + "]";
        for (const std::string& broken : {std::string(), good.substr(0, good.size() - 3), std::string("not json")}) {
            SCOPED_TRACE(broken);
            package_.write(std::string("Data/") + reader.file, broken);
            // Googletest allows one capture of stdout at a time, so it is ended in the same pass,
            // before the next broken text starts another.
            testing::internal::CaptureStdout();
            EXPECT_FALSE(reader.read());
            const std::string printed = testing::internal::GetCapturedStdout();
            EXPECT_EQ(reader.count(), 2u);
            EXPECT_THAT(printed, testing::AnyOf(testing::HasSubstr("Read json file error!"),
                                                testing::HasSubstr("Get Parse Error!")));
        }
        std::filesystem::remove(package_.folder() / "Data" / reader.file);
        EXPECT_FALSE(reader.read());
        EXPECT_EQ(reader.count(), 2u) << "a file gone";
    }
}

}  // namespace
