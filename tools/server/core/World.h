#pragma once

#include <random>

#include "balance/Catalog.h"
#include "server/Server.h"
#include "server/core/Outbox.h"
#include "server/core/PasswordTries.h"
#include "server/core/PasswordWork.h"
#include "server/core/Store.h"

namespace standin {

class Player;

inline constexpr int64_t kSecond = 1000;
inline constexpr int64_t kMinute = 60 * kSecond;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;

/// What all players share: the clock, the dice, the game's numbers and each other.
class World {
public:
    explicit World(const ServerOptions& options);

    /// Milliseconds since 1970. The clock stands still during a request or tick.
    int64_t now() const { return now_; }
    /// Days since 1970 (UTC), for whatever starts afresh daily.
    int today() const { return static_cast<int>(now_ / kDay); }
    /// Whole seconds from now until `time`, rounded up; 0 if it has passed.
    int64_t secondsUntil(int64_t time) const { return std::max<int64_t>(0, (time - now_ + kSecond - 1) / kSecond); }

    /// From `low` to `high`, both included.
    int random(int low, int high) { return low + static_cast<int>(dice_() % (high - low + 1)); }
    bool chance(int percent) { return random(1, 100) <= percent; }
    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(const List& list) {
        return list[random(0, static_cast<int>(std::size(list)) - 1)];
    }

    const balance::Catalog& catalog() const { return catalog_; }
    /// A feature's own numbers: balance/features/`name`.txtpb as a `Book` message, read once.
    template <class Book>
    const Book& content(const std::string& name) {
        return static_cast<const Book&>(content(name, Book::default_instance()));
    }

    /// Like Player::state(), for what belongs to nobody.
    template <class State>
    State& state() {
        return store_.open<State>(kWorldOwner);
    }
    /// An id that was never given before, such as "troop-17".
    std::string newUuid(std::string_view kind);

    /// Makes a player and has every feature set it up.
    Player createPlayer(const std::string& name, const balance::Start& start);
    /// How a person's new account begins.
    const balance::Start& newcomerStart() const;
    void setVeteranGuests(bool veteran) { options_.veteranGuests = veteran; }

    /// People and rivals, oldest first; the rivals come first, weakest to strongest.
    std::vector<Player> players();
    std::vector<Player> rivals();
    std::vector<Player> onlinePlayers();
    std::optional<Player> findPlayer(PlayerId id);
    std::optional<Player> findPlayerNamed(std::string_view name);

    void log(std::string_view line) const { options_.log(line); }

    /// For the server's core; features have no use for these.
    void readClock() { now_ = options_.clock(); }
    Store& store() { return store_; }
    Outbox& outbox() { return outbox_; }
    /// Kept whether or not the request in hand is refused.
    PasswordTries& passwordTries() { return passwordTries_; }
    PasswordWork& passwordWork() { return passwordWork_; }

private:
    static constexpr Store::Owner kWorldOwner = 0;

    const google::protobuf::Message& content(const std::string& name, const google::protobuf::Message& prototype);

    ServerOptions options_;
    balance::Catalog catalog_;
    std::map<std::string, std::unique_ptr<google::protobuf::Message>> content_;
    Store store_;
    Outbox outbox_;
    PasswordTries passwordTries_;
    PasswordWork passwordWork_;
    std::mt19937_64 dice_;
    int64_t now_;
};

}  // namespace standin
