// Achievements: lifetime goals in series, each claimed once, the next of its series then taking its place.
#include "net/data/Achievement.pb.h"
#include "server/core/Rules.h"
#include "server/features/Achievements.pb.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

// Offers the goals of each series one at a time, pays the reward of a reached one, and pays tiers
// for the share of achievements claimed. Progress is not stored here: progressOf works it out from
// levels and deed counts when needed, while the Achievements state holds the claimed ids, the
// claimed tiers and the last count of waiting rewards. The window, the claims and that count all
// start from offered, so a claim must store its id before offered is called again.
const AchievementBook& book(Player player) {
    return player.world().content<AchievementBook>("achievements");
}

bool isReceived(Player player, int id) {
    return std::ranges::count(player.state<Achievements>().received(), id) > 0;
}

int64_t progressOf(Player player, const AchievementRow& row) {
    switch (row.measure()) {
        case CENTER_LEVEL: return levelOf(player, balance::BASE_CENTER);
        case PLAYER_LEVEL: return player.get(Property::Level);
        case DEED: break;
    }
    // Reached for DEED and for any measure the switch does not name, so the row's deed number has
    // to be set for those.
    return player.count(static_cast<Deed>(row.deed()));
}

/// The first unclaimed achievement of each series, in file order.
std::vector<const AchievementRow*> offered(Player player) {
    std::vector<const AchievementRow*> rows;
    std::set<int> seen;
    for (const AchievementRow& row : book(player).achievement()) {
        // A claimed row is skipped without marking its series as seen, which lets the next row
        // take its place. With rows A, B and C in one series and A claimed, A is passed over, B is
        // offered, and C is dropped because the series is now seen.
        if (seen.contains(row.series()) || isReceived(player, row.id())) continue;
        seen.insert(row.series());
        rows.push_back(&row);
    }
    return rows;
}

VQNet::AchievementInfoData describe(Player player, const AchievementRow& row) {
    VQNet::AchievementInfoData record;
    record.set_id(row.id());
    record.set_name(row.name());
    record.set_description(row.description());
    record.set_icon(row.icon());
    record.set_crystal(row.reward().crystal());
    record.set_gas(row.reward().gas());
    record.set_money(row.reward().stars());
    record.set_exp(row.reward().experience());
    record.set_ti(row.reward().titanium());
    record.set_honor(row.reward().honor());
    record.set_atom(row.reward().atoms());
    for (const balance::Stack& stack : row.reward().item()) {
        *record.add_items() = describeReward(player.catalog(), stack);
    }
    record.set_goalvalue(row.goal());
    // Capped at the goal, so progress 37 towards a goal of 10 is shown as 10. The minimum is taken
    // in 64 bits, before the cast to int.
    record.set_currentvalue(static_cast<int>(std::min<int64_t>(progressOf(player, row), row.goal())));
    // Fixed at false because both callers pass rows from offered, which leaves out claimed ones.
    record.set_isreceived(false);
    record.set_isopen(true);
    record.set_type(row.series());
    record.set_numericaldisplay(row.goal() > 1 ? 1 : 0);
    record.set_quickguide(row.quickguide());
    return record;
}

// Counts at most one reward per series. With goals 5 and 10 and progress 12 the series counts
// once; after the first claim the second goal is offered and counts in its turn.
int claimable(Player player) {
    return static_cast<int>(std::ranges::count_if(
        offered(player), [&](const AchievementRow* row) { return progressOf(player, *row) >= row->goal(); }));
}

/// Pushes the count of rewards waiting whenever it changes.
void announceClaims(Player player) {
    const int count = claimable(player);
    if (count == player.state<Achievements>().announced_claims()) return;
    player.state<Achievements>().set_announced_claims(count);
    VQNet::GCFinishTaskData push;
    push.set_rewardnum(count);
    player.send(push);
}

/// A game that starts again has been told nothing yet, whatever the last one was.
void announceClaimsAtLogin(Player player) {
    // With the stored count at 0, announceClaims pushes if at least one reward waits and stays
    // silent if none does.
    player.state<Achievements>().set_announced_claims(0);
    announceClaims(player);
}

/// A veteran has claimed the achievements of its past as it went; in each series the last that it reached still waits.
void claimPast(Player player, const balance::Start& start) {
    if (start.kind() != balance::Start::VETERAN) return;
    const auto& rows = book(player).achievement();
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // Looks for the next row of the same series and marks this one claimed if that next goal
        // is reached. With goals 5, 10 and 20 and progress 12, goal 5 is marked because 10 is
        // reached; goal 10 is not, because 20 is still ahead, so its reward waits.
        const auto next = std::find_if(row + 1, rows.end(),
                                       [&](const AchievementRow& later) { return later.series() == row->series(); });
        if (next != rows.end() && progressOf(player, *next) >= next->goal()) {
            player.state<Achievements>().add_received(row->id());
        }
    }
}

