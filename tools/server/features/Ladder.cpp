// The ladder: a season score won by attacking other commanders' bases, seven leagues with a reward each, daily
// challenges, rankings, a match history and the honour shop. Also the visits of other bases that start such attacks.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "net/data/Human.pb.h"
#include "net/data/Match.pb.h"
#include "net/data/Radar.pb.h"
#include "server/core/Rules.h"
#include "server/features/Ladder.pb.h"
#include "server/features/LadderVisit.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Career.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

// This and the next constant are kinds of price, compared with an offer's price type. They are not
// amounts.
constexpr int kHonourPrice = 7;
constexpr int kStarPrice = 1;
constexpr int kShopSlots = 6;
constexpr int kHistoryKept = 30;
/// A rival's score grows with its level.
constexpr int kRivalScorePerLevel = 45;
/// A rival won half as many again in the seasons before this one.
constexpr int kEarlierSeasonsShare = 2;
/// A share of the defender's stores goes to a winner.

/// With the world's dice, so that a replay deals the same.
template <class List>
void shuffle(World& world, List& list) {
    // Goes from the last place down and swaps each with a drawn one. A list of one entry or none
    // is left as it is and draws no number.
    for (int index = static_cast<int>(list.size()) - 1; index > 0; --index) {
        std::swap(list[index], list[world.random(0, index)]);
    }
}

const LadderBook& book(Player player) {
    return player.world().content<LadderBook>("ladder");
}

// Seasons are counted from the zero of the game's clock, not from a player's first day, so they
// change for everybody at once. With seasons of 604800 seconds, second 1300000 lies in season 2.
int seasonOf(Player player) {
    return static_cast<int>(player.now() / (book(player).season_seconds() * kSecond));
}

/// 0 to 6.
int leagueOf(Player player, int score) {
    const auto& leagues = book(player).league();
    int league = 0;
    for (int index = 0; index < leagues.size(); ++index) {
        // The last mark reached wins, so the leagues have to be listed with rising marks. With
        // marks of 0, 300 and 700 a score of 450 gives 1. The messages to the client number the
        // leagues from 1, hence the many places that add one to this result.
        if (score >= leagues[index].mark()) league = index;
    }
    return league;
}

/// A rival has played the season already: its score came from wins of about an even match's score each, every point
/// of it earned, and it holds the cups of the leagues that it climbed, as a player who got there would.
void seedRival(Player player, LadderRecord& record) {
    // A rival of level 20 starts with 900 points. At 30 points a win that makes 30 wins this
    // season and 45 in all.
    const int score = player.get(Property::Level) * kRivalScorePerLevel;
    // At least 1, so that a win score of 0 in the book does not divide by zero.
    const int wins = score / std::max(1, book(player).win_score());
    record.set_score(score);
    record.set_wins(wins);
    record.set_total_wins(wins + wins / kEarlierSeasonsShare);
    record.set_reward_mark(score);
    // Starts at 1 because the lowest league gives no cup. A rival in league 2 gets the cups
    // numbered 2 and 3.
    for (int league = 1; league <= leagueOf(player, score); ++league) record.add_cups(league + 1);
}

/// The player's record, with the day's counts and the season's claims started afresh when their time is up.
LadderRecord& recordOf(Player player) {
    // There is no timer for the day or the season: the resets happen on whatever look comes first.
    // Code that needs the counts should therefore come through here and not read the state
    // directly.
    LadderRecord& record = player.state<LadderRecord>();
    if (!record.begun()) {
        record.set_begun(true);
        record.set_season(seasonOf(player));
        if (player.isRival()) seedRival(player, record);
        // Follows the seeding, so that a rival's best score begins at its seeded score and not at
        // 0.
        record.set_best(record.score());
    }
    if (record.day() != player.world().today()) {
        record.set_day(player.world().today());
        record.clear_challenges_used();
        record.clear_challenges_bought();
        record.clear_searches();
    }
    if (record.season() != seasonOf(player)) {
        record.set_season(seasonOf(player));
        record.clear_claimed();
        // Only the claims and the best score start again; score, wins and cups are carried over.
        // As the best falls back to the present score and not to 0, the rewards of the leagues a
        // player still stands in can be claimed again at once.
        record.set_best(record.score());
    }
    return record;
}

int challengesLeft(Player player) {
    const LadderRecord& record = recordOf(player);
    // With 5 a day, 2 bought and 6 used, 1 is left.
    return book(player).challenges_a_day() + record.challenges_bought() - record.challenges_used();
}

