// The saved account as a damaged disk, a crash or another program may leave it between two runs of the game.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "data/game/AccountInfo.h"
#include "data/game/UserData.h"
#include "engine/ui/TextInput.h"
#include "main/MainScene.h"
#include "tests/support/FreshGame.h"
#include "tools/drive/Game.h"
#include "tools/drive/Targets.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

/// The same bytes at every run, so that a failure can be looked at again.
std::string randomBytes(size_t count) {
    std::mt19937 random(20261229);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// What the first run leaves: a device that played as a guest and then logged in with a registered account.
struct FirstRun {
    fs::path folder;
    std::string deviceId;
    std::string guestPassport;
    std::string guestFile;
    std::string registeredFile;
};

enum class Holder { Guest, Registered };

struct Damage {
    const char* what;
    Holder holder;
    /// Makes the folder's files what the game finds at its next start.
    std::function<void(const fs::path& folder, const std::string& savedFile)> apply;
    /// Whether the next start tells the player that the saved account is gone.
    bool told = true;
    /// Whether the account name can still be read, and is offered again.
    bool nameKept = false;
};

/// Each run is a fresh game on the one data folder, the stand-in's world included.
class SavedAccount : public testing::Test {
protected:
    static void SetUpTestSuite() { firstRun_ = playFirstRun(); }
    static void TearDownTestSuite() {
        fs::remove_all(firstRun_->folder);
        firstRun_.reset();
    }

    SavedAccount() {
        std::string pattern = fs::temp_directory_path() / "saved-account-XXXXXX";
        folder_ = mkdtemp(pattern.data());
    }
    ~SavedAccount() override {
        quit();
        fs::remove_all(folder_);
    }

    static drive::Game& start(std::optional<drive::Game>& game, const fs::path& folder) {
        resetGame();
        game.emplace(drive::Options{.data = folder});
        game->play("expect ServerName Frontier");
        return *game;
    }
    drive::Game& start() { return start(game_, folder_); }
    void quit() {
        game_.reset();
        resetGame();
    }

    static FirstRun playFirstRun() {
        FirstRun run;
        std::string pattern = fs::temp_directory_path() / "first-run-XXXXXX";
        run.folder = mkdtemp(pattern.data());
        std::optional<drive::Game> game;
        start(game, run.folder).play("login new");
        run.deviceId = UserData::shareInstance()->getDeviceUUID();
        run.guestPassport = UserData::shareInstance()->getUserName();
        run.guestFile = contentOf(run.folder / "AF");

        // A logged-out player is no guest to be warned: the form opens at once.
        MainScene::shareInstance()->userLogout();
        game->play(R"(
            tap OpenLoginButton
            tap registerButton
            type NameBox warden
            type PasswordBox orbit
            type ConfirmationBox orbit
            tap ConfirmButton
            expect-received 2310 success: true
            tap TouchBg
            expect-received 2305
        )");
        run.registeredFile = contentOf(run.folder / "AF");
        game.reset();
        resetGame();
        return run;
    }

    /// Start, under the question if there is one: a tap there must reach nothing.
    void tapStartBeneath() {
        const engine::Node* start = drive::findTarget("TouchBg");
        ASSERT_NE(start, nullptr);
        game_->tap(start->getWorldBounds().centre());
        game_->frames(drive::Game::kFramesForAReply);
    }

    std::string accountFile() const { return contentOf(folder_ / "AF"); }
    void startAfter(const Damage& damage);

    static std::optional<FirstRun> firstRun_;
    fs::path folder_;
    std::optional<drive::Game> game_;
};

std::optional<FirstRun> SavedAccount::firstRun_;

std::string cut(const std::string& file, size_t length) {
    return file.substr(0, std::min(length, file.size()));
}

/// The cut points of a file that begins with a 32-byte device id and a server name of 8 bytes.
constexpr size_t kInsideTheDeviceId = 20;
constexpr size_t kAfterTheServer = 32 + 3 + 8 + 3;

const std::vector<Damage> kDamages = {
    {"AF is 40 random bytes", Holder::Guest,
     [](const fs::path& folder, const std::string&) { write(folder / "AF", randomBytes(40)); }},
    {"AF is 40 random bytes", Holder::Registered,
     [](const fs::path& folder, const std::string&) { write(folder / "AF", randomBytes(40)); }},
    {"AF is 1 MB of garbage", Holder::Guest,
     [](const fs::path& folder, const std::string&) { write(folder / "AF", randomBytes(1 << 20)); }},
    {"AF is 1 MB of text without a separator", Holder::Registered,
     [](const fs::path& folder, const std::string&) { write(folder / "AF", std::string(1 << 20, 'f')); }},
    {"AF is empty", Holder::Registered, [](const fs::path& folder, const std::string&) { write(folder / "AF", ""); }},
    {"AF is cut inside the device id", Holder::Guest,
     [](const fs::path& folder, const std::string& saved) { write(folder / "AF", cut(saved, kInsideTheDeviceId)); }},
    {"AF is cut after the server name", Holder::Registered,
     [](const fs::path& folder, const std::string& saved) { write(folder / "AF", cut(saved, kAfterTheServer)); }},
    {"AF is cut before the password", Holder::Registered,
     [](const fs::path& folder, const std::string& saved) {
         write(folder / "AF", cut(saved, saved.find("warden") + 6));
     },
     true, true},
    {"AF is cut inside the password", Holder::Registered,
     [](const fs::path& folder, const std::string& saved) { write(folder / "AF", cut(saved, saved.size() - 7)); }, true,
     true},
    {"AK is another installation's key", Holder::Registered,
     [](const fs::path& folder, const std::string&) { write(folder / "AK", std::string(64, 'a')); }, true, true},
    {"AK is missing", Holder::Guest, [](const fs::path& folder, const std::string&) { fs::remove(folder / "AK"); }},
    {"device-id is missing, AF intact", Holder::Guest,
     [](const fs::path& folder, const std::string&) { fs::remove(folder / "device-id"); }, false},
    {"device-id is missing, AF intact", Holder::Registered,
     [](const fs::path& folder, const std::string&) { fs::remove(folder / "device-id"); }, false},
};

/// What the next start does with the folder as a damage left it.
void SavedAccount::startAfter(const Damage& damage) {
    const bool registered = damage.holder == Holder::Registered;
    fs::remove_all(folder_);
    fs::copy(firstRun_->folder, folder_, fs::copy_options::recursive);
    const std::string& saved = registered ? firstRun_->registeredFile : firstRun_->guestFile;
    write(folder_ / "AF", saved);
    damage.apply(folder_, saved);

    drive::Game& game = start();
    EXPECT_EQ(UserData::shareInstance()->getDeviceUUID(), firstRun_->deviceId);
    if (!damage.told) {
        game.play("seconds 1 \n expect-no HintCancelButton");
        game.play(fmt::format("tap TouchBg \n expect-received 2302 passport: \"{}\"",
                              registered ? "warden" : firstRun_->guestPassport));
        return;
    }

    game.play("expect-text could not be read \n expect Label_account Guest");
    tapStartBeneath();
    game.play("expect-not-sent 2301");
    if (registered) {
        game.play("tap HintButton \n expect LoginBg");
        const auto* name = dynamic_cast<const engine::EditBox*>(drive::findTarget("NameBox"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getText(), damage.nameKept ? "warden" : "");
        // Back on the cover, Start still asks first.
        game.play("tap closeButton \n tap TouchBg \n expect-not-sent 2301 \n expect HintCancelButton");
        game.play("tap HintButton \n type NameBox warden \n type PasswordBox orbit \n tap ConfirmButton");
        game.play("expect-received 2302 passport: \"warden\" \n expect-received 2305");
    } else {
        game.play(
            fmt::format("tap HintCancelButton \n expect-sent 2301 quick: true deviceId: \"{}\"", firstRun_->deviceId));
        game.play(fmt::format("expect-received 2302 passport: \"{}\"", firstRun_->guestPassport));
    }
    // The login wrote the file again, whole.
    EXPECT_EQ(AccountInfo::damageOf(accountFile()), AccountDamage::None);
    EXPECT_EQ(AccountInfo::decode(accountFile()).deviceUUID, firstRun_->deviceId);
}

TEST_F(SavedAccount, ADamagedFileKeepsTheDeviceIdSaysSoAndMakesNoAccountUntilThePlayerChooses) {
    ASSERT_EQ(firstRun_->deviceId.size(), 32u) << "the cut points above assume it";
    ASSERT_EQ(AccountInfo::decode(firstRun_->registeredFile).serverName, "Frontier");
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(fmt::format("{}, after a {} login", damage.what,
                                 damage.holder == Holder::Registered ? "registered" : "guest"));
        try {
            startAfter(damage);
        } catch (const drive::Failure& failure) {
            ADD_FAILURE() << failure.what();
        }
        quit();
    }
}

}  // namespace
