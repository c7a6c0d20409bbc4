#pragma once

#include "server/core/Player.h"

namespace standin {

/// Tells the player, once, that the bounty board has opened for the level reached since. The star map calls it as it
/// opens: the board's button belongs there.
void celebrateBountyUnlock(Player player);

}  // namespace standin
