// What the commander wears. The client flips the worn flags itself, so the pieces are not pushed again. Also a look at
// another player's commander and base.
#include "net/data/Commander.pb.h"
#include "net/data/Item.pb.h"
#include "server/core/Rules.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Career.h"

namespace standin {
namespace {

const balance::Item& kindOf(Player player, const BagItem& item) {
    return player.catalog().item(item.id());
}

/// The worn piece in the same slot; null when the slot is empty.
BagItem* wornInSlot(Player player, int slot) {
    // The slot of a piece is the detail of its kind, so two different items compete when their
    // details are equal. The pointer leads into the player's own bag, which lets putOn change the
    // piece it gets back.
    for (BagItem& item : *player.state<Bag>().mutable_items()) {
        if (item.worn() && kindOf(player, item).detail() == slot) return &item;
    }
    return nullptr;
}

// Pieces are handled one by one in the order of the request, each checked against the bag as the
// earlier ones left it. If two of them share a slot, the second takes off the first, whose id then
// stands in both lists of the reply.
void putOn(Player player, const VQNet::CGPutOnEquipData& request) {
    VQNet::GCPutOnEquipData reply;
    for (const std::string& uuid : request.itemuuid()) {
        BagItem& item = ownItem(player, uuid);
        const balance::Item& kind = kindOf(player, item);
        require(kind.type() == balance::Item::EQUIPMENT, "That cannot be worn.");
        require(!item.worn(), "That is worn already.");
        require(player.get(Property::CommanderLevel) >= kind.level_limit(), "Your commander's level is too low.");
        // The old piece has to come off before the new one is marked, or wornInSlot could find the
        // new piece and take that off instead.
        if (BagItem* worn = wornInSlot(player, kind.detail())) {
            worn->set_worn(false);
            reply.add_downitemuuid(worn->uuid());
        }
        item.set_worn(true);
        reply.add_onitemuuid(uuid);
        player.record(Deed::WoreEquipment);
    }
    // Once for the whole request, after the last flag has changed and before the fight mark is
    // read for the reply.
    updateStanding(player);
    reply.set_fightmark(player.get(Property::FightMark));
    player.send(reply);
}

void takeOff(Player player, const VQNet::CGPutDownEquipData& request) {
    BagItem& item = ownItem(player, request.itemuuid());
    require(item.worn(), "That is not worn.");
    // A piece taken off needs a cell to go to. putOn has no such check, because a piece that it
    // takes off changes places with the one put on.
    require(freeCells(player) > 0, "The bag is full.");
    item.set_worn(false);
    updateStanding(player);
    VQNet::GCPutDownEquipData reply;
    reply.set_downitemuuid(item.uuid());
    reply.set_fightmark(player.get(Property::FightMark));
    player.send(reply);
}

Player otherPlayer(Player player, int64_t id) {
    const auto found = player.world().findPlayer(id);
    require(found.has_value(), "That player cannot be found.");
    // Comes before either view reads the target, so both describe the player as this call leaves
    // them.
    found->catchUp();
    return *found;
}

void viewCommander(Player player, const VQNet::CGViewCommanderData& request) {
    const Player target = otherPlayer(player, request.humanuuid());
    VQNet::GCViewCommanderData reply;
    *reply.mutable_commanderdata() = describeCommander(target).properties();
    for (const VQNet::ItemInfoData& item : describeWornItems(target)) *reply.add_iteminfodata() = item;
    player.send(reply);
}

void viewOtherBaseCenter(Player player, const VQNet::CGViewOtherBaseCenterData& request) {
    const Player target = otherPlayer(player, request.humanuuid());
    VQNet::GCViewOtherBaseCenterData reply;
    for (const Building& building : target.state<Base>().buildings()) {
        // Level 0 is a building whose first construction is not finished, so a visitor is not
        // shown it.
        if (building.level() > 0) *reply.add_buildinginfodata() = describeBuilding(target, building);
    }
    *reply.mutable_commanderdata() = describeCommander(target).properties();
    player.send(reply);
}

}  // namespace

void defineCommander(Rules& rules) {
    rules.on(putOn).orReply<VQNet::GCPutOnEquipData>();
    rules.on(takeOff);
    rules.on(viewCommander);
    rules.on(viewOtherBaseCenter);
}

}  // namespace standin
