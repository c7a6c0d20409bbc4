/*
 * Drives the settings screen and its account dialogs by script and checks what the client stores,
 * sends and prints. The fixture logs in and opens the settings before each of its tests, and the
 * password tests go on through openPasswordPage, which leaves warden bound with the password
 * first. Credentials are read back from the UserData singleton after a new readAccount. One test
 * sends the process's standard output to a temporary file to count printed lines.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/game/UserData.h"
#include "engine/audio/Audio.h"
#include "net/data/Player.pb.h"
#include "tests/support/GameTest.h"
#include "ui/setting/AccountUI.h"
#include "util/GlobalUtils.h"

class Settings : public GameTest {
protected:
    Settings() { play("login veteran \n tap MOVETO \n wait MOVEBACK \n tap SettingButton \n wait AccountBtn"); }

    // RegisterBtn is tapped twice: the first visit binds the account, and after the 2307 reply the
    // second shows the boxes for a new password, which the callers fill.
    void openPasswordPage() {
        play(R"(
            tap AccountBtn
            tap RegisterBtn
            type BindNameBox warden
            type BindPasswordBox first
            type BindConfirmationBox first
            tap AccountNewRegTitleConfirmBtn
            expect-received 2307
            tap SettingButton
            tap AccountBtn
            tap RegisterBtn
        )");
    }

    static std::string storedPassword() {
        UserData::shareInstance()->readAccount();
        return UserData::shareInstance()->getUserPwd();
    }
};

/// Standard output into a file, buffered whole as it is when a file or a pipe takes it: what is not flushed stays out
/// of the file.
class CapturedOutput {
public:
    CapturedOutput() {
        // Earlier output must leave while the descriptor still points at its old target, or it
        // would land in the file.
        std::fflush(stdout);
        kept_ = dup(STDOUT_FILENO);
        std::string pattern = testing::TempDir() + "stdout-XXXXXX";
        // mkstemp writes the real name over the X's, so path_ is taken after the call.
        const int file = mkstemp(pattern.data());
        path_ = pattern;
        dup2(file, STDOUT_FILENO);
        close(file);
        std::setvbuf(stdout, buffer_, _IOFBF, sizeof buffer_);
    }
    ~CapturedOutput() {
        // Flushing before the descriptor is restored sends the rest of the buffer to the file, not
        // to the real output.
        std::fflush(stdout);
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        dup2(kept_, STDOUT_FILENO);
        close(kept_);
        std::remove(path_.c_str());
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Rereads the file from its start and counts lines equal to the wanted text as a whole. It
    // does not flush, so text still in the buffer is not counted.
    int linesReading(const std::string& wanted) const {
        std::ifstream file(path_);
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line == wanted;
        return count;
    }

private:
    int kept_;
    std::string path_;
    char buffer_[BUFSIZ];
};

TEST(AccountNames, AreMeasuredInCharacters) {
    // An é takes two bytes in UTF-8, so by bytes this name would be longer than the refused one of
    // 17 ASCII characters.
    EXPECT_TRUE(AccountUI::isRegisteredName("éééééééééééééééé"));
    EXPECT_FALSE(AccountUI::isRegisteredName("seventeen-letters"));
}

TEST_F(Settings, AGuestWhoChangesAccountIsCalledAGuestOnTheCover) {
    play(R"(
        tap AccountBtn
        tap ChangAccountBtn
        expect Label_account Guest
        tap TouchBg
        expect-sent 2301 quick: false
        expect-received 2305
    )");
}

TEST_F(Settings, TheScreenHostSaysOnceThatItGoesWhenItGoes) {
    const CapturedOutput output;
    play("tap AccountBtn \n tap ChangAccountBtn \n expect TouchBg");
    EXPECT_EQ(output.linesReading("Release GameUI"), 1);
    play("tap TouchBg \n expect-received 2305");
    // The count covers the whole capture, so a 1 here means that logging in again printed no
    // second line.
    EXPECT_EQ(output.linesReading("Release GameUI"), 1);
}

TEST_F(Settings, TheMusicSwitchSilencesAndIsStored) {
    play("tap Button_Music");
    GlobalUtils::playMusic(Sound::MusicMap, true);
    EXPECT_EQ(engine::audio::currentMusic(), "");
    // With the flag forced on first, the false expected below can come only from the stored
    // setting.
    GlobalUtils::m_canPlayBackgroundMusic = true;
    UserData::readSettingInfo();
    EXPECT_FALSE(GlobalUtils::getBackgroundMusicPlayState());

    play("tap Button_Music");
    EXPECT_TRUE(engine::audio::currentMusic().starts_with("sound/Music_Main_"));
}

TEST_F(Settings, TheSentPasswordIsStoredThoughTheDialogIsGone) {
    openPasswordPage();
    play("type NewPasswordBox second \n type NewConfirmationBox second");
    // Both taps fall into one frame, before any reply.
    for (const char* button : {"ChangeBtn", "ChangeAccountRegCloseBtn"}) {
        const engine::Vec2 point = find(button)->getWorldBounds().centre();
        engine::touches::begin(0, point);
        engine::touches::end(0, point);
    }
    // The dialog is gone before the 2309 reply, so the new password has to survive without the
    // dialog's boxes.
    play("expect-no ChangeBtn \n expect-received 2309 result: 1");
    EXPECT_EQ(storedPassword(), "second");
}

TEST_F(Settings, ARefusedPasswordIsNotStored) {
    openPasswordPage();
    play("type NewPasswordBox second \n type NewConfirmationBox second");
    const engine::Vec2 point = find("ChangeBtn")->getWorldBounds().centre();
    engine::touches::begin(0, point);
    engine::touches::end(0, point);
    // A refusal closes the dialog as well, but the password bound by openPasswordPage stays.
    play("deliver 2309 result: 0 \n expect-no ChangeBtn");
    EXPECT_EQ(storedPassword(), "first");
}

TEST_F(Settings, AnIncompleteBindingKeepsTheGuestsCredentials) {
    UserData& user = *UserData::shareInstance();
    user.readAccount();
    const std::pair<std::string, std::string> guest{user.getUserName(), user.getUserPwd()};
    for (const auto& [passport, password] : {std::pair{"warden", ""}, {"", "secret"}}) {
        VQNet::GCAccountBindData reply;
        reply.set_passport(passport);
        reply.set_password(password);
        deliver(reply);
        user.readAccount();
        EXPECT_EQ(std::pair(user.getUserName(), user.getUserPwd()), guest) << passport << "/" << password;
    }
}
