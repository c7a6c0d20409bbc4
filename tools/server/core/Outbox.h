#pragma once

#include <google/protobuf/message.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "server/core/Property.h"
#include "server/transport/Frame.h"

namespace standin {

using PlayerId = int64_t;

/// Who is logged in on which connection. Copies share one table until one of them changes it, so that keeping a copy
/// to undo a change with costs nothing unless the change logs somebody in or out.
class Seats {
public:
    using Table = std::map<PlayerId, ConnectionId>;

    Seats() : table_(std::make_shared<Table>()) {}
    Seats(const Table& table) : table_(std::make_shared<Table>(table)) {}
    Seats& operator=(const Table& table) {
        table_ = std::make_shared<Table>(table);
        return *this;
    }
    operator const Table&() const { return *table_; }

    bool contains(PlayerId player) const { return table_->contains(player); }
    ConnectionId at(PlayerId player) const { return table_->at(player); }
    Table::const_iterator begin() const { return table_->begin(); }
    Table::const_iterator end() const { return table_->end(); }
    size_t size() const { return table_->size(); }

    ConnectionId& operator[](PlayerId player) { return own()[player]; }
    size_t erase(PlayerId player) { return own().erase(player); }

private:
    Table& own() {
        if (table_.use_count() > 1) table_ = std::make_shared<Table>(*table_);
        return *table_;
    }

    std::shared_ptr<Table> table_;
};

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

    Seats online;
    std::vector<std::pair<ConnectionId, std::string>> frames;
    std::map<PlayerId, std::set<Property>> changedProperties;
    std::vector<ConnectionId> toClose;
};

}  // namespace standin