int freeSearchesLeft(Player player) {
    // Paid searches are counted as well, so the count can pass the free allowance: 5 searches with
    // 3 free give 0 and not -2.
    return std::max(0, book(player).free_searches_a_day() - recordOf(player).searches());
}

/// 0 when no more can be bought today.
int challengePrice(Player player) {
    const int bought = recordOf(player).challenges_bought();
    // Each one bought today makes the next dearer: with a step of 10 the prices are 10, 20, 30.
    // The caller must treat 0 as sold out and not as free.
    return bought >= book(player).challenges_for_sale() ? 0 : (bought + 1) * book(player).challenge_price_step();
}

/// People and rivals, from the top of the ladder. Whoever is not on it yet joins it above the first with a lower
/// score; after that only wins move a player, up to the place of someone beaten from below.
std::vector<Player> standings(World& world) {
    auto& order = *world.state<LadderStandings>().mutable_players();
    std::vector<Player> placed;
    std::set<PlayerId> seen;
    for (const PlayerId id : order) {
        const std::optional<Player> player = world.findPlayer(id);
        // Drops ids that no longer belong to a player, and any id that appears a second time.
        if (player && seen.insert(id).second) placed.push_back(*player);
    }
    std::vector<Player> joining;
    for (const Player player : world.players()) {
        if (!seen.contains(player.id())) joining.push_back(player);
    }
    // Stable, so newcomers with equal scores keep the order in which the world lists them.
    std::stable_sort(joining.begin(), joining.end(),
                     [](Player a, Player b) { return recordOf(a).score() > recordOf(b).score(); });
    for (const Player player : joining) {
        const int score = recordOf(player).score();
        // A newcomer goes in front of the first player with a strictly lower score, so behind
        // equals: with 900, 600 and 300 on the ladder, a newcomer with 600 becomes third. Wins
        // move players regardless of score, so the ladder need not be sorted and the first lower
        // score may stand above a higher one.
        placed.insert(std::ranges::find_if(placed, [score](Player above) { return recordOf(above).score() < score; }),
                      player);
    }
    // The stored order is rewritten only if somebody was dropped or has joined. The second test is
    // needed because one leaving while another joins keeps the size the same.
    if (std::ssize(placed) != order.size() || !joining.empty()) {
        order.Clear();
        for (const Player player : placed) order.Add(player.id());
    }
    return placed;
}

/// A win over someone higher on the ladder takes their place; they and everyone between move down one.
void takePlaceOf(Player winner, Player beaten) {
    std::vector<Player> all = standings(winner.world());
    const auto from = std::ranges::find(all, winner);
    const auto to = std::ranges::find(all, beaten);
    // Beating someone lower down changes nothing on the ladder.
    if (to >= from) return;
    // Moves the winner up and shifts the rest without changing their order: in A B C D, when D
    // beats B, the result is A D B C.
    std::rotate(to, from, from + 1);
    auto& order = *winner.world().state<LadderStandings>().mutable_players();
    order.Clear();
    for (const Player player : all) order.Add(player.id());
}

// Counted from 1 at the top. Each call builds the whole standings, which also places players who
// were not on the ladder yet.
int positionOf(Player player) {
    const std::vector<Player> all = standings(player.world());
    return static_cast<int>(std::find(all.begin(), all.end(), player) - all.begin()) + 1;
}

int winScoreAgainst(Player player, Player opponent) {
    const int gap = recordOf(opponent).score() - recordOf(player).score();
    // A stronger opponent is worth more, one point for every 20 points of difference. With a win
    // score of 30, a gap of 200 gives 40, a gap of 2000 is held at 90 and one of -600 at 5. The
    // upper bound must not fall below 5, as std::clamp needs its bounds in order, so the book's
    // win score has to be at least 2.
    return std::clamp(book(player).win_score() + gap / 20, 5, 3 * book(player).win_score());
}

