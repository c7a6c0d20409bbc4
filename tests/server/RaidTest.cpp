/*
 * Plays raids, ladder fights, stages and bounties through a wire client and checks what the server
 * pays and reports for them. The battle tests first ask for a screen that lists the gain, note the
 * player's properties, then send an attack and a finish report and compare the new values with old
 * plus listed. Losses are checked on a second client, and battle reports in the mailbox. The state
 * builds up within a test, so baselines must be read before each fight.
 */
#include "ServerTest.h"
#include "balance/Catalog.h"
#include "net/data/Mail.pb.h"
#include "net/data/Match.pb.h"
#include "net/data/Radar.pb.h"
#include "net/data/Stage.pb.h"
#include "net/data/Troops.pb.h"
#include "net/data/Wanted.pb.h"

namespace {

using namespace VQNet;
using standin::Property;

using RaidTest = ServerTest;

/// Opens the radar and visits the first player it found; yields that player's id.
int64_t visitFirstFound(WireClient& client) {
    client.ask<CGOpenRadarSearchPanelData>();
    const auto panel = client.got<GCOpenRadarSearchPanelData>();
    // Index 0 below needs an entry. ASSERT macros only work in functions that return void, so this
    // one records a failure and yields 0 instead.
    if (panel.humanbaseinfodata().empty()) {
        ADD_FAILURE() << "the radar found nobody";
        return 0;
    }
    const int64_t target = panel.humanbaseinfodata(0).humanuuid();
    // The visit's answer is left unread, for a caller that wants the base or its gain to take with
    // got().
    client.ask<CGVisitHumanData>(fmt::format("humanUUID: {}", target));
    return target;
}

// Looks for a building with id 1 among those the visit shows; a base without buildings gives
// false.
bool hasBaseCentre(const GCVisitHumanData& base) {
    return std::any_of(base.buildinginfodata().begin(), base.buildinginfodata().end(),
                       [](const auto& building) { return building.buildingid() == 1; });
}

TEST_F(RaidTest, AWonRaidTakesTheLossesAndGrantsTheSpoils) {
    WireClient& client = veteran();
    const auto army = client.got<GCAllBuildedTroopsData>();
    // One unit is lost below, so two are needed for the final loop to have a survivor to look at.
    ASSERT_GE(army.troopinfodata_size(), 2);
    const std::string lost = army.troopinfodata(0).uuid();
    const int prestige = client.property(Property::Prestige);

    const int64_t target = visitFirstFound(client);
    const auto base = client.got<GCVisitHumanData>();
    EXPECT_TRUE(hasBaseCentre(base));
    EXPECT_GT(base.gain().prestige(), 0);

    client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", target));
    EXPECT_TRUE(client.got<GCAttackRadarSearchHumanData>().success());
    // The one unit is named both as a fighter and as a loss. The list of losses also holds
    // 'commanderMe', which is no unit of the army, so the count checked below must fall by one and
    // not by two.
    client.ask<CGFinishAttackRadarSearchHumanData>(
        fmt::format("success: true type: 0 fightTroops: '{}' lostTroops: '{}' lostTroops: 'commanderMe'", lost, lost));
    EXPECT_TRUE(client.got<GCFinishAttackRadarSearchHumanData>().success());
    EXPECT_EQ(client.property(Property::Prestige), prestige + base.gain().prestige());

    // The army is read again through a new client, so the loss is seen in what the server sends
    // now and not in the list received before the raid.
    WireClient& again = veteran();
    const auto after = again.got<GCAllBuildedTroopsData>();
    EXPECT_EQ(after.troopinfodata_size(), army.troopinfodata_size() - 1);
    for (const auto& unit : after.troopinfodata()) EXPECT_NE(unit.uuid(), lost);
}

// Searches three times: the first comes with opening the panel, the other two are asked for after
// a minute has passed.
TEST_F(RaidTest, TheRadarFindsBasesNearThePlayersLevel) {
    WireClient& client = veteran();
    const int level = client.property(Property::Level);
    for (int search = 0; search < 3; ++search) {
        if (search > 0) {
            passSeconds(60);
            client.ask<CGRadarSearchData>();
        } else {
            client.ask<CGOpenRadarSearchPanelData>();
        }
        // Opening and searching again have different answer types, so this choice must follow the
        // same condition as the request above. The list is copied, and so does not depend on the
        // message it came from.
        const auto found = search > 0 ? client.got<GCRadarSearchData>().humanbaseinfodata()
                                      : client.got<GCOpenRadarSearchPanelData>().humanbaseinfodata();
        EXPECT_EQ(found.size(), 5);
        // The distance counts both ways: a player of level 20 may be shown bases from level 14 to
        // 26.
        for (const HumanBaseInfoData& base : found) EXPECT_LE(std::abs(base.level() - level), 6) << base.name();
    }
}

TEST_F(RaidTest, EveryReportIsAnsweredAndALostOneGrantsNothing) {
    WireClient& client = veteran();
    const int prestige = client.property(Property::Prestige);
    const int64_t target = visitFirstFound(client);
    client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", target));

    // A lost raid is reported after a real attack, so the unchanged prestige below comes from the
    // defeat and not from a missing battle.
    client.ask<CGFinishAttackRadarSearchHumanData>("success: false type: 0");
    EXPECT_FALSE(client.got<GCFinishAttackRadarSearchHumanData>().success());
    EXPECT_EQ(client.property(Property::Prestige), prestige);

    // A report without a battle still has its answer, or the client would wait for ever.
    client.ask<CGFinishAttackRadarSearchHumanData>("success: true type: 2");
    EXPECT_TRUE(client.got<GCFinishAttackRadarSearchHumanData>().success());
}

/// Shows a base to attack as each kind of battle does, and yields its defender's id and what a win there earns.
struct Battle {
    // Used only to name the battle in the trace of a failure.
    const char* kind;
    // Goes into the finish report. Where an entry calls visit(), it must pass this same number
    // there.
    int type;
    std::function<std::pair<int64_t, WillGainData>(WireClient&)> show;
};

// Hands the target back beside the gain, so that a table entry can return both from a single call.
std::pair<int64_t, WillGainData> visit(WireClient& client, int64_t target, int type) {
    client.ask<CGVisitHumanData>(fmt::format("humanUUID: {} type: {}", target, type));
    return {target, client.got<GCVisitHumanData>().gain()};
}

const Battle kBattles[] = {
    {"raid", 0,
     [](WireClient& client) {
         client.ask<CGOpenRadarSearchPanelData>();
         return visit(client, client.got<GCOpenRadarSearchPanelData>().humanbaseinfodata(0).humanuuid(), 0);
     }},
    {"ladder", 1,
     [](WireClient& client) {
         client.ask<CGOpenOpponentData>();
         return visit(client, client.got<GCOpenOpponentData>().opponent(0).humanuuid(), 1);
     }},
    {"stage", 2,
     [](WireClient& client) {
         // No player defends a stage, so the id is 0, and the gain comes from the stage's details
         // instead of a visit.
         client.ask<CGStageDetailInfoData>("mapId: 7");
         return std::pair<int64_t, WillGainData>{0, client.got<GCStageDetailInfoData>().gain()};
     }},
    {"bounty", 3,
     [](WireClient& client) {
         client.ask<CGOpenWantedPanelData>();
         return visit(client, client.got<GCOpenWantedPanelData>().wanted().humanuuid(), 3);
     }},
};

// All four battles run on one client, one after the other, so each starts from what the earlier
// wins left behind.
TEST_F(RaidTest, AWonBattleOfEachKindGrantsWhatItsResultScreenListsAndIsReported) {
    WireClient& client = veteran();
    // Room in the storages for whatever a win brings.
    client.ask<CGUpgradeBuildingData>(fmt::format("buildingUUID: '{}'", client.building(14).buildinguuid()));
    for (const Battle& battle : kBattles) {
        SCOPED_TRACE(battle.kind);
        const auto [defender, gain] = battle.show(client);
        // Without this, a battle that lists nothing would pass the comparisons below as old value
        // plus zero.
        EXPECT_GT(gain.crystal() + gain.prestige() + gain.honor(), 0);
        // Read anew in each round, because the win before has already raised them.
        const int crystal = client.property(Property::Crystal);
        const int gas = client.property(Property::Gas);
        const int prestige = client.property(Property::Prestige);
        const int honour = client.property(Property::Honor);

        client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", defender));
        client.ask<CGFinishAttackRadarSearchHumanData>(fmt::format("success: true type: {}", battle.type));
        EXPECT_EQ(client.property(Property::Crystal), crystal + gain.crystal());
        EXPECT_EQ(client.property(Property::Gas), gas + gain.gas());
        EXPECT_EQ(client.property(Property::Prestige), prestige + gain.prestige());
        EXPECT_EQ(client.property(Property::Honor), honour + gain.honor());
        // The properties follow the answer, so that the result screen still animates from the old experience.
        const auto ids = client.ids();
        // Both searches run over one copy, since positions are comparable only within the same
        // list. If 5210 is absent its search yields the end, which is before nothing, and the
        // check fails.
        EXPECT_LT(std::ranges::find(ids, 5210), std::ranges::find(ids, 2404));

        client.ask<CGOpenMailPannelData>("mailType: 3");
        const auto reports = client.got<GCOpenMailPannelData>();
        // The last mail is read next, and an empty list has none.
        ASSERT_GT(reports.mails_size(), 0);
        const MailData& report = *reports.mails().rbegin();
        EXPECT_TRUE(report.success());
        EXPECT_FALSE(report.name().empty());
        EXPECT_EQ(report.fightcrystal(), gain.crystal());
    }
}

// A lost stage comes first and must still leave a report, marked as failed. Then the same stage is
// won until the crystals exceed what the storage holds.
TEST_F(RaidTest, SpoilsBeyondTheStorageAreCreditedAsReportedAndAStageLostGivesNothing) {
    WireClient& client = newcomer();
    client.ask<CGStageDetailInfoData>("mapId: 2");
    client.ask<CGAttackRadarSearchHumanData>("humanUUID: 0 mapId: 2");
    client.ask<CGFinishAttackRadarSearchHumanData>("success: false type: 2");
    client.ask<CGOpenMailPannelData>("mailType: 3");
    const auto reports = client.got<GCOpenMailPannelData>();
    EXPECT_FALSE(reports.mails().rbegin()->success());
    EXPECT_EQ(reports.mails().rbegin()->name(), "Raider Camp");

    // Each win lists the same and brings all of it, once the storage is full as well, as its result screen shows.
    const int capacity = client.building(balance::CRYSTAL_STORAGE).crystalincrease();
    int crystal = client.property(Property::Crystal);
    // At least three wins, and more until the capacity is passed. With a capacity of 1000, a start
    // of 100 and 200 a win, the crystals go 300, 500, 700, 900, 1100, and the loop ends after
    // five.
    for (int win = 0; win < 3 || crystal <= capacity; ++win) {
        // Ends the test if the crystals stop rising below the capacity, where the loop would
        // otherwise run on.
        ASSERT_LT(win, 10);
        client.ask<CGStageDetailInfoData>("mapId: 2");
        const int listed = client.got<GCStageDetailInfoData>().gain().crystal();
        client.ask<CGAttackRadarSearchHumanData>("humanUUID: 0 mapId: 2");
        client.ask<CGFinishAttackRadarSearchHumanData>("success: true type: 2");
        EXPECT_EQ(client.property(Property::Crystal), crystal + listed);
        // The next round compares with this total, so each win is checked by itself.
        crystal = client.property(Property::Crystal);
        client.ask<CGOpenMailPannelData>("mailType: 3");
        EXPECT_EQ(client.got<GCOpenMailPannelData>().mails().rbegin()->fightcrystal(), listed);
    }
}

}  // namespace
