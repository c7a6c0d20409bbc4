#pragma once

#include <functional>

#include "ui/BaseUI.h"
#include "ui/reward/RewardCards.h"

class ItemPopup;

/// The reward for the first star-stone purchase, with one button: to the store before it, to claim after it.
class FirstRechargeUI : public BaseUI {
public:
    static FirstRechargeUI* create() { return engine::make<FirstRechargeUI>(); }
    bool init() override;

    void initData();
    /// A cell for each bag cell of the reward.
    void addRewardItem();
    void setCloseButton(std::function<void()> close);
    void setDischargeButton(std::function<void()> action);

private:
    void viewInformationCallback(int cell);
    void centreCells(int cells);

    Layout layout_;
    RewardCardSlots cards_;
};
