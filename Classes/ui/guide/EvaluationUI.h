#pragma once

#include <cstdint>
#include <functional>

#include "ui/BaseUI.h"

/// Asks the player to rate the game in the store, and ten seconds after the player went there offers the reward.
class EvaluationUI : public BaseUI {
public:
    static constexpr int64_t kSecondsToReward = 10;

    static EvaluationUI* create() { return engine::make<EvaluationUI>(); }
    bool init() override;

    void openRateButton();
    void openRewardButton();
    /// Tells the server once that the player went to rate, and starts the wait for the reward.
    void lockRateToGetReward();
    void update(float dt) override;
    int64_t getRateTime() const { return rateTime_; }

private:
    void initData();
    void addItemScrollView();
    void setButton(std::function<void()> rate, std::function<void()> close);
    void setRewardEvent(std::function<void()> reward);
    void unlockRateToGetReward();
    void rateEvent(engine::Widget* sender);
    void rewardEvent();

    Layout layout_;
    int64_t rateTime_ = 0;
};
