/*
 * Runs the purchases of two App Store channels: a manager holds the current order, and its node
 * sends receipts to the game server and hears the verdicts. Choosing a pack begins the order, and
 * in the first channel a receipt sent afterwards takes its price and bill number from there. The
 * first channel also notes the receipt in UserData for the verdict to settle, while the second
 * notes nothing.
 */
#include "platform/AppStoreBilling.h"

#include "data/game/UserData.h"
#include "net/data/Recharge.pb.h"
#include "net/messages/MessageManager.h"
#include "platform/HostServices.h"

namespace {

constexpr StarPacks kAppStorePacks = {
    {"com.Pelorin.Ironvale.StarStones1", 1.99f},  {"com.Pelorin.Ironvale.StarStones2", 4.99f},
    {"com.Pelorin.Ironvale.StarStones3", 9.99f},  {"com.Pelorin.Ironvale.StarStones4", 19.99f},
    {"com.Pelorin.Ironvale.StarStones5", 49.99f}, {"com.Pelorin.Ironvale.StarStones6", 99.99f},
};
constexpr StarPacks kSecondChannelPacks = {
    {"", 0.99f}, {"", 4.99f}, {"", 9.99f}, {"", 19.99f}, {"", 49.99f}, {"", 99.99f},
};
/// The App Store channel reports this many stones for every pack.
constexpr double kReportedStarStones = 100;

}  // namespace

bool IAPObject::init() {
    onReply(MessageId::RechargeVerifyReply, this, &IAPObject::sendRecechargeDataCallback);
    return true;
}

void IAPObject::sendRecechargeData(const std::string& receipt) {
    const IAPManager* order = IAPManager::shareInstance();
    sendRechargeVerify(RechargePlatform::AppStore, {receipt, order->priceText(), storeCurrencyCode()});
    // The callback reads this receipt back to learn which pending entry to remove.
    UserData::shareInstance()->setPurchaseInfo(receipt);
    hostServices().analytics->chargeSucceeded(order->getBillNo());
}

void IAPObject::sendAllRecechargeData(const std::vector<std::string>& receipts) {
    for (const std::string& receipt : receipts) sendRecechargeData(receipt);
}

void IAPObject::sendRecechargeDataCallback(const VQNet::GCRechargeVerifyData& verdict) {
    logVerdict(verdict, IAPManager::shareInstance()->getOrderPrice());
    UserData* user = UserData::shareInstance();
    // SUCCEED, SAME and PLATFORM_FAIL all remove the pending entry; only ORDER_FAIL leaves it.
    if (verdict.result() != VQNet::ORDER_FAIL) user->removePurchaseAndSave(user->getPurchaseInfo());
}

IAPManager* IAPManager::shareInstance() {
    static IAPManager manager;
    return &manager;
}

void IAPManager::init() {
    // Called for its effect: building the manager also creates the node that handles the verdicts.
    shareInstance();
    registerStarPacks(kAppStorePacks);
}

void IAPManager::buyWithIdx(int index) {
    // Indexes run from 0 to 5, so 1 picks the pack at 4.99.
    const StarPack* pack = findPack(kAppStorePacks, index);
    if (!pack) return;

    buy(pack->productId);
    beginOrder(*pack);
    // beginOrder must come first, since it makes the bill number that this report carries and that
    // chargeSucceeded repeats.
    hostServices().analytics->chargeRequested(
        {getBillNo(), "star", pack->price, "CNY", kReportedStarStones, "APPLE_APP_STORE"});
}

bool QuarloPayObject::init() {
    onReply(MessageId::RechargeVerifyReply, this, &QuarloPayObject::sendRecechargeDataCallback);
    return true;
}

void QuarloPayObject::sendRecechargeData(const std::string& receipt) {
    // This channel sends the receipt alone, without a price or a currency.
    sendRechargeVerify(RechargePlatform::SecondAppStore, {receipt});
}

void QuarloPayObject::sendRecechargeDataCallback(const VQNet::GCRechargeVerifyData& verdict) {
    if (verdict.result() != VQNet::ORDER_FAIL) logVerdict(verdict, QuarloPayManager::shareInstance()->getOrderPrice());
}

QuarloPayManager* QuarloPayManager::shareInstance() {
    static QuarloPayManager manager;
    return &manager;
}

void QuarloPayManager::init() {
    shareInstance();
    registerStarPacks(kSecondChannelPacks);
}

void QuarloPayManager::buyWithIdx(int index) {
    const StarPack* pack = findPack(kSecondChannelPacks, index);
    if (!pack) return;

    buy(pack->productId, pack->price);
    beginOrder(*pack);
}
