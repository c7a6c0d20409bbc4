// The workshop: dismantling, composing, inlaying and removing stones, fusing stones, refining, and the atom store.
#include <fmt/format.h>

#include "net/data/Doctor.pb.h"
#include "server/core/Rules.h"
#include "server/features/Workshop.pb.h"
#include "server/services/Bag.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

using balance::Item;

// Sells a random choice of goods for atoms or star stones, and takes apart, improves or merges the
// equipment and stones in the bag. An inlaid stone remains an item of its own, marked as inlaid,
// and the socket of its piece holds its uuid, so the mark and the socket must change together.
// Handlers receive references into the bag; where they add or remove items, they keep uuids and
// look the items up again. Prices and odds come from the workshop book, the catalog and the item
// descriptions.
constexpr int kAtomsType = 5;
constexpr int kTitaniumType = 4;
constexpr int kStarsPriceType = 1;
// The pieces beside the main one, so composing takes five in all.
constexpr int kComposed = 4;
constexpr int kFused = 4;
constexpr int kTopStoneLevel = 7;
// The stars for each unit of refining material that the bag lacks, here for equipment and below
// for stones.
constexpr int kPieceMaterialStars = 30;
constexpr int kStoneMaterialStars = 50;
// In milliseconds, like the times it is compared with; describeGoods divides by 1000 to show
// seconds.
constexpr int64_t kHour = 3600 * 1000;

const WorkshopBook& book(Player player) {
    return player.world().content<WorkshopBook>("workshop");
}

const Item& kindOf(Player player, const BagItem& item) {
    return player.catalog().item(item.id());
}

// Mechas are equipment too, so a check of the type alone lets them through. Composing, inlaying
// and refining must refuse them with this one.
bool isMecha(const Item& kind) {
    return kind.type() == Item::EQUIPMENT && kind.detail() == balance::kMechaSlot;
}

// The entry check for work on equipment. It gives a reference into the bag, which callers do not
// use again once they have added or removed items.
BagItem& ownLoosePiece(Player player, const std::string& uuid) {
    BagItem& item = ownItem(player, uuid);
    require(kindOf(player, item).type() == Item::EQUIPMENT, "Only equipment goes there.");
    require(!item.worn(), "Take that piece off first.");
    return item;
}

bool hasStones(const BagItem& item) {
    // A free socket is an empty text in the list, so the length of the list says nothing about
    // stones.
    return std::ranges::any_of(item.sockets(), [](const std::string& stone) { return !stone.empty(); });
}

// The atom store.

/// A piece's price. One sold for star stones costs what the treasure store asks for one, where it sells it too.
int pieceOf(Player player, const AtomGood& good) {
    if (good.price_type() != kStarsPriceType) return good.price();
    for (const balance::Offer& offer : player.catalog().book().offer()) {
        const auto& items = offer.goods().item();
        // Only an offer of exactly one piece gives a price for one; a bundle is passed over.
        // Without a match the good keeps its own price.
        if (offer.tab() == balance::ITEMS && items.size() == 1 && items[0].id() == good.item() &&
            items[0].count() == 1) {
            return offer.price();
        }
    }
    return good.price();
}

void drawGoods(Player player) {
    Workshop& workshop = player.state<Workshop>();
    // The sold marks go with the old stall, so a good that was sold out can be bought again if it
    // is drawn.
    workshop.clear_stall();
    const int goods = book(player).good_size();
    std::vector<int> order(goods);
    for (int i = 0; i < goods; ++i) order[i] = i;
    // A Fisher-Yates shuffle from the back: with four goods, i runs 3, 2, 1, and each place swaps
    // with a random one up to itself. The indexes are only rearranged, so no row of the book is
    // shown twice.
    for (int i = goods - 1; i > 0; --i) std::swap(order[i], order[player.world().random(0, i)]);
    // A book with fewer goods than it wants to show gives a shorter stall.
    for (int i = 0; i < std::min(goods, book(player).shown()); ++i) workshop.add_stall()->set_good(order[i]);
    workshop.set_drawn_at(player.world().now());
}

