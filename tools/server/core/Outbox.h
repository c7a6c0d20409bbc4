#pragma once

#include <google/protobuf/message.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "server/core/Property.h"
#include "server/transport/Frame.h"

namespace standin {

using PlayerId = int64_t;

/// Who is logged in on which connection, and what is waiting to be sent once the change in hand is saved.
struct Outbox {
    void post(ConnectionId connection, MessageId id, const google::protobuf::Message& message) {
        frames.emplace_back(connection, encodeFrame(id, message.SerializePartialAsString()));
    }

    std::optional<PlayerId> playerOn(ConnectionId connection) const {
        for (const auto& [player, seat] : online) {
            if (seat == connection) return player;
        }
        return std::nullopt;
    }

    void logOut(ConnectionId connection) {
        if (const auto player = playerOn(connection)) online.erase(*player);
    }

    std::map<PlayerId, ConnectionId> online;
    std::vector<std::pair<ConnectionId, std::string>> frames;
    std::map<PlayerId, std::set<Property>> changedProperties;
    std::vector<ConnectionId> toClose;
};

}  // namespace standin
