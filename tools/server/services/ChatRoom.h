#pragma once

#include "server/core/Player.h"

namespace standin {

/// Sends the player every line that the player may read, with the player's own legion (push 2504).
void pushChatPanel(Player player);

}  // namespace standin
