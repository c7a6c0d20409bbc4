/*
 * Follows purchases from the shop to the credited stars, including those cut short by a lost
 * server or an ended game. A purchase is saved as pending, reported to the server for
 * verification, and removed from the saved list once a verdict arrives. The tests watch the sent
 * messages, the star balance and the saved list. A separate test at the end covers logging of the
 * device id.
 */
#include <gmock/gmock.h>

#include "data/game/UserData.h"
#include "main/MainScene.h"
#include "net/data/Recharge.pb.h"
#include "platform/DeviceInfo.h"
#include "platform/IABManager.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BillingTest : public GameTest {
protected:
    void SetUp() override { play("login veteran"); }

    // Reads the saved list again before returning it, so the tests see what was stored and not
    // just what is in memory. The result refers to the user data's own list; copy it if it must
    // outlast later changes.
    const std::vector<std::string>& pendingOnDisk() {
        user_.readPurchaseInfo();
        return user_.getPurchaseList();
    }

    UserData& user_ = *UserData::shareInstance();
};

TEST_F(BillingTest, APackIsReportedVerifiedAndCredited) {
    struct Analytics : AnalyticsService {
        void chargeRequested(const Charge& charge) override { requested = charge; }
        void chargeSucceeded(const std::string& orderId) override { succeeded = orderId; }
        Charge requested;
        std::string succeeded;
    };
    hostServices().analytics = std::make_unique<Analytics>();
    // Ownership has moved to the host services, so the test keeps a reference to read the recorded
    // values.
    const auto& analytics = static_cast<Analytics&>(*hostServices().analytics);
    const int64_t stars = user_.getStarNum();

    IABManager::shareInstance()->buyWithIdx(6);
    IABManager::shareInstance()->buyWithIdx(3);
    game_.seconds(1);

    // ElementsAre demands exactly one message, so the call with index 6 must send none.
    EXPECT_THAT(
        sent(MessageId::RechargeVerify),
        ElementsAre(HasSubstr(R"(platform: 6 par: "stellowarde.starstones.2000" par: "19.990000" par: "USD")")));
    EXPECT_EQ(analytics.requested.virtualAmount, 2000);
    EXPECT_EQ(analytics.succeeded, analytics.requested.orderId);
    // At least, not exactly, 2000 more: the balance may also grow for other reasons.
    EXPECT_GE(user_.getStarNum(), stars + 2000);
    EXPECT_TRUE(pendingOnDisk().empty());
}

TEST_F(BillingTest, AVerdictSettlesOnlyTheOldestUnansweredPurchase) {
    // With the server stopped, the only verdict is the one delivered by hand below.
    play("stop-server");
    PaymentMgr::shareInstance()->onSuccess("first", "a");
    PaymentMgr::shareInstance()->onSuccess("second", "b");

    VQNet::GCRechargeVerifyData verdict;
    // The verdict sets no order id, so it can be matched only by age: "first" is settled, although
    // the order failed, and "second" stays.
    verdict.set_result(VQNet::ORDER_FAIL);
    deliver(verdict);
    EXPECT_THAT(pendingOnDisk(), ElementsAre("second@/*b"));
}

TEST_F(BillingTest, TheNextLoginSendsWhatIsPending) {
    for (const char* entry : {"first@/*a@/*b", "damaged", "second@/*c"}) user_.addPurchaseAndSave(entry);
    MainScene::shareInstance()->userLogout();
    play("login veteran");
    game_.seconds(1);

    EXPECT_THAT(sent(MessageId::RechargeVerify),
                ElementsAre(HasSubstr(R"(par: "first" par: "a@/*b")"), HasSubstr(R"(par: "second" par: "c")")));
    EXPECT_THAT(pendingOnDisk(), ElementsAre("damaged"));
}

TEST_F(BillingTest, APurchaseCutShortAtAnyStepIsCreditedOnce) {
    constexpr int kThe2000Pack = 3;
    constexpr int64_t kPack = 2000;
    const auto relaunch = [this] {
        MainScene::shareInstance()->userLogout();
        play("login veteran");
        game_.seconds(1);
    };

    // Paid and saved while the server could not be reached: the login that reconnects reports it.
    int64_t stars = user_.getStarNum();
    play("stop-server");
    IABManager::shareInstance()->buyWithIdx(kThe2000Pack);
    game_.seconds(1);
    ASSERT_EQ(pendingOnDisk().size(), 1u);
    play("start-server\nwait HintButton\ntap HintButton\nwait ShopButton\nseconds 1");
    EXPECT_EQ(user_.getStarNum(), stars + kPack);
    EXPECT_TRUE(pendingOnDisk().empty());

    // Credited, but the game ended before it heard so: the next launch reports it again, and it counts once.
    stars = user_.getStarNum();
    IABManager::shareInstance()->buyWithIdx(kThe2000Pack);
    // One frame is enough to save the purchase but too short for the verdict, so the entry can
    // still be copied here.
    game_.frames(1);
    const std::vector<std::string> saved = pendingOnDisk();
    ASSERT_EQ(saved.size(), 1u);
    game_.seconds(1);
    EXPECT_EQ(user_.getStarNum(), stars + kPack);
    // Putting the entry back recreates the state of a game that ended before it heard the verdict.
    user_.addPurchaseAndSave(saved.front());
    relaunch();
    // Still one pack more than before, not two, although the order was reported twice.
    EXPECT_EQ(user_.getStarNum(), stars + kPack);
    EXPECT_TRUE(pendingOnDisk().empty());
}

TEST(DeviceInfoTest, KeepsTheDeviceIdOutOfTheLog) {
    struct Device : DeviceService {
        std::string phoneId() override { return "secret"; }
    };
    hostServices().device = std::make_unique<Device>();
    std::string log;
    engine::setLogSink(engine::LogLevel::Debug, [&log](engine::LogLevel, std::string_view line) { log += line; });

    EXPECT_EQ(DeviceInfo::identifierForVendor(), "secret");
    // The sink above writes to a local string through a reference, so it must be replaced before
    // that string goes away.
    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
    EXPECT_THAT(log, testing::Not(HasSubstr("secret")));
}

}  // namespace
