#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "engine/anim/ArmatureData.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/map/TileMap.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "pack/core/Files.h"
#include "pack/core/Json.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

/// Files that the game names and is built to do without: there is no video and no Chinese text.
bool isUnshipped(const std::string& path) {
    return path.starts_with("video/") || path == "Data/Texts_CN.json";
}

fs::path packaged() {
    return engine::files::packagedFolderBesideProgram();
}

/// Packaged paths that start with `folder` and end in `extension`.
std::vector<std::string> packagedFiles(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const fs::path& file : pack::filesBelow(packaged() / folder)) {
        if (file.string().ends_with(extension)) paths.push_back(file.lexically_relative(packaged()));
    }
    EXPECT_FALSE(paths.empty()) << "no " << extension << " in " << folder;
    return paths;
}

/// The game's whole string literals, each with a file that holds it. Patterns and prefixes are left out.
std::map<std::string, std::string> gameLiterals() {
    std::map<std::string, std::string> literals;
    for (const fs::path& file : pack::filesBelow(SOURCE_DIR "/Classes")) {
        std::istringstream source(pack::readFile(file));
        for (std::string line; std::getline(source, line);) {
            std::istringstream parts(line);
            for (std::string code, text; std::getline(parts, code, '"') && code.find("//") == std::string::npos &&
                                         std::getline(parts, text, '"');) {
                const bool isWhole = text.find_first_of("%{") == std::string::npos && !text.ends_with('_');
                if (isWhole) literals.try_emplace(text, file.lexically_relative(SOURCE_DIR));
            }
        }
    }
    return literals;
}

bool isPackagedPath(const std::string& text) {
    static const Names kFolders = {"wbk", "sound", "fonts", "Data", "splash", "video"};
    return kFolders.contains(text.substr(0, text.find('/'))) && fs::path(text).has_extension();
}

void expectNothingMissing(const std::vector<std::string>& missing) {
    std::string list;
    for (const std::string& line : missing) list += "\n  " + line;
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:" << list;
}

class PackagedFolder : public testing::Test {
protected:
    void SetUp() override {
        engine::files::setPackagedFolder(packaged());
        engine::problems() = {};
    }
    void TearDown() override { expectNothingMissing(engine::problems().missingContent); }
};

TEST_F(PackagedFolder, HoldsEveryPathThatTheGameNames) {
    std::vector<std::string> missing;
    int checked = 0;
    for (const auto& [text, file] : gameLiterals()) {
        if (!isPackagedPath(text) || isUnshipped(text)) continue;
        ++checked;
        if (!fs::exists(packaged() / text)) missing.push_back(text + " (" + file + ")");
    }
    EXPECT_GT(checked, 0);
    expectNothingMissing(missing);
}

TEST_F(PackagedFolder, HoldsEveryTextThatTheGameNames) {
    const pack::Json table = pack::Json::load(packaged() / "Data/Texts_EN.json");
    Names ids;
    for (const pack::Json& row : table.items()) ids.insert(row[1].string());

    std::vector<std::string> missing;
    int checked = 0;
    for (const auto& [text, file] : gameLiterals()) {
        if (!text.starts_with("STR_")) continue;
        ++checked;
        if (!ids.contains(text)) missing.push_back(text + " (" + file + ")");
    }
    EXPECT_GT(checked, 0);
    expectNothingMissing(missing);
}

TEST_F(PackagedFolder, EveryLayoutLoadsWithItsPictures) {
    static const Names kSceneTypes = {"node", "sprite", "armature"};
    for (const std::string& path : packagedFiles("wbk/ui", ".json")) {
        const bool isScene = kSceneTypes.contains(pack::Json::load(packaged() / path).string("type", ""));
        EXPECT_NE(isScene ? engine::readScene(path) : engine::readLayout(path), nullptr) << path;
    }
}

TEST_F(PackagedFolder, EveryArmatureLoadsWithItsFrames) {
    for (const std::string& path : packagedFiles("wbk", ".ExportJson")) {
        const auto description = engine::ArmatureDescription::parse(path);
        ASSERT_TRUE(description) << path;
        engine::armatures::add(path);
        for (const auto& armature : description->armatures) {
            EXPECT_NE(engine::Armature::create(armature->name), nullptr) << path;
        }
    }
}

TEST_F(PackagedFolder, EveryMapLoads) {
    for (const std::string& path : packagedFiles("wbk", ".tmx"))
        EXPECT_NE(engine::TileMap::create(path), nullptr) << path;
}

TEST_F(PackagedFolder, EverySoundDecodesAndIsAudible) {
    constexpr int kRate = 44100, kBufferSamples = 1024, kAudible = 3000;
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferSamples), 0) << Mix_GetError();
    for (const std::string& path : packagedFiles("sound", "")) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound(Mix_LoadWAV((packaged() / path).c_str()),
                                                                         Mix_FreeChunk);
        ASSERT_TRUE(sound) << path << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const int16_t*>(sound->abuf);
        const auto [lowest, highest] = std::minmax_element(samples, samples + sound->alen / sizeof(int16_t));
        EXPECT_GT(*highest - *lowest, kAudible) << path;
        EXPECT_LT(*highest, INT16_MAX) << path << " clips";
    }
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
