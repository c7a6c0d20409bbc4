#pragma once

#include <vector>

#include "data/record/ProgressRecords.h"
#include "ui/BaseUI.h"

class GameUI;
namespace VQNet {
class GCDayTaskData;
class GCFinishAwardData;
class GCRefreshDayTaskData;
}  // namespace VQNet

/// The day's tasks, each with a way to where it is done, and four boxes that open as tasks are finished.
class DailyTaskUI : public BaseUI {
public:
    static DailyTaskUI* create() { return engine::make<DailyTaskUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    GameUI* getGameUIDelegate() const { return host_; }
    void requestData();

    /// The lines of the reward popup for a box.
    static std::vector<GetItemData> getAwardDataVector(const TaskAwardInfo& box);

private:
    void loadDailyTaskUIPanel();
    void showTask();
    void showAwardBox();
    /// Says under the list how many finished tasks lie below its view.
    void showFinishedBelow();
    /// A box's tag is its id.
    void boxImgTouchCallBack(const engine::Widget& box);
    void showBoxRewardUI(int boxId);
    /// A short row of rewards stands in the middle of the list's place rather than at its left.
    void centreRewards(engine::ListView& rewards);
    void taskguideCallBack(int quickguide);
    void receiveRewardCallBack(int boxId);
    void rewardPanelcloseBtnClk();
    void closeBtnClk();

    void requestHandleCallback(const VQNet::GCDayTaskData& reply);
    void refreshTaskDataHandleCallback(const VQNet::GCRefreshDayTaskData& push);
    void rewardHandleCallback(const VQNet::GCFinishAwardData& reply);

    Layout layout_;
    engine::Weak<GameUI> host_;
    int finished_ = 0;
    /// The list's place as laid out: its left edge and width.
    float rewardsLeft_ = 0;
    float rewardsWidth_ = 0;
};
