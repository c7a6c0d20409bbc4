// The radar: players to attack, and a look at the chosen one's base, also for a ladder or bounty challenge. The attack
// itself is reported to Battle.cpp.
#include "balance/Texts.h"
#include "net/data/Radar.pb.h"
#include "server/core/Rules.h"
#include "server/features/LadderVisit.h"
#include "server/features/Radar.pb.h"
#include "server/services/Army.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Career.h"
#include "server/services/Engagement.h"

namespace standin {
namespace {

// The two kinds that visit tells apart by the request's type; any other number is taken as a plain
// raid, so an unknown type is not refused.
constexpr int kLadderVisit = 1;
constexpr int kBountyVisit = 3;

constexpr size_t kPlayersFound = 5;
// Must not be smaller than kPlayersFound, or the cut to the nearest would shorten the list further
// than the final cut does.
constexpr size_t kNearestDrawnFrom = 8;
constexpr int64_t kSearchPauseMs = 60'000;
/// A win takes this share of the defender's crystal and gas.
constexpr int kPlunderPercent = 20;
constexpr int kPrestigeForWin = 10;
constexpr int kExperienceForWin = 20;

int secondsUntil(Player player, int64_t when) {
    // Whole seconds, rounded down: 59,999 ms left gives 59 and 999 ms gives 0. A moment already
    // past is raised to 0 first, so the client never gets a negative time.
    return static_cast<int>(std::max<int64_t>(0, when - player.now()) / 1000);
}

void shuffle(Player player, std::vector<Player>& players) {
    // Swaps from the back towards the front, in place. Stopping at 1 leaves an empty or one-player
    // list alone and keeps the unsigned index from wrapping below zero.
    for (size_t index = players.size(); index > 1; --index) {
        std::swap(players[index - 1],
                  players[static_cast<size_t>(player.world().random(0, static_cast<int>(index) - 1))]);
    }
}

VQNet::HumanBaseInfoData describeFound(Player found) {
    VQNet::HumanBaseInfoData record;
    record.set_humanuuid(found.id());
    record.set_level(std::max(1, found.get(Property::Level)));
    record.set_name(found.name());
    return record;
}

/// A few of the rivals nearest in level, drawn at random from a few more, the closest first; never the player itself.
std::vector<Player> targetsFor(Player player) {
    std::vector<Player> targets;
    for (const Player& rival : player.world().rivals()) {
        if (rival != player) targets.push_back(rival);
    }
    // Closeness is the distance in levels either way: for a player of level 10, rivals of level 9
    // and 11 tie at 1, and one of level 14 is at 4.
    const int level = player.get(Property::Level);
    const auto closer = [level](const Player& a, const Player& b) {
        return std::abs(a.get(Property::Level) - level) < std::abs(b.get(Property::Level) - level);
    };
    // The stable sort keeps tied rivals in the order it finds them, so this shuffle decides which
    // of them survive the cut. Without it the same ones would be kept each time.
    shuffle(player, targets);
    std::stable_sort(targets.begin(), targets.end(), closer);
    if (targets.size() > kNearestDrawnFrom) targets.erase(targets.begin() + kNearestDrawnFrom, targets.end());
    // Of the eight nearest, this draws the five that stay; the sort after the cut puts those back
    // in order of closeness. With five rivals or fewer all are kept, and only the order of ties is
    // left to chance.
    shuffle(player, targets);
    if (targets.size() > kPlayersFound) targets.erase(targets.begin() + kPlayersFound, targets.end());
    std::stable_sort(targets.begin(), targets.end(), closer);
    return targets;
}

template <class Reply>
void listFound(Player player, Reply& reply) {
    // Only ids are stored, so names and levels are read afresh each time. An id that no longer
    // leads to a player is skipped, and the list is then shorter.
    for (const int64_t id : player.state<RadarSearch>().found()) {
        if (const auto found = player.world().findPlayer(id)) *reply.add_humanbaseinfodata() = describeFound(*found);
    }
    reply.set_nextsearchlefttime(secondsUntil(player, player.state<RadarSearch>().next_search_at()));
}

void openPanel(Player player, const VQNet::CGOpenRadarSearchPanelData&) {
    RadarSearch& search = player.state<RadarSearch>();
    // The first opening fills the list without starting the search pause. Later openings show the
    // same players until a search replaces them; a list that stayed empty is drawn again at each
    // opening.
    if (search.found().empty()) {
        for (const Player& target : targetsFor(player)) search.add_found(target.id());
    }
    VQNet::GCOpenRadarSearchPanelData reply;
    reply.set_prestige(player.get(Property::Prestige));
    reply.set_rankname(nameId(rankOf(player)));
    listFound(player, reply);
    player.send(reply);
}

void search(Player player, const VQNet::CGRadarSearchData&) {
    RadarSearch& state = player.state<RadarSearch>();
    // Checked before the list is cleared, so a search made too early leaves the players already
    // found in place.
    require(state.next_search_at() <= player.now(), "The radar is still cooling down.");
    state.clear_found();
    for (const Player& target : targetsFor(player)) state.add_found(target.id());
    // Set before the reply is built, because listFound reads the time left from this same state;
    // later, the reply would still carry the old, expired time.
    state.set_next_search_at(player.now() + kSearchPauseMs);

    VQNet::GCRadarSearchData reply;
    listFound(player, reply);
    player.send(reply);
}

/// Any other player's base, to be attacked: found by the radar, a ladder challenge or a bounty.
void visit(Player player, const VQNet::CGVisitHumanData& request) {
    const std::optional<Player> found = player.world().findPlayer(request.humanuuid());
    require(found.has_value(), "That base cannot be found.");
    const Player target = *found;
    require(target != player, "That is your own base.");
    // Comes before anything is read from the target, so that the buildings, the commander and the
    // plunder below all show the base after this call.
    target.catchUp();

    VQNet::GCVisitHumanData reply;
    for (const Building& building : target.state<Base>().buildings()) {
        // Buildings still at level 0 are left out of the view.
        if (building.level() > 0) *reply.add_buildinginfodata() = describeBuilding(target, building);
    }
    const VQNet::GCOpenCommanderPannelData commander = describeCommander(target);
    *reply.mutable_commanderdata() = commander.properties();
    *reply.mutable_commander() = commander;
    *reply.mutable_science() = describeAllResearch(target);
    for (const VQNet::ItemInfoData& item : describeWornItems(target)) *reply.add_iteminfodata() = item;
    VQNet::WillGainData& gain = *reply.mutable_gain();
    // Multiplied before dividing, as these are whole numbers: 1,234 crystal gives 24,680 / 100 =
    // 246, while dividing first would give 240.
    gain.set_crystal(target.get(Property::Crystal) * kPlunderPercent / 100);
    gain.set_gas(target.get(Property::Gas) * kPlunderPercent / 100);
    gain.set_prestige(kPrestigeForWin);
    gain.set_exp(kExperienceForWin);
    BattleKind kind = request.type() == kBountyVisit ? BattleKind::Bounty : BattleKind::Raid;
    if (request.type() == kLadderVisit) {
        // Only a ladder visit passes through here, once the gain is filled in and before the
        // battle is offered with it.
        admitLadderVisit(player, target, gain);
        kind = BattleKind::Ladder;
    }
    // The battle is offered with the very gain that the reply shows, so the two must not be worked
    // out separately.
    offerBattle(player, kind, target, gain);
    player.send(reply);
}

}  // namespace

void defineRadar(Rules& rules) {
    rules.on(openPanel).orReply<VQNet::GCOpenRadarSearchPanelData>();
    rules.on(search).orReply<VQNet::GCRadarSearchData>();
    rules.on(visit);
}

}  // namespace standin
