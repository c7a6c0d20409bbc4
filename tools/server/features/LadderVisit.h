#pragma once

#include "net/data/Human.pb.h"
#include "server/core/Player.h"

namespace standin {

/// Lets a ladder challenge of `target` go ahead, counting it against today's challenges, and adds what winning it
/// earns. Refuses when the target was not among the last opponents found, or when no challenge is left.
void admitLadderVisit(Player player, Player target, VQNet::WillGainData& gain);

}  // namespace standin
