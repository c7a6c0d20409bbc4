#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/map/TileMap.h"
#include "pack/art/Art.h"
#include "pack/art/Formula.h"
#include "pack/core/Files.h"
#include "pack/core/Json.h"

namespace {

namespace fs = std::filesystem;
using pack::Json;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ArtFormula, FollowsPrecedenceAndRefusesWhatItCannotRead) {
    const pack::art::Variables variables = {{"look", 2}};
    EXPECT_THAT(pack::art::evaluate("1+2*3,8-2-1,-(1+look)/2,look>1,clamp(look)-3<0", variables),
                ElementsAre(7, 5, -1.5, 1, 1));
    for (const char* bad : {"", "1+", "(1", "1)", "lok", "1,,2"}) {
        EXPECT_THROW(pack::art::evaluate(bad, variables), std::runtime_error) << bad;
    }
}

class ArtSources : public testing::Test {
protected:
    ArtSources() {
        std::string pattern = fs::temp_directory_path() / "art-XXXXXX";
        root_ = mkdtemp(pattern.data());
    }
    ~ArtSources() override { fs::remove_all(root_); }

    pack::Report packArt(const std::string& source) {
        pack::writeFile(root_ / "in/test/test.art", source);
        pack::Plan plan(root_ / "in");
        plan.stage("art", pack::planArt);
        return plan.run(root_ / "out");
    }

    fs::path root_;
};

TEST_F(ArtSources, AFaultIsReportedAtItsLine) {
    const std::pair<const char*, const char*> kFaults[] = {
        {"  box 0,0,0 1 mauve", "there is no colour"},
        {"  blob 0,0,0 1 #ffffff", "there is no solid"},
        {"  box 0,0 1 #ffffff", "should be 3 numbers"},
        {"  box 0,0,0 tall #ffffff", "unknown name tall"},
        {"  use 0,0,0 Hut", "uses itself"},
        {"     box 0,0,0 1 #ffffff", "two blanks"},
        {"  box 0,0,0 1 #ffffff text=STR_HUT", "is a text id"},
    };
    for (const auto& [line, message] : kFaults) {
        const pack::Report report = packArt(fmt::format("model Hut\n{}\npicture hut.png 16,16 Hut\n", line));
        EXPECT_THAT(report.errors, ElementsAre(testing::AllOf(HasSubstr("test.art:2: "), HasSubstr(message)))) << line;
    }
}

TEST_F(ArtSources, OnlyWhatUsesAChangedPartOrColourIsRenderedAgain) {
    const auto source = [](const char* color, int height) {
        return fmt::format(
            "colors tiles={}\nmodel roof\n  cone 0,0,1 1,1,{} tiles\nmodel Hut\n  use 0,0,0 roof\n"
            "model Rock\n  ball 0,0,0 1 #808080\npicture hut.png 16,16 Hut\npicture rock.png 16,16 Rock\n",
            color, height);
    };
    EXPECT_EQ(packArt(source("#ff0000", 1)).jobsRun, 2);
    EXPECT_EQ(packArt(source("#ff0000", 1)).jobsRun, 0);
    EXPECT_EQ(packArt(source("#ff0000", 2)).jobsRun, 1);
    const std::string red = pack::readFile(root_ / "out/hut.png");
    EXPECT_EQ(packArt(source("#0000ff", 2)).jobsRun, 1);
    EXPECT_NE(pack::readFile(root_ / "out/hut.png"), red);
}

Json packaged(const std::string& path) {
    return Json::load(engine::files::packagedFolderBesideProgram() / path);
}

const Json* movementNamed(const Json& description, const std::string& name) {
    for (const Json& movement : description["armatures"][0]["movements"].items()) {
        if (movement["name"].string() == name) return &movement;
    }
    return nullptr;
}

/// The names that the game builds from a row of the animation table.
std::vector<std::string> movementNames(const Json& row) {
    const int directions = row[7].integer();
    std::vector<std::string> names;
    for (int variant = 1; variant <= row[5].integer(); ++variant) {
        const std::string stem = fmt::format("{}_0{}", row[4].string(), variant);
        for (int i = 1; i <= directions; ++i) names.push_back(directions == 1 ? stem : fmt::format("{}_0{}", stem, i));
    }
    return names;
}

// Every frame event fires a bullet: one in each attack, and one in each cast for the skills that shoot. The game waits
// for attacks, deaths, casts and landings to complete.
TEST(PackagedArt, EveryMovementOfTheAnimationTableKeepsTheRulesOfCombat) {
    constexpr int kBuildings = 3;
    const Json table = packaged("Data/Animations.json");
    ASSERT_GT(table.items().size(), 2u);
    for (size_t i = 2; i < table.items().size(); ++i) {
        const Json& row = table[i];
        std::string stem = row[3].string();
        stem.back() = '1';
        const char* folder = row[1].integer() == kBuildings ? "wbk/building/common/" : "wbk/character/";
        const Json description = packaged(folder + stem + ".ExportJson");
        const std::string& state = row[4].string();
        const bool isAttack = state.starts_with("attack");
        const bool shoots = isAttack || state == "skill";
        for (const std::string& name : movementNames(row)) {
            SCOPED_TRACE(stem + " " + name);
            const Json* movement = movementNamed(description, name);
            ASSERT_NE(movement, nullptr);
            EXPECT_EQ((*movement)["events"].items().size(), shoots ? 1u : 0u);
            if (isAttack || state == "death" || state == "skill" || state == "fall") {
                EXPECT_FALSE((*movement)["loop"].boolean());
            }
        }
    }
}

TEST(PackagedArt, TheTutorialsDropshipsLandOnItsLandingStrip) {
    const engine::Ref<engine::TileMap> map = engine::TileMap::create("wbk/map/pve/map_guide_1.tmx");
    ASSERT_TRUE(map);
    const engine::Size tile = map->getTileSize();
    const engine::Vec2 origin = {map->getMapSize().width * tile.width / 2 - 1305,
                                 map->getMapSize().height * tile.height - 281};
    for (const engine::Vec2 point : {engine::Vec2{2300, 740}, {2600, 860}, {2900, 980}, {3200, 1100}}) {
        const float across = (point.x - origin.x) / tile.width, down = (origin.y - point.y) / tile.height;
        EXPECT_NE(map->getLayer("groundforceLayer")->getTileId(std::lround(down + across), std::lround(down - across)),
                  0);
    }
}

}  // namespace
