/*
 * Holds what the store channels share: choosing a pack, recording the order, filling the shop, and
 * exchanging verification messages with the game server. A channel registers its packs first,
 * which also sets the currency that later requests quote.
 */
#include "platform/Recharge.h"

#include "data/game/GameData.h"
#include "data/game/StoreData.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "net/data/Recharge.pb.h"
#include "net/messages/MessageManager.h"

std::string PurchaseOrder::priceText() const {
    // The float is printed as it is stored: 1.99 gives "1.990000", but 99.99 gives "99.989998".
    return fmt::format("{:f}", price_);
}

const StarPack* PurchaseOrder::findPack(const StarPacks& packs, int index) {
    // The accepted range is 0 to 5. The pointer leads into the caller's table, so the table must
    // outlive it.
    if (index >= 0 && index < kStarPackCount) return &packs[index];
    engine::logError("No star pack %d", index);
    return nullptr;
}

void PurchaseOrder::beginOrder(const StarPack& pack) {
    productId_ = pack.productId;
    price_ = pack.price;
    // The time keeps apart orders for the same product that are made at different times.
    billNo_ = productId_ + UserData::shareInstance()->getCurrentTimeString();
}

void registerStarPacks(const StarPacks& packs) {
    StoreData* store = GameData::shareInstance()->getStoreData();
    for (const StarPack& pack : packs) store->addInfo({pack.productId, pack.price, "", ""});
    store->setLocaleCurrencyCode("USD");
    store->setLocaleCurrencySymbol("$");
}

const std::string& storeCurrencyCode() {
    return GameData::shareInstance()->getStoreData()->getLocaleCurrencyCode();
}

void sendRechargeVerify(RechargePlatform platform, const std::vector<std::string>& parameters) {
    VQNet::CGRechargeVerifyData request;
    request.set_platform(static_cast<int>(platform));
    // The parameters are told apart by position, so their order matters. The App Store sends
    // three, the second channel one and Google Play five.
    for (const std::string& parameter : parameters) request.add_par(parameter);
    send(MessageId::RechargeVerify, request);
}

// The price comes from the caller's order, not from the verdict, and is printed only on success. A
// result that is not listed logs nothing.
void logVerdict(const VQNet::GCRechargeVerifyData& verdict, float price) {
    switch (verdict.result()) {
        case VQNet::SUCCEED:
            engine::log("Buy product succeed!");
            return engine::log("Buy product:%lld price:%f", verdict.serverorderid(), price);
        case VQNet::SAME: return engine::log("Buy product SAME!");
        case VQNet::PLATFORM_FAIL: return engine::log("Buy product PLATFORM_FAIL!");
        case VQNet::ORDER_FAIL: return engine::log("Buy product ORDER_FAIL!");
    }
}
