#pragma once

struct CommonBuildingDetailInfo;

// Keeps the totals in the user store in step with the player's properties and buildings.

/// The player levels that unlock a feature.
inline constexpr int kLadderLevel = 7;
inline constexpr int kDailyTaskLevel = 10;

/// The level that the server last sent.
int playerLevel();
/// Copies star stones, crystal, gas and energy from the player's properties.
void copyResourceProperties();

/// Adds a building of the login's list to the capacities, yields and energy use.
void countBuilding(const CommonBuildingDetailInfo& building);
/// Adds what a building gained by being built or upgraded.
void countFinishedBuilding(const CommonBuildingDetailInfo& before, const CommonBuildingDetailInfo& after);
