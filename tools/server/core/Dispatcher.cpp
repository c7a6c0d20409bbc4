/*
 * Runs timers, requests and the first setup of a world as transactions, and holds back their
 * messages until the changes are saved. transact commits or undoes the store and the outbox
 * together, and release then sends the frames, or keeps them in held_ while anything is unsaved.
 * endRound saves once for all of them and sends what was held. If that save fails, the held
 * requests are turned down instead.
 */
#include "server/core/Dispatcher.h"

#include "net/data/Player.pb.h"
#include "server/core/Rules.h"

namespace standin {
namespace {

constexpr int64_t kTickInterval = kSecond / 4;

}  // namespace

Dispatcher::Dispatcher(World& world, GamePort& port) : world_(world), port_(port) {
    // The genesis hooks run only in a world without players, and as one transaction, so a failing
    // hook leaves no half-made world behind.
    transact([this] {
        if (!world_.players().empty()) return;
        for (const auto& hook : allRules().genesisHooks()) hook(world_);
    });
    // Nobody is online to be told; a world that cannot be saved stops the start.
    world_.store().save();
    held_.clear();
}

void Dispatcher::runTimers() {
    world_.readClock();
    // Takes the distance in either direction, so that a clock set back causes a tick instead of
    // stopping the timers until it has caught up.
    if (std::abs(world_.now() - lastTick_) < kTickInterval) return;
    lastTick_ = world_.now();
    for (const Player player : world_.onlinePlayers()) {
        try {
            // One transaction for each player, so a failure undoes only that player's changes and
            // the others still get their tick.
            transact([player] { player.catchUp(); });
        } catch (const std::exception& error) {
            world_.log(fmt::format("the timers of player {} failed: {}", player.id(), error.what()));
        }
    }
}

int64_t Dispatcher::untilTimers() const {
    // An overdue tick gives 0, and a clock that was set back gives one interval at most.
    return std::clamp<int64_t>(lastTick_ + kTickInterval - world_.now(), 0, kTickInterval);
}

void Dispatcher::resumeWaiting() {
    for (const ConnectionId connection : world_.passwordWork().finished()) {
        // Taken out before the request runs, since onFrame may enter the connection again if more
        // password work is needed. The extracted node keeps the body alive during the call.
        auto waiting = waiting_.extract(connection);
        // The connection may have closed in the meantime, and onClosed has then removed its
        // request.
        if (waiting.empty()) continue;
        // Must come before onFrame, which may hold the connection anew; released afterwards, that
        // hold would be lost.
        port_.release(connection);
        onFrame(connection, waiting.mapped().id, waiting.mapped().body);
    }
}

bool Dispatcher::isWaiting() const {
    return !waiting_.empty();
}

void Dispatcher::onOpened(ConnectionId connection, const std::string& address) {
    world_.passwordTries().opened(connection, address);
}

void Dispatcher::onFrame(ConnectionId connection, MessageId id, std::string_view body) {
    const int number = static_cast<int>(id);
    const Rules::Handler* handler = allRules().findHandler(id);
    // Such a request is only logged, and the client gets no answer.
    if (!handler) return world_.log(fmt::format("request {} has no handler", number));

    PasswordWork& work = world_.passwordWork();
    work.begin(connection);
    try {
        transact([&] { handler->run(world_, connection, body); },
                 {.handler = handler, .connection = connection, .body = std::string(body)});
    } catch (const PasswordWork::Pending&) {
        // Undone; it runs again once its password work is done, and the connection's later requests wait.
        waiting_[connection] = {id, std::string(body)};
        port_.hold(connection);
    } catch (const Refusal& refusal) {
        world_.log(fmt::format("request {} refused: {}", number, refusal.what()));
        // A refusal's own text is shown to the player, whereas the other failures below show a
        // general sentence and leave the details to the log.
        turnDown(connection, *handler, refusal.what(), body);
    } catch (const std::exception& error) {
        world_.log(fmt::format("request {} failed: {}", number, error.what()));
        turnDown(connection, *handler, "The server could not do that.", body);
    }
    work.end();
}

void Dispatcher::onClosed(ConnectionId connection) {
    world_.outbox().logOut(connection);
    world_.passwordTries().forget(connection, world_.now());
    world_.passwordWork().forget(connection);
    waiting_.erase(connection);
    // If the coming save fails, turnDownUnsaved restores an older list of who is online, which may
    // still contain this connection. It is noted here so that it can be logged out again.
    if (world_.store().hasUnsaved()) closedSinceSaved_.push_back(connection);
}

bool Dispatcher::holdsPlayer(ConnectionId connection) const {
    return world_.outbox().playerOn(connection).has_value();
}

void Dispatcher::endRound() {
    Store& store = world_.store();
    if (!store.hasUnsaved()) return;
    try {
        store.save();
    } catch (const std::exception& error) {
        world_.log(fmt::format("{} changes could not be saved, and were undone: {}", held_.size(), error.what()));
        turnDownUnsaved();
        return;
    }
    for (Answer& answer : std::exchange(held_, {})) send(answer);
}

void Dispatcher::transact(const std::function<void()>& change) {
    // The empty Answer names no handler, which marks the messages as belonging to no request:
    // after a failed save they are dropped.
    transact(change, Answer{});
}

void Dispatcher::transact(const std::function<void()>& change, Answer request) {
    // The store's rollback does not cover the outbox, so a copy is kept to undo the messages and
    // logins too.
    const Outbox before = world_.outbox();
    const bool wasUnsaved = world_.store().hasUnsaved();
    try {
        change();
        // Only those with changes, so that a tick of each of many players costs no more than a few.
        std::vector<PlayerId> changed;
        // The ids are copied out first, so that flushing does not run while this map is being
        // walked.
        for (const auto& [player, keys] : world_.outbox().changedProperties) changed.push_back(player);
        // Flushed before the commit and inside the try block, so that a failure here undoes the
        // whole change as well.
        for (const PlayerId player : changed) Player(world_, player).flushProperties();
        world_.store().commit();
    } catch (...) {
        world_.store().rollBack();
        world_.outbox() = before;
        throw;
    }
    // Only the first transaction that leaves something unsaved records who was online. That list
    // matches the last save, and later ones must not overwrite it.
    if (!wasUnsaved && world_.store().hasUnsaved()) {
        onlineWhenSaved_ = before.online;
        closedSinceSaved_.clear();
    }
    release(std::move(request));
}

void Dispatcher::release(Answer answer) {
    Outbox& outbox = world_.outbox();
    // Empties the outbox, so the next transaction starts without these frames.
    answer.frames = std::exchange(outbox.frames, {});
    answer.toClose = std::exchange(outbox.toClose, {});
    // Even an answer that changed nothing is held while earlier changes are unsaved, as it may
    // report them. This also keeps the answers in order.
    if (world_.store().hasUnsaved()) {
        held_.push_back(std::move(answer));
    } else {
        send(answer);
    }
}

void Dispatcher::send(Answer& answer) {
    // All frames go before the closings, so that a connection gets its last message first.
    for (const auto& [connection, frame] : answer.frames) port_.send(connection, frame);
    for (const ConnectionId connection : answer.toClose) port_.close(connection);
}

void Dispatcher::turnDown(ConnectionId connection, const Rules::Handler& handler, const std::string& tip,
                          std::string_view body) {
    VQNet::GCSystemMessageData message;
    message.set_showtype(0);
    message.set_content(tip);
    Visitor(world_, connection).send(message);
    if (!handler.refusalFrame.empty()) world_.outbox().frames.emplace_back(connection, handler.refusalFrame);
    // Marked as a refusal, since it promises nothing that rests on the world's changes. It may
    // therefore be sent even when a save fails.
    release({.refusal = true});
    if (!handler.refusalAnswer) return;
    try {
        // A transaction of its own, as the handler's answer may change the world. If it fails, the
        // message above has already been released.
        transact([&] { handler.refusalAnswer(world_, connection, body); },
                 {.handler = &handler, .connection = connection, .body = std::string(body)});
    } catch (const std::exception& error) {
        world_.log(fmt::format("a refusal could not be answered: {}", error.what()));
    }
}

/// Whatever a request of the round was told may rest on the changes undone, so each is told that it failed, and the
/// ticks' pushes are dropped.
void Dispatcher::turnDownUnsaved() {
    Outbox& outbox = world_.outbox();
    outbox.online = onlineWhenSaved_;
    // Runs after the older list is restored, which would otherwise bring these closed connections
    // back online.
    for (const ConnectionId connection : closedSinceSaved_) outbox.logOut(connection);
    // held_ is emptied before the loop because turnDown adds new answers to it through release.
    for (Answer& answer : std::exchange(held_, {})) {
        if (answer.refusal) {
            send(answer);
        } else if (answer.handler) {
            turnDown(answer.connection, *answer.handler, "The server could not do that.", answer.body);
        }
    }
    // What the refusals' own answers changed is saved in turn; if that fails too, they are dropped.
    if (!world_.store().hasUnsaved()) return;
    try {
        world_.store().save();
    } catch (const std::exception& error) {
        world_.log(fmt::format("the answers to the refusals could not be saved: {}", error.what()));
        // Only the plain refusals are still true after a second failure, so the others are not
        // sent.
        for (Answer& answer : std::exchange(held_, {})) {
            if (answer.refusal) send(answer);
        }
        return;
    }
    for (Answer& answer : std::exchange(held_, {})) send(answer);
}

}  // namespace standin
