/*
 * Gathers every feature's handlers and hooks into one rule set, built on the first call of
 * allRules() and constant from then on, and gives the lookups that dispatching a request needs.
 */
#include "server/core/Rules.h"

namespace standin {

// The same list is included twice: here to declare each define function, in allRules() to call it.
#define FEATURE(Name) void define##Name(Rules& rules);
#include "server/FeatureList.def"
#undef FEATURE

const Rules& allRules() {
    static const Rules all = [] {
        Rules rules;
#define FEATURE(Name) define##Name(rules);
#include "server/FeatureList.def"
#undef FEATURE
        return rules;
    }();
    return all;
}

void Rules::ignore(MessageId id) {
    add(id, [](World&, ConnectionId, std::string_view) {});
}

const Rules::Handler* Rules::findHandler(MessageId id) const {
    const auto found = handlers_.find(id);
    return found == handlers_.end() ? nullptr : &found->second;
}

Player Rules::playerOn(World& world, ConnectionId connection) {
    const std::optional<PlayerId> id = world.outbox().playerOn(connection);
    require(id.has_value(), "Log in first.");
    return Player(world, *id);
}

// Map entries do not move, so the returned reference survives later additions.
Rules::Handler& Rules::add(MessageId id, decltype(Handler::run) run) {
    const auto [entry, added] = handlers_.emplace(id, Handler{std::move(run), {}, {}});
    if (!added) throw std::logic_error(fmt::format("request {} has two handlers", static_cast<int>(id)));
    return entry->second;
}

}  // namespace standin
