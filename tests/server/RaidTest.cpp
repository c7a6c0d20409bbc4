#include "ServerTest.h"
#include "net/data/Radar.pb.h"
#include "net/data/Troops.pb.h"

namespace {

using namespace VQNet;
using standin::Property;

using RaidTest = ServerTest;

/// Opens the radar and visits the first player it found; yields that player's id.
int64_t visitFirstFound(WireClient& client) {
    client.ask<CGOpenRadarSearchPanelData>();
    const auto panel = client.got<GCOpenRadarSearchPanelData>();
    if (panel.humanbaseinfodata().empty()) {
        ADD_FAILURE() << "the radar found nobody";
        return 0;
    }
    const int64_t target = panel.humanbaseinfodata(0).humanuuid();
    client.ask<CGVisitHumanData>(fmt::format("humanUUID: {}", target));
    return target;
}

bool hasBaseCentre(const GCVisitHumanData& base) {
    return std::any_of(base.buildinginfodata().begin(), base.buildinginfodata().end(),
                       [](const auto& building) { return building.buildingid() == 1; });
}

TEST_F(RaidTest, AWonRaidTakesTheLossesAndGrantsTheSpoils) {
    WireClient& client = veteran();
    const auto army = client.got<GCAllBuildedTroopsData>();
    ASSERT_GE(army.troopinfodata_size(), 2);
    const std::string lost = army.troopinfodata(0).uuid();
    const int prestige = client.property(Property::Prestige);

    const int64_t target = visitFirstFound(client);
    const auto base = client.got<GCVisitHumanData>();
    EXPECT_TRUE(hasBaseCentre(base));
    EXPECT_GT(base.gain().prestige(), 0);

    client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", target));
    EXPECT_TRUE(client.got<GCAttackRadarSearchHumanData>().success());
    client.ask<CGFinishAttackRadarSearchHumanData>(
        fmt::format("success: true type: 0 fightTroops: '{}' lostTroops: '{}' lostTroops: 'commanderMe'", lost, lost));
    EXPECT_TRUE(client.got<GCFinishAttackRadarSearchHumanData>().success());
    EXPECT_EQ(client.property(Property::Prestige), prestige + base.gain().prestige());

    WireClient& again = veteran();
    const auto after = again.got<GCAllBuildedTroopsData>();
    EXPECT_EQ(after.troopinfodata_size(), army.troopinfodata_size() - 1);
    for (const auto& unit : after.troopinfodata()) EXPECT_NE(unit.uuid(), lost);
}

TEST_F(RaidTest, EveryReportIsAnsweredAndALostOneGrantsNothing) {
    WireClient& client = veteran();
    const int prestige = client.property(Property::Prestige);
    const int64_t target = visitFirstFound(client);
    client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", target));

    client.ask<CGFinishAttackRadarSearchHumanData>("success: false type: 0");
    EXPECT_FALSE(client.got<GCFinishAttackRadarSearchHumanData>().success());
    EXPECT_EQ(client.property(Property::Prestige), prestige);

    // A report without a battle still has its answer, or the client would wait for ever.
    client.ask<CGFinishAttackRadarSearchHumanData>("success: true type: 2");
    EXPECT_TRUE(client.got<GCFinishAttackRadarSearchHumanData>().success());
}

}  // namespace
