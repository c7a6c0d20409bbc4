#pragma once

#include "server/core/Player.h"
#include "server/core/Refusal.h"
#include "server/core/Rows.h"

namespace standin {

/// What the features have asked to be called for. Hooks run in the order of the features' file names.
class Rules {
public:
    using WorldHook = std::function<void(World&)>;
    using StartHook = std::function<void(Player, const balance::Start&)>;
    using PlayerHook = std::function<void(Player)>;
    using DeedHook = std::function<void(Player, Deed, int amount)>;

    /// Hooks of the core features, which the others build on, go first.
    enum class Turn { First, Usual };

    struct Handler {
        /// Also sends this when the request is refused, for a screen that waits for a reply either way.
        template <class Reply>
        void orReply(const Reply& reply = {}) {
            refusalFrame = encodeFrame(messageIdOf<Reply>, reply.SerializePartialAsString());
        }

        /// When the request is refused, runs `answer` on it as a request of its own, for a screen that waits for a
        /// reply that only the state as it stands can give. What `answer` refuses goes unanswered.
        template <class Request>
        void orAnswer(void (*answer)(Player, const Request&)) {
            refusalAnswer = [answer](World& world, ConnectionId connection, std::string_view body) {
                answer(playerOn(world, connection), parse<Request>(body));
            };
        }

        std::function<void(World&, ConnectionId, std::string_view body)> run;
        std::string refusalFrame;
        std::function<void(World&, ConnectionId, std::string_view body)> refusalAnswer;
    };

    /// Handles a logged-in player's request; the parameter's type tells which.
    template <class Request>
    Handler& on(void (*handle)(Player, const Request&)) {
        return add(messageIdOf<Request>, [handle](World& world, ConnectionId connection, std::string_view body) {
            handle(playerOn(world, connection), parse<Request>(body));
        });
    }

    /// Handles a request that needs no login.
    template <class Request>
    Handler& on(void (*handle)(Visitor, const Request&)) {
        return add(messageIdOf<Request>, [handle](World& world, ConnectionId connection, std::string_view body) {
            handle(Visitor(world, connection), parse<Request>(body));
        });
    }

    /// Accepts a request that calls for nothing.
    void ignore(MessageId id);

    /// Once, when the world is made; the rivals exist by then.
    void onGenesis(WorldHook hook, Turn turn = Turn::Usual) { enlist(genesisHooks_, std::move(hook), turn); }
    /// For each new player and rival, once base, troops, bag and resources are in place.
    void onStart(StartHook hook, Turn turn = Turn::Usual) { enlist(startHooks_, std::move(hook), turn); }
    /// At each login, after the base has been pushed and before the login is declared finished.
    void onLogin(PlayerHook hook, Turn turn = Turn::Usual) { enlist(loginHooks_, std::move(hook), turn); }
    /// Several times a second while the player is online, and once before a login, when any time may have passed.
    void onTick(PlayerHook hook) { tickHooks_.push_back(std::move(hook)); }
    void onDeed(DeedHook hook) { deedHooks_.push_back(std::move(hook)); }

    /// Null if no feature handles the id.
    const Handler* findHandler(MessageId id) const;
    const std::vector<WorldHook>& genesisHooks() const { return genesisHooks_; }
    const std::vector<StartHook>& startHooks() const { return startHooks_; }
    const std::vector<PlayerHook>& loginHooks() const { return loginHooks_; }
    const std::vector<PlayerHook>& tickHooks() const { return tickHooks_; }
    const std::vector<DeedHook>& deedHooks() const { return deedHooks_; }

private:
    /// A missing required field is let through, and reads as zero.
    template <class Request>
    static Request parse(std::string_view body) {
        Request request;
        require(request.ParsePartialFromArray(body.data(), static_cast<int>(body.size())), "That request is garbled.");
        return request;
    }

    template <class Hook>
    static void enlist(std::vector<Hook>& hooks, Hook hook, Turn turn) {
        hooks.insert(turn == Turn::First ? hooks.begin() : hooks.end(), std::move(hook));
    }

    static Player playerOn(World& world, ConnectionId connection);
    Handler& add(MessageId id, decltype(Handler::run) run);

    std::map<MessageId, Handler> handlers_;
    std::vector<WorldHook> genesisHooks_;
    std::vector<StartHook> startHooks_;
    std::vector<PlayerHook> loginHooks_;
    std::vector<PlayerHook> tickHooks_;
    std::vector<DeedHook> deedHooks_;
};

/// The rules of every file in features/.
const Rules& allRules();

}  // namespace standin
