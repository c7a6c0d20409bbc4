/*
 * Joins the game port, the world, the dispatcher and the server list into one server that its
 * owner drives through poll and wait. A round runs the timers, resumes the requests that waited,
 * takes in what the network brought, and then saves before the answers leave.
 */
#include "server/Server.h"

#include <chrono>

#include "server/core/Dispatcher.h"
#include "server/transport/GamePort.h"
#include "server/transport/ServerList.h"

namespace standin {
namespace {

int64_t systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ServerOptions withDefaults(ServerOptions options) {
    if (!options.clock) options.clock = systemTime;
    if (!options.log) options.log = [](std::string_view line) { fmt::print(stderr, "server: {}\n", line); };
    return options;
}

}  // namespace

// The members are built in the order of their declaration and destroyed in reverse. The dispatcher
// refers to the world and the port, so it must stay below both.
struct Server::Parts {
    explicit Parts(const ServerOptions& options)
        : port({options.address, options.log, options.clock, options.gameConnections, options.unsentBytes}),
          world(options),
          dispatcher(world, port),
          list(options.address,
               options.listServedByPoll ? ServerList::Serving::Polled : ServerList::Serving::OwnThread) {
        // The callback keeps a pointer to this object, which therefore must not move; Server holds
        // it through a unique_ptr.
        world.passwordWork().setWake([this] { port.wake(); });
    }

    // First, so that a second server on the same address fails before it touches the save.
    GamePort port;
    World world;
    Dispatcher dispatcher;
    ServerList list;
};

Server::Server(ServerOptions options) : parts_(std::make_unique<Parts>(withDefaults(std::move(options)))) {}

// Defined here because the unique_ptr needs the complete Parts to destroy it.
Server::~Server() = default;

void Server::poll() {
    parts_->dispatcher.runTimers();
    parts_->dispatcher.resumeWaiting();
    parts_->port.poll(parts_->dispatcher);
    // Comes after everything that can change the world, so that one save covers the whole round.
    parts_->dispatcher.endRound();
    parts_->list.poll();
}

void Server::wait(int64_t milliseconds) {
    // Cut short so that the next tick is not overslept.
    parts_->port.wait(std::min(milliseconds, parts_->dispatcher.untilTimers()));
}

bool Server::isBusy() const {
    return parts_->dispatcher.isWaiting();
}

void Server::setVeteranGuests(bool veteran) {
    parts_->world.setVeteranGuests(veteran);
}

size_t Server::syncs() const {
    return parts_->world.store().syncs();
}

void Server::dropConnections() {
    parts_->port.closeAll();
    poll();
}

}  // namespace standin
