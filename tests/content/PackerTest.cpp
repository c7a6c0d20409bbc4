#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/render/PictureFile.h"
#include "pack/core/Files.h"
#include "pack/core/Json.h"
#include "pack/sound/Sounds.h"
#include "pack/ui/Interface.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A content folder with the kit's look, to which a test adds the feature "demo".
class Packer : public testing::Test {
protected:
    Packer() {
        std::string pattern = fs::temp_directory_path() / "packer-XXXXXX";
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "content/kit");
        fs::copy(SOURCE_DIR "/content/kit/icons", root_ / "content/kit/icons");
        fs::copy(SOURCE_DIR "/content/kit/styles.json", root_ / "content/kit");
    }
    ~Packer() override { fs::remove_all(root_); }

    void source(const std::string& name, const std::string& text) { pack::writeFile(root_ / "content" / name, text); }

    pack::Report run(const std::string& folder = "out") {
        pack::Plan plan(root_ / "content");
        plan.stage("sound", pack::planSounds);
        plan.stage("ui", [](pack::Plan& stage) { pack::planInterface(stage, {}); });
        return plan.run(root_ / folder);
    }

    pack::Json packedLayout(const std::string& text) {
        source("demo/layouts/a.json", text);
        const pack::Report report = run();
        EXPECT_THAT(report.errors, IsEmpty());
        EXPECT_THAT(report.warnings, IsEmpty());
        return pack::Json::load(root_ / "out/wbk/ui/a.json");
    }

    /// How many pixels of a packed picture are opaque (more than `opaque` of 255) and dark, or opaque and light.
    int inked(const char* name, bool dark, uint32_t opaque = 200) const {
        const auto picture = engine::readPicture(root_ / "out" / name, engine::Decode::Pixels);
        EXPECT_TRUE(picture) << name;
        int count = 0;
        for (size_t i = 0; picture && i < picture->pixels.size(); i += 4) {
            // Its pixels are premultiplied.
            const uint32_t alpha = picture->pixels[i + 3];
            const uint32_t green = alpha == 0 ? 0 : (picture->pixels[i + 1] * 255 + alpha / 2) / alpha;
            if (alpha > opaque && (dark ? green < 60 : green > 200)) ++count;
        }
        return count;
    }

    fs::path root_;
};

TEST_F(Packer, WritesTheSameBytesEveryTime) {
    source("demo/pictures.json", R"({"p{i}": {"each": {"i": "1..9"}, "draw": "64 cell | gas | '{i}' glow=red"},
                                     "sheet.plist": {"frames": {"a": "20 star", "b": "30x10 fill"}}})");
    source("demo/sounds.json", R"({"a.wav": ".5 | noise C6 .1",
                                   "b.mp3": {"tempo": 120, "beats": 2, "chords": [0], "voices": ["pad A3 1"]}})");
    source("demo/layouts/a.json", R"({"dialog": "Bg"})");
    ASSERT_THAT(run("first").errors, IsEmpty());
    run("second");

    const std::vector<fs::path> files = pack::filesBelow(root_ / "first");
    ASSERT_EQ(files.size(), pack::filesBelow(root_ / "second").size());
    for (const fs::path& file : files) {
        const fs::path twin = root_ / "second" / file.lexically_relative(root_ / "first");
        EXPECT_TRUE(pack::readFile(file) == pack::readFile(twin)) << file;
    }
}

// Lettering on art carries a dark rim so that it reads on any picture; a plain caption is lettered flat, as a
// button's own title is, and an outlined one keeps the faint outline that the game draws round such a title.
TEST_F(Packer, LettersAPlainCaptionFlatAndTheOthersWithADarkRim) {
    source("demo/pictures.json", R"({"rimmed": "90x40 blank | 'Claim' white font=20",
                                     "flat": "90x40 blank | 'Claim' white font=20 plain",
                                     "edged": "90x40 blank | 'Claim' white font=20 plain outlined"})");
    ASSERT_THAT(run().errors, IsEmpty());
    EXPECT_GT(inked("rimmed.png", true), 40);
    EXPECT_EQ(inked("flat.png", true), 0);
    EXPECT_EQ(inked("flat.png", true, 100), 0);
    EXPECT_GT(inked("flat.png", false), 40);
    EXPECT_EQ(inked("edged.png", true), 0);
    EXPECT_GT(inked("edged.png", true, 100), 20);
    EXPECT_GT(inked("edged.png", false), 40);
}

// A caption that stands in for a title the screens write takes their face, whose strokes are lighter.
TEST_F(Packer, LettersARegularCaptionInTheTextFace) {
    source("demo/pictures.json", R"({"heavy": "200x40 blank | 'Daily Sign-in' white font=26 plain",
                                     "regular": "200x40 blank | 'Daily Sign-in' white font=26 plain regular"})");
    ASSERT_THAT(run().errors, IsEmpty());
    const int heavy = inked("heavy.png", false), regular = inked("regular.png", false);
    EXPECT_GT(regular, 100);
    EXPECT_LT(regular * 10, heavy * 9);
}