void pickOpponents(Player player) {
    const int score = recordOf(player).score();
    std::vector<Player> others;
    for (Player other : player.world().players()) {
        if (other != player) others.push_back(other);
    }
    // Sorted by distance from the player's own score, whether above or below.
    std::sort(others.begin(), others.end(), [score](Player a, Player b) {
        return std::abs(recordOf(a).score() - score) < std::abs(recordOf(b).score() - score);
    });
    // A few of the closest, in a new order each time.
    others.erase(others.begin() + std::min<ptrdiff_t>(std::ssize(others), book(player).opponents() * 2), others.end());
    // With 3 opponents to show, the 6 closest are shuffled here and the first 3 are kept. In a
    // small world both cuts take what there is.
    shuffle(player.world(), others);
    others.erase(others.begin() + std::min<ptrdiff_t>(std::ssize(others), book(player).opponents()), others.end());

    LadderRecord& record = recordOf(player);
    // The new list replaces the old one, and admitLadderVisit accepts only players on it.
    record.clear_opponents();
    for (Player other : others) record.add_opponents(other.id());
}

template <class Reply>
void describeOpponents(Player player, Reply& reply) {
    for (const int64_t id : recordOf(player).opponents()) {
        const std::optional<Player> other = player.world().findPlayer(id);
        // The list holds ids, and a player may be gone since it was picked. Names, places and
        // scores are looked up now, so they are as of this answer and not as of the search.
        if (!other) continue;
        VQNet::OpponentInfo& info = *reply.add_opponent();
        info.set_humanuuid(other->id());
        info.set_name(other->name());
        info.set_level(other->get(Property::Level));
        info.set_rank(positionOf(*other));
        info.set_mark(recordOf(*other).score());
        info.set_winscore(winScoreAgainst(player, *other));
    }
    reply.set_matchmark(recordOf(player).score());
}

void openPanel(Player player, const VQNet::CGOpenMatchPannelData& /*request*/) {
    const LadderRecord& record = recordOf(player);
    VQNet::GCOpenMatchPannelData reply;
    reply.set_position(positionOf(player));
    reply.set_matchmark(record.score());
    reply.set_rewardmark(record.reward_mark());
    // A season ends where the next one begins, hence the season's number plus one.
    const int64_t seasonEnds = (seasonOf(player) + 1) * book(player).season_seconds() * kSecond;
    reply.set_lefttime(player.world().secondsUntil(seasonEnds));
    for (int index = 0; const LeagueLine& league : book(player).league()) {
        const int group = ++index;
        VQNet::MatchInfoData& info = *reply.add_match();
        info.set_mark(league.mark());
        info.set_icon(league.icon());
        info.set_name(league.name());
        info.set_award(league.award());
        // Judged by the best score of the season. It stays true after the reward has been taken,
        // which the next flag tells.
        info.set_receiveable(record.best() >= league.mark());
        info.set_received(std::ranges::count(record.claimed(), group) > 0);
    }
    player.send(reply);
}

void claimAward(Player player, const VQNet::CGMatchReceiveAwardData& request) {
    const auto& leagues = book(player).league();
    // The group comes from the client and counts from 1, so it has to be checked before it is used
    // as an index.
    require(request.group() >= 1 && request.group() <= leagues.size(), "There is no such league.");
    const LeagueLine& league = leagues[request.group() - 1];
    LadderRecord& record = recordOf(player);
    require(record.best() >= league.mark(), "Reach that league first.");
    require(std::ranges::count(record.claimed(), request.group()) == 0, "That reward has been claimed this season.");
    // The claim is noted by group number, the same number that openPanel looks for. It lasts until
    // recordOf begins a new season.
    record.add_claimed(request.group());
    grant(player, starStones(league.award()));

    VQNet::GCMatchReceiveAwardData reply;
    reply.set_group(request.group());
    reply.set_diamond(league.award());
    player.send(reply);
}

void openOpponents(Player player, const VQNet::CGOpenOpponentData& /*request*/) {
    // Opponents are picked only when there are none, so opening the panel again shows the same
    // ones. New ones come from a search or after a win.
    if (recordOf(player).opponents().empty()) pickOpponents(player);
    VQNet::GCOpenOpponentData reply;
    describeOpponents(player, reply);
    reply.set_crystalrank(book(player).rank_crystal());
    reply.set_gasrank(book(player).rank_gas());
    reply.set_currentnum(challengesLeft(player));
    reply.set_totalnum(book(player).challenges_a_day());
    reply.set_honor(book(player).win_honour());
    reply.set_freerefresh(freeSearchesLeft(player));
    reply.set_refreshcost(book(player).search_price());
    reply.set_buycost(challengePrice(player));
    player.send(reply);
}

void searchOpponents(Player player, const VQNet::CGGetOpponentData& /*request*/) {
    // Has to be asked before the count goes up, or the last free search would be charged for.
    if (freeSearchesLeft(player) == 0) charge(player, starStones(book(player).search_price()));
    recordOf(player).set_searches(recordOf(player).searches() + 1);
    pickOpponents(player);

    VQNet::GCGetOpponentData reply;
    describeOpponents(player, reply);
    reply.set_freerefresh(freeSearchesLeft(player));
    player.send(reply);
}

