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

void Dispatcher::onFrame(ConnectionId connection, MessageId id, std::string_view body) {
    const int number = static_cast<int>(id);
    const Rules::Handler* handler = allRules().findHandler(id);
    if (!handler) return world_.log(fmt::format("request {} has no handler", number));

    try {
        transact([&] { handler->run(world_, connection, body); });
    } catch (const Refusal& refusal) {
        world_.log(fmt::format("request {} refused: {}", number, refusal.what()));
        turnDown(connection, *handler, refusal.what(), body);
    } catch (const std::exception& error) {
        world_.log(fmt::format("request {} failed: {}", number, error.what()));
        turnDown(connection, *handler, "The server could not do that.", body);
    }
}

void Dispatcher::onClosed(ConnectionId connection) {
    world_.outbox().logOut(connection);
    world_.passwordTries().forget(connection);
}

void Dispatcher::transact(const std::function<void()>& change) {
    const Outbox before = world_.outbox();
    try {
        change();
        for (const Player player : world_.onlinePlayers()) player.flushProperties();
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
