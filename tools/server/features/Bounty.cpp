// The bounty: one rival at a time to beat, for prestige and titanium; a few challenges a day, more for star stones.
#include <ranges>

#include "net/data/Wanted.pb.h"
#include "server/core/Rules.h"
#include "server/features/Bounty.pb.h"
#include "server/features/BountyUnlock.h"
#include "server/services/Bag.h"
#include "server/services/Career.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

constexpr int kMaxStars = 5;
constexpr int kPortraits = 8;
// A reward holds an item from this many stars upwards, so with 4 or 5.
constexpr int kItemStars = 4;

const BountyBook& book(Player player) {
    return player.world().content<BountyBook>("bounty");
}

/// Names a new target among the rivals nearest the player's level, none of them the player's own base.
void pickTarget(Player player) {
    std::vector<Player> rivals = player.world().rivals();
    std::erase(rivals, player);
    require(!rivals.empty(), "There is nobody to hunt.");
    const int level = player.get(Property::Level);
    const auto distance = [level](Player rival) { return std::abs(rival.get(Property::Level) - level); };
    // The spread widens to the nearest rival when none is within the book's limit. With a limit of
    // 3 and the nearest rival 5 levels away it becomes 5. The nearest one therefore always
    // survives the filter, and the pick never meets an empty list.
    const int nearest = std::ranges::min(rivals | std::views::transform(distance));
    const int spread = std::max(nearest, book(player).level_spread());
    std::erase_if(rivals, [&](Player rival) { return distance(rival) > spread; });
    Bounty& bounty = player.state<Bounty>();
    // The target, its stars and the beaten flag change together. A flag left over from the last
    // target would let the new one be claimed without a fight.
    bounty.set_target(player.world().pick(rivals).id());
    bounty.set_stars(player.world().random(1, kMaxStars));
    bounty.set_beaten(false);
}

/// The daily allowances come back with each new day.
Bounty& today(Player player) {
    Bounty& bounty = player.state<Bounty>();
    // The reset happens on the first look of a new day, not at midnight, so code that reads an
    // allowance must come through here. Unused allowances are not carried over, while the target,
    // its stars and a reward not yet claimed outlast the day.
    if (bounty.day() != player.world().today()) {
        bounty.set_day(player.world().today());
        bounty.set_challenges(book(player).daily_challenges());
        bounty.set_refreshes(book(player).free_refreshes());
        bounty.set_bought(0);
    }
    return bounty;
}

/// The day's bounty with its target; the target is drawn when the board is first looked at.
Bounty& current(Player player) {
    Bounty& bounty = today(player);
    // Zero is the id of a target never drawn. A target that can no longer be found is replaced as
    // well, which lets describe dereference its lookup without a check.
    if (bounty.target() == 0 || !player.world().findPlayer(bounty.target())) pickTarget(player);
    return bounty;
}

// Depends on nothing but the stars and the book, so the board shows exactly what a claim will
// grant. It reads the state as it stands, so callers go through current first.
balance::Goods rewardOf(Player player) {
    const Bounty& bounty = player.state<Bounty>();
    balance::Goods reward;
    reward.set_prestige(bounty.stars() * book(player).prestige_per_star());
    reward.set_titanium(bounty.stars() * book(player).titanium_per_star());
    // An item id of 0 in the book means that no item is given, whatever the stars.
    if (bounty.stars() >= kItemStars && book(player).item_reward() != 0) {
        *reward.add_item() = balance::Stack();
        reward.mutable_item(0)->set_id(book(player).item_reward());
    }
    return reward;
}

VQNet::WantedInfoData describe(Player player) {
    const Bounty& bounty = current(player);
    const Player target = *player.world().findPlayer(bounty.target());
    const balance::Goods reward = rewardOf(player);
    VQNet::WantedInfoData record;
    record.set_humanuuid(target.id());
    record.set_lefttimes(bounty.challenges());
    record.set_prestige(reward.prestige());
    record.set_ti(reward.titanium());
    record.set_name(target.name());
    // The portrait follows from the id, so a target keeps its face: id 17 gives 17 % 8 + 1 = 2.
    // The numbers run from 1 to 8.
    record.set_icon(fmt::format("Icon_Wanted_{}", target.id() % kPortraits + 1));
    record.set_star(bounty.stars());
    record.set_refreshtime(bounty.refreshes());
    record.set_hasitemreward(!reward.item().empty());
    // 0 stands for beaten and 1 for still to beat, the same coding that announce uses for
    // BountyState.
    record.set_state(bounty.beaten() ? 0 : 1);
    record.set_costmoney(book(player).refresh_price());
    record.set_level(target.get(Property::Level));
    record.set_buytimes(bounty.bought());
    record.set_buymax(book(player).buy_limit());
    record.set_buycost(book(player).buy_price());
    return record;
}

