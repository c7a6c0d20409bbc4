// The bag's locked cells and the props that the player opens.
#include "net/data/Item.pb.h"
#include "server/core/Rules.h"
#include "server/services/Bag.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

/// The client prices a locked cell at its index minus this.
constexpr int kCellPriceOffset = 17;
/// The ten-open button uses at most this many.
constexpr int kMostUsedAtOnce = 10;

void openCell(Player player, const VQNet::CGOpenCellData& /*request*/) {
    Bag& bag = player.state<Bag>();
    require(bag.cells() < player.catalog().progress().max_bag_cells(), "Your bag cannot grow any further.");
    charge(player, starStones(std::max(bag.cells() - kCellPriceOffset, 0)));
    bag.set_cells(bag.cells() + 1);

    VQNet::GCOpenCellData reply;
    reply.set_opensuccess(true);
    player.send(reply);
}

void describeGain(const Goods& gain, VQNet::UseItemData& record) {
    record.set_diamond(gain.stars());
    record.set_crystal(gain.crystal());
    record.set_gas(gain.gas());
    record.set_atom(gain.atoms());
    record.set_ti(gain.titanium());
    record.set_exp(gain.experience() + gain.commander_experience());
    for (const balance::Stack& stack : gain.item()) {
        VQNet::KeyAndValueData& entry = *record.add_items();
        entry.set_key(stack.id());
        entry.set_value(stack.count());
    }
    record.set_success(true);
}

/// Each prop used gives one of its contents, drawn at random.
void useItem(Player player, const VQNet::CGUseItemData& request) {
    BagItem& item = ownItem(player, request.itemuuid());
    const balance::Item& kind = player.catalog().item(item.id());
    require(kind.type() == balance::Item::PROP && !kind.contents().empty(), "That cannot be used here.");
    const int count = request.has_count() ? request.count() : 1;
    require(count >= 1 && count <= kMostUsedAtOnce, "That amount makes no sense.");
    removeItem(player, item, count);
    player.record(Deed::UsedItem, count);

    VQNet::GCUseItemData reply;
    for (int use = 0; use < count; ++use) {
        const Goods& gain = player.world().pick(kind.contents());
        grant(player, gain);
        describeGain(gain, *reply.add_useitemdata());
    }
    require(freeCells(player) >= 0, "Your bag is full.");
    reply.set_count(count);
    reply.set_success(true);
    player.send(reply);
}

}  // namespace

void defineInventory(Rules& rules) {
    rules.on(openCell).orReply<VQNet::GCOpenCellData>();
    rules.on(useItem).orReply<VQNet::GCUseItemData>();
}

}  // namespace standin
