#pragma once

#include "ui/legion/LegionPage.h"

struct LegionTaskData;
namespace VQNet {
class GCFinishLegionTaskData;
class GCOpenLegionTaskPanelData;
class GCRewardLegionTaskData;
class GCRunLegionTaskData;
}  // namespace VQNet

/// The legion task board: six cards; one task runs at a time, can be finished at once for star stones, and then pays
/// its reward. A tap on a card opens its detail.
class LegionTaskUI : public LegionPage {
public:
    static constexpr int kTasks = 6;

    using LegionPage::LegionPage;
    static LegionTaskUI* create(LegionEnterUI* hub) { return engine::make<LegionTaskUI>(hub); }
    bool init() override;

    void initData();

private:
    void loadLegionTask();
    void fillCard(Layout card, const LegionTaskData& task);
    void showTaskDetailUI(int position);
    void removeTaskDetailUI();
    void sureBtnClk(int position);
    void taskHandleCallback(const VQNet::GCOpenLegionTaskPanelData& reply);
    void beginHandleCallback(const VQNet::GCRunLegionTaskData& reply);
    void finishHandleCallback(const VQNet::GCFinishLegionTaskData& reply);
    void receiveHandleCallback(const VQNet::GCRewardLegionTaskData& reply);

    Layout layout_;
    Layout detail_;
    bool refresh_ = false;
};
