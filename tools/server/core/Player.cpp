/*
 * Keeps a player's properties and deed counts in the stored Profile, and puts what clients should
 * hear into the world's outbox. set() only notes which key changed; flushProperties() reads the
 * values when it builds the push.
 */
#include "server/core/Player.h"

#include "net/data/Human.pb.h"
#include "server/core/Rules.h"

namespace standin {
namespace {

// Uses find() because reading a missing key must not add it to the map.
template <class Map, class Key>
typename Map::mapped_type valueOrZero(const Map& map, Key key) {
    const auto found = map.find(static_cast<int>(key));
    return found == map.end() ? 0 : found->second;
}

}  // namespace

int Player::get(Property key) const {
    return valueOrZero(state<Profile>().properties(), key);
}

void Player::set(Property key, int value) const {
    // Compared before the write below. A key never set reads as 0, so setting it to 0 announces
    // nothing.
    if (value != get(key)) announce(key);
    (*state<Profile>().mutable_properties())[static_cast<int>(key)] = value;
}

void Player::announce(Property key) const {
    if (isOnline()) world_->outbox().changedProperties[id_].insert(key);
}

void Player::flushProperties() const {
    // Taking the set out keeps a later flush from repeating it. Gas going from 100 to 150 and then
    // 120 is pushed once, as 120.
    const auto changed = world_->outbox().changedProperties.extract(id_);
    if (!changed) return;

    VQNet::GCCharacterPropertiesData push;
    for (const Property key : changed.mapped()) {
        VQNet::KeyAndValueData& pair = *push.add_property();
        pair.set_key(static_cast<int>(key));
        pair.set_value(get(key));
    }
    send(push);
}

void Player::send(MessageId id, const google::protobuf::Message& message) const {
    if (isOnline()) world_->outbox().post(world_->outbox().online.at(id_), id, message);
}

void Player::record(Deed deed, int amount) const {
    if (amount <= 0) return;
    (*state<Profile>().mutable_deeds())[static_cast<int>(deed)] += amount;
    // The count is already raised, so a hook that calls count() sees the new total.
    for (const auto& hook : allRules().deedHooks()) hook(*this, deed, amount);
}

void Player::recall(Deed deed, int64_t amount) const {
    if (amount > 0) (*state<Profile>().mutable_deeds())[static_cast<int>(deed)] += amount;
}

int64_t Player::count(Deed deed) const {
    return valueOrZero(state<Profile>().deeds(), deed);
}

void Player::catchUp() const {
    for (const auto& hook : allRules().tickHooks()) hook(*this);
}

void Visitor::become(Player player) const {
    Outbox& outbox = world_->outbox();
    // Must come before the online check: a connection logging in again as its own player would
    // otherwise be put on the list to close.
    outbox.logOut(connection_);
    if (player.isOnline()) outbox.toClose.push_back(outbox.online.at(player.id()));
    outbox.online[player.id()] = connection_;
}

}  // namespace standin
