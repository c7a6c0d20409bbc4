#pragma once

#include "ui/BaseUI.h"

namespace VQNet {
class RewardData;
}

/// One reward stage of the achievements: the share of them that it takes, and what it gives.
class AchieveRewardItemUI : public BaseUI {
public:
    static AchieveRewardItemUI* create() { return engine::make<AchieveRewardItemUI>(); }
    bool init() override;

    void SetInfo(const VQNet::RewardData& stage);

    ButtonHandle getCloseBtn() const { return layout_.button("CloseBtn"); }
    ButtonHandle getGetRewardBtn() const { return layout_.button("GetRewardBtn"); }

private:
    void LoadAchieveRewardItemPanel();

    Layout layout_;
};
