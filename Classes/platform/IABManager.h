#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/Recharge.h"

/// Has the game server verify Google Play purchases, and settles the pending list by its verdicts.
class IABObject : public engine::Node {
public:
    static IABObject* create() { return engine::make<IABObject>(); }
    bool init() override;

    void sendRecechargeData(const std::string& purchase, const std::string& signature);
    /// Sends the pending entries again after a login.
    void sendAllRecechargeData(const std::vector<std::string>& entries);
    void sendRecechargeDataCallback(const VQNet::GCRechargeVerifyData& verdict);

private:
    /// The entries sent since the last login, oldest first. A verdict names no purchase, but verdicts come in order.
    std::deque<std::string> unanswered_;
};

/// Sells the six star-stone packs through Google Play.
class IABManager : public PurchaseOrder {
public:
    static IABManager* shareInstance();
    static void releaseInstance() { *shareInstance() = {}; }
    /// Registers the packs with the shop, and listens for verdicts from now on.
    static void init();

    /// An index that names no pack buys nothing.
    void buyWithIdx(int index);
    void buy();
    void buy(const std::string& productId);
    void requestProductData() {}

    IABObject* getIABObject() const { return verifier_; }

private:
    engine::Ref<IABObject> verifier_ = IABObject::create();
    int packIndex_ = -1;
};

/// The calls into the host's billing plug-in, which only needs to be told to start.
struct PaymentInterface {
    static void init() {}
    static void ReqItemInfo(const std::vector<std::string>& /*productIds*/) {}
    static void PayStart(const std::string& productId, const std::string& extra);
    static void PayEnd(const std::string& /*text*/) {}
};

/// The answers of the billing plug-in, on the rendering thread.
class PaymentMgr {
public:
    static PaymentMgr* shareInstance();
    static void releaseInstance() {}

    /// Stores the purchase before sending it, so that it survives a lost connection.
    void onSuccess(const std::string& purchase, const std::string& signature);
    /// A cancelled or failed purchase leaves no trace.
    void onFailed() {}
};
