/*
 * Counts a Time down and turns its ticks into label text and callbacks. The start methods load
 * time_, show it and call startUpdate; update then asks time_ whether a tick is due, and on the
 * last one stops, fires the finish callback and clears the totals. The total is kept apart from
 * the time left, so a round can start part of the way through.
 */
#include "ui/widget/CountDownTimer.h"

#include <algorithm>

#include "util/FontName.h"

namespace {

/// Runs a copy, because a callback may replace itself.
void fire(CountDownTimer::Callback callback) {
    if (callback) callback();
}

}  // namespace

void CountDownTimer::initWithString(std::string_view text, std::string_view /*fontName*/, float fontSize) {
    removeChild(label_);
    label_ = engine::Label::create(text, FontName::getTextFont(), fontSize);
    addChild(label_);
}

engine::Label* CountDownTimer::getLabel() {
    if (!label_) {
        label_ = engine::Label::create();
        addChild(label_);
    }
    return label_;
}

void CountDownTimer::setTimeLabel(int64_t seconds) {
    totalTime_ = seconds;
    time_.setTime(seconds);
    showTime();
}

void CountDownTimer::initTime() {
    totalTime_ = stopTime_ = pauseTime_ = 0;
}

void CountDownTimer::startTime(int64_t left) {
    time_.setTime(totalTime_, left);
    showTime();
    startUpdate();
}

void CountDownTimer::continueTime(int64_t left, int64_t overrunMs) {
    // With 60 seconds left and an overrun of 250 ms the round starts at 59750 ms; a negative
    // overrun counts as none.
    startTimeMs(left * 1000 - std::max<int64_t>(0, overrunMs));
}

void CountDownTimer::startTimeMs(int64_t leftMs) {
    time_.setTime(totalTime_, 0);
    time_.setCurTime(std::max<int64_t>(0, leftMs));
    showTime();
    startUpdate();
}

void CountDownTimer::tickFromNow() {
    if (updating_) startTimeMs(time_.getCurTimeNow());
}

void CountDownTimer::startAlongside(const CountDownTimer& lead, int64_t moreMs) {
    time_ = lead.time_;
    time_.setCurTime(lead.getLeftMs() + std::max<int64_t>(0, moreMs));
    showTime();
    startUpdate();
}

void CountDownTimer::addTime(int64_t seconds) {
    totalTime_ += seconds;
    runFor(getLeftTime() + seconds);
}

// Takes at most what is left: with a total of 100 and 30 left, taking 50 lowers the total to 70
// and leaves 0.
void CountDownTimer::subTime(int64_t seconds) {
    const int64_t taken = std::min(seconds, getLeftTime());
    totalTime_ -= taken;
    runFor(getLeftTime() - taken);
}

void CountDownTimer::runFor(int64_t seconds) {
    time_.setTime(seconds);
    showTime();
    startUpdate();
}

void CountDownTimer::pauseTime() {
    stopUpdate();
    pauseTime_ = getLeftTime();
}

void CountDownTimer::stopTime() {
    stopUpdate();
    stopTime_ = getLeftTime();
}

// The flag keeps a timer that is started twice from being scheduled twice.
void CountDownTimer::startUpdate() {
    if (!std::exchange(updating_, true)) scheduleUpdate();
}

void CountDownTimer::stopUpdate() {
    if (std::exchange(updating_, false)) unscheduleUpdate();
}

void CountDownTimer::update(float /*dt*/) {
    const Time::Tick tick = time_.updateTime();
    if (tick == Time::Tick::TooSoon) return;

    showTime();
    if (tick == Time::Tick::Ticked) {
        fire(timeChanged_);
        countSlice();
    } else {
        // Stopped before the callback, so that a countdown started inside it stays scheduled.
        stopTime();
        fire(finished_);
        initTime();
    }
}

void CountDownTimer::countSlice() {
    // A length of 0 turns slices off; with 3, the callback comes on every third tick.
    if (sliceLength_ <= 0 || --sliceRemaining_ > 0) return;
    sliceRemaining_ = sliceLength_;
    fire(sliceFinished_);
}
