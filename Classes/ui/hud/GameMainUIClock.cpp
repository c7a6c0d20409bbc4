/*
 * Keeps the HUD's clock line and two countdowns, one for resources and one for maintenance. The
 * stored figures are remaining times noted at some moment on the device's clock, so the time
 * passed since then is taken off before a countdown starts. From then on tick() lowers the running
 * counters by one a call, so it has to be called once a second for them to stay true.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "ui/hud/GameMainUI.h"
#include "util/Time.h"

namespace {

/// The seconds before a maintenance stop at which the player is warned.
constexpr std::array<int64_t, 4> kMaintenanceWarnings{1800, 1200, 900, 600};

int64_t secondsSince(int64_t deviceSeconds) {
    return Time::getSecondOfCurrentTime() - deviceSeconds;
}

}  // namespace

void GameMainUI::tick() {
    showClock();

    if (resourceSecondsLeft_ > 0) --resourceSecondsLeft_;
    layout_.label("leftTime").showNumber(Time::setTimeToString(resourceSecondsLeft_));

    if (maintenanceSecondsLeft_ > 0) tickMaintenance();
}

// Also drawn when the HUD is built, so that the clock line is never blank before the first tick.
void GameMainUI::showClock() {
    const TimeOfNow now = Time::toLocalTime(UserData::shareInstance()->getServerSeconds());
    layout_.label("timeLabel")
        .showNumber(fmt::format("{:02}:{:02}    {:02}-{:02}", now.hour, now.minute, now.month, now.day));
}

void GameMainUI::tickMaintenance() {
    const std::string left = Time::setTimeToString(--maintenanceSecondsLeft_);
    layout_.label("timeNumber").showNumber(left);
    // Tested after the decrement, and the value falls by one a call, so a countdown meets a mark
    // at most once: one set to 1801 warns on its first tick.
    if (std::count(kMaintenanceWarnings.begin(), kMaintenanceWarnings.end(), maintenanceSecondsLeft_) > 0) {
        MainScene::shareInstance()->AddTipString(text("STR_COUNT_DOWN") + left + text("STR_HINT_COUNT_DOWN"));
    }
    if (maintenanceSecondsLeft_ == 0) layout_.label("MainTimeLabel")->setVisible(false);
}

void GameMainUI::setLeftResourceTime() {
    const UserData* user = UserData::shareInstance();
    // 600,500 ms noted 40 seconds ago gives 600 - 40 = 560; an overdue figure stops at 0.
    resourceSecondsLeft_ =
        std::max<int64_t>(user->getResourceLeftTime() / 1000 - secondsSince(user->getDifferentTime()), 0);
    layout_.label("leftTime").showNumber(Time::setTimeToString(resourceSecondsLeft_));
}

void GameMainUI::setMaintainTime(int64_t ms, bool visible) {
    maintenanceSecondsLeft_ = std::max<int64_t>(ms / 1000, 0);
    layout_.label("MainTimeLabel").show("STR_MAINTAIN_TIME");
    layout_.label("MainTimeLabel")->setVisible(visible);
    layout_.label("timeNumber").showNumber(Time::setTimeToString(maintenanceSecondsLeft_));
}

void GameMainUI::restoreMaintainTime() {
    const UserData* user = UserData::shareInstance();
    if (user->getMaintainLeftTime() <= 0) return;
    const int64_t leftMs = user->getMaintainLeftTime() - secondsSince(user->getNowStopTime()) * 1000;
    // Less than a whole second would be stored as 0, and tick() would then not run
    // tickMaintenance(), which is what hides the label.
    if (leftMs >= 1000) setMaintainTime(leftMs, true);
}
