/*
 * Sets up what all players share and finds or makes the players in it. The Census state lists the
 * player ids and counts the serials for uuids; as it and the profiles live in the store, changes
 * to them last only once the store commits and saves them. createPlayer() enters a player in the
 * Census and fills the profile before it runs the start hooks, so the hooks find both ready.
 */
#include "server/core/World.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "server/core/Player.h"
#include "server/core/Rules.h"

namespace standin {
namespace {

constexpr PlayerId kFirstPlayerId = 1001;

/// Whether an encoded profile bears the name, read without parsing the rest of it.
bool bearsName(std::string_view profile, std::string_view name) {
    using google::protobuf::internal::WireFormatLite;
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(profile.data()),
                                                 static_cast<int>(profile.size()));
    constexpr uint32_t kNameTag =
        WireFormatLite::MakeTag(Profile::kNameFieldNumber, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
    std::string found;
    for (uint32_t tag; (tag = input.ReadTag()) != 0;) {
        if (tag == kNameTag) {
            // The last of a field given twice is the one that counts.
            uint32_t length = 0;
            if (!input.ReadVarint32(&length) || !input.ReadString(&found, static_cast<int>(length))) return false;
        } else if (!WireFormatLite::SkipField(&input, tag)) {
            return false;
        }
    }
    return found == name;
}

}  // namespace

World::World(const ServerOptions& options)
    : options_(options),
      catalog_(options.contentFolder / "balance"),
      store_(options.dataFolder, Store::kFoldAfterBytes, options.log),
      dice_(options.seed),
      now_(options.clock()) {}

std::string World::newUuid(std::string_view kind) {
    Census& census = state<Census>();
    // All kinds share one counter, kept in the store: after "troop-17" the next uuid ends in 18,
    // whatever its kind.
    census.set_last_serial(census.last_serial() + 1);
    return fmt::format("{}-{}", kind, census.last_serial());
}

Player World::createPlayer(const std::string& name, const balance::Start& start) {
    Census& census = state<Census>();
    // Ids run without gaps in the order of creation, which findPlayer() relies on: three players
    // have 1001 to 1003, and the next gets 1004.
    const Player player(*this, kFirstPlayerId + census.players_size());
    census.add_players(player.id());

    Profile& profile = player.state<Profile>();
    profile.set_name(name);
    profile.set_rival(start.kind() == balance::Start::RIVAL);
    profile.set_created_at(now_);
    for (const auto& hook : allRules().startHooks()) hook(player, start);
    return player;
}

const balance::Start& World::newcomerStart() const {
    return catalog_.start(options_.veteranGuests ? balance::Start::VETERAN : balance::Start::NEW);
}

std::vector<Player> World::players() {
    std::vector<Player> all;
    for (const PlayerId id : state<Census>().players()) all.emplace_back(*this, id);
    return all;
}

std::vector<Player> World::rivals() {
    std::vector<Player> all = players();
    std::erase_if(all, std::not_fn(&Player::isRival));
    return all;
}

std::vector<Player> World::onlinePlayers() {
    std::vector<Player> online;
    for (const auto& [id, connection] : outbox_.online) online.emplace_back(*this, id);
    return online;
}

std::optional<Player> World::findPlayer(PlayerId id) {
    if (id < kFirstPlayerId || id >= kFirstPlayerId + state<Census>().players_size()) return std::nullopt;
    return Player(*this, id);
}

std::optional<Player> World::findPlayerNamed(std::string_view name) {
    // Read without opening each profile, which every commit would then compare with the save.
    for (const PlayerId id : state<Census>().players()) {
        // The bytes come from the open copy if there is one, so a name set earlier and not yet
        // committed is found too.
        if (bearsName(store_.peekBytes<Profile>(id), name)) return Player(*this, id);
    }
    return std::nullopt;
}

const google::protobuf::Message& World::content(const std::string& name, const google::protobuf::Message& prototype) {
    // Books are cached by name alone, so a name must be asked for with the same message type each
    // time: the caller casts the result to it. An entry is stored only after the file was read,
    // and stays put, so references to it remain good.
    if (!content_.contains(name)) {
        std::unique_ptr<google::protobuf::Message> book(prototype.New());
        balance::readTextFile(options_.contentFolder / "balance" / "features" / (name + ".txtpb"), *book);
        content_[name] = std::move(book);
    }
    return *content_[name];
}

}  // namespace standin
