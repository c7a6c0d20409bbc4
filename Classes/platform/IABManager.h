#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace VQNet {
class GCRechargeVerifyData;
}

/// Has the game server verify Google Play purchases, and settles the pending list by its verdicts.
class IABObject : public engine::Node {
public:
    /// Stands between the purchase text and its signature in a pending entry.
    static constexpr std::string_view kEntrySeparator = "@/*";

    static IABObject* create() { return engine::make<IABObject>(); }
    bool init() override;

    void sendRecechargeData(const std::string& purchase, const std::string& signature);
    /// Sends the pending entries again after a login.
    void sendAllRecechargeData(const std::vector<std::string>& entries);
    void sendRecechargeDataCallback(const VQNet::GCRechargeVerifyData& verdict);
    /// The connection is gone, and with it every verdict still to come.
    void forgetUnanswered() { unanswered_.clear(); }

private:
    /// The entries sent on this connection, oldest first. A verdict names no purchase, but they come in order.
    std::deque<std::string> unanswered_;
};

/// Sells the six star-stone packs through Google Play.
class IABManager {
public:
    static IABManager* shareInstance();
    static void releaseInstance();
    /// Registers the packs with the shop.
    static void init();

    /// An index that names no pack buys nothing.
    void buyWithIdx(int index);
    void buy();
    void buy(const std::string& productId);
    void requestProductData() {}

    IABObject* getIABObject() const { return verifier_; }
    float getOrderPrice() const { return orderPrice_; }
    void setOrderPrice(float price) { orderPrice_ = price; }
    const std::string& getProductIdstr() const { return productId_; }
    void setProductIdstr(std::string id) { productId_ = std::move(id); }
    const std::string& getBillNo() const { return billNo_; }
    void setBillNo(std::string number) { billNo_ = std::move(number); }

private:
    engine::Ref<IABObject> verifier_ = IABObject::create();
    int packIndex_ = -1;
    float orderPrice_ = 0;
    std::string productId_;
    std::string billNo_;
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
    static void releaseInstance();

    /// Stores the purchase before sending it, so that it survives a lost connection.
    void onSuccess(const std::string& purchase, const std::string& signature);
    /// A cancelled or failed purchase leaves no trace.
    void onFailed() {}
};
