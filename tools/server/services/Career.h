#pragma once

#include "net/data/Commander.pb.h"
#include "net/data/Human.pb.h"
#include "server/core/Player.h"

namespace standin {

/// Puts a new player and its commander at the start of a level.
void beginCareer(Player player, int level);

/// These raise levels as far as the experience reaches. grant() calls them.
void gainExperience(Player player, int amount);
void gainCommanderExperience(Player player, int amount);

/// Brings rank and fight mark in line with prestige and worn equipment.
void updateStanding(Player player);

const balance::Rank& rankOf(Player player);
/// What the rank adds to the troops' attack and life, and to plunder.
int rankBonusPercent(Player player);

VQNet::GCOpenCharacterPanelData describeRanks(Player player);
/// The commander without equipment, which the client adds itself.
VQNet::GCOpenCommanderPannelData describeCommander(Player player);
/// The same for a commander that belongs to no player.
VQNet::GCOpenCommanderPannelData describeCommander(const balance::Catalog& catalog, int level, int bonusPercent = 0);

void addProperty(google::protobuf::RepeatedPtrField<VQNet::KeyAndValueData>& list, Property key, int value);

}  // namespace standin
