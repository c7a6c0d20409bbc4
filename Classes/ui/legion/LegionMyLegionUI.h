#pragma once

#include <cstdint>

#include "ui/legion/LegionPage.h"

class CommonExplainUI;

namespace VQNet {
class GCDissolveLegionData;
class GCShowLegionApplysData;
class GCViewLegionData;
}  // namespace VQNet

/// The player's own legion in the hub's body: its summary, the members and manage entries, and the four activities.
class LegionMyLegionUI : public LegionPage {
public:
    using LegionPage::LegionPage;
    static LegionMyLegionUI* create(LegionEnterUI* hub) { return engine::make<LegionMyLegionUI>(hub); }
    bool init() override;

    /// Asks for the legion of that player; 0 is the player's own.
    void InitData(int64_t humanUUID);
    bool getCanContribute() const { return canContribute_; }
    bool getCanGetReward() const { return canGetReward_; }
    /// 1 marks the contribution done, 2 the gift.
    void setActivityComplate(int activity);
    void applyListBtnClk();
    void upgradeBtnClk();
    void setBtnClk();
    void dismissBtnClk();

private:
    void FillMyLegionData();
    void FillActivityList();
    void dealManagerBtn();
    void activityBtnClk(int activity);
    void MembersBtnClk();
    void ManageBtnClk();
    void explainCallback();
    void viewLegionsDataHandleCallback(const VQNet::GCViewLegionData& reply);
    void showApplyHandleCallback(const VQNet::GCShowLegionApplysData& reply);
    void dismissLegionHandleCallback(const VQNet::GCDissolveLegionData& reply);

    Layout layout_;
    engine::Weak<CommonExplainUI> explain_;
    bool canContribute_ = true;
    bool canGetReward_ = true;
};
