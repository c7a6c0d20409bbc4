// Games that follow each other in one process, as the tests of a program do when it runs whole.

#include <gtest/gtest.h>

#include "data/game/UserData.h"
#include "net/messages/MessageManager.h"
#include "tests/support/FreshGame.h"
#include "tools/drive/Game.h"
#include "util/GlobalUtils.h"

namespace {

TEST(SuccessiveGames, EachMeetsTheGameAsANewProcessWould) {
    int firstDraw = 0;
    uint32_t veteransLevel = 0;
    {
        FreshGame fresh;
        drive::Game game;
        firstDraw = GlobalUtils::getRandom();
        // A veteran who leaves with the settings dialog open, logged in and connected.
        game.play("login veteran \n tap MOVETO \n wait MOVEBACK \n tap SettingButton \n wait AccountBtn");
        veteransLevel = UserData::shareInstance()->getLevle();
    }
    FreshGame fresh;
    drive::Game game;
    EXPECT_EQ(GlobalUtils::getRandom(), firstDraw);
    EXPECT_FALSE(VQNet::MessageManager::shareInstance()->getIsPlayerLoginServer());
    game.play("expect TouchBg \n expect-no AccountBtn \n login new");
    EXPECT_LT(UserData::shareInstance()->getLevle(), veteransLevel);
}

}  // namespace
