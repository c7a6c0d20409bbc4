#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/ui/Label.h"
#include "util/Time.h"

/// A label, centred on the node, that counts seconds down on the wall clock. All times are in seconds.
class CountDownTimer : public engine::Node {
public:
    using Callback = std::function<void()>;

    static CountDownTimer* create() { return engine::make<CountDownTimer>(); }

    /// Replaces the label. It ends in the text font, whatever font is named.
    void initWithString(std::string_view text, std::string_view fontName, float fontSize);
    void setLabelString(std::string_view text) { getLabel()->setText(text); }
    void setColor(engine::Color color) { getLabel()->setColor(color); }
    void setTextColor(engine::Color color) { setColor(color); }
    engine::Size getTimerSize() { return getLabel()->getContentSize(); }
    engine::Size getTextLblSize() { return getTimerSize(); }
    /// Made on first use.
    engine::Label* getLabel();

    /// Sets the total time only.
    void setTime(int64_t seconds) { totalTime_ = seconds; }
    /// Sets the total time and shows it, without starting.
    void setTimeLabel(int64_t seconds);
    /// Clears the total, stop and pause times.
    void initTime();

    void startTime() { startTime(totalTime_); }
    void startTime(int64_t left);
    /// Starts with `left` seconds less `overrunMs`: the time by which the round before ran past its end, so that
    /// rounds run back to back lose nothing to the ticks.
    void continueTime(int64_t left, int64_t overrunMs);
    /// Starts with a time left that need not be whole seconds.
    void startTimeMs(int64_t leftMs);
    /// A running countdown ticks from now on, so that it changes together with another started now; it loses no
    /// time by it.
    void tickFromNow();
    /// Runs `moreMs` longer than `lead` and ticks when it does, so that the two change together.
    void startAlongside(const CountDownTimer& lead, int64_t moreMs);
    /// How far past zero the last round ran, in milliseconds.
    int64_t getOverrunMs() const { return time_.getOverrunMs(); }
    void restartTime() { startTime(); }
    /// Both change the total too, and start a stopped timer.
    void addTime(int64_t seconds);
    void subTime(int64_t seconds);
    void pauseTime();
    void resumeTime() { runFor(pauseTime_); }
    void stopTime();

    void startUpdate();
    void stopUpdate();
    bool getIsUpdate() const { return updating_; }

    int64_t getTotalTime() const { return totalTime_; }
    int64_t getPauseTime() const { return pauseTime_; }
    int64_t getStopTime() const { return stopTime_; }
    int64_t getLeftTime() const { return time_.getCurTime() / 1000; }
    /// What is left to the millisecond; under a second still counts as time left.
    int64_t getLeftMs() const { return time_.getCurTime(); }
    bool hasTimeLeft() const { return getLeftMs() > 0; }

    /// Called on every tick but the last.
    void setTimeChangeCallBack(Callback callback) { timeChanged_ = std::move(callback); }
    /// Called every `setTimeSlice` ticks.
    void setTimeSliceFinishCallBack(Callback callback) { sliceFinished_ = std::move(callback); }
    /// Called at the end, when the total time can still be read.
    void setFinishCallBack(Callback callback) { finished_ = std::move(callback); }
    void setTimeSlice(int64_t ticks) { sliceLength_ = sliceRemaining_ = ticks; }

    void update(float dt) override;

private:
    void runFor(int64_t seconds);
    void showTime() { setLabelString(time_.getCurTimeString()); }
    void countSlice();

    Time time_;
    int64_t totalTime_ = 0;
    int64_t stopTime_ = 0;
    int64_t pauseTime_ = 0;
    int64_t sliceLength_ = 0;
    int64_t sliceRemaining_ = 0;
    engine::Weak<engine::Label> label_;
    bool updating_ = false;
    Callback timeChanged_;
    Callback sliceFinished_;
    Callback finished_;
};