void openAchievements(Player player, const VQNet::CGOpenAchievementPannelData& request) {
    // Id 0 asks for the player's own list. With another id the rows and progress are that
    // player's, while the reply still goes to the one who asked.
    std::optional<Player> owner = player;
    if (request.humanuuid() != 0) owner = player.world().findPlayer(request.humanuuid());
    require(owner.has_value(), "Nobody goes by that id.");
    VQNet::GCOpenAchievementPannelData reply;
    const auto rows = offered(*owner);
    int finished = 0;
    for (const AchievementRow* row : rows) {
        *reply.add_achievement() = describe(*owner, *row);
        finished += progressOf(*owner, *row) >= row->goal();
    }
    // The share of offered rows that are reached, not of the whole book: one reached out of four
    // gives 0.25. With nothing left to offer it is 1, which also avoids dividing by zero.
    reply.set_finish(rows.empty() ? 1.0f : static_cast<float>(finished) / static_cast<float>(rows.size()));
    player.send(reply);
}

/// The share of all achievements that the player has claimed.
float claimedShare(Player player) {
    // Goes through the book's rows and not the list of received ids, so an id that the book does
    // not hold cannot raise the share.
    const auto& rows = book(player).achievement();
    if (rows.empty()) return 1.0f;
    const auto claimed =
        std::ranges::count_if(rows, [&](const AchievementRow& row) { return isReceived(player, row.id()); });
    return static_cast<float>(claimed) / static_cast<float>(rows.size());
}

bool hasTier(Player player, int id) {
    return std::ranges::count(player.state<Achievements>().received_tiers(), id) > 0;
}

void openTiers(Player player, const VQNet::CGOpenAchievementRewardData& /*request*/) {
    VQNet::GCOpenAchievementRewardData reply;
    for (const AchievementTier& tier : book(player).tier()) {
        VQNet::RewardData& entry = *reply.add_reward();
        entry.set_id(tier.id());
        entry.set_rate(tier.rate());
        entry.set_gas(tier.reward().gas());
        entry.set_crystal(tier.reward().crystal());
        entry.set_money(tier.reward().stars());
        entry.set_exp(tier.reward().experience());
        for (const balance::Stack& stack : tier.reward().item()) {
            *entry.add_item() = describeReward(player.catalog(), stack);
        }
        entry.set_ti(tier.reward().titanium());
        entry.set_honor(tier.reward().honor());
        entry.set_atom(tier.reward().atoms());
        entry.set_isreceived(hasTier(player, tier.id()));
    }
    player.send(reply);
}

/// The tier window's claim: the lowest tier reached and not yet claimed.
void claimTier(Player player) {
    const auto& tiers = book(player).tier();
    // Takes the first unclaimed tier in file order, so the book has to list tiers by rising rate.
    // With rates 0.2 and 0.5 and 3 of 10 achievements claimed, one call pays the first tier and
    // the next is refused, as 0.3 is below 0.5.
    const auto tier =
        std::ranges::find_if(tiers, [&](const AchievementTier& tier) { return !hasTier(player, tier.id()); });
    require(tier != tiers.end(), "Every tier has been claimed.");
    require(claimedShare(player) >= tier->rate(), "That tier is not reached yet.");
    grant(player, tier->reward());
    // Checked after the grant: free cells below zero mean that the items overfilled the bag, while
    // exactly zero still fits. A reward without items skips the check.
    require(tier->reward().item().empty() || freeCells(player) >= 0, "Your bag is full.");
    player.state<Achievements>().add_received_tiers(tier->id());

    VQNet::GCReceiveAchivementData reply;
    reply.set_issuccess(true);
    reply.set_rewardnum(claimable(player));
    player.send(reply);
}

void claimAchievement(Player player, const VQNet::CGReceiveAchivementData& request) {
    if (request.id() == 0) return claimTier(player);
    const auto rows = offered(player);
    const auto found = std::ranges::find_if(rows, [&](const AchievementRow* row) { return row->id() == request.id(); });
    // Also refuses a claimed achievement and one that stands behind an unclaimed row of its
    // series, since offered lists neither.
    require(found != rows.end(), "That achievement has no reward waiting.");
    const AchievementRow& row = **found;
    require(progressOf(player, row) >= row.goal(), "That achievement is not reached yet.");
    grant(player, row.reward());
    require(row.reward().item().empty() || freeCells(player) >= 0, "Your bag is full.");
    // Stored before offered and claimable run again below; otherwise the reply would show this
    // same row in place of its successor and count it as still waiting.
    player.state<Achievements>().add_received(row.id());

    VQNet::GCReceiveAchivementData reply;
    reply.set_issuccess(true);
    for (const AchievementRow* next : offered(player)) {
        if (next->series() == row.series()) *reply.add_achievement() = describe(player, *next);
    }
    reply.set_rewardnum(claimable(player));
    // The reply already carries the new count, so it is stored as announced and the next deed does
    // not push it again.
    player.state<Achievements>().set_announced_claims(reply.rewardnum());
    player.send(reply);
}

}  // namespace

void defineAchievements(Rules& rules) {
    rules.on(openAchievements);
    rules.on(openTiers);
    rules.on(claimAchievement).orReply<VQNet::GCReceiveAchivementData>();
    rules.onStart(claimPast);
    rules.onLogin(announceClaimsAtLogin);
    // Runs after any deed, whichever it is; announceClaims sends nothing while the count stays the
    // same.
    rules.onDeed([](Player player, Deed, int) { announceClaims(player); });
}

}  // namespace standin
