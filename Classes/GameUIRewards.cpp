// The screen host's achievements, sign-in rewards, notice board and daily tasks.

#include "GameUI.h"
#include "data/game/GameData.h"
#include "ui/hud/GameMainUI.h"
#include "util/NotBuiltYet.h"

void GameUI::addAchieveLayer() {
    notBuiltYet("AchieveUI");
}

void GameUI::addContinueLoginUI() {
    notBuiltYet("ContinueLoginUI");
}

void GameUI::openNoticeUI() {
    notBuiltYet("NoticeBoardUI");
}

// Clears the tip flag in the game data as well as the board itself. The HUD button is updated only
// if there is a HUD.
void GameUI::closeNoticeUI() {
    noticeBoard_.remove();
    GameData::shareInstance()->setIsShowNoticeTip(false);
    if (hud_) hud_->setNoticeButton(true);
}

void GameUI::openDailyTaskUI() {
    notBuiltYet("DailyTaskUI");
}
