// The leaderboards, handed out in slices: players by level, players by prestige, and legions.
#include "net/data/Ranking.pb.h"
#include "server/core/Rules.h"
#include "server/services/Legions.h"

namespace standin {
namespace {

// These numbers are compared with the type in the request, so they are part of the protocol. A
// type outside them gets the totals and no rows.
enum RankingType { kByLevel = 0, kByPrestige = 1, kLegions = 2 };

/// Every base, strongest first by the given measure, then by the other, then oldest first.
std::vector<Player> ranked(World& world, Property first, Property second) {
    std::vector<Player> players = world.players();
    // Pairs compare by the first measure and use the second only for ties: by level, 12 with 300
    // prestige precedes 12 with 250, and both precede 11 with 900. Full ties keep the order of
    // world.players(), which is why the sort must be stable.
    std::ranges::stable_sort(players, [&](const Player& a, const Player& b) {
        return std::pair(a.get(first), a.get(second)) > std::pair(b.get(first), b.get(second));
    });
    return players;
}

// Shared by the level and prestige boards, whose row types differ but have the same setters. The
// index is the place shown, counted from 1.
template <class Row>
void describe(const Player& player, int index, Row& row) {
    row.set_uuid(std::to_string(player.id()));
    row.set_index(index);
    row.set_level(player.get(Property::Level));
    row.set_name(player.name());
    row.set_reputation(player.get(Property::Prestige));
}

/// The legions that the legion list shows, greatest prestige first, then highest level, then oldest first.
std::vector<const LegionRecord*> rankedLegions(World& world) {
    // Pointers into the world's own records: sorting them leaves the stored order alone, but they
    // hold only while the legion list is not changed, so they are not to be kept beyond the
    // request.
    std::vector<const LegionRecord*> legions;
    for (const LegionRecord& legion : world.state<Legions>().legions()) legions.push_back(&legion);
    std::ranges::stable_sort(legions, [](const LegionRecord* a, const LegionRecord* b) {
        return std::pair(a->info().prestige(), a->info().level()) > std::pair(b->info().prestige(), b->info().level());
    });
    return legions;
}

void describe(const LegionRecord& legion, int index, const std::string& own, VQNet::ArmyRankingData& row) {
    const VQNet::LegionInfoData& info = legion.info();
    row.set_uuid(info.legionuuid());
    row.set_index(index);
    row.set_level(info.level());
    row.set_name(info.name());
    row.set_prestige(info.prestige());
    row.set_currentnum(legion.members_size());
    row.set_maxnum(populationAt(info.level()));
    row.set_ismy(info.legionuuid() == own);
    *row.mutable_badge() = info.badgeinfodata();
}

/// `to` is exclusive. All three totals go out with every slice.
void openRankings(Player player, const VQNet::CGOpenRankingPannelData& request) {
    World& world = player.world();
    // Counts the same list that ranked sorts, so a slice clamped to this total stays inside the
    // sorted vector.
    const int total = static_cast<int>(world.players().size());
    const std::vector<const LegionRecord*> legions = rankedLegions(world);
    const int legionTotal = static_cast<int>(legions.size());
    // With 12 players, a request for 10 to 20 becomes 10 to 12 and yields places 11 and 12; one
    // for 30 to 40 becomes 12 to 12 and yields nothing. Using from as the lower bound of to makes
    // a reversed range empty too.
    const int from = std::clamp(request.from(), 0, request.rankingtype() == kLegions ? legionTotal : total);
    const int to = std::clamp(request.to(), from, request.rankingtype() == kLegions ? legionTotal : total);

    const LegionRecord* own = legionOf(player);
    VQNet::GCOpenRankingPannelData reply;
    // Has to be set before the legion rows are written, since they compare each legion with
    // reply.uuid() to mark the player's own.
    reply.set_uuid(own ? own->info().legionuuid() : "");
    if (request.rankingtype() == kByLevel) {
        const std::vector<Player> players = ranked(world, Property::Level, Property::Prestige);
        for (int i = from; i < to; ++i) describe(players[i], i + 1, *reply.add_leveranking());
    } else if (request.rankingtype() == kByPrestige) {
        const std::vector<Player> players = ranked(world, Property::Prestige, Property::Level);
        for (int i = from; i < to; ++i) describe(players[i], i + 1, *reply.add_reputation());
    } else if (request.rankingtype() == kLegions) {
        for (int i = from; i < to; ++i) describe(*legions[i], i + 1, reply.uuid(), *reply.add_armyranking());
    }
    // The level and prestige boards rank the same players, hence one total for both.
    reply.set_levelrankingnum(total);
    reply.set_reputationnum(total);
    reply.set_armyrankingnum(legionTotal);
    player.send(reply);
}

}  // namespace

void defineRankings(Rules& rules) {
    rules.on(openRankings);
}

}  // namespace standin
