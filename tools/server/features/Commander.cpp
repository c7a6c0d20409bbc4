// What the commander wears. The client flips the worn flags itself, so the pieces are not pushed again.
#include "net/data/Item.pb.h"
#include "server/core/Rules.h"
#include "server/services/Bag.h"
#include "server/services/Career.h"

namespace standin {
namespace {

const balance::Item& kindOf(Player player, const BagItem& item) {
    return player.catalog().item(item.id());
}

/// The worn piece in the same slot; null when the slot is empty.
BagItem* wornInSlot(Player player, int slot) {
    for (BagItem& item : *player.state<Bag>().mutable_items()) {
        if (item.worn() && kindOf(player, item).detail() == slot) return &item;
    }
    return nullptr;
}

void putOn(Player player, const VQNet::CGPutOnEquipData& request) {
    VQNet::GCPutOnEquipData reply;
    for (const std::string& uuid : request.itemuuid()) {
        BagItem& item = ownItem(player, uuid);
        const balance::Item& kind = kindOf(player, item);
        require(kind.type() == balance::Item::EQUIPMENT, "That cannot be worn.");
        require(!item.worn(), "That is worn already.");
        require(player.get(Property::CommanderLevel) >= kind.level_limit(), "Your commander's level is too low.");
        if (BagItem* worn = wornInSlot(player, kind.detail())) {
            worn->set_worn(false);
            reply.add_downitemuuid(worn->uuid());
        }
        item.set_worn(true);
        reply.add_onitemuuid(uuid);
    }
    updateStanding(player);
    reply.set_fightmark(player.get(Property::FightMark));
    player.send(reply);
}

void takeOff(Player player, const VQNet::CGPutDownEquipData& request) {
    BagItem& item = ownItem(player, request.itemuuid());
    require(item.worn(), "That is not worn.");
    require(freeCells(player) > 0, "The bag is full.");
    item.set_worn(false);
    updateStanding(player);
    VQNet::GCPutDownEquipData reply;
    reply.set_downitemuuid(item.uuid());
    reply.set_fightmark(player.get(Property::FightMark));
    player.send(reply);
}

}  // namespace

void defineCommander(Rules& rules) {
    rules.on(putOn).orReply<VQNet::GCPutOnEquipData>();
    rules.on(takeOff);
}

}  // namespace standin