void buyChallenge(Player player, const VQNet::CGMatchAddBattleCountData& /*request*/) {
    // Taken before the purchase is counted. The cost in the reply is asked for again afterwards,
    // so it is the price of the next one, or 0 when that was the last.
    const int price = challengePrice(player);
    require(price > 0, "No more challenges can be bought today.");
    charge(player, starStones(price));
    LadderRecord& record = recordOf(player);
    record.set_challenges_bought(record.challenges_bought() + 1);

    VQNet::GCMatchAddBattleCountData reply;
    reply.set_issuccess(true);
    reply.set_count(challengesLeft(player));
    reply.set_cost(challengePrice(player));
    player.send(reply);
}

void keepHistory(LadderRecord& record, MatchRecord match) {
    *record.add_history() = std::move(match);
    // One match comes in at a time, so removing the oldest one is enough to hold the limit.
    if (record.history_size() > kHistoryKept) record.mutable_history()->DeleteSubrange(0, 1);
}

/// A won ladder battle counts against the opponent challenged last. Its honour comes with the battle's spoils.
void winLadder(Player player, Deed deed, int /*amount*/) {
    // This is called for deeds of every kind, and only ladder wins matter here.
    if (deed != Deed::WonLadder) return;
    LadderRecord& record = recordOf(player);
    const std::optional<Player> opponent = player.world().findPlayer(record.challenged());
    if (!opponent) return;

    // The league and the points gained are both worked out before the score changes, since both
    // depend on the old score.
    const int leagueBefore = leagueOf(player, record.score());
    const int gained = winScoreAgainst(player, *opponent);
    record.set_score(record.score() + gained);
    record.set_best(std::max(record.best(), record.score()));
    // Adds the same points as the score does, but is kept as a number of its own.
    record.set_reward_mark(record.reward_mark() + gained);
    record.set_wins(record.wins() + 1);
    record.set_total_wins(record.total_wins() + 1);
    // The win has been counted, so the opponent is forgotten until admitLadderVisit names another.
    record.clear_challenged();
    MatchRecord match;
    match.set_name(opponent->name());
    match.set_won(true);
    match.set_score(gained);
    match.set_reward(book(player).win_honour());
    match.set_at(player.now());
    keepHistory(record, match);
    takePlaceOf(player, *opponent);
    // Comes after the score has changed, so the new opponents are close to the new score.
    pickOpponents(player);

    const int leagueNow = leagueOf(player, record.score());
    if (leagueNow > leagueBefore) {
        // A cup is held once, and its number is the league's number as the client counts it, from
        // 1.
        if (std::ranges::count(record.cups(), leagueNow + 1) == 0) record.add_cups(leagueNow + 1);
        VQNet::GCNewGroupNoticeData notice;
        notice.set_isup(true);
        notice.set_group(leagueNow + 1);
        player.send(notice);
    }
}

// A page of one league. The rows are paged by their place within the league, but the position in
// each row is the place on the whole ladder.
void ranking(Player player, const VQNet::CGMatchRankingData& request) {
    const std::vector<Player> all = standings(player.world());
    std::vector<Player> inLeague;
    for (Player other : all) {
        if (leagueOf(player, recordOf(other).score()) + 1 == request.id()) inLeague.push_back(other);
    }
    VQNet::GCMatchRankingData reply;
    reply.set_id(request.id());
    // The size of the whole league, not of this page.
    reply.set_num(static_cast<int>(inLeague.size()));
    VQNet::MatchRankingData& page = *reply.add_ranking();
    const int from = std::max(0, request.from());
    // The end is not included and is held within the list. With 12 players, a request from 10 to
    // 20 gives rows 10 and 11, and an end before the start gives an empty page.
    const int to = std::min(static_cast<int>(inLeague.size()), std::max(from, request.to()));
    for (int index = from; index < to; ++index) {
        const Player other = inLeague[index];
        VQNet::BaseRankingData& row = *page.add_baseranking();
        row.set_position(static_cast<int>(std::ranges::find(all, other) - all.begin()) + 1);
        row.set_mapname(other.name());
        row.set_mark(recordOf(other).score());
        row.set_winnum(recordOf(other).wins());
        row.set_uuid(other.id());
    }
    player.send(reply);
}