TEST_F(Packer, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    const auto drawBlob = [this](const std::string& radius) {
        source("demo/icons/demo.svg", R"(<svg><g id="blob"><circle r=")" + radius + R"("/></g></svg>)");
    };
    drawBlob("4");
    source("demo/pictures.json", R"({"a": "16 blob", "b": "16 gas", "c": "16 star"})");
    run();
    EXPECT_EQ(run().jobsRun, 0);

    drawBlob("5");
    EXPECT_EQ(run().jobsRun, 1);

    fs::remove(root_ / "out/b.png");
    source("demo/pictures.json", R"({"a": "16 blob", "b": "16 gas"})");
    EXPECT_EQ(run().jobsRun, 1);
    EXPECT_TRUE(fs::exists(root_ / "out/b.png"));
    EXPECT_FALSE(fs::exists(root_ / "out/c.png"));
}

TEST_F(Packer, ReportsABadSourceWithItsLineAndPacksTheRest) {
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"texts.json", "{\n\"STR_A\" \"a\"}", "colon"},
        {"pictures.json", "{\n\"a\": \"16 nothing\"}", "no drawing \"nothing\""},
        {"pictures.json", "{\n\"a\": \"gas\"}", "size"},
        {"pictures.json", "{\n\"../a\": \"16 gas\"}", "not inside"},
        {"pictures.json", "{\n\"a\": \"40 stamp | STR_NOWHERE\"}", "STR_NOWHERE"},
        {"icons/a.svg", "<svg>\n<g></svg>", "mismatch"},
        {"sounds.json", "{\n\"a.wav\": \".5 | sine H4 .1\"}", "no note"},
        {"layouts/a.json", "{\"panel\": \"\", \"children\": [\n{\"lable\": \"A\"}]}", "lable"},
        {"layouts/a.json", "{\"label\": \"\",\n\"at\": [\"Q+1\", 0]}", "\"Q\" is not known"},
        {"layouts/a.json", "{\"dialog\": \"\",\n\"style\": \"loud\"}", "no style"},
    };
    source("good/pictures.json", R"({"good": "16 gas"})");
    for (const auto& [file, text, complaint] : cases) {
        SCOPED_TRACE(text);
        fs::remove_all(root_ / "content/demo");
        fs::remove(root_ / "out/good.png");
        source("demo/" + file, text);
        EXPECT_THAT(run().errors, ElementsAre(AllOf(HasSubstr("demo/" + file + ":2: "), HasSubstr(complaint))));
        EXPECT_TRUE(fs::exists(root_ / "out/good.png"));
        EXPECT_EQ(run().errors.size(), 1u) << "the fault must not be forgotten";
    }
}

TEST_F(Packer, MergesTextsAndWarnsWhereFeaturesDisagree) {
    source("a/texts.json", R"({"STR_OK": "OK", "STR_GO": "Go"})");
    source("b/texts.json", R"({"STR_OK": "OK", "STR_GO": "Start"})");
    EXPECT_THAT(run().warnings, ElementsAre(AllOf(HasSubstr("b/texts.json:1"), HasSubstr("STR_GO"))));

    const pack::Json table = pack::Json::load(root_ / "out/Data/Texts_EN.json");
    ASSERT_EQ(table.items().size(), 4u);
    EXPECT_EQ(table[2].dump(), R"([1,"STR_GO","Go"])");
}

TEST_F(Packer, FillsInPiecesUnderTheCallersKeys) {
    source("demo/texts.json", R"({"STR_SHOP": "Shop"})");
    const pack::Json dialog = packedLayout(R"(
        {"dialog": "Bg", "size": [400, 300], "title": "STR_SHOP", "close": null, "tag": 7, "children": [
          {"button": "Buy", "style": "compact", "fontSize": 30, "textColor": "#000000+100", "at": ["R-10", "B"]}]})");

    EXPECT_EQ(dialog["name"].string(), "Bg");
    EXPECT_EQ(dialog["tag"].integer(), 7);
    ASSERT_EQ(dialog["children"].items().size(), 2u);
    EXPECT_EQ(dialog["children"][0]["text"].string(), "Shop");

    const pack::Json& buy = dialog["children"][1];
    EXPECT_EQ(buy["at"].dump(), "[190,-150]");
    EXPECT_EQ(buy["fontSize"].integer(), 30);
    EXPECT_EQ(buy["textColor"].string(), "#ffffff");
    EXPECT_NE(buy["pressed"].string(), buy["image"].string());
    EXPECT_TRUE(fs::exists(root_ / "out" / buy["pressed"].string()));
}

TEST_F(Packer, RepeatsAWidgetAsAGrid) {
    const pack::Json panel = packedLayout(R"(
        {"panel": "", "size": [200, 100], "children": [
          {"label": "Slot{i:2}", "each": {"i": "8..10"}, "tag": "{index*2}", "at": [5, "T"], "step": [50, -40], "columns": 2}]})");

    std::vector<std::string> slots;
    for (const pack::Json& slot : panel["children"].items()) {
        slots.push_back(slot["name"].string() + " " + slot["tag"].dump() + " " + slot["at"].dump());
    }
    EXPECT_THAT(slots, ElementsAre("Slot08 0 [5,100]", "Slot09 2 [55,100]", "Slot10 4 [5,60]"));
}

}  // namespace
