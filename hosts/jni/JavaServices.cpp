#include "hosts/jni/JavaServices.h"

#include "hosts/jni/JavaCalls.h"
#include "platform/HostServices.h"

namespace java {
namespace {

constexpr const char* kDeviceClass = "com/games/utils/DeviceUtils";
constexpr const char* kBillingClass = "org/GooglePayPlugin/GooglePlayIABTools";

class Device : public DeviceService {
public:
    std::string phoneId() override { return callText(kDeviceClass, "getPhoneID"); }
    std::string model() override { return callText(kDeviceClass, "getModel"); }
    std::string osVersion() override { return callText(kDeviceClass, "getOsVersion"); }
    std::string phoneNumber() override { return callText(kDeviceClass, "getPhoneNumber"); }
    int sdkVersion() override { return callInt(kDeviceClass, "getSdkVersion"); }
    void openUrl(const std::string& url) override { callVoid(kDeviceClass, "openURL", {url}); }
};

class Billing : public BillingService {
public:
    void startPurchase(const std::string& productId, const std::string& extra) override {
        callVoid(kBillingClass, "PayStart", {productId, extra});
    }
};

}  // namespace

void installServices() {
    hostServices().device = std::make_unique<Device>();
    hostServices().billing = std::make_unique<Billing>();
}

}  // namespace java

// The plug-in's answers, from any thread. The plug-in fixes both names, spelling included.
extern "C" {

JNIEXPORT void JNICALL Java_org_GooglePayPlugin_GooglePlayIABTools_nativeOnSuccess(JNIEnv* env, jclass,
                                                                                   jstring purchase,
                                                                                   jstring signature) {
    BillingService::reportSuccess(java::toUtf8(env, purchase), java::toUtf8(env, signature));
}

JNIEXPORT void JNICALL Java_org_GooglePayPlugin_GooglePlayIABTools_naticeOnfailed(JNIEnv*, jclass) {
    BillingService::reportFailure();
}
}
