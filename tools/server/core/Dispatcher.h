#pragma once

#include "server/core/Rules.h"
#include "server/core/World.h"
#include "server/transport/GamePort.h"

namespace standin {

/// Runs each request and each tick as a whole: either its changes are saved and then its messages sent, or nothing
/// of it happens.
class Dispatcher : public GamePort::Listener {
public:
    /// Populates the world if it is new.
    Dispatcher(World& world, GamePort& port);

    void runTimers();
    /// Milliseconds from the clock's last reading until the timers are due again.
    int64_t untilTimers() const;
    /// Runs again the requests whose password work is done, and lets their connections go on.
    void resumeWaiting();
    /// Whether a request waits for password work.
    bool isWaiting() const;

    void onOpened(ConnectionId connection, const std::string& address) override;
    void onFrame(ConnectionId connection, MessageId id, std::string_view body) override;
    void onClosed(ConnectionId connection) override;
    bool holdsPlayer(ConnectionId connection) const override;

private:
    /// Passes on what `change` or the save throws, after undoing the change.
    void transact(const std::function<void()>& change);
    void deliver();
    /// Tells the player why, and sends what ends the client's wait for the reply.
    void turnDown(ConnectionId connection, const Rules::Handler& handler, const std::string& tip,
                  std::string_view body);

    struct Waiting {
        MessageId id;
        std::string body;
    };

    World& world_;
    GamePort& port_;
    int64_t lastTick_ = 0;
    /// The request that each held connection waits with.
    std::map<ConnectionId, Waiting> waiting_;
};

}  // namespace standin
