/*
 * Checks what the game keeps in local files, the account and the sound switches, and how the bag
 * turns item data into cells and icon paths. The file tests write into a temporary folder that is
 * made the writable folder before each test and removed afterwards. They write through the game's
 * own calls, then look at the raw file or read it back. The bag tests touch no writable folder and
 * work on fresh or static item data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/game/AccountInfo.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "engine/io/Files.h"
#include "net/data/Common.pb.h"
#include "util/GlobalUtils.h"

namespace {

namespace fs = std::filesystem;

/// A writable folder of its own for each test.
class LocalFiles : public testing::Test {
protected:
    // mkdtemp replaces the six X characters in place, so it needs a mutable string and not a
    // constant. The folder is registered before the test body runs, so every write in it lands
    // there.
    LocalFiles() {
        std::string pattern = fs::temp_directory_path() / "writable-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        engine::files::setWritableFolder(folder_);
    }
    ~LocalFiles() override { fs::remove_all(folder_); }

    // A file that cannot be opened gives an empty string. The tests therefore assert that the
    // write succeeded before they compare the content.
    std::string contentOf(const std::string& name) const {
        std::ifstream file(folder_ / name);
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    fs::path folder_;
};

TEST_F(LocalFiles, EveryPartOfTheAccountSurvivesTheRoundTripAndThePasswordIsSealed) {
    // The fields are joined with ###, so these accounts put that separator inside a name, a single
    // # at the end of a field, and nothing at all in every field. Each must come back in the field
    // that it left.
    const std::vector<AccountInfo> accounts = {
        {"pilot", "s3cret-pass", "Frontier", "device-1"},
        {"a###b", "pass", "Frontier###2", "device-2"},
        {"ends with #", "pass#", "#", "device-3"},
        {"", "", "", ""},
    };
    for (const AccountInfo& account : accounts) {
        const std::optional<std::string> stored = account.encode();
        ASSERT_TRUE(stored) << account.userName;
        // An empty password is skipped because searching for an empty string always succeeds at
        // position 0.
        if (!account.password.empty()) EXPECT_EQ(stored->find(account.password), std::string::npos);

        EXPECT_EQ(AccountInfo::damageOf(*stored), AccountDamage::None) << *stored;
        const AccountInfo read = AccountInfo::decode(*stored);
        EXPECT_EQ(read.userName, account.userName);
        EXPECT_EQ(read.password, account.password);
        EXPECT_EQ(read.serverName, account.serverName);
        EXPECT_EQ(read.deviceUUID, account.deviceUUID);
    }
}

TEST_F(LocalFiles, AnOlderFileWithAPlainPasswordStillReads) {
    // The order in the text is device, server, user name, password, which differs from the order
    // of the fields in the initialisers above.
    EXPECT_EQ(AccountInfo::damageOf("device-9###Frontier###pilot###plainpass"), AccountDamage::None);
    const AccountInfo read = AccountInfo::decode("device-9###Frontier###pilot###plainpass");
    EXPECT_EQ(read.userName, "pilot");
    EXPECT_EQ(read.password, "plainpass");
    EXPECT_EQ(read.serverName, "Frontier");
}

TEST_F(LocalFiles, TheAccountFileHoldsNoPlainPasswordAndIsOwnerOnly) {
    UserData& user = *UserData::shareInstance();
    user.setUserName("pilot");
    user.setUserPwd("hunter22");
    user.setServerName("Frontier");
    ASSERT_TRUE(user.writeAccount());
    EXPECT_EQ(contentOf("AF").find("hunter22"), std::string::npos);
    // Every entry in the folder is checked and not only AF, so a file that the write puts beside
    // it must be closed to group and others too.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(fs::status(entry).permissions() & others, fs::perms::none) << entry.path();
    }

    // The password in memory is cleared first, so the value found after reading can only have come
    // from the file.
    user.setUserPwd("");
    ASSERT_TRUE(user.readAccount());
    EXPECT_EQ(user.getUserPwd(), "hunter22");
}

TEST_F(LocalFiles, AFailedWriteKeepsTheOldFileAndSaysSo) {
    ASSERT_TRUE(engine::files::replace(folder_ / "game_setting.txt", "1###1"));
    // A directory under the target's name makes the write fail, since a file cannot take the place
    // of a directory.
    fs::create_directory(folder_ / "AF");
    EXPECT_FALSE(engine::files::replace(folder_ / "AF", "device###server###name###pass"));
    EXPECT_TRUE(fs::is_directory(folder_ / "AF"));
    EXPECT_EQ(contentOf("game_setting.txt"), "1###1");
    // Only the two known names may remain, so a failed replace must also remove any temporary file
    // it made.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_TRUE(entry.path().filename() == "AF" || entry.path().filename() == "game_setting.txt")
            << "left behind: " << entry.path();
    }
}

TEST_F(LocalFiles, TheSoundSwitchesAreStoredAndReadBack) {
    GlobalUtils::setBackgroundMusicPlayState(false);
    GlobalUtils::setEffectPlayState(true);
    ASSERT_TRUE(UserData::writeSettingInfo());
    // Music comes first and effects second, with 1 for on. The text written below swaps both
    // values, so reading them in the wrong order would show.
    EXPECT_EQ(contentOf("game_setting.txt"), "0###1");

    ASSERT_TRUE(engine::files::replace(folder_ / "game_setting.txt", "1###0"));
    ASSERT_TRUE(UserData::readSettingInfo());
    EXPECT_TRUE(GlobalUtils::getBackgroundMusicPlayState());
    EXPECT_FALSE(GlobalUtils::getEffectPlayState());

    // Effects are off at this point, so finding them on afterwards proves that the malformed file
    // reset them.
    ASSERT_TRUE(engine::files::replace(folder_ / "game_setting.txt", "garbage"));
    EXPECT_FALSE(UserData::readSettingInfo());
    EXPECT_TRUE(GlobalUtils::getEffectPlayState()) << "a malformed file turns both on";
}

TEST(Bag, AStackTakesNoMoreCellsThanItsCountNeeds) {
    // One stack as the wire describes it: its count, how many fit in a cell and how many cells it
    // claims. The last field is the number of cells expected. For 25 pieces at 10 a cell that is
    // 3, even when two billion are claimed.
    struct Case {
        int num;
        int maxNum;
        int gridNum;
        size_t cells;
    };
    const std::vector<Case> cases = {
        {25, 10, 3, 3},           // as the server should send it
        {25, 10, 2000000000, 3},  // a wild cell count
        {5, 0, 1, 1},             // no divisor
        {7, 10, 0, 1},            // no cells at all still lists the item
        {1, 1, 5, 1},
    };
    for (const Case& each : cases) {
        ItemData bag;
        VQNet::ItemInfoData wire;
        wire.set_itemuuid("item-1");
        wire.set_templateid(3501002);
        wire.set_num(each.num);
        wire.set_maxnum(each.maxNum);
        wire.set_gridnum(each.gridNum);
        bag.updateItemInfo(wire);
        // The item has to be stored first, because the cells are built from the stored items.
        bag.putItemToDeque();
        EXPECT_EQ(bag.getItemDeque().size(), each.cells) << each.num << "/" << each.maxNum << " in " << each.gridNum;
        int total = 0;
        for (const auto& cell : bag.getItemDeque()) {
            EXPECT_GT(cell->num, 0);
            total += cell->num;
        }
        // Cutting a stack into cells may neither lose nor add pieces, and no cell may be empty:
        // one piece that claims five cells still fills one.
        EXPECT_EQ(total, each.num);
    }
}

TEST(Bag, AnIconNameCannotLeaveTheIconFolder) {
    // The names hold a parent folder or a separator of either kind. Each gives an empty path,
    // while a plain name still gives a real one.
    for (const std::string name : {"../../etc/passwd", "a/b", "..", "x\\y"}) {
        EXPECT_EQ(ItemData::getItemIconPath(name, 1), "") << name;
    }
    EXPECT_NE(ItemData::getItemIconPath("Icon_Mecha_1", 1), "");
}

}  // namespace
