/*
 * Sells star stones through Google Play and has the game server verify each purchase. A purchase
 * goes from IABManager through PaymentInterface to the host, whose answer reaches PaymentMgr. That
 * stores the purchase as a pending entry in UserData and sends it through IABObject, which removes
 * the oldest unanswered entry at each verdict. The product id, price and bill number are read from
 * the manager's current order, so the order must begin before the answer is handled.
 */
#include "platform/IABManager.h"

#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "net/data/Player.pb.h"
#include "net/data/Recharge.pb.h"
#include "net/messages/MessageManager.h"
#include "platform/HostServices.h"

namespace {

constexpr StarPacks kPacks = {
    {"stellowarde.starstones.120", 1.99f},   {"stellowarde.starstones.420", 4.99f},
    {"stellowarde.starstones.1000", 9.99f},  {"stellowarde.starstones.2000", 19.99f},
    {"stellowarde.starstones.5400", 49.99f}, {"stellowarde.starstones.12000", 99.99f},
};

/// Stands between the purchase text and its signature in a pending entry.
constexpr std::string_view kEntrySeparator = "@/*";

std::string pendingEntry(const std::string& purchase, const std::string& signature) {
    return fmt::format("{}{}{}", purchase, kEntrySeparator, signature);
}

/// A product id ends in the number of stones that it buys.
double starStonesOf(const std::string& productId) {
    // For "stellowarde.starstones.120" this converts "120" to 120. The last part has to be
    // numeric, because stod throws otherwise.
    return std::stod(productId.substr(productId.rfind('.') + 1));
}

}  // namespace

bool IABObject::init() {
    onReply(MessageId::RechargeVerifyReply, this, &IABObject::sendRecechargeDataCallback);
    // What an earlier connection left unanswered is still pending, and is sent again when this login ends.
    onReply(MessageId::PlayerLoginReply, this, [this](const VQNet::GCPlayerLoginData&) { unanswered_.clear(); });
    return true;
}

void IABObject::sendRecechargeData(const std::string& purchase, const std::string& signature) {
    const IABManager* order = IABManager::shareInstance();
    // The queue follows the order of sending, which is how a verdict is matched to its purchase.
    unanswered_.push_back(pendingEntry(purchase, signature));
    sendRechargeVerify(RechargePlatform::GooglePlay,
                       {order->getProductIdstr(), order->priceText(), storeCurrencyCode(), purchase, signature});
    engine::log("google buy success");
}

void IABObject::sendAllRecechargeData(const std::vector<std::string>& entries) {
    engine::log("send every");
    for (const std::string& entry : entries) {
        const size_t separator = entry.find(kEntrySeparator);
        if (separator == std::string::npos) continue;
        sendRecechargeData(entry.substr(0, separator), entry.substr(separator + kEntrySeparator.size()));
    }
}

void IABObject::sendRecechargeDataCallback(const VQNet::GCRechargeVerifyData& verdict) {
    engine::log("callback");
    logVerdict(verdict, IABManager::shareInstance()->getOrderPrice());
    // A verdict can find the queue empty after a login has cleared it, and front() needs an
    // element.
    if (unanswered_.empty()) return;

    // Any verdict settles the entry, ORDER_FAIL included. After sending A and then B, the first
    // verdict removes A. The entry is popped last because front() only refers to it.
    UserData::shareInstance()->removePurchaseAndSave(unanswered_.front());
    unanswered_.pop_front();
}

IABManager* IABManager::shareInstance() {
    static IABManager manager;
    return &manager;
}

void IABManager::init() {
    shareInstance();
    registerStarPacks(kPacks);
}

void IABManager::buyWithIdx(int index) {
    engine::log("buywithindex");
    packIndex_ = index;
    buy();
}

void IABManager::buy() {
    // Before any choice the index is -1, which findPack turns down.
    const StarPack* pack = findPack(kPacks, packIndex_);
    if (!pack) return;

    // The host may answer during this call. Its report is only posted, so beginOrder still
    // finishes before PaymentMgr hears of it.
    buy(pack->productId);
    beginOrder(*pack);
    hostServices().analytics->chargeRequested(
        {getBillNo(), "star", pack->price, "USD", starStonesOf(pack->productId), "GOOGLEPLAY_STORE_TORVAL"});
}

void IABManager::buy(const std::string& productId) {
    engine::log("google buy start");
    PaymentInterface::PayStart(productId, "");
    // A direct call sets only the product id; the price and the bill number come from beginOrder.
    setProductIdstr(productId);
}

void PaymentInterface::PayStart(const std::string& productId, const std::string& extra) {
    hostServices().billing->startPurchase(productId, extra);
}

PaymentMgr* PaymentMgr::shareInstance() {
    static PaymentMgr manager;
    return &manager;
}

void PaymentMgr::onSuccess(const std::string& purchase, const std::string& signature) {
    const IABManager* order = IABManager::shareInstance();
    UserData::shareInstance()->addPurchaseAndSave(pendingEntry(purchase, signature));
    order->getIABObject()->sendRecechargeData(purchase, signature);
    hostServices().analytics->chargeSucceeded(order->getBillNo());
}
