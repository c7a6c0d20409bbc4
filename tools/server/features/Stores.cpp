// The building shop's lists, the treasure store, and star stones bought through the sandbox billing.
#include "balance/Texts.h"
#include "net/data/Recharge.pb.h"
#include "server/core/Rules.h"
#include "server/features/Stores.pb.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Shop.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

using balance::Offer;

// Lists offers by tab, sells them for star stones, and credits star packs against receipts. The
// list and the sale both go through goodsOf, priceOf and stockLeft, so a purchase follows the
// rules by which the offer was shown. The day's purchases are state of the player, while credited
// receipts are state of the world, shared by its players. buy refuses star packs, which are
// granted through verifyPurchase.
enum ResourceType { kStars = 1, kCrystal = 2, kGas = 3 };
/// The places of a verification's texts.
enum ReceiptField { kPurchaseText = 3, kSignature = 4, kReceiptFields = 5 };

// Also the daily stock of an item offer that names none, as buy counts those packs too.
constexpr int kMaxBatch = 99;

Goods goodsOf(Player player, const Offer& offer) {
    // For an offer by percentage, the goods only tell which resource is meant and the player's
    // capacity gives the amount: 25 percent of a crystal capacity of 20000 is 5000 crystal.
    // Anything else in the offer's goods is left out.
    if (!offer.has_percent_of_storage()) return offer.goods();
    Goods full;
    if (offer.goods().has_crystal()) full.set_crystal(crystalCapacity(player));
    if (offer.goods().has_gas()) full.set_gas(gasCapacity(player));
    return scaled(full, offer.percent_of_storage() / 100.0);
}

int priceOf(const Offer& offer, const Goods& goods) {
    // The goods must come from goodsOf: for an offer by percentage, the offer's own amounts are
    // not what the player gets.
    return offer.has_price() ? offer.price() : starsForResources(goods.crystal(), goods.gas());
}

/// Today's purchases; each day the stock is full again.
ItemsBought& boughtToday(Player player) {
    ItemsBought& bought = player.state<ItemsBought>();
    // There is no timer for the new day: the first access after the change of day clears the
    // record. Code that needs the packs must therefore come through here and not read the state
    // itself.
    if (bought.day() != player.world().today()) {
        bought.Clear();
        bought.set_day(player.world().today());
    }
    return bought;
}

/// The packs of an item offer that the player can still buy today.
int stockLeft(Player player, const Offer& offer) {
    const int stock = offer.has_daily_stock() ? offer.daily_stock() : kMaxBatch;
    const auto& packs = boughtToday(player).packs();
    const auto bought = packs.find(offer.id());
    // Kept at zero or above, should the book's stock ever be lower than what was bought: 5 bought
    // of a stock of 3 leaves 0.
    return std::max(0, stock - (bought == packs.end() ? 0 : bought->second));
}

void describeItemOffer(const balance::Item& item, int count, int left, VQNet::StoreResourceInfoData& record) {
    record.set_name(item.name());
    record.set_stringid(textIds(item).name);
    record.set_descstringid(textIds(item).description);
    record.set_itemicon(item.icon());
    record.set_itemid(std::to_string(item.id()));
    record.set_itemtype(item.type());
    record.set_quality(item.quality());
    record.set_itemnum(count);
    record.set_leftnum(left);
    record.set_batch(true);
}

VQNet::StoreResourceInfoData describeOffer(Player player, const Offer& offer) {
    const Goods goods = goodsOf(player, offer);
    VQNet::StoreResourceInfoData record;
    record.set_id(offer.id());
    record.set_type(offer.tab());
    record.set_cost(priceOf(offer, goods));
    // An item offer is described by its first item and returns early, so it carries no resource
    // type or amount.
    if (!goods.item().empty()) {
        describeItemOffer(player.catalog().item(goods.item(0).id()), goods.item(0).count(), stockLeft(player, offer),
                          record);
        return record;
    }
    record.set_name(offer.name());
    record.set_stringid(nameId(offer));
    record.set_itemicon(offer.icon());
    // Crystal is looked for first, then gas, and stars are what remains. The amount below is a
    // sum, so it needs no such choice.
    record.set_resourcetype(offer.goods().has_crystal() ? kCrystal : offer.goods().has_gas() ? kGas : kStars);
    record.set_resourcenum(goods.crystal() + goods.gas() + goods.stars());
    return record;
}

