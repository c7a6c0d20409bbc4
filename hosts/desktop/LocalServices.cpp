/*
 * Provides the device, billing, analytics and sharing services on a desktop, and
 * `installLocalServices` puts all four in place together. The device keeps one id across runs,
 * billing ends each purchase in a single success or failure report, and the other two write to the
 * log. Callbacks given at installation are moved into the services that use them.
 */
#include "hosts/desktop/LocalServices.h"

#include <sys/utsname.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/HostServices.h"

namespace desktop {
namespace {

/// From the system and not from the clock's seed: a device id is a credential.
std::string randomToken() {
    std::random_device random;
    // Each draw is padded to eight hex digits, so 255 becomes "000000ff" and the token is 32
    // characters long.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

class LocalDevice : public DeviceService {
public:
    explicit LocalDevice(std::function<void(const std::string&)> openUrl) : openUrl_(std::move(openUrl)) {}

    // Looks in memory, then in the file, and only then makes a new id. An empty file counts as a
    // missing one.
    std::string phoneId() override {
        const auto file = engine::files::writableFolder() / "device-id";
        if (id_.empty()) id_ = engine::files::read(file).value_or("");
        if (id_.empty()) {
            id_ = randomToken();
            // When the file cannot be written the id still serves for the rest of this run.
            if (!engine::files::replace(file, id_)) engine::logError("cannot store the device id in %s", file.string());
        }
        return id_;
    }

    std::string model() override { return "desktop"; }

    std::string osVersion() override {
        utsname system{};
        return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "";
    }

    void openUrl(const std::string& url) override {
        engine::log("open %s", url);
        // Other schemes are logged but never reach the callback, and without a callback nothing is
        // opened.
        if (openUrl_ && (url.starts_with("https://") || url.starts_with("http://"))) openUrl_(url);
    }

private:
    std::function<void(const std::string&)> openUrl_;
    std::string id_;
};

/// What a pack holds, from the number that ends its product id: "stellowarde.starstones.120" holds 120 star stones.
std::string packName(const std::string& productId) {
    // Without a dot `find_last_of` gives `npos`, and adding 1 wraps it to 0, so the whole id is
    // taken as the count. An id that ends in a dot leaves the count empty and is returned as it
    // is.
    const std::string count = productId.substr(productId.find_last_of('.') + 1);
    return count.empty() ? productId : fmt::format("{} star stones", count);
}

class SandboxBilling : public BillingService {
public:
    explicit SandboxBilling(Checkout checkout) : checkout_(std::move(checkout)) {}

    void startPurchase(const std::string& productId, const std::string&) override {
        const std::string pack = packName(productId);
        const std::string question = fmt::format("Buy {}?\n\nThis is the sandbox store: no money is taken.", pack);
        engine::log("billing: asks \"%s\"", question);
        // An empty `confirm` counts as a yes. A refusal must still be reported before returning,
        // or the purchase would have no outcome.
        if (checkout_.confirm && !checkout_.confirm(question)) {
            engine::log("billing: %s not bought", pack);
            reportFailure();
            return;
        }
        // The fresh token makes two receipts for the same product differ. The success is reported
        // before the player is told, so the message speaks of a purchase already handed on.
        reportSuccess(fmt::format("sandbox:{}:{}", productId, randomToken()), "sandbox");
        tell(fmt::format("{} bought. They reach your account as soon as the server has checked the purchase.", pack));
    }

private:
    void tell(const std::string& message) const {
        engine::log("billing: tells \"%s\"", message);
        if (checkout_.tell) checkout_.tell(message);
    }

    Checkout checkout_;
};

class LoggedAnalytics : public AnalyticsService {
public:
    void setAccount(const Account& account) override { engine::log("analytics: account on %s", account.gameServer); }
    void setLevel(const std::string&, int level) override { engine::log("analytics: level %d", level); }
    void chargeRequested(const Charge& charge) override {
        engine::log("analytics: charge of %.2f %s requested", charge.amount, charge.currency);
    }
    void chargeSucceeded(const std::string&) override { engine::log("analytics: charge succeeded"); }
};

class LoggedSharing : public SharingService {
public:
    void showShareMenu(const Fields&, engine::Vec2, int, Handler done) override { decline("share", done); }
    void authorize(int, Handler done) override { decline("authorise", done); }
    void requestUserInfo(int, Handler done) override { decline("user information", done); }

private:
    static void decline(const char* request, const Handler& done) {
        engine::log("sharing: no service to ask for %s", request);
        // The handler is called before the request returns, with an empty answer, so a caller must
        // be ready for it by then. A request without a handler is only logged.
        if (done) done({});
    }
};

}  // namespace

void installLocalServices(std::function<void(const std::string&)> openUrl, Checkout checkout) {
    // The services are listed in the order that `hostServices()` expects: device, billing,
    // analytics, sharing.
    hostServices() = {std::make_unique<LocalDevice>(std::move(openUrl)),
                      std::make_unique<SandboxBilling>(std::move(checkout)), std::make_unique<LoggedAnalytics>(),
                      std::make_unique<LoggedSharing>()};
}

}  // namespace desktop