void history(Player player, const VQNet::CGOpenMatchHistoryData& /*request*/) {
    VQNet::GCOpenMatchHistoryData reply;
    const auto& matches = recordOf(player).history();
    // Matches are stored oldest first, so going backwards puts the newest at the top.
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        VQNet::MatchHistoryData& row = *reply.add_history();
        row.set_name(match->name());
        row.set_iswin(match->won());
        row.set_mark(match->score());
        row.set_reward(match->reward());
        row.set_matchtime(match->at());
    }
    player.send(reply);
}

void personalInfo(Player player, const VQNet::CGPersonalInfoData& /*request*/) {
    const LadderRecord& record = recordOf(player);
    VQNet::GCPersonalInfoData reply;
    reply.set_position(positionOf(player));
    reply.set_matchmark(record.score());
    reply.set_winnum(record.wins());
    reply.set_rewardmark(record.reward_mark());
    reply.set_totalwinnum(record.total_wins());
    reply.set_bestmark(record.best());
    for (const int cup : record.cups()) reply.add_matchreward()->set_id(cup);
    player.send(reply);
}

/// Another commander's card: standing on the ladder, level and what they wear.
void viewPlayer(Player player, const VQNet::CGViewHumanInfoData& request) {
    // Players are known to the client by their number, as a decimal text.
    PlayerId id = 0;
    const std::string& uuid = request.uuid();
    // The whole text has to be a number. For "12a" the parser reads 12 without an error, and only
    // the check that it reached the end refuses it. Empty text and numbers too large for an id
    // come back as errors.
    const auto [end, error] = std::from_chars(uuid.data(), uuid.data() + uuid.size(), id);
    const std::optional<Player> found =
        error == std::errc() && end == uuid.data() + uuid.size() ? player.world().findPlayer(id) : std::nullopt;
    require(found.has_value(), "That commander is not to be found.");
    const Player other = *found;
    const LadderRecord& record = recordOf(other);

    VQNet::GCViewHumanInfoData reply;
    reply.set_uuid(request.uuid());
    reply.set_name(other.name());
    reply.set_level(other.get(Property::Level));
    // Progress within the level, not the total: with 1300 experience, a level that starts at 1000
    // and the next at 1600, the card shows 300 of 600.
    reply.set_exp(other.get(Property::Experience) - other.get(Property::LevelStartExperience));
    reply.set_expmax(other.get(Property::NextLevelExperience) - other.get(Property::LevelStartExperience));
    for (const VQNet::ItemInfoData& item : describeWornItems(other)) *reply.add_equipments() = item;
    reply.set_score(other.get(Property::Prestige));
    reply.set_matchgroup(leagueOf(other, record.score()) + 1);
    reply.set_matchrank(positionOf(other));
    reply.set_matchscore(record.score());
    reply.set_matchpoints(record.reward_mark());
    reply.set_matchwin(record.wins());
    reply.set_matchwintotal(record.total_wins());
    reply.set_matchscorebest(record.best());
    for (const int cup : record.cups()) reply.add_matchcups(cup);
    player.send(reply);
}

void restock(Player player) {
    LadderRecord& record = recordOf(player);
    const int offers = book(player).offer_size();
    std::vector<int> order(offers);
    for (int index = 0; index < offers; ++index) order[index] = index;
    // Shuffling the indexes and taking the first few means that no offer appears in two slots. If
    // the book has fewer offers than slots, there are just fewer slots.
    shuffle(player.world(), order);
    record.clear_slots();
    for (int index = 0; index < std::min(kShopSlots, offers); ++index) record.add_slots()->set_offer(order[index]);
    // The time starts again with each restock, so one that was paid for also puts off the next
    // free one.
    record.set_slots_until(player.now() + book(player).shop_refresh_seconds() * kSecond);
}

VQNet::MatchStoreData describeShop(Player player) {
    LadderRecord& record = recordOf(player);
    // Stock is renewed when somebody looks, not when the time runs out.
    if (record.slots().empty() || record.slots_until() <= player.now()) restock(player);
    VQNet::MatchStoreData shop;
    for (int position = 0; const StoreSlot& slot : record.slots()) {
        const HonourOffer& offer = book(player).offer(slot.offer());
        const VQNet::ItemInfoData item = describeItem(player.catalog(), offer.item(), offer.count());
        VQNet::MatchStoreInfoData& line = *shop.add_matchstore();
        line.set_id(offer.item());
        line.set_type(item.itemtype());
        line.set_num(offer.count());
        line.set_price(offer.price());
        line.set_pricetype(offer.price_type());
        line.set_name(item.namestringid());
        line.set_islack(slot.sold());
        // The same as the slot's index in the record, which buyInShop takes back from the client.
        // Sold slots therefore stay in the list.
        line.set_position(position++);
        line.set_icon(item.icon());
        line.set_quality(item.quality());
        line.set_description(item.descstringid());
        line.set_itemdetailtype(item.itemdetailtype());
    }
    return shop;
}

