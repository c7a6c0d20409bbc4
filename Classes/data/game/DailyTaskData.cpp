/*
 * Replaces the daily tasks and reward boxes from server messages and sorts finished tasks to the
 * end. Of boxes with one id the first is kept.
 */
#include "data/game/DailyTaskData.h"

#include <algorithm>

#include "data/record/Convert.h"
#include "net/data/DayTask.pb.h"

namespace {

std::map<int, TaskAwardInfo> boxesById(const google::protobuf::RepeatedPtrField<VQNet::TaskAwardInfo>& wires) {
    std::map<int, TaskAwardInfo> boxes;
    for (const auto& wire : wires) boxes.emplace(wire.id(), TaskAwardInfo::fromWire(wire));
    return boxes;
}

}  // namespace

void DailyTaskData::setTaskData(const VQNet::GCDayTaskData& reply) {
    tasks_ = allFromWire<DayTaskInfo>(reply.daytasks());
    boxes_ = boxesById(reply.taskawards());
}

void DailyTaskData::setTaskData(const VQNet::GCRefreshDayTaskData& push) {
    boxes_ = boxesById(push.taskawards());
}

void DailyTaskData::putBackIfComplate() {
    const auto finished =
        std::stable_partition(tasks_.begin(), tasks_.end(), [](const DayTaskInfo& task) { return !task.isFinish; });
    // With A and C finished, A B C D becomes B D A C and then B D C A. Calling it again turns the
    // finished ones round once more.
    std::reverse(finished, tasks_.end());
}
