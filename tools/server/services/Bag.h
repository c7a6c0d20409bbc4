#pragma once

#include "net/data/Common.pb.h"
#include "server/core/Player.h"
#include "server/services/Holdings.pb.h"

// Whatever changes the bag here is pushed at once, so the client has it before the request's reply. Equipment is held
// piece by piece; anything else is one stack for each template, apart from inlaid stones.
namespace standin {

inline constexpr int kSockets = 3;

/// Refuses if the player has no such item.
BagItem& ownItem(Player player, const std::string& uuid);
/// How many of a template are neither worn nor inlaid.
int countItems(Player player, int id);
/// The open cells that nothing fills; below 0 if rewards have overfilled the bag.
int freeCells(Player player);

/// Returns the stack, or the last new piece of equipment.
BagItem& addItem(Player player, int id, int count = 1);
/// Moves one of a stack into a record of its own, such as a stone about to be inlaid. The caller announces that one.
BagItem& splitOff(Player player, BagItem& stack);
/// Refuses if there are fewer. `item` is gone once its count reaches 0.
void removeItem(Player player, BagItem& item, int count = 1);
/// Removes by template, sparing what is worn or inlaid. Refuses if there are fewer.
void takeItems(Player player, int id, int count);
/// Pushes an item that the caller has changed.
void announceItem(Player player, const BagItem& item);

VQNet::ItemInfoData describeItem(const balance::Catalog& catalog, const BagItem& item);
/// An item that nobody owns yet, as rewards and shops show it.
VQNet::ItemInfoData describeItem(const balance::Catalog& catalog, int id, int count = 1);
VQNet::PropItemData describeReward(const balance::Catalog& catalog, const balance::Stack& stack);
std::vector<VQNet::ItemInfoData> describeWornItems(Player player);

}  // namespace standin
