#pragma once

#include "data/game/GameData.h"
#include "net/messages/MessageManager.h"

/// Subscribes `target` to a message that only needs handing to the game store.
template <class Reply>
void storeReply(MessageId id, engine::Object* target, void (GameData::*setter)(const Reply&)) {
    onReply(id, target, [setter](const Reply& reply) { (GameData::shareInstance()->*setter)(reply); });
}
