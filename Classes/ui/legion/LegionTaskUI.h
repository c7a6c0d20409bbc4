#pragma once

#include "ui/legion/LegionPage.h"

struct LegionTaskData;
namespace VQNet {
class GCFinishLegionTaskData;
class GCOpenLegionTaskPanelData;
class GCRefreshLegionTaskData;
class GCResetLegionTaskData;
class GCRewardLegionTaskData;
class GCRunLegionTaskData;
}  // namespace VQNet
class CountDownTimer;
class TaskDetailUI;

/// The legion task board: six cards; one task runs at a time, can be finished at once for star stones, and then pays
/// its reward. A tap on a card opens its detail. Waiting tasks can be re-dealt, free a few times a day and then for
/// star stones; once every task is rewarded, the same button offers to reset the whole board.
class LegionTaskUI : public LegionPage {
public:
    static constexpr int kTasks = 6;

    using LegionPage::LegionPage;
    static LegionTaskUI* create(LegionEnterUI* hub) { return engine::make<LegionTaskUI>(hub); }
    bool init() override;

    void initData();
    /// A reward was taken, so the legion page refreshes once the board closes.
    bool getIsRefresh() const { return refresh_; }
    void setIsRefresh(bool refresh) { refresh_ = refresh; }
    /// The detail's step for the task at `position`, by its state in the store.
    void sureBtnClk(int position);

private:
    void loadLegionTask();
    void setRefreshBtn();
    void loadResetPanel();
    void setResetPanel(bool shown);
    void refreshBtnClk();
    void refreshRightNow();
    void resetOkBtnClk();
    void openShortage(int64_t missing);
    void sendRefresh();
    void fillCard(Layout card, const LegionTaskData& task);
    void startRunningCountdown(Layout card, const LegionTaskData& task);
    void dotsChangeUpdate();
    void timeFinishCallBack();
    void showGetItemUI(int position);
    void showTaskDetailUI(int position);
    void removeTaskDetailUI();
    void finishRightNow(int position, int64_t price);
    void taskHandleCallback(const VQNet::GCOpenLegionTaskPanelData& reply);
    void refreshHandleCallback(const VQNet::GCRefreshLegionTaskData& reply);
    void resetHandleCallback(const VQNet::GCResetLegionTaskData& reply);
    void beginHandleCallback(const VQNet::GCRunLegionTaskData& reply);
    void finishHandleCallback(const VQNet::GCFinishLegionTaskData& reply);
    void receiveHandleCallback(const VQNet::GCRewardLegionTaskData& reply);

    Layout layout_;
    engine::Weak<TaskDetailUI> detail_;
    Layout resetPanel_;
    bool refresh_ = false;
    int freeRefreshes_ = 0;
    int refreshPrice_ = 0;
    int resetsDone_ = 0;
    int resetLimit_ = 0;
    int resetPrice_ = 0;
    int runningPosition_ = -1;
    int dotsNum_ = 0;
    LabelHandle inProgress_;
    engine::Weak<CountDownTimer> countdown_;
};
