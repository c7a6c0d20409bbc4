/*
 * Checks the army side of the server over wire clients: training queues, loading a lander,
 * dismissal, research, composing items and intensifying mechas. Most tests log in a veteran, whose
 * starting buildings, units and bag are read from the messages of the login. They then send
 * requests that name things by uuid and compare replies, properties and message ids. Time is moved
 * by hand with passSeconds or moveClock, so the queues run without real waiting.
 */
#include "ServerTest.h"
#include "balance/Catalog.h"
#include "net/data/Doctor.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Mecha.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Troops.pb.h"

namespace {

using namespace VQNet;
using standin::Property;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using ArmyTest = ServerTest;

constexpr int kTrooper = 1;
// The period and the price are written out here as plain numbers, so a change to this troop's
// balance has to be made here too.
constexpr int kTrooperSeconds = 5;
constexpr int kTrooperCrystal = 30;

// Gives the opening field of a request in protobuf text form; callers append further fields to it,
// such as " troopType: 1 num: 2".
std::string naming(const CommonBuildingDetailInfoData& building) {
    return fmt::format("buildingUUID: '{}'", building.buildinguuid());
}

/// The veteran's units, as the login listed them.
std::vector<TroopBuildedBaseInfoData> unitsAtLogin(WireClient& client) {
    // The list is copied out of the reply, which is a temporary and gone after this statement.
    const auto all = client.got<GCAllBuildedTroopsData>().troopinfodata();
    return {all.begin(), all.end()};
}

/// Dismisses every unit at home, so that the population has room.
void dismissHomeUnits(WireClient& client, const std::vector<TroopBuildedBaseInfoData>& units) {
    CGDestroyTroopsData request;
    for (const auto& unit : units) {
        // A unit is at home when it is stationed in the building that it belongs to. Units aboard
        // the lander are stationed there instead and are left alone.
        if (unit.stationuuid() == unit.buildinguuid()) request.add_uuid(unit.uuid());
    }
    client.ask(request);
}

TEST_F(ArmyTest, AQueueTrainsOneUnitAPeriodAndFinishesAtOnceForStarStones) {
    WireClient& client = veteran();
    dismissHomeUnits(client, unitsAtLogin(client));
    const std::string barracks = naming(client.building(balance::BARRACKS));
    const int crystal = client.property(Property::Crystal);

    // Two troopers of 5 seconds make a queue of 10 seconds with the next one due in 5, and cost 60
    // crystal.
    client.ask<CGBuildTroopsData>(barracks + " troopType: 1 num: 2");
    const auto ordered = client.got<GCBuildTroopsData>();
    EXPECT_EQ(ordered.makequeue(), 2);
    EXPECT_EQ(ordered.cd(), 2 * kTrooperSeconds);
    EXPECT_EQ(ordered.nexttrooplefttime(), kTrooperSeconds);
    EXPECT_EQ(ordered.resttrooplefttime(), 0);
    // The client orders again only once the properties have come.
    EXPECT_EQ(client.ids().back(), 2404);
    EXPECT_EQ(client.property(Property::Crystal), crystal - 2 * kTrooperCrystal);

    // Cancelling one of the two gives back its full 30 crystal, so the balance ends 30 below the
    // start.
    client.ask<CGCancelBuildTroopsData>(barracks + " troopType: 1 num: 1");
    EXPECT_EQ(client.got<GCCancelBuildTroopsData>().makequeue(), 1);
    EXPECT_EQ(client.property(Property::Crystal), crystal - kTrooperCrystal);

    passSeconds(kTrooperSeconds);
    const auto trained = client.got<GCFinishBuildTroopsData>();
    ASSERT_EQ(trained.troopinfodata_size(), 1);
    EXPECT_EQ(trained.troopinfodata(0).type(), kTrooper);
    EXPECT_EQ(trained.troopinfodata(0).stationuuid(), trained.troopinfodata(0).buildinguuid());

    // The one unit left after the cancellation has been trained, so the queue must now be empty.
    client.ask<CGOpenBuildTroopsPanelData>(barracks);
    EXPECT_THAT(client.got<GCOpenBuildTroopsPanelData>().buildtroopdata(), IsEmpty());

    client.ask<CGBuildTroopsData>(barracks + " troopType: 1 num: 3");
    const int stars = client.property(Property::Stars);
    // Finishing delivers all three units in one reply and takes star stones for it.
    client.ask<CGFinishBuildTroopsData>(barracks);
    EXPECT_EQ(client.got<GCFinishBuildTroopsData>().troopinfodata_size(), 3);
    EXPECT_LT(client.property(Property::Stars), stars);
    passSeconds(3 * kTrooperSeconds);
    // The 15 seconds that the queue would have needed have passed, and the units must not be
    // delivered a second time by its timer.
    EXPECT_THAT(client.ids(), Contains(3806).Times(1));
}

// The client counts a unit out when its time is up; an order that comes before the timers have run must not find the
// unit still queued, or the queue reads one unit, and its time, more than the client's cards.
TEST_F(ArmyTest, AnOrderAfterAUnitIsDueFindsItTrained) {
    WireClient& client = veteran();
    dismissHomeUnits(client, unitsAtLogin(client));
    const std::string barracks = naming(client.building(balance::BARRACKS));
    client.ask<CGBuildTroopsData>(barracks + " troopType: 1 num: 2");
    // After 4.9 seconds the poll lets the timers run with nothing due. Another 0.2 seconds puts
    // the clock at 5.1, past the first unit's end, with no poll in between to collect it.
    passSeconds(kTrooperSeconds - 1);
    moveClock(900);
    poll();
    // Past the first unit's end, sooner than the timers' next round.
    moveClock(200);
    client.ask<CGBuildTroopsData>(barracks + " troopType: 1 num: 1");
    const std::vector<int> ids = client.ids();
    const auto trained = std::ranges::find(ids, 3806);
    ASSERT_NE(trained, ids.end());
    // The trained unit must be announced before the reply to the order, so that the client has
    // already taken it out of its queue.
    EXPECT_LT(trained, std::ranges::find(ids, 3802));
    const auto ordered = client.got<GCBuildTroopsData>();
    // One unit still waiting and one newly ordered make two; a first unit left in the queue would
    // make it three.
    EXPECT_EQ(ordered.makequeue(), 2);
    EXPECT_EQ(ordered.cd(), 2 * kTrooperSeconds);
    EXPECT_EQ(ordered.nexttrooplefttime(), kTrooperSeconds);
}

TEST_F(ArmyTest, OrdersThatDoNotFitAreRefusedWithAnEmptyReply) {
    WireClient& client = veteran();
    const std::string barracks = naming(client.building(balance::BARRACKS));
    const struct {
        std::string fields;
        std::string refusal;
    } cases[] = {
        {" troopType: 1 num: 0", "number"},
        {" troopType: 1 num: 11", "number"},
        {" troopType: 8 num: 1", "does not train"},
        {" troopType: 77 num: 1", "no such troop"},
    };
    for (const auto& each : cases) {
        client.ask<CGBuildTroopsData>(barracks + each.fields);
        EXPECT_THAT(client.refusal(), HasSubstr(each.refusal)) << each.fields;
        // A reply still comes with each refusal, and its number is left at zero.
        EXPECT_EQ(client.got<GCBuildTroopsData>().num(), 0) << each.fields;
    }
    // Orders single units until one is refused. The limit of 100 only keeps the loop from running
    // forever, and the text checked afterwards makes sure that the queue was the reason.
    for (int i = 0; i < 100; ++i) {
        client.ask<CGBuildTroopsData>(barracks + " troopType: 7 num: 1");
        if (!client.refusal().empty()) break;
    }
    EXPECT_THAT(client.refusal(), HasSubstr("queue is full"));
}

TEST_F(ArmyTest, LoadedTroopsKeepTheirOrderAndComeHomeAgain) {
    WireClient& client = veteran();
    const auto units = unitsAtLogin(client);
    // With nobody left at home, the unit sent back from the lander later on is the only one that
    // automatic loading can pick.
    dismissHomeUnits(client, units);
    const std::string lander = naming(client.building(balance::LANDER));
    client.ask<CGOpenLoadingSpaceButtonData>(lander);
    const auto before = client.got<GCOpenLoadingSpaceButtonData>().landertroopinfo();
    EXPECT_GT(before.currentspace(), 0);

    client.ask<CGMoveTroopPositionData>(lander + " positionFrom: 2 postionTo: 1");
    EXPECT_TRUE(client.got<GCMoveTroopPositionData>().issuccess());
    // Position 40 is beyond what can be used, so the move is answered with a failure.
    client.ask<CGMoveTroopPositionData>(lander + " positionFrom: 1 postionTo: 40");
    EXPECT_FALSE(client.got<GCMoveTroopPositionData>().issuccess());

    std::string aboard;
    for (const auto& unit : units) {
        // If several units are aboard, the last one listed is kept; the test needs just one of
        // them.
        if (unit.stationuuid() == client.building(balance::LANDER).buildinguuid()) aboard = unit.uuid();
    }
    client.ask<CGReturnTroopData>(lander + fmt::format(" uuid: '{}'", aboard));
    const auto returned = client.got<GCReturnTroopData>();
    EXPECT_LT(returned.landertroopinfo().currentspace(), before.currentspace());

    client.ask<CGAutoLoadingTroopData>(lander);
    const auto loaded = client.got<GCAutoLoadingTroopData>();
    // Exactly one unit boards, the one just returned, and the space in use is back to its first
    // value.
    ASSERT_EQ(loaded.troopinfodata_size(), 1);
    EXPECT_EQ(loaded.troopinfodata(0).uuid(), aboard);
    EXPECT_EQ(loaded.landertroopinfo().currentspace(), before.currentspace());

    // The unit is aboard again by now, so loading it a second time is refused.
    client.ask<CGOpenLoadingTroopData>(lander + fmt::format(" uuid: '{}'", aboard));
    EXPECT_THAT(client.refusal(), HasSubstr("cannot board"));
}

TEST_F(ArmyTest, OnlyTroopsAtHomeAreDismissed) {
    WireClient& client = veteran();
    const auto units = unitsAtLogin(client);
    // A position above zero means a place aboard a lander, and zero means that the unit is not
    // loaded.
    const auto aboard = std::ranges::find_if(units, [](const auto& unit) { return unit.position() > 0; });
    ASSERT_NE(aboard, units.end());
    client.ask<CGDestroyTroopsData>(fmt::format("uuid: '{}'", aboard->uuid()));
    EXPECT_THAT(client.refusal(), HasSubstr("at home"));
    // The refusal comes with a reply that lists no units.
    EXPECT_EQ(client.got<GCDestroyTroopsData>().uuid_size(), 0);

    const auto home = std::ranges::find_if(units, [](const auto& unit) { return unit.position() == 0; });
    client.ask<CGDestroyTroopsData>(fmt::format("uuid: '{}'", home->uuid()));
    EXPECT_EQ(client.got<GCDestroyTroopsData>().uuid(0), home->uuid());
}

TEST_F(ArmyTest, ResearchTakesItsMaterialsAndRaisesTheTroops) {
    WireClient& client = veteran();
    const std::string center = naming(client.building(balance::RESEARCH_CENTER));
    client.ask<CGClickHomeResearchCenterData>(center);
    const auto list = client.got<GCClickHomeResearchCenterData>();
    ASSERT_GT(list.science_size(), 0);
    // Refers into list, which lives to the end of the test, so the old level and id stay readable
    // after the next request.
    const ScienceInfoData& first = list.science(0);

    client.ask<CGClickUpgradeResearchCenterData>(center + fmt::format(" scienceType: {}", first.sciencetype()));
    const auto researched = client.got<GCClickUpgradeResearchCenterData>().science();
    EXPECT_EQ(researched.level(), first.level() + 1);
    // The new level has a propId of its own, so the id must change together with the level.
    EXPECT_NE(researched.propid(), first.propid());
    EXPECT_THAT(client.ids(), Contains(3841));

    client.ask<CGClickUpgradeResearchCenterData>(center + " scienceType: 999");
    EXPECT_THAT(client.refusal(), HasSubstr("no such research"));
    // An unknown research still gets a reply, but one with no science in it.
    EXPECT_FALSE(client.got<GCClickUpgradeResearchCenterData>().has_science());
}

}  // namespace

