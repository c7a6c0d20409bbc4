#include "ui/widget/CountDownTimer.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Clock.h"

#include "util/FontName.h"

namespace {

/// Runs a copy, because a callback may replace itself.
void fire(CountDownTimer::Callback callback) {
    if (callback) callback();
}

/// The seconds of "HH:MM:SS" (the hours may run past 99), or nothing for any other text.
std::optional<int64_t> secondsOf(std::string_view text) {
    int64_t parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int index = 0; index < 3; ++index) {
        if (index > 0 && (at == end || *at++ != ':')) return std::nullopt;
        const auto [next, error] = std::from_chars(at, end, parts[index]);
        if (error != std::errc() || next == at || parts[index] < 0) return std::nullopt;
        at = next;
    }
    if (at != end || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::string clockText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void showCountdownText(const LabelHandle& label, std::string_view serverText) {
    constexpr const char* kCountdown = "countdown";
    if (!label.exists()) return;
    // A new time replaces the count of the old one.
    label->unschedule(kCountdown);
    const std::optional<int64_t> left = secondsOf(serverText);
    if (!left) {
        label.showNumber(serverText);
        return;
    }
    const int64_t dueMs = engine::nowMs() + *left * 1000;
    const auto show = [label, dueMs] { label.showNumber(clockText((dueMs - engine::nowMs() + 999) / 1000)); };
    show();
    label->schedule(kCountdown, 1.0f, show);
}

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

void CountDownTimer::addTime(int64_t seconds) {
    totalTime_ += seconds;
    runFor(getLeftTime() + seconds);
}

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
        stopTime();
        fire(finished_);
        initTime();
    }
}

void CountDownTimer::countSlice() {
    if (sliceLength_ <= 0 || --sliceRemaining_ > 0) return;
    sliceRemaining_ = sliceLength_;
    fire(sliceFinished_);
}
