#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Layout.h"
#include "util/Time.h"

class LoadingBarWidget;

/// The bar over a building that is being built or upgraded, centred on the node's position.
class TimerUI : public engine::Node {
public:
    static TimerUI* create() { return engine::make<TimerUI>(); }
    bool init() override;

    /// Counts `display` seconds down within `real` seconds, as the rest of `total`. Ignored unless `total` is above 0.
    void startTimer(int64_t total, int64_t display, int64_t real);
    void endTimer();
    /// The seconds on display; 0 for a bar that was never started.
    int64_t getLeftTime() const { return static_cast<int64_t>(shownSeconds()); }
    /// The seconds that the work still takes; 0 for a bar that was never started.
    int64_t getRealLeftTime() const { return realSeconds_ > 0 ? time_.getCurTime() / 1000 : 0; }
    /// Corrects the real time that remains.
    void setCurTime(int64_t ms) { time_.setCurTime(ms); }
    float getLoadingWidth() const { return fill_->getContentSize().width; }
    /// Called when the time is up and the bar has hidden itself.
    void setFinishCallBack(std::function<void()> callback) { finished_ = std::move(callback); }

    void update(float dt) override;

private:
    float shownSeconds() const;
    void redraw();

    Time time_;
    LabelHandle label_;
    ImageHandle fill_;
    int64_t displaySeconds_ = 0;
    int64_t realSeconds_ = 0;
    std::function<void()> finished_;
};

/// A timer row for a list cell: the time left, and a small bar.
class ItemTimerUI : public engine::Node {
public:
    static ItemTimerUI* create() { return engine::make<ItemTimerUI>(); }

    /// Takes a layout with the label "labelName" and a bar placeholder.
    void setLayer(Layout layout, std::string barName);
    /// Ignored unless `seconds` is above 0.
    void startTimer(int64_t seconds);
    void endTimer() { unscheduleUpdate(); }

    void update(float dt) override;

private:
    Time time_;
    LabelHandle label_;
    std::string barName_;
    engine::Weak<LoadingBarWidget> bar_;
};
