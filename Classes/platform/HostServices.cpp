/*
 * Holds the one set of host services, and hands billing reports over to PaymentMgr through the
 * director's queue.
 */
#include "platform/HostServices.h"

#include "engine/scene/Director.h"
#include "platform/IABManager.h"

HostServices& hostServices() {
    static HostServices services;
    return services;
}

void BillingService::reportSuccess(std::string purchase, std::string signature) {
    // The task owns both strings, because it runs after this call has returned.
    engine::Director::instance().post([purchase = std::move(purchase), signature = std::move(signature)] {
        PaymentMgr::shareInstance()->onSuccess(purchase, signature);
    });
}

void BillingService::reportFailure() {
    engine::Director::instance().post([] { PaymentMgr::shareInstance()->onFailed(); });
}
