/*
 * Loads the forced tutorial and the non-forced guide from their JSON files and turns the rows into
 * configured steps. A read empties the table, copies the rows in, indexes them by id, then builds
 * the steps, whose screen states, locks and arrows come from the two settings tables here. The
 * steps, the id index and the forced groups all point into the same rows, so they are cleared
 * before the rows are. Forced rows are also gathered into groups, from which the resume limits are
 * made.
 */
#include "tutorial/TutorialMode.h"

#include <algorithm>
#include <span>

#include "data/game/UserData.h"

namespace {

// Each value is one bit, so a line can combine them: `kNoArrow | kForceLocked` is 1 | 8 = 9, and
// `applySettings` tests the bits apart.
enum StepFlag : unsigned { kNoArrow = 1, kRaisesTouch = 2, kLocked = 4, kForceLocked = 8, kRotatedArrow = 16 };

struct StepSettings {
    int group;
    TutorialStep step;
    MainState mainState;
    SubState subState;
    unsigned flags = 0;
};

/// Stands for every step of a group that has no line of its own above.
constexpr TutorialStep kOthers = TutorialStep::None;
constexpr MainState kBase = MainState::HomeBase;
constexpr MainState kBattle = MainState::Attack;

using enum TutorialStep;
namespace group = TutorialGroup;

// The first matching line wins, so a group's `kOthers` line has to stand after its named steps, or
// it would take them too. In the opening battle `LandCommander` finds its own line, while a step
// such as `EnergyHint` falls through to `kOthers`.
constexpr StepSettings kForcedSettings[] = {
    {group::OpeningBattle, CameraSweep, kBattle, SubState::GuideOpeningBattle, kNoArrow},
    {group::OpeningBattle, LandCommander, kBattle, SubState::GuideMechaButton, kRaisesTouch},
    {group::OpeningBattle, PickOwnBase, kBattle, SubState::None, kRaisesTouch | kNoArrow},
    {group::OpeningBattle, kOthers, kBattle, SubState::None, kNoArrow},

    {group::Naming, ChooseName, kBase, SubState::Rename, kNoArrow},
    {group::Naming, kOthers, kBase, SubState::None, kNoArrow},

    {group::BuildBunker, DefenceHint, kBase, SubState::None},
    {group::BuildBunker, OpenShop, kBase, SubState::GuideShopButton},
    {group::BuildBunker, PickBunker, kBase, SubState::None},
    {group::BuildBunker, PlaceBunker, kBase, SubState::GuidePlaceBuilding},
    {group::BuildBunker, kOthers, kBase, SubState::Unset},

    {group::FinishBunker, kOthers, kBase, SubState::None},

    {group::Raid, RaidWarning, kBase, SubState::None},
    {group::Raid, WatchRaid, kBase, SubState::GuideRaidBegins, kNoArrow | kForceLocked},
    {group::Raid, RaidRepelled, kBase, SubState::GuideRaidEnds},
    {group::Raid, ArmyHint, kBase, SubState::None},
    {group::Raid, kOthers, kBase, SubState::Unset},

    {group::TrainTroops, OpenBarracks, kBase, SubState::GuideBarracks, kLocked},
    {group::TrainTroops, OrderTroops, kBase, SubState::GuideOrderTroops},
    {group::TrainTroops, FinishTroops, kBase, SubState::None},
    {group::TrainTroops, kOthers, kBase, SubState::Unset},

    {group::LoadLander, OpenLander, kBase, SubState::GuideLander},
    {group::LoadLander, LoadTroops, kBase, SubState::GuideLoadTroops},
    {group::LoadLander, kOthers, kBase, SubState::Unset},

    {group::FirstStage, OpenMap, kBase, SubState::GuideMapButton},
    {group::FirstStage, PickStage, kBase, SubState::StageHud},
    {group::FirstStage, PickLander, kBattle, SubState::GuideLanderButton},
    {group::FirstStage, LandTroops, kBattle, SubState::GuideLanding},
    {group::FirstStage, PickCommander, kBattle, SubState::GuideCommanderButton},
    {group::FirstStage, LandStageCommander, kBattle, SubState::GuideLanding},
    {group::FirstStage, FightStage, kBattle, SubState::None, kNoArrow},
    {group::FirstStage, ReturnHome, kBattle, SubState::GuideReturnHome},

    {group::UnlockAchievements, kOthers, kBase, SubState::GuideUnlockAchievements},

    {group::UpgradeBaseCenter, OpenAchievements, kBase, SubState::GuideAchievementButton},
    {group::UpgradeBaseCenter, PickAchievement, kBase, SubState::None},
    {group::UpgradeBaseCenter, FollowGuide, kBase, SubState::None, kRotatedArrow},
    {group::UpgradeBaseCenter, PickBaseCenter, kBase, SubState::GuideBaseCenter},
    {group::UpgradeBaseCenter, UpgradeBaseCenter, kBase, SubState::None},
    {group::UpgradeBaseCenter, kOthers, kBase, SubState::Unset},

    {group::FinishBaseCenter, kOthers, kBase, SubState::None},

    {group::ClaimReward, ReopenAchievements, kBase, SubState::GuideAchievementButton},
    {group::ClaimReward, ClaimReward, kBase, SubState::None},
    {group::ClaimReward, FollowNextGuide, kBase, SubState::None},
    {group::ClaimReward, kOthers, kBase, SubState::Unset},
};

// Every line uses `kOthers`, so the group alone decides the settings and the row's id plays no
// part.
constexpr StepSettings kOptionalSettings[] = {
    {8101004, kOthers, kBase, SubState::GuideLadderButton, kRotatedArrow},
    {8101005, kOthers, kBase, SubState::None, kRotatedArrow},
    {8101006, kOthers, kBase, SubState::None, kRotatedArrow},
    {8101007, kOthers, kBase, SubState::None},
    {8101008, kOthers, kBase, SubState::None},
    {8101009, kOthers, kBase, SubState::None},
    {8101010, kOthers, kBase, SubState::GuideRankIcon, kRotatedArrow},
    {8101011, kOthers, kBase, SubState::None},
    {8101012, kOthers, kBase, SubState::None},
    {8101013, kOthers, kBase, SubState::None},
    {8101014, kOthers, kBase, SubState::None},
};

constexpr int kMaskBits = 32;

void applySettings(TutorialAction& step, std::span<const StepSettings> table) {
    const auto settings = std::find_if(table.begin(), table.end(), [&step](const StepSettings& line) {
        return line.group == step.getGroup() && (line.step == step.getID() || line.step == kOthers);
    });
    // A step with no line, such as one in the `Prologue` group, keeps the settings it already has.
    if (settings == table.end()) return;

    step.setMainState(settings->mainState);
    step.setSubState(settings->subState);
    step.setIsLock(settings->flags & kLocked);
    step.setForceLock(settings->flags & kForceLocked);
    step.setIsArrowRotation(settings->flags & kRotatedArrow);
    // Unlike the locks and the rotation, which are written either way, the arrow's visibility and
    // the event are touched only when their flag is set.
    if (settings->flags & kNoArrow) step.setIsShowArrow(false);
    if (settings->flags & kRaisesTouch) step.setGuideEventType(VarnokEventType::TutorialTouch);
}

std::unique_ptr<TutorialAction> makeStep(const TutorialItem& row) {
    switch (TutorialAction::itemType(row)) {
        case TutorialActionKind::Hint: return std::make_unique<TutorialHint>();
        case TutorialActionKind::ActionHint: return std::make_unique<TutorialActionHint>();
        default: return std::make_unique<TutorialAction>();
    }
}

}  // namespace

