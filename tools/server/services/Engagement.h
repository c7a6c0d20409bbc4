#pragma once

#include <optional>

#include "net/data/Common.pb.h"
#include "server/core/Player.h"
#include "server/services/Engagement.pb.h"

namespace standin {

/// The kinds of battle, numbered as the client reports them.
enum class BattleKind { Raid = 0, Ladder = 1, Stage = 2, Bounty = 3 };

/// Remembers the base just shown for an attack, and `gain`, the will-gain record that went with it: a win grants what
/// the client's result screen lists from it. `unlisted` is given beside that. Replaces any earlier one.
void offerBattle(Player player, BattleKind kind, std::optional<Player> defender, const VQNet::WillGainData& gain,
                 const balance::Goods& unlisted = {});
/// The same for a stage of the campaign, which belongs to nobody.
void offerStageBattle(Player player, const std::string& name, int level, const VQNet::WillGainData& gain,
                      const balance::Goods& unlisted);

/// What the result screen lists for a win, as the client lists it: gas only for a player who owns a gas storage.
balance::Goods listedSpoils(Player player, const VQNet::WillGainData& gain);

}  // namespace standin
