// The screen host's achievements, sign-in rewards, notice board, daily tasks, rankings, bounty and rename.

#include "data/game/GameData.h"
#include "ui/bounty/WantedUI.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/notice/NoticeBoardUI.h"
#include "ui/rank/RankMainUI.h"
#include "ui/rank/RenameUI.h"
#include "ui/reward/AchieveUI.h"
#include "ui/reward/ContinueLoginUI.h"
#include "ui/task/DailyTaskUI.h"

void GameUI::addAchieveLayer() {
    // The screen is set up for the player whose uuid the host holds, so humanUUID_ must be set
    // before this call.
    keepHudAwayWhileShown(open(achievements_, [this](AchieveUI& screen) { screen.InitData(humanUUID_); }));
}

void GameUI::addContinueLoginUI() {
    open(signIn_, [](ContinueLoginUI& screen) { screen.initData(); });
}

void GameUI::openNoticeUI() {
    // The board opens first and then asks for its notices, so it is on screen before they arrive.
    keepHudAwayWhileShown(open(noticeBoard_, [](NoticeBoardUI& screen) { screen.requestData(); }));
}

// Closing the board counts as having seen the notices: the tip flag goes down and the HUD's notice
// button is set again if there is a HUD.
void GameUI::closeNoticeUI() {
    noticeBoard_.remove();
    GameData::shareInstance()->setIsShowNoticeTip(false);
    if (hud_) hud_->setNoticeButton(true);
}

void GameUI::openDailyTaskUI() {
    keepHudAwayWhileShown(open(dailyTasks_, [](DailyTaskUI& screen) { screen.requestData(); }));
}

void GameUI::addRankingLayer() {
    keepHudAwayWhileShown(open(ranking_));
}

void GameUI::addWantedUI() {
    open(bounty_);
}

void GameUI::addRenameUI() {
    // The host itself is the container here, as for the profile card and the reward popup.
    openIn(this, rename_);
}
