/*
 * Plays whole sessions against a running server: each test logs in with newcomer() or veteran(),
 * sends requests whose fields are written as protobuf text, and compares the replies with figures
 * taken earlier from the same server. Expected costs, times and yields are thus mostly computed
 * from what the server showed before the step, not from fixed numbers. Time moves when a test
 * calls passSeconds(), so ends of work can be checked to the second. Logging in again under the
 * same account shows what the server has kept, and two tests let days or restarts pass in between.
 * Values needed later have to be read before the request that changes them.
 */
#include <map>
#include <set>
#include <string>

#include "ServerTest.h"
#include "balance/Catalog.h"
#include "net/data/Doctor.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Recharge.pb.h"
#include "net/data/Resource.pb.h"
#include "net/data/StarryGate.pb.h"
#include "net/data/Store.pb.h"
#include "net/data/Worker.pb.h"

namespace {

using namespace VQNet;
using standin::Property;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using BaseTest = ServerTest;

// Places store entry 13 where a newcomer may build; the restart test finds it again as
// balance::BUNKER with X 76.
constexpr char kBunkerSite[] = "storeId: 13 X: 76 Y: 73";

// Gives the field without a trailing space, so whatever is appended must begin with one, as in
// center + " X: 67 Y: 69".
std::string naming(const CommonBuildingDetailInfoData& building) {
    return fmt::format("buildingUUID: '{}'", building.buildinguuid());
}

// Returns the record by value, so its cost and time stay as they were when the order was answered,
// whatever the client receives later. It does not check that the order was granted.
CommonBuildingDetailInfoData build(WireClient& client, const std::string& fields) {
    client.ask<CGBuildBuildingData>(fields);
    return client.got<GCBuildBuildingData>().commonbuildinginfodata();
}

// Follows one building to its end while the server runs, then an upgrade across two stops. Time
// passes during the stops too, so the work has to go by the clock and not by what a running server
// has ticked off.
TEST_F(BaseTest, WhatIsBuiltAndUpgradedIsStillThereAfterARestart) {
    WireClient& client = newcomer();
    const int crystal = client.property(Property::Crystal);
    const auto site = build(client, kBunkerSite);
    EXPECT_THAT(client.ids(), testing::IsSupersetOf({2977, 3708, 2404}));
    EXPECT_EQ(site.level(), 0);
    EXPECT_EQ(client.property(Property::Crystal), crystal - site.costcrystal());

    // Stops one second short of the end, where no 2971 may have come yet; the single second after
    // it must finish the work. Together the two steps pin the end to the exact second.
    passSeconds(site.leveltime() - 1);
    EXPECT_THAT(client.ids(), Not(Contains(2971)));
    passSeconds(1);
    EXPECT_EQ(client.got<GCFinishBuildingData>().commonbuildinginfodata().level(), 1);
    // The freed builder still names the building it has left, which tells which work set it free.
    EXPECT_EQ(client.got<GCFreeWorkerInfoData>().worker(0).relaxbuildinguuid(), site.buildinguuid());

    // The new building is refused a further level with a message that must name the Command Spire,
    // so the upgrade that the rest of the test follows is that of the base center.
    client.ask<CGUpgradeBuildingData>(naming(site));
    EXPECT_THAT(client.refusal(), HasSubstr("Command Spire"));
    client.ask<CGUpgradeBuildingData>(naming(client.building(balance::BASE_CENTER)));
    const int64_t seconds = client.got<GCUpgradeBuildingData>().leveltime();

    stop();
    // With an upgrade of 60 seconds, 55 pass while the server is down, and the login after the
    // start must show 5 left.
    passSeconds(seconds - 5);
    start();
    WireClient& back = newcomer();
    EXPECT_EQ(back.building(balance::BUNKER).x(), 76);
    EXPECT_EQ(back.building(balance::BASE_CENTER).leftleveluptime(), 5);

    // The last five seconds also pass while it is down. The login must find level 2 already in
    // place, and the end must not be announced again with a 2971.
    stop();
    passSeconds(5);
    start();
    WireClient& later = newcomer();
    EXPECT_EQ(later.building(balance::BASE_CENTER).level(), 2);
    EXPECT_THAT(later.ids(), Not(Contains(2971)));
}

// Spends in a fixed order: crystal first, then star stones for the lacking crystal, then star
// stones in the store until they run out, and last an upgrade that can be paid with neither.
TEST_F(BaseTest, MissingResourcesAreBoughtWithStarStonesUntilThoseRunOut) {
    WireClient& client = veteran();
    const auto center = client.building(balance::BASE_CENTER);
    client.ask<CGUpgradeBuildingData>(naming(center));
    const auto barracks = client.building(balance::BARRACKS);
    client.ask<CGUpgradeBuildingData>(naming(barracks));
    const auto radar = client.building(balance::RADAR);
    const auto depot = client.building(balance::CRYSTAL_STORAGE);

    // Read after the two upgrades above, since they may change what is in stock. The rest of the
    // test needs the depot to cost more than the crystal at hand, and the assertion below ends it
    // otherwise.
    const int missing = depot.costcrystal() - client.property(Property::Crystal);
    const int stars = client.property(Property::Stars);
    ASSERT_GT(missing, 0);
    client.ask<CGUpgradeBuildingData>(naming(depot));
    EXPECT_EQ(client.property(Property::Crystal), 0);
    // One star stone buys up to 500 crystal, and a started 500 counts in full: 500 missing gives
    // 999 / 500 = 1, while 501 gives 1000 / 500 = 2.
    EXPECT_EQ(client.property(Property::Stars), stars - (missing + 499) / 500);

    // Each item's stock for the day in turn, until the star stones run out.
    for (int offer = 301; offer <= 310 && client.refusal() != "Not enough star stones."; ++offer) {
        // Buys the same offer until a purchase is refused. If the refusal is about that offer's
        // stock, the outer loop goes on to the next; if it is about star stones, the outer loop
        // ends.
        do client.ask<CGStoreBuyData>(fmt::format("type: 5 id: {}", offer));
        while (client.refusal().empty());
    }
    // The loop also ends after offer 310, whatever the last refusal was, so the test has to make
    // sure here that the star stones are what ran out.
    ASSERT_EQ(client.refusal(), "Not enough star stones.");
    client.ask<CGUpgradeBuildingData>(naming(radar));
    EXPECT_EQ(client.refusal(), "Not enough star stones.");
    // The menu waits for an answer: the upgrade panel again, as it stands.
    EXPECT_THAT(client.ids(), ElementsAre(2002, static_cast<int>(messageIdOf<GCOpenUpgradeRadarPanelData>)));
}

TEST_F(BaseTest, PlacesThatAreTakenOrOutsideAreRefused) {
    WireClient& client = newcomer();
    // The X of 2147483647 is the largest 32-bit integer: adding a building's width to it would
    // overflow, and the order must still be refused. The last three orders use the place that
    // kBunkerSite is granted in other tests, with other store ids, one of them negative.
    for (const char* order : {"storeId: 13 X: 68 Y: 60", "storeId: 13 X: 86 Y: 60", "storeId: 13 X: 48 Y: 60",
                              "storeId: 13 X: 2147483647 Y: 60", "storeId: 14 X: 76 Y: 73", "storeId: 1 X: 76 Y: 73",
                              "storeId: -5 X: 76 Y: 73"}) {
        client.ask<CGBuildBuildingData>(order);
        // The list is exact, so the 3708 and 2404 that come with a granted order must be missing.
        // The build reply itself still comes, with its state false.
        EXPECT_THAT(client.ids(), ElementsAre(2002, 2977)) << order;
        EXPECT_FALSE(client.got<GCBuildBuildingData>().buildstate());
    }

    const std::string center = naming(client.building(balance::BASE_CENTER));
    // A refused move is answered with 2002 alone, and the second move must then work from the
    // unchanged place.
    client.ask<CGMoveBuildingData>(center + " X: 58 Y: 52");
    EXPECT_THAT(client.ids(), ElementsAre(2002));
    client.ask<CGMoveBuildingData>(center + " X: 67 Y: 69");
    WireClient& back = newcomer();
    EXPECT_EQ(back.building(balance::BASE_CENTER).y(), 69);
    // building() gives a record without a uuid when the base has no such building, so this shows
    // that none of the refused orders left a site behind.
    EXPECT_FALSE(back.building(balance::BUNKER).has_buildinguuid());
}

TEST_F(BaseTest, CancellingRefundsHalfAndRemovesASite) {
    WireClient& client = newcomer();
    const int crystal = client.property(Property::Crystal);
    const auto site = build(client, kBunkerSite);
    client.ask<CGCancelUpgradeBuildingData>(naming(site));
    // The order took the full cost and the cancelling gave back the rest. With a cost of 301 the
    // player ends 301 / 2 = 150 short, so an odd cost is rounded in the player's favour.
    EXPECT_EQ(client.property(Property::Crystal), crystal - site.costcrystal() / 2);
    EXPECT_THAT(client.ids(), Contains(3707));
    EXPECT_FALSE(newcomer().building(balance::BUNKER).has_buildinguuid());
}

TEST_F(BaseTest, FinishingAtOnceIsFreeOnlyInTheTutorial) {
    WireClient& client = newcomer();
    const int stars = client.property(Property::Stars);
    // The argument is evaluated first, so the site is ordered before the request to finish it goes
    // out.
    client.ask<CGFinishBuildingData>(naming(build(client, kBunkerSite)));
    EXPECT_EQ(client.got<GCFinishBuildingData>().commonbuildinginfodata().level(), 1);
    EXPECT_EQ(client.property(Property::Stars), stars);

    // From this request on, finishing at once has its price: the same kind of order that was free
    // above now costs one star stone.
    client.ask<CGFinishTutorialGroupData>("finishGroupIdx: 12 finishGroupSubIdx: -1");
    const std::string center = naming(client.building(balance::BASE_CENTER));
    client.ask<CGUpgradeBuildingData>(center);
    client.ask<CGFinishBuildingData>(center);
    EXPECT_EQ(client.property(Property::Stars), stars - 1);
}

TEST_F(BaseTest, SecondBuilderSpeedsTheWorkAndIsFreedByRushingIt) {
    WireClient& client = newcomer();
    // Entry 0 is the first builder and entry 1 the second, which is the one hired below.
    const std::string second = client.got<GCAllWorkerInfoData>().workerinfodata(1).workeruuid();
    const auto site = build(client, kBunkerSite);
    client.ask<CGHireWorkerData>(fmt::format("{} hireWorkerUUID: '{}'", naming(site), second));
    // The work ends sooner, and the time that the building shows is that same, shorter time.
    EXPECT_EQ(client.got<GCHireWorkerData>().leveltime(), site.leveltime() * 100 / 120);
    // Two builders work at 120 percent of the speed of one, so 60 seconds become 60 * 100 / 120 =
    // 50. The division drops the fraction: 100 seconds become 83.
    EXPECT_EQ(client.got<GCHireWorkerData>().speeduptime(), client.got<GCHireWorkerData>().leveltime());
    // So does the base that the next login builds.
    WireClient& again = newcomer();
    const auto hastened = again.building(balance::BUNKER);
    EXPECT_EQ(hastened.leftleveluptime(), site.leveltime() * 100 / 120);
    EXPECT_EQ(hastened.leftspeeduptime(), hastened.leftleveluptime());

    // Ordered while the hired builder is still at the site. The finish that arrives must name the
    // site and not the base center, and 2944 must come with it.
    again.ask<CGUpgradeBuildingData>(naming(again.building(balance::BASE_CENTER)));
    EXPECT_EQ(again.got<GCFinishBuildingData>().buildinguuid(), site.buildinguuid());
    EXPECT_THAT(again.ids(), Contains(2944));
}

TEST_F(BaseTest, StoragesFillByTheHourHalfAsFastWithoutPowerAndNoFurtherThanFull) {
    WireClient& client = newcomer();
    const auto depot = client.building(balance::CRYSTAL_STORAGE);
    const auto tanks = client.building(balance::GAS_STORAGE);
    const int crystal = client.property(Property::Crystal);
    const int gas = client.property(Property::Gas);
    // Switches off the gas storage alone, so the crystal storage serves as the measure of full
    // speed.
    client.ask<CGChangeBuildingEnergyStateData>(naming(tanks) + " open: false");
    // The hour is passed in 72 steps of 50 seconds, so the fractions of each step have to add up.
    // With a yield of 100 an hour a step brings about 1.39; dropping the fraction each time would
    // leave 72 instead of 100.
    for (int step = 0; step < 72; ++step) passSeconds(50);
    EXPECT_EQ(client.property(Property::Crystal), crystal + depot.crystalyield());
    EXPECT_EQ(client.property(Property::Gas), gas + tanks.gasyield() / 2);

    // A hundred days would bring far more than fits, so the stock must end exactly at the depot's
    // capacity.
    passSeconds(100 * 86400);
    EXPECT_EQ(client.property(Property::Crystal), depot.crystalincrease());
}

TEST_F(BaseTest, TurretModeHiredBuildersAndClearedRemainsLast) {
    WireClient& client = veteran();
    const auto remains = client.got<GCAllRemainsInfoData>();
    const std::string first = fmt::format("remainsUUID: '{}'", remains.remainsinfodata(0).remainsuuid());
    client.ask<CGRemoveRemainsData>(first);
    // The same remains can be cleared once: the repeated request is answered with 2002 alone, and
    // the login below must find one fewer, not two.
    client.ask<CGRemoveRemainsData>(first);
    EXPECT_THAT(client.ids(), ElementsAre(2002));

    client.ask<CGOpenWorkerPanelData>();
    // Kept as a copy from before the purchase, because its price and its number of builders are
    // what the later checks start from.
    const auto panel = client.got<GCOpenWorkerPanelData>();
    const int stars = client.property(Property::Stars);
    client.ask<CGBuyWorkerData>("workerType: 1");
    EXPECT_EQ(client.property(Property::Stars), stars - panel.costmoney());
    client.ask<CGChangeBuildingAttackStateData>(naming(client.building(balance::CANNON)) + " attackState: 1");

    WireClient& back = veteran();
    EXPECT_EQ(back.got<GCAllRemainsInfoData>().remainsinfodata_size(), remains.remainsinfodata_size() - 1);
    EXPECT_EQ(back.building(balance::BASE_CENTER).haveworkers(), panel.workerinfodata_size() + 1);
    EXPECT_EQ(back.building(balance::CANNON).attackstate(), 1);
}

TEST_F(BaseTest, BoughtItemsReachTheBagBeforeTheReplyAndNegativeCountsBuyNothing) {
    WireClient& client = newcomer();
    // The store still answers, but with no 4412, so no item has reached the bag.
    client.ask<CGStoreBuyData>("type: 5 id: 302 count: -3");
    EXPECT_THAT(client.ids(), ElementsAre(2002, 3258));
    client.ask<CGStoreBuyData>("type: 5 id: 302 count: 3");
    EXPECT_THAT(client.ids(), testing::IsSupersetOf({4412, 3258, 2404}));
    // The bag's update has to come before the store's reply. The count in it is 5 after a purchase
    // of 3, so it is not the number bought.
    EXPECT_EQ(client.ids().front(), 4412);
    EXPECT_EQ(client.got<GCItemUpdateData>().iteminfodata(0).num(), 5);
}

TEST_F(BaseTest, AnItemsStockFallsWithEachPurchaseIsRefusedWithAnAnswerWhenSpentAndIsFullTheNextDay) {
    WireClient& client = veteran();
    // Each call opens the store again and so reads the server's present stock. It also replaces
    // the last answer, so refusal() and ids() of a purchase must be checked before the next call.
    // An offer that is not listed gives -1.
    const auto stockOf302 = [&client] {
        client.ask<CGOpenStoreData>("goodsType: 5");
        const GCOpenStoreData store = client.got<GCOpenStoreData>();
        for (const auto& offer : store.resourcedata()) {
            if (offer.id() == 302) return offer.leftnum();
        }
        return -1;
    };
    const int stock = stockOf302();
    ASSERT_GT(stock, 3);
    client.ask<CGStoreBuyData>("type: 5 id: 302 count: 3");
    EXPECT_EQ(client.got<GCStoreBuyData>().leftnum(), stock - 3);
    EXPECT_EQ(stockOf302(), stock - 3);

    const int stars = client.property(Property::Stars);
    // With a stock of 10, the first purchase leaves 7; asking for 8 is refused and takes nothing,
    // and asking for 7 empties the stock. The star stones were read after the first purchase, so
    // they fall by 7 * 20 = 140.
    client.ask<CGStoreBuyData>(fmt::format("type: 5 id: 302 count: {}", stock - 2));
    EXPECT_EQ(client.refusal(), fmt::format("Only {} left today.", stock - 3));
    client.ask<CGStoreBuyData>(fmt::format("type: 5 id: 302 count: {}", stock - 3));
    EXPECT_EQ(client.got<GCStoreBuyData>().leftnum(), 0);
    client.ask<CGStoreBuyData>("type: 5 id: 302");
    EXPECT_EQ(client.refusal(), "That is sold out for today.");
    // The store waits for its answer: a refusal gets one too, which buys nothing.
    EXPECT_THAT(client.ids(), ElementsAre(2002, 3258));
    EXPECT_FALSE(client.got<GCStoreBuyData>().issuccess());
    EXPECT_EQ(client.property(Property::Stars), stars - (stock - 3) * 20);
    EXPECT_EQ(stockOf302(), 0);

    // A full day passes the change of day whatever the hour at which the test began.
    passSeconds(24 * 3600);
    EXPECT_EQ(stockOf302(), stock);
}

TEST_F(BaseTest, APieceThatBothStoresSellForStarStonesCostsTheSameInEach) {
    WireClient& client = veteran();
    std::map<int, int> treasurePrices;  // by item, of one piece
    client.ask<CGOpenStoreData>("goodsType: 5");
    const GCOpenStoreData store = client.got<GCOpenStoreData>();
    for (const auto& offer : store.resourcedata()) {
        // Offers of several pieces are left out, since their cost is not the price of one.
        if (offer.itemnum() == 1) treasurePrices[std::stoi(offer.itemid())] = offer.cost();
    }

    // The atom store shows a few of its goods at a time; new draws bring each in turn.
    std::set<int> compared;
    client.ask<CGOpenDoctorPannelData>();
    DocStoreData stalls = client.got<GCOpenDoctorPannelData>().store();
    // Ends once two different goods have been compared, or after 40 draws, in which case the last
    // check fails.
    for (int draw = 0; draw < 40 && compared.size() < 2; ++draw) {
        for (const AtomStoreBaseData& good : stalls.atomstore()) {
            if (good.pricetype() != 1) continue;
            // Ends the test before at() could throw for an item that the treasure store does not
            // sell singly.
            ASSERT_TRUE(treasurePrices.contains(good.id())) << good.name();
            EXPECT_EQ(good.price(), treasurePrices.at(good.id())) << good.name();
            // The price is compared at every sight of an item, but the purchase is made at the
            // first one; insert() reports false for an item seen before.
            if (!compared.insert(good.id()).second) continue;
            // Read again right before each purchase, so anything that a new draw may have cost
            // does not enter the comparison.
            const int stars = client.property(Property::Stars);
            client.ask<CGBuyItemInAtomStoreData>(fmt::format("position: {}", good.position()));
            EXPECT_TRUE(client.got<GCBuyItemInAtomStoreData>().issuccess()) << good.name();
            EXPECT_EQ(client.property(Property::Stars), stars - treasurePrices.at(good.id())) << good.name();
        }
        client.ask<CGRefreshAtomStoreData>();
        stalls = client.got<GCRefreshAtomStoreData>().store();
    }
    EXPECT_EQ(compared.size(), 2U) << "both goods for star stones were drawn";
}

TEST_F(BaseTest, OnlySandboxReceiptsAreCreditedEachOnce) {
    WireClient& client = newcomer();
    const int stars = client.property(Property::Stars);
    // The rows build on each other: the second repeats the first receipt and must be reported as
    // the same. The third differs in its number and its signature, the fourth in its product.
    const std::tuple<const char*, const char*, RechargeResultData> receipts[] = {
        {"sandbox:stellowarde.starstones.420:1", "sandbox", SUCCEED},
        {"sandbox:stellowarde.starstones.420:1", "sandbox", SAME},
        {"sandbox:stellowarde.starstones.420:2", "forged", PLATFORM_FAIL},
        {"sandbox:stellowarde.starstones.4200:3", "sandbox", PLATFORM_FAIL},
    };
    for (const auto& [text, signature, result] : receipts) {
        client.ask<CGRechargeVerifyData>(fmt::format("par: ['', '0.000000', 'USD', '{}', '{}']", text, signature));
        EXPECT_EQ(client.got<GCRechargeVerifyData>().result(), result) << text;
    }
    // Of the four receipts the first alone adds star stones, so the sum shows that neither the
    // repeat nor the failures paid out.
    EXPECT_EQ(client.property(Property::Stars), stars + 420);
}

// The star gate's reveal names each find and shows no count, so each find is one item: the bag gains one of a kind for
// each time it is revealed, and nothing more.
TEST_F(BaseTest, EachStarGateFindIsOneItem) {
    // One kind may lie in the bag in several entries, so their counts are summed by template
    // before anything is compared.
    const auto heldOf = [](const GCAllItemData& bag) {
        std::map<int, int> held;
        for (const ItemInfoData& item : bag.iteminfodata()) held[item.templateid()] += item.num();
        return held;
    };
    WireClient& client = veteran();
    const std::map<int, int> before = heldOf(client.got<GCAllItemData>());
    std::map<int, int> found;
    // Finds of both portals go into one tally, since the bag does not tell where an item came
    // from.
    for (int portal : {0, 1}) {
        client.ask<CGOpenItInStarryGateData>(fmt::format("type: {} num: 10", portal));
        const auto draw = client.got<GCOpenItInStarryGateData>();
        ASSERT_EQ(draw.item_size(), 10) << client.refusal();
        for (const ItemInfoData& item : draw.item()) ++found[item.templateid()];
    }
    std::map<int, int> after = heldOf(veteran().got<GCAllItemData>());
    for (const auto& [id, times] : found) {
        // An item held twice before and revealed three times must now be held five times. An item
        // that was not held before counts from 0.
        EXPECT_EQ(after[id] - (before.contains(id) ? before.at(id) : 0), times) << id;
    }
}

}  // namespace
