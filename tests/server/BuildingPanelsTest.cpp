/*
 * Opens the panels of a veteran's buildings and checks them against the building records from the
 * login and against each other. One request serves many kinds of building, and the building's uuid
 * decides which class of reply comes back, so each test has to ask for the class that fits. Orders
 * that change something, such as aiming a turret or stationing a troop, are followed by further
 * requests that must show the new state.
 */
#include "ServerTest.h"
#include "balance/Catalog.h"
#include "net/data/Troops.pb.h"

namespace {

using namespace VQNet;
using BuildingPanelsTest = ServerTest;

// Gives the field without a trailing space; callers put one before whatever they append.
std::string naming(const CommonBuildingDetailInfoData& building) {
    return fmt::format("buildingUUID: '{}'", building.buildinguuid());
}

TEST_F(BuildingPanelsTest, EachKindIsAnsweredInItsOwnClassWithItsFigures) {
    WireClient& client = veteran();
    const auto cannon = client.building(14);
    client.ask<CGOpenBuildingInfoPanelData>(naming(cannon));
    const auto information = client.got<GCOpenCannonPanelData>();
    EXPECT_EQ(information.commonbuildinginfodata().buildinguuid(), cannon.buildinguuid());
    EXPECT_GT(information.attack(), 0);
    // The next level must be strictly better, so the veteran's cannon may not be at its top level.
    // The maximum may equal the next level's figure, as it would one level below the top.
    EXPECT_GT(information.attacknext(), information.attack());
    EXPECT_GE(information.attackmax(), information.attacknext());
    EXPECT_FALSE(information.attackrange().empty());

    client.ask<CGOpenUpgradeBuildingPanelData>(naming(cannon));
    // The upgrade panel has a class of its own, but must promise the same attack as the
    // information panel.
    EXPECT_EQ(client.got<GCOpenUpgradeCannonPanelData>().attacknext(), information.attacknext());

    const auto storage = client.building(4);
    client.ask<CGOpenBuildingInfoPanelData>(naming(storage));
    const auto held = client.got<GCOpenCrystalWareHousePanelData>();
    // The capacity on the panel must be the one that the login's building record gives as
    // crystalincrease.
    EXPECT_EQ(held.totalstorage(), storage.crystalincrease());
    EXPECT_GT(held.totalstoragenext(), held.totalstorage());

    client.ask<CGOpenSpeedUpUpgradeBuildingPanelData>(naming(client.building(13)));
    EXPECT_FALSE(client.got<GCOpenSpeedUpUpgradeBunkerPanelData>().workerinfodata().empty());

    client.ask<CGOpenBuildingInfoPanelData>("buildingUUID: 'nowhere'");
    EXPECT_FALSE(client.refusal().empty());
}

TEST_F(BuildingPanelsTest, ATurretsPanelsNameOnlyTheTargetsItIsPointedAt) {
    WireClient& client = veteran();
    const std::string turret = naming(client.building(balance::CANNON));
    // Aims there and back again, so a panel that shows a fixed text, or that keeps the first
    // change for good, fails in one of the three rounds.
    for (const auto& [aim, targets] : {std::pair{0, "0"}, std::pair{1, "1"}, std::pair{0, "0"}}) {
        client.ask<CGChangeBuildingAttackStateData>(fmt::format("{} attackState: {}", turret, aim));
        client.ask<CGOpenBuildingInfoPanelData>(turret);
        EXPECT_EQ(client.got<GCOpenCannonPanelData>().attacktype(), targets) << "aimed " << aim;
        client.ask<CGOpenUpgradeBuildingPanelData>(turret);
        EXPECT_EQ(client.got<GCOpenUpgradeCannonPanelData>().attacktype(), targets) << "aimed " << aim;
    }
    // The base's own record, as the client builds the turret from it after a login, says the same.
    WireClient& back = veteran();
    EXPECT_EQ(back.building(balance::CANNON).attacktype(), "0");
}

TEST_F(BuildingPanelsTest, ABunkerTakesTroopsUpToItsPlacesAndSendsThemHome) {
    WireClient& client = veteran();
    std::vector<std::string> home;
    const auto army = client.got<GCAllBuildedTroopsData>();
    for (const auto& troop : army.troopinfodata()) {
        // Takes troops that stand in the building they belong to, of types up to 7, in the order
        // of the login's list.
        if (troop.stationuuid() == troop.buildinguuid() && troop.type() <= 7) home.push_back(troop.uuid());
    }
    const auto bunker = client.building(13);
    client.ask<CGOpenStationTroopsPanelData>(naming(bunker));
    const int places = client.got<GCOpenStationTroopsPanelData>().openednum();
    ASSERT_GT(places, 0);
    // One troop more than there are places is needed, because home[places] is used below for the
    // order that must fail.
    ASSERT_GT(home.size(), static_cast<size_t>(places));

    // Places count from 1 and the list from 0, so place 1 takes home[0]. With three places,
    // home[3] is the troop left over.
    for (int place = 1; place <= places; ++place) {
        client.ask<CGStationTroopsData>(
            fmt::format("{} uuid: '{}' location: {}", naming(bunker), home[place - 1], place));
        const auto stationed = client.got<GCStationTroopsData>().troops();
        EXPECT_EQ(stationed.stationuuid(), bunker.buildinguuid());
        EXPECT_EQ(stationed.position(), place);
    }
    client.ask<CGStationTroopsData>(fmt::format("{} uuid: '{}' location: 1", naming(bunker), home[places]));
    EXPECT_EQ(client.refusal(), "Every place is taken.");

    client.ask<CGRetreatTroopsData>(fmt::format("uuid: '{}'", home[0]));
    EXPECT_EQ(client.got<GCRetreatTroopsData>().uuid(), home[0]);
    // The first order has already sent this troop home, so repeating it must be refused.
    client.ask<CGRetreatTroopsData>(fmt::format("uuid: '{}'", home[0]));
    EXPECT_EQ(client.refusal(), "That troop is at home already.");
}

}  // namespace