// Copies the state into the player's properties, so it has to be called after each change of the
// beaten flag or the challenges. Going through today applies a new day's reset before the values
// are read.
void announce(Player player) {
    player.set(Property::BountyState, today(player).beaten() ? 0 : 1);
    player.set(Property::BountyChallenges, today(player).challenges());
}

void openBounty(Player player, const VQNet::CGOpenWantedPanelData&) {
    require(player.get(Property::BountyUnlocked) != 0, "The bounty board is not open to you yet.");
    VQNet::GCOpenWantedPanelData reply;
    *reply.mutable_wanted() = describe(player);
    player.send(reply);
}

void claimBounty(Player player, const VQNet::CGGainWantedRewardData&) {
    require(current(player).beaten(), "Beat the target first.");
    grant(player, rewardOf(player));
    // The check follows the grant because only then do the free cells show whether the reward
    // fitted: a count below zero means more items than cells.
    require(freeCells(player) >= 0, "Your bag is full.");
    updateStanding(player);
    // Must come after the grant, as it draws new stars, on which the reward depends. It also
    // clears the beaten flag, so a second claim is refused.
    pickTarget(player);
    announce(player);

    VQNet::GCGainWantedRewardData reply;
    reply.set_result(true);
    *reply.mutable_wanted() = describe(player);
    player.send(reply);
}

void refreshBounty(Player player, const VQNet::CGRefreshWantedData&) {
    Bounty& bounty = current(player);
    // A new target would clear the beaten flag, and the reward already won would be lost.
    require(!bounty.beaten(), "Claim the reward first.");
    require(bounty.challenges() > 0, "No challenges are left today.");
    if (bounty.refreshes() > 0) {
        bounty.set_refreshes(bounty.refreshes() - 1);
    } else {
        charge(player, starStones(book(player).refresh_price()));
    }
    // The draw does not leave out the present target, so a refresh may bring the same rival back
    // with other stars.
    pickTarget(player);

    VQNet::GCRefreshWantedData reply;
    *reply.mutable_wanted() = describe(player);
    player.send(reply);
}

void buyChallenge(Player player, const VQNet::CGBuyWantedData&) {
    Bounty& bounty = current(player);
    // Counts the purchases of the day, not the challenges held: fights use up challenges but never
    // lower this count.
    require(bounty.bought() < book(player).buy_limit(), "No more challenges can be bought today.");
    charge(player, starStones(book(player).buy_price()));
    bounty.set_bought(bounty.bought() + 1);
    bounty.set_challenges(bounty.challenges() + 1);
    announce(player);

    VQNet::GCBuyWantedData reply;
    *reply.mutable_wanted() = describe(player);
    player.send(reply);
}

/// Opens the board once the player has come far enough. Only reaching the level is celebrated, and that on the star
/// map, whose bounty button the celebration brings (at home the button would cover the achievements button); a base
/// that begins above it, or came that far before the board existed, has it open quietly.
void unlockWhenDue(Player player, bool celebrated) {
    // Makes repeated calls harmless, so start, login and level deeds can all call this. It also
    // keeps the quiet call at login from wiping out a celebration that is still waiting for the
    // star map.
    if (player.get(Property::BountyUnlocked) != 0 || player.isRival()) return;
    if (player.get(Property::Level) < book(player).unlock_level()) return;
    player.set(Property::BountyUnlocked, 1);
    player.state<Bounty>().set_unlock_untold(celebrated);
}

void followDeed(Player player, Deed deed) {
    if (deed == Deed::GainedLevel) unlockWhenDue(player, true);
    if (deed != Deed::WonBounty) return;
    // Uses today and not current, so that recording a win never draws a new target.
    Bounty& bounty = today(player);
    bounty.set_beaten(true);
    // A win with no challenges left keeps the count at 0 instead of taking it below.
    bounty.set_challenges(std::max(0, bounty.challenges() - 1));
    announce(player);
}

}  // namespace

void celebrateBountyUnlock(Player player) {
    Bounty& bounty = player.state<Bounty>();
    if (!bounty.unlock_untold()) return;
    // Clearing the flag is what limits the message to one: later openings of the star map return
    // above.
    bounty.set_unlock_untold(false);
    VQNet::GCUnlockWantedData push;
    push.set_unlock(true);
    player.send(push);
}

void defineBounty(Rules& rules) {
    rules.on(openBounty);
    rules.on(claimBounty);
    rules.on(refreshBounty);
    rules.on(buyChallenge);
    rules.onStart([](Player player, const balance::Start&) { unlockWhenDue(player, false); });
    // Catches players who were past the level before the board existed. The announcement also
    // brings the properties up to date when a new day has begun since the last visit.
    rules.onLogin([](Player player) {
        unlockWhenDue(player, false);
        if (player.get(Property::BountyUnlocked) != 0) announce(player);
    });
    rules.onDeed([](Player player, Deed deed, int) { followDeed(player, deed); });
}

}  // namespace standin
