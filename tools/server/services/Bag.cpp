/*
 * Adds, splits, takes and describes the items in a player's Bag state. Additions find or create a
 * row and announce it; removals push the loss first and then drop rows whose count has reached 0.
 * Counting, cell use and taking by template look at loose items alone, meaning those neither worn
 * nor inlaid. The describing functions combine a held row with its catalog template, and reuse the
 * same path for items that nobody holds by making a temporary row.
 */
#include "server/services/Bag.h"

#include "balance/Texts.h"
#include "net/data/Item.pb.h"
#include "server/core/Refusal.h"
#include "server/core/Rows.h"
#include "server/services/Career.h"

namespace standin {
namespace {

using balance::Item;

constexpr int kStackSize = 99;
constexpr int kCalibrator = 3840102;
constexpr int kResonator = 3840103;
constexpr int kAtomsPerGrade = 20;
constexpr int kSlicesPerQuality = 10;
constexpr int kPerMille = 1000;

bool isLoose(const BagItem& item) {
    return !item.worn() && !item.inlaid();
}

bool isMecha(const Item& kind) {
    return kind.type() == Item::EQUIPMENT && kind.detail() == balance::kMechaSlot;
}

int stackSize(const Item& kind) {
    // Equipment never stacks, so each piece fills a cell of its own.
    return kind.type() == Item::EQUIPMENT ? 1 : kStackSize;
}

int cellsFor(const Item& kind, int count) {
    // Rounds up: with stacks of 99, a count of 99 gives 197 / 99 = 1 cell and 100 gives 198 / 99 =
    // 2. A count of 0 fills none.
    return (count + stackSize(kind) - 1) / stackSize(kind);
}

// Has no uuid until keep() stores it, which lets it also serve for descriptions of items that are
// not in a bag.
BagItem freshItem(const Item& kind, int count) {
    BagItem item;
    item.set_id(kind.id());
    item.set_count(count);
    item.set_level(kind.level());
    *item.mutable_bonus() = kind.bonus();
    // Each socket starts as an empty string, so the joined text in describeItem holds a place for
    // every socket, even when no stone is set.
    for (int socket = 0; socket < kSockets; ++socket) item.add_sockets();
    return item;
}

// Gives a new uuid even to a copied item, so a row split off from a stack never shares its
// identity. The client is not told here.
BagItem& keep(Player player, BagItem item) {
    item.set_uuid(player.world().newUuid("item"));
    return *player.state<Bag>().add_items() = std::move(item);
}

BagItem* findLoose(Player player, int id) {
    for (BagItem& item : *player.state<Bag>().mutable_items()) {
        if (item.id() == id && isLoose(item)) return &item;
    }
    return nullptr;
}

/// The client shows a mecha's property as base + growth x qualification x level x 0.4, the two factors in thousandths.
void describeMecha(const Item& kind, const BagItem& item, VQNet::ItemInfoData& record) {
    record.set_animationindex(kind.art());
    record.set_attacktype("0;1");
    record.set_star(kind.star());
    record.set_growth(item.growth());
    record.set_needdebris(kind.quality() * kSlicesPerQuality);
    for (const balance::KeyedValue& base : kind.base()) {
        const auto key = static_cast<Property>(base.key());
        // The qualification depends on the star alone: 3 stars give 1000 + 3 * 1000 / 10 = 1300, a
        // factor of 1.3.
        addProperty(*record.mutable_qualificationpropertie(), key, kPerMille + kind.star() * kPerMille / 10);
        // The base value times (100 + growth) is a tenth of the base, raised by growth percent, in
        // thousandths: base 20 with growth 15 gives 20 * 115 = 2300, or 2.3. At level 10 with 3
        // stars the client then adds 2.3 x 1.3 x 10 x 0.4 = 11.96 to the base.
        addProperty(*record.mutable_growthpropertie(), key, base.value() * (100 + item.growth()));
    }
    // Skills have no keys of their own in the catalog; they take consecutive property keys from
    // FirstSkill on, in catalog order.
    int slot = static_cast<int>(Property::FirstSkill);
    for (const int skill : kind.skills()) {
        addProperty(*record.mutable_skillpropertie(), static_cast<Property>(slot++), skill);
    }
}

void describeWorkshopTerms(const Item& kind, VQNet::ItemInfoData& record) {
    const bool stone = kind.type() == Item::STONE;
    // Costs follow a stone's level but a piece of equipment's quality. Grade 3 makes both atom
    // costs 3 * 20 = 60 and asks for 3 of the refresh item.
    const int grade = stone ? kind.level() : kind.quality();
    record.set_candestroy(!stone);
    record.set_canupgrade(isMecha(kind));
    record.set_canmagic(!stone && !isMecha(kind));
    record.set_equiptype(kind.fits());
    record.set_spartype(stone ? kind.detail() : 0);
    record.set_transformcost(grade * kAtomsPerGrade);
    record.set_refreshatom(grade * kAtomsPerGrade);
    record.set_refreshitem(stone ? kResonator : kCalibrator);
    record.set_refreshitemcount(grade);
}

}  // namespace

BagItem& ownItem(Player player, const std::string& uuid) {
    return required(findRow(*player.state<Bag>().mutable_items(), &BagItem::uuid, uuid), "You have no such item.");
}

int countItems(Player player, int id) {
    int count = 0;
    for (const BagItem& item : player.state<Bag>().items()) {
        if (item.id() == id && isLoose(item)) count += item.count();
    }
    return count;
}

// Worn and inlaid items take no cell, so putting on a piece frees one.
int freeCells(Player player) {
    const Bag& bag = player.state<Bag>();
    int cells = bag.cells();
    for (const BagItem& item : bag.items()) {
        if (isLoose(item)) cells -= cellsFor(player.catalog().item(item.id()), item.count());
    }
    return cells;
}

BagItem& addItem(Player player, int id, int count) {
    // Also guarantees that the equipment loop runs at least once, so the pointer returned after it
    // is set.
    require(count > 0, "That amount makes no sense.");
    const Item& kind = player.catalog().item(id);
    BagItem* item = nullptr;
    if (kind.type() == Item::EQUIPMENT) {
        for (int piece = 0; piece < count; ++piece) announceItem(player, *(item = &keep(player, freshItem(kind, 1))));
        return *item;
    }

    item = findLoose(player, id);
    // A new stack starts at 0 so that the line below adds the amount in the same way for old and
    // new stacks. Free cells are not checked; a caller that must not overfill the bag asks
    // freeCells first.
    if (!item) item = &keep(player, freshItem(kind, 0));
    item->set_count(item->count() + count);
    announceItem(player, *item);
    return *item;
}

BagItem& splitOff(Player player, BagItem& stack) {
    // The last one of a stack needs no second row, so the caller gets the same item back, with its
    // uuid unchanged.
    if (stack.count() == 1) return stack;
    // Copied before removeItem lowers the stack. At least one stays behind, so the caller's stack
    // is not erased.
    BagItem single = stack;
    single.set_count(1);
    removeItem(player, stack);
    return keep(player, std::move(single));
}

void removeItem(Player player, BagItem& item, int count) {
    require(count > 0, "That amount makes no sense.");
    require(count <= item.count(), fmt::format("Not enough of {}.", player.catalog().item(item.id()).name()));

    VQNet::GCDestroyItemData push;
    VQNet::SimpleItemInfoData& removed = *push.add_itemdata();
    removed.set_itemuuid(item.uuid());
    removed.set_num(count);
    // The message reports how many went, not how many are left.
    player.send(push);

    item.set_count(item.count() - count);
    // Erasing must come last: it can destroy the very row that `item` refers to, so nothing may
    // read `item` afterwards.
    eraseRows(*player.state<Bag>().mutable_items(), [](const BagItem& each) { return each.count() == 0; });
}

// One pass is enough for a stack, but equipment lies in rows of one, so taking 3 pieces makes 3
// passes. A count of 0 takes nothing.
void takeItems(Player player, int id, int count) {
    require(count >= 0, "That amount makes no sense.");
    while (count > 0) {
        const std::string& name = player.catalog().item(id).name();
        BagItem& item = required(findLoose(player, id), fmt::format("Not enough of {}.", name));
        // Noted before the removal, since the item may no longer exist when the count is lowered.
        const int taken = std::min(count, item.count());
        removeItem(player, item, taken);
        count -= taken;
    }
}

void announceItem(Player player, const BagItem& item) {
    // Spares the work of describing an item that no client would receive.
    if (!player.isOnline()) return;
    VQNet::GCItemUpdateData push;
    *push.add_iteminfodata() = describeItem(player.catalog(), item);
    player.send(push);
}

VQNet::ItemInfoData describeItem(const balance::Catalog& catalog, const BagItem& item) {
    const Item& kind = catalog.item(item.id());
    VQNet::ItemInfoData record;
    record.set_itemuuid(item.uuid());
    record.set_templateid(kind.id());
    record.set_name(kind.name());
    record.set_describe(kind.description());
    record.set_namestringid(textIds(kind).name);
    record.set_descstringid(textIds(kind).description);
    record.set_icon(kind.icon());
    record.set_itemtype(kind.type());
    record.set_itemdetailtype(kind.detail());
    record.set_quality(kind.quality());
    record.set_levellimit(kind.level_limit());
    record.set_level(item.level());
    record.set_num(item.count());
    record.set_maxnum(stackSize(kind));
    record.set_gridnum(cellsFor(kind, item.count()));
    record.set_isindress(item.worn());
    // Differs from isindress in that a stone set into a socket counts as well.
    record.set_isequiped(!isLoose(item));
    record.set_stoneuuid(fmt::format("{}", fmt::join(item.sockets(), ";")));

    for (const balance::KeyedValue& base : kind.base()) {
        addProperty(*record.mutable_basepropertie(), static_cast<Property>(base.key()), base.value());
    }
    for (const balance::KeyedValue& bonus : item.bonus()) {
        addProperty(*record.mutable_randompropertie(), static_cast<Property>(bonus.key()), bonus.value());
    }
    if (kind.type() == Item::EQUIPMENT || kind.type() == Item::STONE) describeWorkshopTerms(kind, record);
    if (isMecha(kind)) describeMecha(kind, item, record);
    return record;
}

VQNet::ItemInfoData describeItem(const balance::Catalog& catalog, int id, int count) {
    return describeItem(catalog, freshItem(catalog.item(id), count));
}

VQNet::PropItemData describeReward(const balance::Catalog& catalog, const balance::Stack& stack) {
    const Item& kind = catalog.item(stack.id());
    VQNet::PropItemData record;
    record.set_itemid(kind.id());
    record.set_itemnum(stack.count());
    record.set_icon(kind.icon());
    record.set_namestringid(textIds(kind).name);
    record.set_itemtype(kind.type());
    record.set_itemdetail(kind.detail());
    record.set_quality(kind.quality());
    return record;
}

std::vector<VQNet::ItemInfoData> describeWornItems(Player player) {
    std::vector<VQNet::ItemInfoData> worn;
    for (const BagItem& item : player.state<Bag>().items()) {
        if (item.worn()) worn.push_back(describeItem(player.catalog(), item));
    }
    return worn;
}

}  // namespace standin