/// Every reply holds the building shop and the totals: during the tutorial the client takes them from any of them.
void openStore(Player player, const VQNet::CGOpenStoreData& request) {
    VQNet::GCOpenStoreData reply;
    reply.set_type(request.goodstype());
    reply.set_crystalnum(player.get(Property::Crystal));
    reply.set_gasnum(player.get(Property::Gas));
    reply.set_moneynum(player.get(Property::Stars));
    describeBuildingShop(player, reply);
    for (const Offer& offer : player.catalog().book().offer()) {
        if (offer.tab() == request.goodstype()) *reply.add_resourcedata() = describeOffer(player, offer);
    }
    player.send(reply);
}

void buy(Player player, const VQNet::CGStoreBuyData& request) {
    const Offer* offer = findRow(player.catalog().book().offer(), &Offer::id, request.id());
    require(offer && offer->tab() != balance::STAR_PACKS, "That is not for sale.");
    const int count = request.has_count() ? request.count() : 1;
    require(count >= 1 && count <= kMaxBatch, "That amount makes no sense.");
    const Goods goods = goodsOf(player, *offer);
    const bool item = !goods.item().empty();
    // Only item offers have a stock; resources are limited by the batch size alone, and the reply
    // gives that as what is left.
    if (item) {
        const int left = stockLeft(player, *offer);
        require(left > 0, "That is sold out for today.");
        require(count <= left, fmt::format("Only {} left today.", left));
        (*boughtToday(player).mutable_packs())[offer->id()] += count;
    }
    // The price of one pack. The count comes in at the charge, while the reply names the single
    // price: three packs at 40 charge 120 and report 40.
    const int price = priceOf(*offer, goods);
    charge(player, scaled(starStones(price), count));
    grantWithinStorage(player, scaled(goods, count));
    require(!item || freeCells(player) >= 0, "Your bag is full.");
    player.record(Deed::BoughtInStore, count);

    VQNet::GCStoreBuyData reply;
    reply.set_issuccess(true);
    reply.set_type(offer->tab());
    reply.set_id(offer->id());
    reply.set_cost(price);
    reply.set_leftnum(item ? stockLeft(player, *offer) : kMaxBatch);
    player.send(reply);
}

/// The pack that a sandbox receipt is for; null for any other receipt. The product id beside the purchase text is of
/// no use: a purchase that is sent again after a restart comes without it.
const Offer* packOf(const balance::Book& book, const VQNet::CGRechargeVerifyData& receipt) {
    // The size is checked first, so that places 3 and 4 exist when they are read.
    if (receipt.par_size() != kReceiptFields || receipt.par(kSignature) != "sandbox") return nullptr;
    for (const Offer& offer : book.offer()) {
        // The closing colon keeps a pack of 100 stars from matching a text for 1000.
        const std::string start = fmt::format("sandbox:stellowarde.starstones.{}:", offer.goods().stars());
        if (offer.tab() == balance::STAR_PACKS && receipt.par(kPurchaseText).starts_with(start)) return &offer;
    }
    return nullptr;
}

void verifyPurchase(Player player, const VQNet::CGRechargeVerifyData& receipt) {
    // The whole purchase text is the key, so a receipt that comes again, from this player or
    // another, is answered with SAME and grants nothing.
    auto& credited = *player.world().state<Receipts>().mutable_credited();
    const Offer* pack = packOf(player.catalog().book(), receipt);
    VQNet::GCRechargeVerifyData reply;
    if (!pack) {
        reply.set_result(VQNet::PLATFORM_FAIL);
    } else if (std::ranges::count(credited, receipt.par(kPurchaseText)) > 0) {
        reply.set_result(VQNet::SAME);
    } else {
        *credited.Add() = receipt.par(kPurchaseText);
        grant(player, pack->goods());
        player.record(Deed::BoughtStars, pack->goods().stars());
        reply.set_result(VQNet::SUCCEED);
        // Read after the text was added, so the first receipt credited gets order 1 and the next
        // one 2.
        reply.set_serverorderid(credited.size());
    }
    player.send(reply);
}

}  // namespace

void defineStores(Rules& rules) {
    rules.on(openStore);
    rules.on(buy).orReply<VQNet::GCStoreBuyData>();
    rules.on(verifyPurchase);
}

}  // namespace standin
