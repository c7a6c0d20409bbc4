#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

// What the game asks of its host. Every operation has a harmless default; a host overrides what it can do.

class DeviceService {
public:
    virtual ~DeviceService() = default;
    /// Stays the same from run to run. It is a guest's only credential, so keep it out of logs.
    virtual std::string phoneId() { return {}; }
    virtual std::string model() { return {}; }
    virtual std::string osVersion() { return {}; }
    virtual std::string phoneNumber() { return {}; }
    virtual int sdkVersion() { return 0; }
    virtual void openUrl(const std::string& /*url*/) {}
};

class BillingService {
public:
    virtual ~BillingService() = default;
    /// Runs the store's purchase dialog, and answers with one of the two reports below.
    virtual void startPurchase(const std::string& /*productId*/, const std::string& /*extra*/) {}

    /// Both may be called from any thread; the game hears of them at the start of its next frame.
    static void reportSuccess(std::string purchase, std::string signature);
    static void reportFailure();
};

class AnalyticsService {
public:
    struct Account {
        std::string id;
        int type = 0;
        std::string name;
        std::string gameServer;
    };
    struct Charge {
        std::string orderId;
        std::string item;
        double amount = 0;
        std::string currency;
        double virtualAmount = 0;
        std::string paymentType;
    };

    virtual ~AnalyticsService() = default;
    virtual void setAccount(const Account& /*account*/) {}
    virtual void setLevel(const std::string& /*accountId*/, int /*level*/) {}
    virtual void chargeRequested(const Charge& /*charge*/) {}
    virtual void chargeSucceeded(const std::string& /*orderId*/) {}
};

class SharingService {
public:
    enum class State { Success = 1, Failure = 2 };
    using Value = std::variant<std::monostate, std::string, int, double>;
    using Fields = std::map<std::string, Value>;
    struct Result {
        State state = State::Failure;
        int platform = 0;
        Fields details;
        Fields error;
    };
    using Handler = std::function<void(const Result&)>;
    /// The application's registration with the sharing service.
    struct Settings {
        std::string appKey;
        std::string appSecret;
        std::string pageUrl;
    };

    virtual ~SharingService() = default;
    virtual Settings settings() { return {}; }
    /// The configuration holds the secret, so keep its values out of logs.
    virtual void configurePlatform(int /*platform*/, const Fields& /*configuration*/) {}
    virtual void showShareMenu(const Fields& /*content*/, engine::Vec2 /*anchor*/, int /*arrowDirection*/,
                               Handler /*done*/) {}
    virtual void authorize(int /*platform*/, Handler /*done*/) {}
    virtual void requestUserInfo(int /*platform*/, Handler /*done*/) {}
};

/// A host replaces these before the game starts. None is ever null.
struct HostServices {
    std::unique_ptr<DeviceService> device = std::make_unique<DeviceService>();
    std::unique_ptr<BillingService> billing = std::make_unique<BillingService>();
    std::unique_ptr<AnalyticsService> analytics = std::make_unique<AnalyticsService>();
    std::unique_ptr<SharingService> sharing = std::make_unique<SharingService>();
};

HostServices& hostServices();
