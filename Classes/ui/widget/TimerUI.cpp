/*
 * Two countdown nodes advance a Time object on every frame and redraw only when it reports a tick.
 * The building bar counts real milliseconds but shows them stretched to a display pace; when time
 * is up it stops, hides and only then tells its owner. The row timer shows the real time and hands
 * its bar the elapsed share. Both ignore a total of zero or less, which keeps the later divisions
 * valid.
 */
#include "ui/widget/TimerUI.h"

#include <algorithm>

#include "ui/widget/LoadingBarWidget.h"

namespace {

constexpr float kLabelLift = 10;
constexpr int kRowBarWidth = 92;
constexpr int kRowBarHeight = 12;

}  // namespace

bool TimerUI::init() {
    const Layout layout = readLayout("wbk/ui/ui_timer.json");
    addChild(layout);
    label_ = layout.label("Time");
    label_.show("STR_HINT_PREPARE");
    label_->setPositionY(label_->getPositionY() + kLabelLift);

    const Layout track = layout.widget("TimerLoadingBar");
    fill_ = engine::ImageView::create("wbk/ui/common/ui_pic_loading_s_green_01.png");
    fill_->setAnchorPoint({0, 0.5f});
    fill_->setPosition(track->getPositionX() - track->getContentSize().width / 2, track->getPositionY());
    // The empty texture rectangle keeps the fill from showing before the first tick sizes it.
    fill_->setTextureRect({});
    layout->addChild(fill_);
    return true;
}

void TimerUI::startTimer(int64_t total, int64_t display, int64_t real) {
    if (total <= 0) return;
    time_.setTime(total, real);
    displaySeconds_ = display;
    realSeconds_ = real;
    // Dropping any earlier schedule first lets a running timer be started again with new figures.
    unscheduleUpdate();
    scheduleUpdate();
}

void TimerUI::endTimer() {
    unscheduleUpdate();
    label_->setText("");
}

void TimerUI::update(float /*dt*/) {
    const Time::Tick tick = time_.updateBuildingTime();
    if (tick == Time::Tick::Ticked) redraw();
    if (tick != Time::Tick::Finished) return;

    unscheduleUpdate();
    setVisible(false);
    // The callback is copied before the call, so it may replace finished_ or release this bar
    // while it runs.
    if (const auto finished = finished_) finished();
}

float TimerUI::shownSeconds() const {
    if (realSeconds_ <= 0) return 0;
    // Display seconds per real second. With 120 to display in 60 real ones the pace is 2, so 30000
    // ms left show as 60 seconds.
    const auto pace = static_cast<float>(static_cast<double>(displaySeconds_) / static_cast<double>(realSeconds_));
    return static_cast<float>(time_.getCurTime()) * pace / 1000;
}

void TimerUI::redraw() {
    label_.showText(Time::getTimeString(getLeftTime()));
    const auto total = static_cast<float>(time_.getTotalTime());
    // Of a total of 200 with 60 shown, 140 have elapsed. The clamp covers a display time above the
    // total.
    const float elapsed = std::max(0.0f, std::trunc(total - shownSeconds()));
    const engine::Size size = fill_->getContentSize();
    fill_->setTextureRect({0, 0, size.width * elapsed / total, size.height});
}

void ItemTimerUI::setLayer(Layout layout, std::string barName) {
    label_ = layout.label("labelName");
    barName_ = std::move(barName);
    bar_ = LoadingBarWidget::create();
    bar_->setBarWidth(kRowBarWidth);
    bar_->setBarHeight(kRowBarHeight);
    bar_->setLayerUI(layout);

    auto* group = engine::TouchGroup::create();
    group->addChild(layout);
    group->addChild(bar_);
    addChild(group);
}

void ItemTimerUI::startTimer(int64_t seconds) {
    if (seconds <= 0) return;
    time_.setTime(seconds);
    scheduleUpdate();
}

void ItemTimerUI::update(float /*dt*/) {
    const Time::Tick tick = time_.updateTime();
    if (tick == Time::Tick::Finished) endTimer();
    if (tick != Time::Tick::Ticked || !bar_) return;

    label_->setText(time_.getCurTimeString());
    const auto total = static_cast<int>(time_.getTotalTime());
    bar_->clear();
    // With 90 in total and 30500 ms left, the bar gets 60 of 90.
    bar_->setTimerLoadingBar(barName_, total - static_cast<int>(time_.getCurTime() / 1000), total);
}
