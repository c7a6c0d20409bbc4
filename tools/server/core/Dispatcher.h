#pragma once

#include "server/core/Rules.h"
#include "server/core/World.h"
#include "server/transport/GamePort.h"

namespace standin {

/// Runs each request and each tick as a whole: either its changes are saved and then its messages sent, or nothing
/// of it happens. The changes of a round of the server's loop are saved together, with one sync, at its end; what
/// they bring is sent only then, so that nobody is told of a change that a kill could still undo.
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
    /// Saves the round's changes and sends what waited for them. If they cannot be saved they are undone, and each
    /// request of the round is turned down instead.
    void endRound();

private:
    /// What a request or a tick sends, held while changes that it may tell of are unsaved.
    struct Answer {
        std::vector<std::pair<ConnectionId, std::string>> frames = {};
        std::vector<ConnectionId> toClose = {};
        /// The request, to be turned down if the round cannot be saved; none for a tick.
        const Rules::Handler* handler = nullptr;
        ConnectionId connection = 0;
        std::string body = {};
        /// A refusal tells of no change, and is sent whether or not the round is saved.
        bool refusal = false;
    };

    /// Passes on what `change` throws, after undoing the change. `request` is what `change` answers, if any.
    void transact(const std::function<void()>& change, Answer request);
    void transact(const std::function<void()>& change);
    /// Takes what the outbox holds into `answer`, and sends it now if no change waits to be saved.
    void release(Answer answer);
    void send(Answer& answer);
    /// Tells the player why, and sends what ends the client's wait for the reply.
    void turnDown(ConnectionId connection, const Rules::Handler& handler, const std::string& tip,
                  std::string_view body);
    void turnDownUnsaved();

    struct Waiting {
        MessageId id;
        std::string body;
    };

    World& world_;
    GamePort& port_;
    int64_t lastTick_ = 0;
    /// The request that each held connection waits with.
    std::map<ConnectionId, Waiting> waiting_;
    std::vector<Answer> held_;
    /// Who was online on which connection before the first unsaved change, and the connections closed since.
    std::map<PlayerId, ConnectionId> onlineWhenSaved_;
    std::vector<ConnectionId> closedSinceSaved_;
};

}  // namespace standin
