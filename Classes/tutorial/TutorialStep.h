#pragma once

/// The item ids of the forced tutorial, in order.
enum class TutorialStep {
    None = -1,
    Prologue = 8000000,

    // The opening battle.
    CameraSweep = 8000001,
    LandersDrop = 8000002,
    BattleBriefing = 8000003,
    LandCommander = 8000004,
    EnergyHint = 8000005,
    PickSkill = 8000006,
    AimSkill = 8000007,
    WatchBattle = 8000008,
    Story = 8000009,
    MapSlides = 8000010,
    MapHint = 8000011,
    PickOwnBase = 8000012,
    ArriveHome = 8000013,

    // A name, and a first defence.
    Welcome = 8000014,
    ChooseName = 8000015,
    DefenceHint = 8000016,
    OpenShop = 8000017,
    PickBunker = 8000018,
    PlaceBunker = 8000019,
    FinishBunker = 8000020,
    RaidWarning = 8000021,
    WatchRaid = 8000022,
    RaidRepelled = 8000023,
    ArmyHint = 8000024,

    // A first army.
    OpenBarracks = 8000025,
    OrderTroops = 8000026,
    FinishTroops = 8000027,
    OpenLander = 8000028,
    LoadTroops = 8000029,

    // A first stage.
    OpenMap = 8000030,
    PickStage = 8000031,
    PickLander = 8000032,
    LandTroops = 8000033,
    PickCommander = 8000034,
    LandStageCommander = 8000035,
    FightStage = 8000036,
    ReturnHome = 8000037,

    // A first achievement.
    UnlockAchievements = 8000038,
    OpenAchievements = 8000039,
    PickAchievement = 8000040,
    FollowGuide = 8000041,
    PickBaseCenter = 8000042,
    UpgradeBaseCenter = 8000043,
    FinishBaseCenter = 8000044,
    ReopenAchievements = 8000045,
    ClaimReward = 8000046,
    FollowNextGuide = 8000047,
};

/// The groups of steps. The server keeps the last finished one, so they are plain integers.
namespace TutorialGroup {
enum : int {
    None = -1,
    Prologue = 0,
    OpeningBattle = 1,
    Naming = 2,
    BuildBunker = 3,
    FinishBunker = 4,
    Raid = 5,
    TrainTroops = 6,
    LoadLander = 7,
    FirstStage = 8,
    UnlockAchievements = 9,
    UpgradeBaseCenter = 10,
    FinishBaseCenter = 11,
    ClaimReward = 12,
};
}

/// Whether the forced tutorial is unfinished.
bool isTutorialRunning();
/// The step that the tutorial is at; `None` when it is not running.
TutorialStep currentTutorialStep();
inline bool isTutorialAt(TutorialStep step) {
    return currentTutorialStep() == step;
}
bool isTutorialInGroup(int group);
/// Goes on to the next step when the tutorial is at this one. Yields whether it was.
bool completeTutorialStep(TutorialStep step);