std::string refreshTime(Player player) {
    const int64_t seconds = player.world().secondsUntil(recordOf(player).slots_until());
    // Hours are not wrapped into days: 3725 seconds give 01:02:05 and 90000 give 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void openShop(Player player, const VQNet::CGOpenMatchStoreData& /*request*/) {
    VQNet::GCOpenMatchStoreData reply;
    *reply.mutable_matchstore() = describeShop(player).matchstore();
    reply.set_honor(player.get(Property::Honor));
    // Has to follow describeShop, which may restock and so move the time that this reads.
    reply.set_time(refreshTime(player));
    player.send(reply);
}

void refreshShop(Player player, const VQNet::CGRefreshMatchStoreData& /*request*/) {
    charge(player, starStones(book(player).shop_refresh_price()));
    // The new slots replace the old ones, sold or not.
    restock(player);
    VQNet::GCRefreshMatchStoreData reply;
    *reply.mutable_store() = describeShop(player);
    reply.set_honor(player.get(Property::Honor));
    reply.set_time(refreshTime(player));
    player.send(reply);
}

void buyInShop(Player player, const VQNet::CGBuyItemInMatchStoreData& request) {
    LadderRecord& record = recordOf(player);
    // The position comes from the client, so it is checked before it is used as an index.
    require(request.position() >= 0 && request.position() < record.slots_size(), "That offer is gone.");
    StoreSlot& slot = *record.mutable_slots(request.position());
    require(!slot.sold(), "That offer is sold out.");
    const HonourOffer& offer = book(player).offer(slot.offer());
    // The price in the shop's list is for one piece, and a slot is sold whole: 5 pieces at 20 cost
    // 100.
    const int price = static_cast<int>(offer.count() * offer.price());
    Goods cost;
    if (offer.price_type() == kStarPrice) {
        cost = starStones(price);
    } else {
        // A kind of price that is neither stars nor honour is refused here, before anything is
        // charged or granted.
        require(offer.price_type() == kHonourPrice, "That offer cannot be bought.");
        cost.set_honor(price);
    }
    charge(player, cost);
    grant(player, itemGoods(offer.item(), offer.count()));
    slot.set_sold(true);

    VQNet::GCBuyItemInMatchStoreData reply;
    reply.set_issuccess(true);
    reply.set_matchnum(player.get(Property::Honor));
    player.send(reply);
}

}  // namespace

void admitLadderVisit(Player player, Player target, VQNet::WillGainData& gain) {
    // Only an opponent from the player's current list may be visited, so a win cannot be sought
    // against just anyone.
    require(std::ranges::count(recordOf(player).opponents(), target.id()) > 0, "Search for opponents again.");
    require(challengesLeft(player) > 0, "You have no challenges left today.");
    LadderRecord& record = recordOf(player);
    // The challenge is spent on setting out and not on winning, so a lost battle costs one too.
    record.set_challenges_used(record.challenges_used() + 1);
    // winLadder reads this to know who was beaten. A later visit overwrites it.
    record.set_challenged(target.id());
    // What a win would bring at the present scores. winLadder works it out again when the battle
    // is won.
    gain.set_mark(winScoreAgainst(player, target));
    gain.set_honor(book(player).win_honour());
}

void defineLadder(Rules& rules) {
    rules.on(openPanel);
    rules.on(claimAward);
    rules.on(openOpponents);
    rules.on(searchOpponents);
    rules.on(buyChallenge).orReply<VQNet::GCMatchAddBattleCountData>();
    rules.on(ranking);
    rules.on(history);
    rules.on(personalInfo);
    rules.on(viewPlayer);
    rules.on(openShop);
    rules.on(refreshShop);
    rules.on(buyInShop).orReply<VQNet::GCBuyItemInMatchStoreData>();
    // A win reaches the ladder as a deed and not as a request from the client.
    rules.onDeed(winLadder);
}

}  // namespace standin
