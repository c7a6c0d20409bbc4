// The leaderboards, handed out in slices: players by level, players by prestige, and legions.
#include "net/data/Ranking.pb.h"
#include "server/core/Rules.h"

namespace standin {
namespace {

enum RankingType { kByLevel = 0, kByPrestige = 1, kLegions = 2 };

/// Every base, strongest first by the given measure, then by the other, then oldest first.
std::vector<Player> ranked(World& world, Property first, Property second) {
    std::vector<Player> players = world.players();
    std::ranges::stable_sort(players, [&](const Player& a, const Player& b) {
        return std::pair(a.get(first), a.get(second)) > std::pair(b.get(first), b.get(second));
    });
    return players;
}

template <class Row>
void describe(const Player& player, int index, Row& row) {
    row.set_uuid(std::to_string(player.id()));
    row.set_index(index);
    row.set_level(player.get(Property::Level));
    row.set_name(player.name());
    row.set_reputation(player.get(Property::Prestige));
}

/// `to` is exclusive. All three totals go out with every slice.
void openRankings(Player player, const VQNet::CGOpenRankingPannelData& request) {
    World& world = player.world();
    const int total = static_cast<int>(world.players().size());
    const int from = std::clamp(request.from(), 0, total);
    const int to = std::clamp(request.to(), from, total);

    VQNet::GCOpenRankingPannelData reply;
    if (request.rankingtype() == kByLevel) {
        const std::vector<Player> players = ranked(world, Property::Level, Property::Prestige);
        for (int i = from; i < to; ++i) describe(players[i], i + 1, *reply.add_leveranking());
    } else if (request.rankingtype() == kByPrestige) {
        const std::vector<Player> players = ranked(world, Property::Prestige, Property::Level);
        for (int i = from; i < to; ++i) describe(players[i], i + 1, *reply.add_reputation());
    }
    reply.set_levelrankingnum(total);
    reply.set_reputationnum(total);
    // Legions are not kept by this server, so their board stays empty.
    reply.set_armyrankingnum(0);
    player.send(reply);
}

}  // namespace

void defineRankings(Rules& rules) {
    rules.on(openRankings);
}

}  // namespace standin
