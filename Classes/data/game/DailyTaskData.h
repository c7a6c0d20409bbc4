#pragma once

#include <map>
#include <vector>

#include "data/record/ProgressRecords.h"

namespace VQNet {
class GCDayTaskData;
class GCRefreshDayTaskData;
}  // namespace VQNet

/// The daily tasks and their reward boxes.
class DailyTaskData {
public:
    /// Replaces the tasks and the boxes.
    void setTaskData(const VQNet::GCDayTaskData& reply);
    /// Replaces only the boxes.
    void setTaskData(const VQNet::GCRefreshDayTaskData& push);
    /// Moves the finished tasks behind the open ones, reversing their order.
    void putBackIfComplate();

    const std::vector<DayTaskInfo>& getDayTaskInfoData() const { return tasks_; }
    /// By box id.
    std::map<int, TaskAwardInfo>& getTaskAwardData() { return boxes_; }

private:
    std::vector<DayTaskInfo> tasks_;
    std::map<int, TaskAwardInfo> boxes_;
};