TutorialItem* TutorialTable::getTutorialItem(int id) const {
    const auto found = rowsById_.find(id);
    return found == rowsById_.end() ? nullptr : found->second;
}

TutorialAction* TutorialTable::action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second.get();
}

bool TutorialTable::getItemStatus(int id) const {
    const TutorialItem* row = getTutorialItem(id);
    return !row || row->done;
}

void TutorialTable::initActionMap() {
    for (const TutorialItem& row : rows_) {
        std::unique_ptr<TutorialAction> step = makeStep(row);
        // The row goes in before `configure`, which looks the settings up by the step's group and
        // id.
        step->setData(&row);
        configure(*step);
        actions_.emplace(row.id, std::move(step));
    }
}

void TutorialTable::releaseTutorialData() {
    // Steps go first and rows last, because the steps and the id index both point into the rows.
    clearActionMap();
    rowsById_.clear();
    rows_.clear();
}

void TutorialTable::readRows(const std::string& path, bool forced) {
    // The call is virtual: for the forced tutorial it also empties the groups and limits, so no
    // group keeps pointers to the old rows and a second read does not append to them.
    releaseTutorialData();

    GuideData reader;
    reader.readData(path, forced);
    for (const GuideItem& item : reader.getTutorialItems()) {
        // The row is a copy with `done` false, so it outlives the reader. Adding at the end of a
        // deque leaves the addresses of earlier rows valid.
        TutorialItem& row = rows_.emplace_back(TutorialItem{item});
        rowsById_.emplace(row.id, &row);
    }
    initActionMap();
}