void describeGoods(Player player, VQNet::DocStoreData& store, std::string& time) {
    Workshop& workshop = player.state<Workshop>();
    const int64_t period = book(player).refresh_hours() * kHour;
    // The stall is renewed when someone looks at it, not by a timer. buyGood does not renew it, so
    // the positions that the client was shown keep their goods even if the period ends meanwhile.
    if (workshop.stall().empty() || player.world().now() - workshop.drawn_at() >= period) drawGoods(player);
    for (int position = 0; position < workshop.stall_size(); ++position) {
        const AtomStall& stall = workshop.stall(position);
        // The stall stores row numbers of the book, not item ids, so reordering the book changes
        // what a stall already drawn sells.
        const AtomGood& good = book(player).good(stall.good());
        const VQNet::ItemInfoData item = describeItem(player.catalog(), good.item(), good.count());
        VQNet::AtomStoreBaseData& record = *store.add_atomstore();
        record.set_id(good.item());
        record.set_type(item.itemtype());
        record.set_num(good.count());
        record.set_price(static_cast<float>(pieceOf(player, good)));
        record.set_pricetype(good.price_type());
        record.set_name(item.name());
        record.set_islack(stall.sold());
        // buyGood finds the good by this position; the id above is that of the item.
        record.set_position(position);
        record.set_icon(item.icon());
        record.set_quality(item.quality());
        record.set_describe(item.describe());
        record.set_itemdetailtype(item.itemdetailtype());
    }
    // Rounded down to whole seconds and never negative. With 3725000 milliseconds left this is
    // 3725, shown as 01:02:05.
    const int64_t left = std::max<int64_t>(workshop.drawn_at() + period - player.world().now(), 0) / 1000;
    time = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void openPanel(Player player, const VQNet::CGOpenDoctorPannelData& /*request*/) {
    VQNet::GCOpenDoctorPannelData reply;
    describeGoods(player, *reply.mutable_store(), *reply.mutable_time());
    reply.set_atom(player.get(Property::Atoms));
    player.send(reply);
}

void buyGood(Player player, const VQNet::CGBuyItemInAtomStoreData& request) {
    Workshop& workshop = player.state<Workshop>();
    require(request.position() >= 0 && request.position() < workshop.stall_size(), "That is not for sale.");
    AtomStall& stall = *workshop.mutable_stall(request.position());
    require(!stall.sold(), "That is sold out.");
    const AtomGood& good = book(player).good(stall.good());
    // The panel shows the price of one piece beside the number of pieces, and the sale is for all
    // of them: three at 20 cost 60.
    const int price = pieceOf(player, good) * good.count();
    Goods cost;
    // Every price type other than stars is paid in atoms.
    good.price_type() == kStarsPriceType ? cost.set_stars(price) : cost.set_atoms(price);
    charge(player, cost);
    grant(player, itemGoods(good.item(), good.count()));
    require(freeCells(player) >= 0, "Your bag is full.");
    stall.set_sold(true);

    VQNet::GCBuyItemInAtomStoreData reply;
    reply.set_issuccess(true);
    reply.set_atomnum(player.get(Property::Atoms));
    player.send(reply);
}

void refreshGoods(Player player, const VQNet::CGRefreshAtomStoreData& /*request*/) {
    charge(player, starStones(book(player).refresh_price()));
    // Draws whatever the age of the stall and sets its time to now, so the countdown in the reply
    // starts over.
    drawGoods(player);
    VQNet::GCRefreshAtomStoreData reply;
    describeGoods(player, *reply.mutable_store(), *reply.mutable_time());
    reply.set_atom(player.get(Property::Atoms));
    player.send(reply);
}

// Dismantling.

Goods gainsOf(const Item& kind, const BagItem& piece) {
    Goods gains;
    // A piece of quality 3 and level 10 gives 3 * 30 + 20 = 110 atoms and 30 titanium; a mecha
    // with the same values gives 200 atoms.
    gains.set_atoms(kind.quality() * (isMecha(kind) ? 60 : 30) + piece.level() * 2);
    gains.set_titanium(kind.quality() * 10);
    return gains;
}

void addGains(const Goods& gains, google::protobuf::RepeatedPtrField<VQNet::GainItemData>& list) {
    VQNet::GainItemData& atoms = *list.Add();
    atoms.set_type(kAtomsType);
    atoms.set_num(gains.atoms());
    VQNet::GainItemData& titanium = *list.Add();
    titanium.set_type(kTitaniumType);
    titanium.set_num(gains.titanium());
}

// Shared by the preview and the dismantling, whose requests both carry itemuuid. The pieces come
// back in sorted order, not in that of the request, and all are checked before the caller touches
// the first.
template <class Request>
std::vector<std::string> distinctPieces(Player player, const Request& request) {
    std::vector<std::string> pieces(request.itemuuid().begin(), request.itemuuid().end());
    std::ranges::sort(pieces);
    // Sorting has put equal uuids side by side, so comparing neighbours finds a piece that was
    // named twice and would count twice in the preview.
    require(std::ranges::adjacent_find(pieces) == pieces.end() && pieces.size() <= 5, "Those pieces make no sense.");
    for (const std::string& uuid : pieces) ownLoosePiece(player, uuid);
    return pieces;
}

void previewDismantle(Player player, const VQNet::CGMoveItemData& request) {
    VQNet::GCMoveItemData reply;
    for (const std::string& uuid : distinctPieces(player, request)) {
        const BagItem& piece = ownItem(player, uuid);
        // The same gainsOf as in dismantle, so the preview and the result agree.
        addGains(gainsOf(kindOf(player, piece), piece), *reply.mutable_resources());
    }
    player.send(reply);
}

void dismantle(Player player, const VQNet::CGBreakItemData& request) {
    VQNet::GCBreakItemData reply;
    for (const std::string& uuid : distinctPieces(player, request)) {
        // Looked up in each round, as the round before has removed a piece and may have added
        // stones.
        BagItem& piece = ownItem(player, uuid);
        const Goods gains = gainsOf(kindOf(player, piece), piece);
        addGains(gains, *reply.mutable_gainitem());
        // Copied, because the list of sockets goes with the piece on the next line, and the stones
        // must still be found after that.
        const std::vector<std::string> stones(piece.sockets().begin(), piece.sockets().end());
        removeItem(player, piece);
        // Stones come back as free stones of their kind.
        for (const std::string& stone : stones) {
            if (stone.empty()) continue;
            BagItem& inlaid = ownItem(player, stone);
            // Read before the removal, after which the reference must not be used.
            const int id = inlaid.id();
            removeItem(player, inlaid);
            addItem(player, id);
        }
        grant(player, gains);
    }
    player.record(Deed::UsedWorkshop);
    player.send(reply);
}

// Composing.

int composeChance(Player player, int quality) {
    // A percentage. compose rolls it as it is, and composeOdds sends it as a fraction, 35 as 0.35,
    // so the odds shown are those rolled.
    return std::clamp(balance::at(player.catalog().progress().compose_chance(), quality), 0, 100);
}

void composeOdds(Player player, const VQNet::CGPutItemForComposeData& request) {
    VQNet::GCPutItemForComposeData reply;
    reply.set_success(static_cast<float>(composeChance(player, request.quality())) / 100);
    player.send(reply);
}

void compose(Player player, const VQNet::CGComposeItemData& request) {
    BagItem& main = ownLoosePiece(player, request.mainitemuuid());
    const Item& kind = kindOf(player, main);
    require(!isMecha(kind), "Mechas cannot be composed.");
    require(request.itemuuid_size() == kComposed, "Composing takes four more pieces.");
    // The better kind is the one with the next id. Type and slot are compared as well, since
    // behind the last of a row that id may belong to something else.
    const Item* better = player.catalog().findItem(kind.id() + 1);
    require(better && better->type() == kind.type() && better->detail() == kind.detail(),
            "That piece is already the best of its kind.");
    std::vector<std::string> others(request.itemuuid().begin(), request.itemuuid().end());
    for (const std::string& uuid : others) {
        require(uuid != main.uuid(), "Those pieces make no sense.");
        const BagItem& piece = ownLoosePiece(player, uuid);
        // Only the quality must match; the other four may be for different slots.
        require(kindOf(player, piece).quality() == kind.quality(), "All five pieces must be of one quality.");
        // Pieces that are used up would take the link to their stones with them. The main piece is
        // not asked, since it stays the same item and keeps its sockets.
        require(!hasStones(piece), "Take the stones out of those pieces first.");
    }
    std::ranges::sort(others);
    require(std::ranges::adjacent_find(others) == others.end(), "Those pieces make no sense.");

    VQNet::GCComposeItemData reply;
    // Copied, since the removals below change the bag that main refers to.
    const std::string mainUuid = main.uuid();
    if (player.world().chance(composeChance(player, kind.quality()))) {
        for (const std::string& uuid : others) removeItem(player, ownItem(player, uuid));
        BagItem& result = ownItem(player, mainUuid);
        // The piece becomes the better kind whole: its use level with its name, as every piece of that kind has.
        result.set_id(better->id());
        result.set_level(better->level());
        *result.mutable_bonus() = better->bonus();
        announceItem(player, result);
        reply.set_issuccess(true);
        reply.set_uuid(mainUuid);
    } else {
        // A failure costs two of the four other pieces; the main one is kept.
        for (int lost = 0; lost < 2; ++lost) {
            const std::string uuid = others[player.world().random(0, static_cast<int>(others.size()) - 1)];
            // Taken off the list at once, so the second draw is among the remaining three and
            // cannot hit the same piece. The uuid is a copy and outlives this.
            std::erase(others, uuid);
            removeItem(player, ownItem(player, uuid));
            reply.add_removelist(uuid);
        }
    }
    player.record(Deed::UsedWorkshop);
    player.send(reply);
}

// Stones.

int stoneCost(Player player, const BagItem& stone) {
    // The same cost is due for putting a stone in and for taking it out.
    return describeItem(player.catalog(), stone).transformcost();
}

void inlay(Player player, const VQNet::CGImproveItemData& request) {
    require(request.slot() >= 0 && request.slot() < kSockets, "There is no such socket.");
    BagItem& piece = ownLoosePiece(player, request.itemuuid());
    require(!isMecha(kindOf(player, piece)), "Mechas take no stones.");
    require(piece.sockets(request.slot()).empty(), "That socket is taken.");
    BagItem& stack = ownItem(player, request.stoneuuid());
    const Item& stoneKind = kindOf(player, stack);
    require(stoneKind.type() == Item::STONE && !stack.inlaid(), "That is no free stone.");
    require(describeItem(player.catalog(), stack).equiptype().find(std::to_string(kindOf(player, piece).detail())) !=
                std::string::npos,
            "That stone does not fit this piece.");
    // Stones of one sort share their detail across levels, as fuseStones requires, so a piece
    // cannot hold two levels of the same sort either.
    for (const std::string& other : piece.sockets()) {
        if (!other.empty()) {
            require(kindOf(player, ownItem(player, other)).detail() != stoneKind.detail(),
                    "That piece already holds a stone of this kind.");
        }
    }
    Goods cost;
    cost.set_atoms(stoneCost(player, stack));
    charge(player, cost);

    // Copied before splitOff changes the bag; the piece is then looked up again as holder.
    const std::string pieceUuid = piece.uuid();
    BagItem& stone = splitOff(player, stack);
    // Only the stone split off is marked. Marking the stack would tie up all the stones in it.
    stone.set_inlaid(true);
    const std::string stoneUuid = stone.uuid();
    announceItem(player, stone);
    BagItem& holder = ownItem(player, pieceUuid);
    // The socket needs the uuid of the single stone; the one in the request names the stack it
    // came from.
    holder.set_sockets(request.slot(), stoneUuid);
    announceItem(player, holder);

    VQNet::GCImproveItemData reply;
    reply.set_issuccess(true);
    reply.set_stoneuuid(stoneUuid);
    player.record(Deed::UsedWorkshop);
    player.send(reply);
}

void removeStone(Player player, const VQNet::CGRemoveStoneData& request) {
    BagItem& piece = ownLoosePiece(player, request.itemuuid());
    const auto socket = std::ranges::find(piece.sockets(), request.stoneuuid());
    // Free sockets hold an empty text, so an empty uuid would be found in one of them; that is why
    // it is refused separately.
    require(!request.stoneuuid().empty() && socket != piece.sockets().end(), "That stone is not in this piece.");
    // Kept as a number, because the iterator belongs to a piece in the bag, which changes before
    // the socket is emptied.
    const int index = static_cast<int>(socket - piece.sockets().begin());
    BagItem& stone = ownItem(player, request.stoneuuid());
    Goods cost;
    cost.set_atoms(stoneCost(player, stone));
    charge(player, cost);

    const std::string pieceUuid = piece.uuid();
    // Only the kind is needed from here on: the inlaid item is removed and the bag gets a stone of
    // that kind.
    const int id = stone.id();
    removeItem(player, stone);
    addItem(player, id);
    BagItem& holder = ownItem(player, pieceUuid);
    holder.set_sockets(index, "");
    announceItem(player, holder);

    VQNet::GCRemoveStoneData reply;
    reply.set_issuccess(true);
    reply.set_stoneuuid(request.stoneuuid());
    player.record(Deed::UsedWorkshop);
    player.send(reply);
}

void fuseStones(Player player, const VQNet::CGStoneMixData& request) {
    require(request.itemuuid_size() == 1, "Name one stack of stones.");
    BagItem& stack = ownItem(player, request.itemuuid(0));
    const Item& kind = kindOf(player, stack);
    require(kind.type() == Item::STONE && !stack.inlaid(), "That is no free stone.");
    require(kind.level() < kTopStoneLevel, "These stones are at their highest level.");
    require(stack.count() >= kFused, "Fusing takes four like stones.");
    const Item* next = player.catalog().findItem(kind.id() + 1);
    // The level alone does not show that there is something to fuse into: the next id must exist
    // and be a stone of the same sort.
    require(next && next->type() == Item::STONE && next->detail() == kind.detail(),
            "These stones are at their highest level.");
    // The rest of the stack stays: nine stones become one of the next level and five of the old.
    removeItem(player, stack, kFused);
    const BagItem& result = addItem(player, next->id());

    VQNet::GCStoneMixData reply;
    reply.set_issuccess(true);
    reply.set_uuid(result.uuid());
    player.record(Deed::UsedWorkshop);
    player.send(reply);
}

// Refining.

/// Rolls the added properties anew, from half to one and a half of the kind's own; a stone, which has none, rolls a
/// share of its base values.
void reroll(Player player, BagItem& item) {
    const Item& kind = kindOf(player, item);
    item.clear_bonus();
    // Always the values of the kind, never those of the last roll, so refining again and again
    // does not add up.
    const auto& source = kind.bonus().empty() ? kind.base() : kind.bonus();
    for (const balance::KeyedValue& entry : source) {
        balance::KeyedValue& rolled = *item.add_bonus();
        rolled.set_key(entry.key());
        const int percent = kind.bonus().empty() ? player.world().random(10, 60) : player.world().random(50, 150);
        // Whole numbers, at least 1: a bonus of 40 at 75 percent becomes 30, and one of 1 at 50
        // percent would be 0 and becomes 1.
        rolled.set_value(std::max(1, entry.value() * percent / 100));
    }
}

void refine(Player player, const VQNet::CGRefreshItemData& request) {
    BagItem& item = ownItem(player, request.itemuuid());
    const Item& kind = kindOf(player, item);
    require(kind.type() == Item::EQUIPMENT || kind.type() == Item::STONE, "That cannot be refined.");
    require(!isMecha(kind), "Mechas cannot be refined.");
    // Held as a value of its own, so the terms still stand after the materials have left the bag.
    const VQNet::ItemInfoData terms = describeItem(player.catalog(), item);
    Goods cost;
    cost.set_atoms(terms.refreshatom());
    const int have = countItems(player, terms.refreshitem());
    // What the bag lacks is paid in stars. If five are needed and three are there, three are
    // taken, and the other two cost 60 stars for equipment or 100 for a stone.
    const int taken = std::min(have, terms.refreshitemcount());
    const int missing = terms.refreshitemcount() - taken;
    cost.set_stars(missing * (kind.type() == Item::EQUIPMENT ? kPieceMaterialStars : kStoneMaterialStars));
    charge(player, cost);
    takeItems(player, terms.refreshitem(), taken);

    // Looked up again, because taking the materials has changed the bag.
    BagItem& refined = ownItem(player, request.itemuuid());
    reroll(player, refined);
    announceItem(player, refined);

    VQNet::GCRefreshItemData reply;
    reply.set_issuccess(true);
    reply.set_itemuuid(request.itemuuid());
    player.record(Deed::UsedWorkshop);
    player.send(reply);
}

}  // namespace

void defineWorkshop(Rules& rules) {
    rules.on(openPanel);
    // The handlers here that answer with an issuccess flag also name the type of their reply.
    rules.on(buyGood).orReply<VQNet::GCBuyItemInAtomStoreData>();
    rules.on(refreshGoods);
    rules.on(previewDismantle);
    rules.on(dismantle);
    rules.on(composeOdds);
    rules.on(compose).orReply<VQNet::GCComposeItemData>();
    rules.on(inlay).orReply<VQNet::GCImproveItemData>();
    rules.on(removeStone).orReply<VQNet::GCRemoveStoneData>();
    rules.on(fuseStones).orReply<VQNet::GCStoneMixData>();
    rules.on(refine).orReply<VQNet::GCRefreshItemData>();
}

}  // namespace standin
