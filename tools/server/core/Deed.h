#pragma once

namespace standin {

/// What a player has done, as achievements, tasks and unlocks count it. The numbers are saved.
enum class Deed {
    LoggedIn = 1,
    GainedLevel = 2,
    GainedCommanderLevel = 3,
    FinishedBuilding = 4,  ///< a construction or an upgrade
    ClearedRemains = 5,
    GainedCrystal = 6,
    GainedGas = 7,
    SpentStars = 8,
    BoughtStars = 9,
    BoughtInStore = 10,
    TrainedTroop = 11,
    LoadedTroop = 12,
    Researched = 13,
    FoughtBattle = 14,
    WonStage = 15,
    WonLadder = 16,
    WonBounty = 17,
    UsedItem = 18,
    WoreEquipment = 19,
    UpgradedMecha = 20,
    UsedWorkshop = 21,
    OpenedStarGate = 22,
    Chatted = 23,
    JoinedLegion = 24,
    ContributedToLegion = 25,
    SignedIn = 26,
    ViewedHelp = 27,
};

}  // namespace standin
