#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Controls.h"
#include "ui/BaseUI.h"
#include "ui/Layout.h"

class LegionTaskUI;
struct LegionTaskData;
namespace VQNet {
class GCFinishLegionTaskData;
class GCRewardLegionTaskData;
class GCRunLegionTaskData;
}  // namespace VQNet

/// The detail of one legion task over the task board: its rewards and time, and the one step that its state allows:
/// start, finish now or claim. The board sends a start or a claim; finishing now is asked and sent on the detail, and
/// its dialogs stand on it. The detail follows the server's answer to each.
class TaskDetailUI : public BaseUI {
public:
    explicit TaskDetailUI(LegionTaskUI* board) : board_(board) {}
    static TaskDetailUI* create(LegionTaskUI* board) { return engine::make<TaskDetailUI>(board); }
    bool init() override;

    void loadData(const LegionTaskData& task);
    /// Nothing to load: `loadData` fills every widget of the detail.
    void LoadTaskDetailUIPanel() {}
    int getPosition() const { return position_; }
    int64_t getLeftTime() const { return leftTime_; }
    void setLeftTime(int64_t seconds) { leftTime_ = seconds; }
    LegionTaskUI* getTaskUIDelegate() const { return board_; }
    void setTaskUIDelegate(LegionTaskUI* board) { board_ = board; }
    /// A tap beside the detail ends in this.
    void setRemoveCallback(std::function<void()> callback) { remove_ = std::move(callback); }
    /// Counts the left time down in the time label.
    void startTime();
    /// Asks whether to finish the running task now for `price` star stones, the server's price.
    void offerFinishNow(int price);

    /// Shows five stars, the first `stars` of them lit, in "star1" to "star5".
    static void showStars(Layout holder, int stars);

private:
    void setSureBtnStyle(int state);
    void centreTime();
    void timeFinishCallBack();
    void removeCallback();
    void finishRightNow(int price);
    void beginHandleCallback(const VQNet::GCRunLegionTaskData& reply);
    void finishHandleCallback(const VQNet::GCFinishLegionTaskData& reply);
    void receiveHandleCallback(const VQNet::GCRewardLegionTaskData& reply);

    Layout layout_;
    LegionTaskUI* board_;
    int position_ = -1;
    int64_t leftTime_ = 0;
    std::function<void()> remove_;
};
