// Daily tasks: counts of deeds since the day began, and four boxes that open as tasks are finished.
#include "net/data/DayTask.pb.h"
#include "server/core/Rules.h"
#include "server/features/DailyTasks.pb.h"
#include "server/services/Bag.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

const DailyTaskBook& book(Player player) {
    return player.world().content<DailyTaskBook>("daily_tasks");
}

/// Starts the day afresh when it has changed since the last look.
DailyTasks& today(Player player) {
    // The functions here reach the day's record through this one, so the first look on a new day
    // resets it and no timer is needed. Clearing drops the claimed boxes along with the counts, so
    // both begin again together.
    DailyTasks& tasks = player.state<DailyTasks>();
    if (tasks.day() == player.world().today()) return tasks;
    tasks.Clear();
    tasks.set_day(player.world().today());
    return tasks;
}

// Deeds are counted whether or not a task asks for them, and a deed gets its row the first time it
// is done that day.
void countDeed(Player player, Deed deed, int amount) {
    DailyTasks& tasks = today(player);
    DeedCount* count = findRow(*tasks.mutable_done(), &DeedCount::deed, static_cast<int>(deed));
    if (!count) {
        count = tasks.add_done();
        count->set_deed(static_cast<int>(deed));
    }
    count->set_count(count->count() + amount);
}

int progressOf(Player player, const DailyTaskRow& row) {
    const DeedCount* done = findRow(today(player).done(), &DeedCount::deed, row.deed());
    // Held between 0 and the goal, so 14 deeds towards a goal of 10 show as 10. The limit is
    // applied in 64 bits, before the narrowing to int, so a very large count cannot wrap round.
    return static_cast<int>(std::clamp<int64_t>(done ? done->count() : 0, 0, row.goal()));
}

int finishedTasks(Player player) {
    return static_cast<int>(std::ranges::count_if(
        book(player).task(), [&](const DailyTaskRow& row) { return progressOf(player, row) >= row.goal(); }));
}

bool isClaimed(Player player, int box) {
    return std::ranges::count(today(player).claimed_box(), box) > 0;
}

// A template because the panel and the refresh after a claim are different messages with the same
// list of boxes.
template <class Reply>
void describeBoxes(Player player, Reply& reply) {
    for (const DailyBoxRow& row : book(player).box()) {
        VQNet::TaskAwardInfo& box = *reply.add_taskawards();
        box.set_id(row.id());
        box.set_icon("");
        box.set_missioncomplete(row.tasks());
        box.set_money(row.reward().stars());
        box.set_crystal(row.reward().crystal());
        for (const balance::Stack& stack : row.reward().item()) {
            *box.add_items() = describeItem(player.catalog(), stack.id(), stack.count());
        }
        box.set_isaward(isClaimed(player, row.id()));
    }
}

void openTasks(Player player, const VQNet::CGDayTaskData&) {
    require(player.get(Property::Level) >= book(player).unlock_level(), "Daily tasks open at a higher level.");
    VQNet::GCDayTaskData reply;
    for (const DailyTaskRow& row : book(player).task()) {
        VQNet::DayTaskInfo& task = *reply.add_daytasks();
        task.set_id(row.id());
        task.set_name(row.name());
        task.set_describe(row.describe());
        task.set_icon(row.icon());
        task.set_tasktype(row.deed());
        task.set_totle(row.goal());
        task.set_quickguide(row.quickguide());
        task.set_num(progressOf(player, row));
        // Reads back the number set just above, so the order of the two lines matters.
        task.set_isfinish(task.num() >= row.goal());
    }
    describeBoxes(player, reply);
    player.send(reply);
}

void claimBox(Player player, const VQNet::CGfinishAwardData& request) {
    const DailyBoxRow& box = required(findRow(book(player).box(), &DailyBoxRow::id, request.awardid()), "No such box.");
    require(!isClaimed(player, box.id()), "That box is open already.");
    require(finishedTasks(player) >= box.tasks(), "Finish more tasks first.");
    grant(player, box.reward());
    // The grant may fill the bag past its size, which shows as a negative number of free cells:
    // two cells needed with one free gives -1, while 0 means that the reward just fitted. A box
    // without items skips the check, so a full bag does not stop it.
    require(box.reward().item().empty() || freeCells(player) >= 0, "Your bag is full.");
    // Has to come before the boxes are described again, so that the refresh shows this one as
    // taken.
    today(player).add_claimed_box(box.id());

    VQNet::GCFinishAwardData reply;
    reply.set_awardid(box.id());
    reply.set_issucceed(true);
    player.send(reply);
    VQNet::GCRefreshDayTaskData boxes;
    describeBoxes(player, boxes);
    player.send(boxes);
}

}  // namespace

void defineDailyTasks(Rules& rules) {
    rules.on(openTasks);
    rules.on(claimBox).orReply<VQNet::GCFinishAwardData>();
    rules.onDeed(countDeed);
}

}  // namespace standin
