/*
 * Stores on the player the terms of the battle last offered, and turns a will-gain record into the
 * goods that a win lists. Both kinds of offer go through prepare, which wipes the earlier offer
 * before the opponent is filled in.
 */
#include "server/services/Engagement.h"

#include "server/services/Base.h"

namespace standin {
namespace {

Engagement& prepare(Player player, BattleKind kind, const VQNet::WillGainData& gain, const balance::Goods& unlisted) {
    Engagement& engagement = player.state<Engagement>();
    // Without this, an offer that has no defender would keep the opponent and level of the one
    // before.
    engagement.Clear();
    engagement.set_kind(static_cast<int>(kind));
    *engagement.mutable_gain() = gain;
    *engagement.mutable_unlisted() = unlisted;
    return engagement;
}

}  // namespace

void offerBattle(Player player, BattleKind kind, std::optional<Player> defender, const VQNet::WillGainData& gain,
                 const balance::Goods& unlisted) {
    Engagement& engagement = prepare(player, kind, gain, unlisted);
    // The kind and the spoils are already stored at this point; just the opponent's fields stay
    // unset.
    if (!defender) return;
    engagement.set_defender(defender->id());
    engagement.set_opponent(defender->name());
    // A defender whose level is still 0 counts as level 1.
    engagement.set_level(std::max(1, defender->get(Property::Level)));
}

void offerStageBattle(Player player, const std::string& name, int level, const VQNet::WillGainData& gain,
                      const balance::Goods& unlisted) {
    Engagement& engagement = prepare(player, BattleKind::Stage, gain, unlisted);
    engagement.set_opponent(name);
    engagement.set_level(level);
}

balance::Goods listedSpoils(Player player, const VQNet::WillGainData& gain) {
    balance::Goods spoils;
    // The addition may be negative, so the sum is limited, not its parts: 100 with -150 gives 0.
    spoils.set_crystal(std::max(0, gain.crystal() + gain.crystaladd()));
    // buildingsOf includes construction sites, so an unfinished storage is enough.
    if (!buildingsOf(player, balance::GAS_STORAGE).empty()) spoils.set_gas(std::max(0, gain.gas() + gain.gasadd()));
    spoils.set_prestige(std::max(0, gain.prestige()));
    spoils.set_honor(std::max(0, gain.honor()));
    spoils.set_commander_experience(std::max(0, gain.exp()));
    for (const VQNet::PropItemData& item : gain.item()) {
        if (item.itemnum() <= 0) continue;
        balance::Stack& stack = *spoils.add_item();
        stack.set_id(item.itemid());
        stack.set_count(item.itemnum());
    }
    return spoils;
}

}  // namespace standin
