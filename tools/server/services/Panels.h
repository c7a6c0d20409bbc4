#pragma once

#include "server/core/Player.h"

namespace standin {

/// Sends the upgrade panel of one of the player's buildings, in the reply class of its kind.
void sendUpgradePanel(Player player, const std::string& buildingUuid);

}  // namespace standin
