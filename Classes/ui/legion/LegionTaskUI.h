#pragma once

#include "ui/legion/LegionPage.h"

struct LegionTaskData;
namespace VQNet {
class GCOpenLegionTaskPanelData;
class GCRefreshLegionTaskData;
class GCResetLegionTaskData;
}  // namespace VQNet
class CountDownTimer;
class GetItemUI;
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
    bool getIsHaveTask() const { return isHaveTask_; }
    void setIsHaveTask(bool haveTask) { isHaveTask_ = haveTask; }
    /// The dots after the running task's in-progress text, 0 to 3.
    int getm_dotsNum() const { return dotsNum_; }
    void setm_dotsNum(int dots) { dotsNum_ = dots; }
    /// The detail's step for the task at `position`, by its state in the store.
    void sureBtnClk(int position);
    /// The popup of the rewards of the task at `position`.
    void showGetItemUI(int position);
    /// Stops every scheduled update of the board: a task finished at once needs no dots.
    void stopUpdates();
    /// Leads to the star-stone packs of the store, closing the legion screens.
    void openShopCallBack();

private:
    void loadLegionTask();
    void setRefreshBtn();
    void loadResetPanel();
    void setResetPanel(bool shown);
    void refreshBtnClk();
    void refreshRightNow();
    void resetCancelBtnClk();
    void resetOkBtnClk();
    LabelHandle freeCountLabel();
    void openShortage(int64_t missing);
    void sendRefresh();
    void fillCard(Layout card, const LegionTaskData& task);
    void startRunningCountdown(Layout card, const LegionTaskData& task);
    void dotsChangeUpdate();
    void timeFinishCallBack();
    void taskDetailCallback(int position);
    void showTaskDetailUI(int position);
    void removeTaskDetailUI();
    void closeItemcallback();
    void taskHandleCallback(const VQNet::GCOpenLegionTaskPanelData& reply);
    void refreshHandleCallback(const VQNet::GCRefreshLegionTaskData& reply);
    void resetHandleCallback(const VQNet::GCResetLegionTaskData& reply);

    Layout layout_;
    engine::Weak<TaskDetailUI> detail_;
    Layout resetPanel_;
    bool refresh_ = false;
    bool isHaveTask_ = true;
    int freeRefreshes_ = 0;
    int refreshPrice_ = 0;
    int resetsDone_ = 0;
    int resetLimit_ = 0;
    int resetPrice_ = 0;
    int runningPosition_ = -1;
    int dotsNum_ = 0;
    LabelHandle inProgress_;
    engine::Weak<CountDownTimer> countdown_;
    engine::Weak<GetItemUI> reward_;
};
