#include "server/core/Dispatcher.h"

#include "net/data/Player.pb.h"
#include "server/core/Rules.h"

namespace standin {
namespace {

constexpr int64_t kTickInterval = kSecond / 4;

}  // namespace

Dispatcher::Dispatcher(World& world, GamePort& port) : world_(world), port_(port) {
    transact([this] {
        if (!world_.players().empty()) return;
        for (const auto& hook : allRules().genesisHooks()) hook(world_);
    });
}

void Dispatcher::runTimers() {
    world_.readClock();
    if (std::abs(world_.now() - lastTick_) < kTickInterval) return;
    lastTick_ = world_.now();
    for (const Player player : world_.onlinePlayers()) {
        try {
            transact([player] { player.catchUp(); });
        } catch (const std::exception& error) {
            world_.log(fmt::format("the timers of player {} failed: {}", player.id(), error.what()));
        }
    }
}

int64_t Dispatcher::untilTimers() const {
    return std::clamp<int64_t>(lastTick_ + kTickInterval - world_.now(), 0, kTickInterval);
}

void Dispatcher::resumeWaiting() {
    for (const ConnectionId connection : world_.passwordWork().finished()) {
        auto waiting = waiting_.extract(connection);
        if (waiting.empty()) continue;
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
    if (!handler) return world_.log(fmt::format("request {} has no handler", number));

    PasswordWork& work = world_.passwordWork();
    work.begin(connection);
    try {
        transact([&] { handler->run(world_, connection, body); });
    } catch (const PasswordWork::Pending&) {
        // Undone; it runs again once its password work is done, and the connection's later requests wait.
        waiting_[connection] = {id, std::string(body)};
        port_.hold(connection);
    } catch (const Refusal& refusal) {
        world_.log(fmt::format("request {} refused: {}", number, refusal.what()));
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
}

bool Dispatcher::holdsPlayer(ConnectionId connection) const {
    return world_.outbox().playerOn(connection).has_value();
}

void Dispatcher::transact(const std::function<void()>& change) {
    const Outbox before = world_.outbox();
    try {
        change();
        // Only those with changes, so that a tick of each of many players costs no more than a few.
        std::vector<PlayerId> changed;
        for (const auto& [player, keys] : world_.outbox().changedProperties) changed.push_back(player);
        for (const PlayerId player : changed) Player(world_, player).flushProperties();
        world_.store().commit();
    } catch (...) {
        world_.store().rollBack();
        world_.outbox() = before;
        throw;
    }
    deliver();
}

void Dispatcher::deliver() {
    Outbox& outbox = world_.outbox();
    for (const auto& [connection, frame] : std::exchange(outbox.frames, {})) port_.send(connection, frame);
    for (const ConnectionId connection : std::exchange(outbox.toClose, {})) port_.close(connection);
}

void Dispatcher::turnDown(ConnectionId connection, const Rules::Handler& handler, const std::string& tip,
                          std::string_view body) {
    VQNet::GCSystemMessageData message;
    message.set_showtype(0);
    message.set_content(tip);
    Visitor(world_, connection).send(message);
    deliver();
    port_.send(connection, handler.refusalFrame);
    if (!handler.refusalAnswer) return;
    try {
        transact([&] { handler.refusalAnswer(world_, connection, body); });
    } catch (const std::exception& error) {
        world_.log(fmt::format("a refusal could not be answered: {}", error.what()));
    }
}

}  // namespace standin
