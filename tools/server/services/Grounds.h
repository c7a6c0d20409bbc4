#pragma once

#include "net/data/Resource.pb.h"
#include "server/core/Player.h"
#include "server/services/Holdings.pb.h"

// The ground under a base: what lies on it, where there is room, and how a computer player fills it.
namespace standin {

/// Whether `building` lies within the building area and clear of the deposits and the other buildings.
bool hasRoom(Player player, const Building& building);

/// The remains that the player has not cleared.
std::vector<const balance::Remains*> remainsOf(Player player);
std::string remainsUuid(const balance::Remains& remains);

VQNet::GCAllResourceInfoData describeDeposits(const balance::Catalog& catalog);
VQNet::GCAllRemainsInfoData describeRemains(Player player);

/// Gives each placement a tile in `area`: the first in the middle, and the buildings of each further kind evenly round
/// it, the earlier kinds further in. No two calls give the same picture. Leaves out what finds no room.
std::vector<balance::Placement> layOut(World& world, const std::vector<balance::Placement>& wanted,
                                       const balance::Area& area);

}  // namespace standin