void TutorialMode::readTutorialData() {
    readRows("Data/FGuideNew.json", true);
    for (const TutorialItem& row : rows_) groups_[row.group].push_back(&row);
    initGroupLimit();
}

void TutorialMode::releaseTutorialData() {
    groups_.clear();
    groupLimits_.clear();
    TutorialTable::releaseTutorialData();
}

const TutorialMode::Group* TutorialMode::getTutorialGroup(int group) const {
    const auto found = groups_.find(group);
    return found == groups_.end() ? nullptr : &found->second;
}

const TutorialItem* TutorialMode::getTutorialGroupItem(int group, int n) const {
    const Group* rows = getTutorialGroup(group);
    // Rows are filed under their own group field, so either the front row matches `n` or no row of
    // the group does. A group comes into being only when a row is added to it, so `front` has one
    // to return.
    return rows && n == group ? rows->front() : nullptr;
}

bool TutorialMode::getGroupItemStatus(int group, int n) const {
    const TutorialItem* row = getTutorialGroupItem(group, n);
    return !row || row->done;
}

// Needs the groups built, and numbered from 0 without gaps, since the loop runs up to their count.
// With 13 groups it fills 0 to 12: group 6, `TrainTroops`, gets 7, `LoadLander`, and the others
// get -1.
void TutorialMode::initGroupLimit() {
    for (int group = 0; group < getTutorialGroupNum(); ++group) {
        groupLimits_[group] = group == TutorialGroup::TrainTroops ? TutorialGroup::LoadLander : kNoLimit;
    }
}

int TutorialMode::getGroupLimit(int group) const {
    const auto found = groupLimits_.find(group);
    return found == groupLimits_.end() ? kNoLimit : found->second;
}

void TutorialMode::configure(TutorialAction& step) const {
    applySettings(step, kForcedSettings);
}

void NFTutorialMode::readTutorialData() {
    readRows("Data/NFGuide.json", false);
}

TutorialAction* NFTutorialMode::actionByIndex(size_t index) const {
    // The step is looked up by id, so a row that repeats an earlier id yields the earlier row's
    // step.
    return index < rows_.size() ? action(rows_[index].id) : nullptr;
}

void NFTutorialMode::setItemFinish(int id) {
    TutorialItem* row = getTutorialItem(id);
    if (!row) return;

    row->done = true;
    // Groups 1 to 32 map to bits 0 to 31: group 3 gives bit 2 and adds 4 to the mask, keeping the
    // bits already set. For a group outside that range only the row is marked, as the shift would
    // be out of range.
    const int bit = row->group - 1;
    if (bit < 0 || bit >= kMaskBits) return;
    UserData* user = UserData::shareInstance();
    user->setNFTutorialMask(user->getNFTutorialMask() | (1 << bit));
}

void NFTutorialMode::initItemState(int mask) {
    for (TutorialItem& row : rows_) row.done = mask != 0;
}

void NFTutorialMode::configure(TutorialAction& step) const {
    // Set first, so that a group with no line in the table still gets the home base.
    step.setMainState(MainState::HomeBase);
    applySettings(step, kOptionalSettings);
}
