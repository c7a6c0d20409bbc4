#pragma once

#include "net/data/Store.pb.h"
#include "server/core/Player.h"

namespace standin {

/// How many more buildings of a kind the base centre allows. A building's offer id is its type.
int buildingsLeft(Player player, const balance::Building& kind);
/// Pushes how many buildings can be built now, for the shop button's reminder.
void announceBuildable(Player player);
/// Fills in the three tabs of the building shop.
void describeBuildingShop(Player player, VQNet::GCOpenStoreData& reply);

}  // namespace standin
