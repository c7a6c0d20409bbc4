// Gift codes, each redeemed once by each player.
#include "net/data/Code.pb.h"
#include "server/core/Rules.h"
#include "server/features/GiftCodes.pb.h"
#include "server/services/Bag.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

void redeem(Player player, const VQNet::CGReceiveCodeData& request) {
    VQNet::GCReceiveCodeData reply;
    reply.set_code(request.code());
    const auto& codes = player.world().content<GiftCodeBook>("giftcodes").code();
    const GiftCode* code = findRow(codes, &GiftCode::code, request.code());
    auto& redeemed = *player.state<RedeemedCodes>().mutable_code();
    // An unknown code and one already redeemed get the same answer: the code is sent back without
    // the success flag and nothing is granted.
    if (!code || std::ranges::count(redeemed, request.code()) > 0) return player.send(reply);

    grant(player, code->goods());
    // Checked after the grant, because only then is it known whether the items fitted. Free cells
    // below zero mean that they did not, while exactly 0 is a full bag with everything in it. The
    // code is noted as redeemed only past this point.
    require(freeCells(player) >= 0, "Your bag is full.");
    *redeemed.Add() = request.code();
    const Goods& goods = code->goods();
    reply.set_money(goods.stars());
    reply.set_crystal(goods.crystal());
    reply.set_ti(goods.titanium());
    reply.set_atom(goods.atoms());
    reply.set_prestige(goods.prestige());
    for (const balance::Stack& stack : goods.item()) *reply.add_itemdata() = describeReward(player.catalog(), stack);
    reply.set_issuccess(true);
    player.send(reply);
}

}  // namespace

void defineGiftCodes(Rules& rules) {
    rules.on(redeem).orReply<VQNet::GCReceiveCodeData>();
}

}  // namespace standin