namespace {

// Uses naming() from above, as the blocks without a name in one source file are the same
// namespace.
TEST_F(BuildingPanelsTest, PanelsListTheDronesTheUnlocksAndTheHaulers) {
    WireClient& client = veteran();
    const auto roost = client.building(18);
    client.ask<CGOpenBuildingInfoPanelData>(naming(roost));
    const auto drones = client.got<GCOpenPatrolAircraftPanelData>();
    EXPECT_EQ(drones.troopinfodata_size(), roost.level());
    // Drones present and levels still to come add up to three: a roost at level 2 shows two drones
    // and one level, which must be 3.
    EXPECT_EQ(drones.troopinfodata_size() + drones.levelinfo_size(), 3);
    if (drones.levelinfo_size() > 0) EXPECT_EQ(drones.levelinfo(0), roost.level() + 1);

    client.ask<CGOpenUpgradeBuildingPanelData>(naming(client.building(1)));
    const auto centre = client.got<GCOpenUpgradeBaseCenterPanelData>();
    // An empty list would let the loop below pass without a check.
    ASSERT_FALSE(centre.unlockbuildinginfodata().empty());
    for (const auto& unlock : centre.unlockbuildinginfodata()) {
        EXPECT_GT(unlock.unlocknum(), 0);
        EXPECT_FALSE(unlock.simplebuildinginfodata().namestringid().empty());
    }

    // A storage's information names its own haulers, not the builders.
    const auto storage = client.building(4);
    client.ask<CGOpenBuildingInfoPanelData>(naming(storage));
    // Copies the list out of the reply, so it holds its entries on its own.
    const auto haulers = client.got<GCOpenCrystalWareHousePanelData>().workerinfodata();
    ASSERT_FALSE(haulers.empty());
    for (const auto& hauler : haulers) EXPECT_EQ(hauler.frombuildinguuid(), storage.buildinguuid());
}

}  // namespace