namespace {

// A composed piece is a piece of the better kind in all it shows: its use level too, the same as that of the piece of
// that kind that the commander wears.
TEST_F(ArmyTest, AComposedPieceTakesTheUseLevelOfItsNewKind) {
    constexpr int kRifle2 = 3101002;
    constexpr int kRifle3 = 3101003;
    bool composed = false;
    // Composing can fail, so up to six veterans try, each under a name of its own and so with a
    // full set of rifles. The loop ends at the first success.
    for (int attempt = 0; attempt < 6 && !composed; ++attempt) {
        WireClient& client = veteran(fmt::format("composer-{}", attempt));
        const auto bag = client.got<GCAllItemData>();
        std::vector<std::string> rifles;
        int wornLevel = 0;
        for (const ItemInfoData& item : bag.iteminfodata()) {
            // Worn rifles are left out, which leaves five spare ones: one main piece and four to
            // use up.
            if (item.templateid() == kRifle2 && !item.isindress()) rifles.push_back(item.itemuuid());
            // The worn rifle of the better kind sets the level that the composed piece has to
            // show.
            if (item.templateid() == kRifle3 && item.isindress()) wornLevel = item.level();
        }
        ASSERT_EQ(rifles.size(), 5u);
        ASSERT_GT(wornLevel, 0);
        CGComposeItemData request;
        request.set_mainitemuuid(rifles[0]);
        for (size_t i = 1; i < rifles.size(); ++i) request.add_itemuuid(rifles[i]);
        client.ask(request);
        // An attempt that fails proves nothing about levels, so the next veteran takes over.
        if (!client.got<GCComposeItemData>().issuccess()) continue;
        composed = true;
        const ItemInfoData piece = client.got<GCItemUpdateData>().iteminfodata(0);
        // The main piece keeps its uuid and turns into the better kind; it is not replaced by a
        // new item.
        EXPECT_EQ(piece.itemuuid(), rifles[0]);
        EXPECT_EQ(piece.templateid(), kRifle3);
        EXPECT_EQ(piece.level(), wornLevel);
    }
    // Without this the test would pass unnoticed if all six attempts failed.
    EXPECT_TRUE(composed);
}

TEST_F(ArmyTest, TheWornMechaIsIntensifiedForTitaniumAndTheNextCostsFollow) {
    WireClient& client = veteran();
    std::string mecha;
    const auto bag = client.got<GCAllItemData>();
    for (const ItemInfoData& item : bag.iteminfodata()) {
        if (item.itemdetailtype() == 5 && item.isindress()) mecha = item.itemuuid();
    }
    ASSERT_FALSE(mecha.empty());
    // Inside this test the local text hides the function naming, which is for buildings.
    const std::string naming = fmt::format("itemUUID: '{}'", mecha);

    client.ask<CGPutEquipToUpgradePanelData>(naming);
    // The panel quotes the price of the next step and takes nothing, so the titanium is read after
    // it and before the upgrade.
    const auto panel = client.got<GCPutEquipToUpgradePanelData>();
    EXPECT_EQ(panel.itemuuid(), mecha);
    EXPECT_GT(panel.ti(), 0);
    const int titanium = client.property(Property::Titanium);

    client.ask<CGUpgradeEquipData>(naming);
    const auto reply = client.got<GCUpgradeEquipData>();
    EXPECT_EQ(reply.itemuuid(), mecha);
    // The reply already carries the price of the step after this one, which is higher, while the
    // amount taken is the price that the panel quoted.
    EXPECT_GT(reply.ti(), panel.ti());
    EXPECT_EQ(reply.commanderlevel(), panel.commanderlevel() + 1);
    EXPECT_EQ(client.property(Property::Titanium), titanium - panel.ti());
    // The client raises the level itself.
    EXPECT_THAT(client.ids(), Not(Contains(4412)));

    // The panel's screen waits for an answer, so a refusal brings an empty one; an intensify refused brings none.
    client.ask<CGPutEquipToUpgradePanelData>("itemUUID: 'no-such-item'");
    EXPECT_THAT(client.refusal(), Not(IsEmpty()));
    // An empty uuid marks the reply that goes with the refusal.
    EXPECT_EQ(client.got<GCPutEquipToUpgradePanelData>().itemuuid(), "");
    client.ask<CGUpgradeEquipData>("itemUUID: 'no-such-item'");
    EXPECT_THAT(client.refusal(), Not(IsEmpty()));
    EXPECT_THAT(client.ids(), Not(Contains(4409)));
}

}  // namespace

// The fight mark counts what the commander screen totals: a worn mecha's intensify level and its advance raise it.
TEST_F(ArmyTest, TheFightMarkFollowsAWornMechasIntensifyAndAdvance) {
    WireClient& client = veteran();
    std::string worn;
    const auto bag = client.got<GCAllItemData>();
    for (const ItemInfoData& item : bag.iteminfodata()) {
        if (item.itemdetailtype() == 5 && item.isindress()) worn = item.itemuuid();
    }
    ASSERT_FALSE(worn.empty());
    // Read before either request, so that each step can be compared with the one before it.
    const int before = client.property(Property::FightMark);
    client.ask<CGMechaUpgradeData>(fmt::format("itemUUID: '{}'", worn));
    // An empty refusal shows that the request was accepted, so the rise checked next belongs to
    // it.
    EXPECT_EQ(client.refusal(), "");
    const int intensified = client.property(Property::FightMark);
    EXPECT_GT(intensified, before);
    client.ask<CGMechaAdvanceData>(fmt::format("itemUUID: '{}'", worn));
    EXPECT_EQ(client.refusal(), "");
    // Compared with the mark after intensifying and not with the first one, so the advance has to
    // add something of its own.
    EXPECT_GT(client.property(Property::FightMark), intensified);
}
