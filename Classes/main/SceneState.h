#pragma once

/// Which city the main scene shows.
enum class MainState {
    Unset = -1,
    Video = 0,
    Login = 2,
    Transit = 4,
    HomeBase = 6,
    Attack = 7,
    Stage = 8,
    VisitedBase = 9,
    /// The base HUD in its stage-map form, without a game layer.
    StageChapter = 10,
};

/// The phase within a main state. The `Guide` ones are entered by tutorial steps.
enum class SubState {
    Unset = -1,
    None = 0,
    LoginLayer = 3,
    Rename = 4,
    BaseHud = 5,
    StageHud = 6,
    BattleView = 10,
    Fighting = 11,
    BattleResult = 12,
    GuideReturnHome = 13,
    GuidePlaceBuilding = 15,
    GuideMapButton = 17,
    GuideCommanderButton = 18,
    GuideCommanderAndPortrait = 19,
    GuideLanding = 20,
    GuideBaseCenter = 23,
    GuideShopButton = 29,
    GuideBarracks = 32,
    GuideOrderTroops = 33,
    GuideLander = 35,
    GuideLoadTroops = 36,
    GuideMechaButton = 40,
    GuideExpandIconRow = 41,
    GuideLanderButton = 44,
    GuideUnlockAchievements = 45,
    GuideUnlockLadder = 46,
    GuideAchievementButton = 47,
    GuideLadderButton = 48,
    GuideArrow1 = 49,
    GuideArrow2 = 50,
    GuideArrow3 = 51,
    GuideRankIcon = 52,
    GuideSkillPage = 53,
    GuideOpeningBattle = 54,
    GuideRaidBegins = 55,
    GuideRaidEnds = 56,
};

/// What the full-screen transition does as it covers the screen.
enum class TransitionKind {
    None = 0,
    /// Posts `StageDetailRequested`.
    StageDetail = 1,
    /// Runs the send callback.
    Callback = 2,
    /// Only waits.
    Wait = 3,
    /// Posts `EnterHomeBase`.
    HomeBase = 4,
};
