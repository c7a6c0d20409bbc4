#pragma once

#include "net/data/Common.pb.h"
#include "server/core/Player.h"
#include "server/services/Holdings.pb.h"

namespace standin {

using balance::BuildingType;

/// Refuses if the player has no such building.
Building& ownBuilding(Player player, const std::string& uuid);
/// Also refuses one of another kind, or one that is still a construction site.
Building& ownBuilding(Player player, const std::string& uuid, BuildingType type);
/// Oldest first, construction sites included.
std::vector<Building*> buildingsOf(Player player, BuildingType type);
/// The highest level among the buildings of a kind; 0 if none is finished.
int levelOf(Player player, BuildingType type);

/// Puts a building down without checks or costs. A lander takes the next pad, whatever the placement says.
Building& addBuilding(Player player, const balance::Placement& placement);

/// The kind's main and second figure at the building's level; content/balance/buildings.txtpb says what they are.
int capacityOf(const balance::Catalog& catalog, const Building& building);
int outputOf(const balance::Catalog& catalog, const Building& building);
/// The energy that a building draws while powered. One that is being worked on already draws that of its next level.
int energyDrawOf(const balance::Catalog& catalog, const Building& building);

int crystalCapacity(Player player);
int gasCapacity(Player player);
/// What the reactors supply beyond the buildings' draw.
int energyCapacity(Player player);
int populationCapacity(Player player);

/// The record of a building that belongs to no player, such as one of a stage.
VQNet::CommonBuildingDetailInfoData describeBuilding(const balance::Catalog& catalog, const Building& building);
/// The full record, with running work and stationed troops.
VQNet::CommonBuildingDetailInfoData describeBuilding(Player player, const Building& building);

}  // namespace standin
