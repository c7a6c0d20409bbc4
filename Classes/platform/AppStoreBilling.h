#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/Recharge.h"

// The two App Store channels. This platform has neither store, so nothing starts their purchases.

/// Has the game server verify App Store receipts.
class IAPObject : public engine::Node {
public:
    static IAPObject* create() { return engine::make<IAPObject>(); }
    bool init() override;

    void sendRecechargeData(const std::string& receipt);
    void sendAllRecechargeData(const std::vector<std::string>& receipts);
    /// A receipt whose order failed stays pending.
    void sendRecechargeDataCallback(const VQNet::GCRechargeVerifyData& verdict);
};

class IAPManager : public PurchaseOrder {
public:
    static IAPManager* shareInstance();
    static void releaseInstance() { *shareInstance() = {}; }
    static void init();

    void buyWithIdx(int index);
    void buy(const std::string& /*productId*/) {}
    IAPObject* getIAPObject() const { return verifier_; }

private:
    engine::Ref<IAPObject> verifier_ = IAPObject::create();
};

/// Verifies the receipts of the second channel, which keeps no pending list.
class QuarloPayObject : public engine::Node {
public:
    static QuarloPayObject* create() { return engine::make<QuarloPayObject>(); }
    bool init() override;

    void sendRecechargeData(const std::string& receipt);
    void sendRecechargeDataCallback(const VQNet::GCRechargeVerifyData& verdict);
};

class QuarloPayManager : public PurchaseOrder {
public:
    static QuarloPayManager* shareInstance();
    static void releaseInstance() { *shareInstance() = {}; }
    static void init();

    void buyWithIdx(int index);
    void buy(const std::string& /*productId*/, float /*price*/) {}
    QuarloPayObject* getQuarloPayObject() const { return verifier_; }

private:
    engine::Ref<QuarloPayObject> verifier_ = QuarloPayObject::create();
};
