/*
 * Plays the things that a player can do and checks that the counters behind the daily tasks, the
 * achievements and the notice board move with them. Small helpers read one counter or carry out
 * one deed, each through the requests a client would send. The main test pairs them in a table and
 * runs every row on one login, so the state left by a row carries over to those after it. Two
 * further tests cover what that table cannot show: counts that start low, on a newcomer, and the
 * veteran's totals.
 */
#include <map>
#include <string>

#include "ServerTest.h"
#include "balance/Catalog.h"
#include "net/data/Achievement.pb.h"
#include "net/data/Activity.pb.h"
#include "net/data/Chat.pb.h"
#include "net/data/DayTask.pb.h"
#include "net/data/Doctor.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Legion.pb.h"
#include "net/data/Match.pb.h"
#include "net/data/Notice.pb.h"
#include "net/data/Player.pb.h"
#include "net/data/Radar.pb.h"
#include "net/data/Recharge.pb.h"
#include "net/data/Resource.pb.h"
#include "net/data/Stage.pb.h"
#include "net/data/StarryGate.pb.h"
#include "net/data/Store.pb.h"
#include "net/data/Troops.pb.h"
#include "net/data/Wanted.pb.h"

namespace {

using namespace VQNet;

using DeedTest = ServerTest;

// Gives the field without a trailing space; what is appended has to bring its own.
std::string naming(const CommonBuildingDetailInfoData& building) {
    return fmt::format("buildingUUID: '{}'", building.buildinguuid());
}

// The counters, as the daily task screen, the achievements and the notice board show them.

int dailyTask(WireClient& client, int id) {
    // Asks the server each time, so the number is the present one. This also replaces the client's
    // last answer, which matters to callers that want to look at refusal().
    client.ask<CGDayTaskData>();
    const auto reply = client.got<GCDayTaskData>();
    for (const DayTaskInfo& task : reply.daytasks()) {
        if (task.id() == id) return task.num();
    }
    // Records the failure without ending the test; the -1 then goes to the caller like any number.
    ADD_FAILURE() << "no daily task " << id;
    return -1;
}

// Reads the asking player's own rows, for which humanUUID is 0. A goal that has been claimed is no
// longer listed, so the id must be of one still open.
int achievement(WireClient& client, int id) {
    client.ask<CGOpenAchievementPannelData>("humanUUID: 0");
    const auto reply = client.got<GCOpenAchievementPannelData>();
    for (const AchievementInfoData& row : reply.achievement()) {
        if (row.id() == id) return row.currentvalue();
    }
    ADD_FAILURE() << "no achievement " << id;
    return -1;
}

int starStonesBoughtOnTheBoard(WireClient& client) {
    client.ask<CGOpenActivityNoticePannelData>();
    const auto reply = client.got<GCOpenActivityNoticePannelData>();
    for (const ActivityNoticeGCData& notice : reply.activitynoticegcdata()) {
        // Takes the first notice that has conditions and reads its money as the sum bought so far.
        if (!notice.conditions().empty()) return notice.money();
    }
    ADD_FAILURE() << "no notice counts purchases";
    return -1;
}

// What the player does.

/// Fights the base shown last, which was visited as `kind`, to the end.
void fight(WireClient& client, int64_t defender, int kind, bool won) {
    // The start names the defender but not the kind, so the visit or stage request before it must
    // have been made for the same kind. The result is the caller's choice: the finish request
    // carries it as true or false.
    client.ask<CGAttackRadarSearchHumanData>(fmt::format("humanUUID: {}", defender));
    client.ask<CGFinishAttackRadarSearchHumanData>(fmt::format("success: {} type: {}", won, kind));
}

// Asks for the stage's details first, which takes the place of the visit in the other battles. The
// defender is 0, as no player owns the base.
void winStage(WireClient& client, int mapId) {
    client.ask<CGStageDetailInfoData>(fmt::format("mapId: {}", mapId));
    fight(client, 0, 2, true);
}

// Loses on purpose: the task for fighting a battle has to count a defeat too. The visit leaves its
// type out, and the battle is finished as kind 0.
void raid(WireClient& client) {
    client.ask<CGOpenRadarSearchPanelData>();
    const int64_t target = client.got<GCOpenRadarSearchPanelData>().humanbaseinfodata(0).humanuuid();
    client.ask<CGVisitHumanData>(fmt::format("humanUUID: {}", target));
    fight(client, target, 0, false);
}

// The type of the visit and the kind of the finish must agree, 1 for the ladder.
void winLadder(WireClient& client) {
    client.ask<CGOpenOpponentData>();
    const int64_t opponent = client.got<GCOpenOpponentData>().opponent(0).humanuuid();
    client.ask<CGVisitHumanData>(fmt::format("humanUUID: {} type: 1", opponent));
    fight(client, opponent, 1, true);
}

// The target comes from the bounty panel, and the kind is 3 in both the visit and the finish.
void winBounty(WireClient& client) {
    client.ask<CGOpenWantedPanelData>();
    const int64_t target = client.got<GCOpenWantedPanelData>().wanted().humanuuid();
    client.ask<CGVisitHumanData>(fmt::format("humanUUID: {} type: 3", target));
    fight(client, target, 3, true);
}

std::string legionToJoin(WireClient& client) {
    // Looks at page 0 alone and takes the first legion that admits without asking.
    client.ask<CGShowLegionsData>("page: 0");
    const auto reply = client.got<GCShowLegionsData>();
    for (const LegionInfoData& legion : reply.legioninfodata()) {
        if (legion.applylimit() == 1) return legion.legionuuid();
    }
    ADD_FAILURE() << "no legion takes members at once";
    return "";
}

// A row of the table: counter is read before and after play, and deed names the row in a failure
// message.
struct Case {
    const char* deed;
    std::function<int(WireClient&)> counter;
    std::function<void(WireClient&)> play;
};

/// The veteran's items and buildings, as the login listed them.
struct Veteran {
    // Must be built while the login's messages are still the latest of their classes. It copies
    // them, so uuids can be looked up later even after other deeds have changed the bag.
    explicit Veteran(WireClient& client)
        : bag(client.got<GCAllItemData>()), remains(client.got<GCAllRemainsInfoData>()) {
        for (const auto type : {balance::BARRACKS, balance::LANDER, balance::RESEARCH_CENTER, balance::CANNON}) {
            buildings[type] = naming(client.building(type));
        }
        const auto units = client.got<GCAllBuildedTroopsData>();
        for (const auto& unit : units.troopinfodata()) {
            // Each match replaces the one before, so the last unit listed in that lander stays.
            // With none aboard the string stays empty.
            if (unit.stationuuid() == client.building(balance::LANDER).buildinguuid()) aboard = unit.uuid();
        }
    }

    // Goes by whether the item is worn as well as by its template, so by default a piece that the
    // veteran is wearing is passed over.
    std::string item(int templateId, bool worn = false) const {
        for (const ItemInfoData& item : bag.iteminfodata()) {
            if (item.templateid() == templateId && item.isindress() == worn) return item.itemuuid();
        }
        ADD_FAILURE() << "no item " << templateId;
        return "";
    }

    // Finds the mecha by its detail type, not by a template, so any worn one will do. With none it
    // returns an empty uuid and records no failure itself.
    std::string wornMecha() const {
        for (const ItemInfoData& item : bag.iteminfodata()) {
            if (item.itemdetailtype() == 5 && item.isindress()) return item.itemuuid();
        }
        return "";
    }

    GCAllItemData bag;
    GCAllRemainsInfoData remains;
    std::map<balance::BuildingType, std::string> buildings;
    std::string aboard;  // a unit in the first lander
};

TEST_F(DeedTest, EachDeedMovesWhatCountsIt) {
    WireClient& client = veteran();
    const Veteran at(client);
    // These return functions that hold the id by value, so they stay valid after the call that
    // made them.
    const auto daily = [](int id) { return [id](WireClient& c) { return dailyTask(c, id); }; };
    const auto lifetime = [](int id) { return [id](WireClient& c) { return achievement(c, id); }; };

    // Each counter that goes to one comes before whatever else would fill it.
    const std::vector<Case> cases = {
        {"spent star stones", daily(3), [](WireClient& c) { c.ask<CGBuyWantedData>(); }},
        {"fought a battle", daily(7), raid},
        {"won a stage", daily(8), [](WireClient& c) { winStage(c, 2); }},
        {"finished a building", daily(4),
         [&](WireClient& c) {
             // The task counts finished work, so the upgrade is rushed at once instead of letting
             // time pass.
             c.ask<CGUpgradeBuildingData>(at.buildings.at(balance::CANNON));
             c.ask<CGFinishBuildingData>(at.buildings.at(balance::CANNON));
         }},
        {"gathered crystal", daily(9), [](WireClient& c) { winStage(c, 7); }},
        {"gathered gas", daily(10), [](WireClient& c) { winStage(c, 7); }},
        {"cleared remains", lifetime(12001),
         [&](WireClient& c) {
             c.ask<CGRemoveRemainsData>(fmt::format("remainsUUID: '{}'", at.remains.remainsinfodata(0).remainsuuid()));
         }},
        {"bought in the store", lifetime(13001),
         [](WireClient& c) { c.ask<CGStoreBuyData>("type: 5 id: 302 count: 1"); }},
        {"bought star stones", starStonesBoughtOnTheBoard,
         [](WireClient& c) {
             c.ask<CGRechargeVerifyData>(
                 "par: ['', '0.000000', 'USD', 'sandbox:stellowarde.starstones.420:1', 'sandbox']");
         }},
        {"trained a troop", daily(5),
         [&](WireClient& c) {
             // Orders a single troop and finishes it at once, since the order alone is not yet a
             // trained troop.
             c.ask<CGBuildTroopsData>(at.buildings.at(balance::BARRACKS) + " troopType: 1 num: 1");
             c.ask<CGFinishBuildTroopsData>(at.buildings.at(balance::BARRACKS));
         }},
        {"loaded a troop", daily(6),
         [&](WireClient& c) {
             // Takes a unit out first, so that the lander has a free place and a troop to fill it
             // when the loading is ordered.
             c.ask<CGReturnTroopData>(at.buildings.at(balance::LANDER) + fmt::format(" uuid: '{}'", at.aboard));
             c.ask<CGAutoLoadingTroopData>(at.buildings.at(balance::LANDER));
         }},
        {"researched", daily(11),
         [&](WireClient& c) {
             const std::string center = at.buildings.at(balance::RESEARCH_CENTER);
             // Asks which sciences the center offers and upgrades the first, so no science type is
             // fixed here.
             c.ask<CGClickHomeResearchCenterData>(center);
             const int type = c.got<GCClickHomeResearchCenterData>().science(0).sciencetype();
             c.ask<CGClickUpgradeResearchCenterData>(center + fmt::format(" scienceType: {}", type));
         }},
        {"won on the ladder", daily(12), winLadder},
        {"won a bounty", lifetime(11001), winBounty},
        {"used an item", lifetime(14001),
         [&](WireClient& c) { c.ask<CGUseItemData>(fmt::format("itemUUID: '{}' count: 1", at.item(3820001))); }},
        {"upgraded the mecha", lifetime(16001),
         [&](WireClient& c) { c.ask<CGUpgradeEquipData>(fmt::format("itemUUID: '{}'", at.wornMecha())); }},
        {"used the workshop", lifetime(17001),
         [&](WireClient& c) { c.ask<CGBreakItemData>(fmt::format("itemUUID: '{}'", at.item(3201002))); }},
        {"opened the star gate", lifetime(18001),
         [](WireClient& c) { c.ask<CGOpenItInStarryGateData>("type: 0 num: 1"); }},
        {"chatted", lifetime(19001),
         [](WireClient& c) { c.ask<CGChatMsgData>("chatType: 1 content: 'Anyone out there?'"); }},
        {"joined a legion", lifetime(10001),
         [](WireClient& c) { c.ask<CGApplyLegionData>(fmt::format("legionUUID: '{}'", legionToJoin(c))); }},
        {"contributed to the legion", lifetime(20001), [](WireClient& c) { c.ask<CGLegionContributeData>("type: 1"); }},
        {"signed in", daily(2), [](WireClient& c) { c.ask<CGReceiveSigninRewardData>("id: '1'"); }},
        {"viewed the help", lifetime(21001), [](WireClient& c) { c.ask<CGViewHelpData>(); }},
    };
    // The login itself has fulfilled this task, so it has no row below: there is no deed to play
    // between two readings.
    EXPECT_EQ(dailyTask(client, 1), 1) << "logged in";
    // The order of the rows matters beyond the counters: the contribution, for instance, needs the
    // legion that the row before it joined.
    for (const Case& row : cases) {
        const int before = row.counter(client);
        row.play(client);
        // Has to come before the second reading, whose own request would replace the answer to the
        // deed.
        EXPECT_EQ(client.refusal(), "") << row.deed;
        // Asks for more, not for exactly one more, as gathered crystal, for example, grows by
        // whole amounts.
        EXPECT_GT(row.counter(client), before) << row.deed;
    }
}

// The veteran has reached these goals already, so a newcomer shows that they count.
TEST_F(DeedTest, LevelsOfPlayerAndCommanderAndEquipmentPutOnCount) {
    WireClient& client = newcomer();
    const int levels = achievement(client, 8001);
    const int commanderLevels = achievement(client, 9001);
    // Two victories are played before looking, and they must raise the level of the player and
    // that of the commander.
    winStage(client, 2);
    winStage(client, 2);
    EXPECT_GT(achievement(client, 8001), levels);
    EXPECT_GT(achievement(client, 9001), commanderLevels);

    // The rating's reward is a piece of armour.
    const int worn = achievement(client, 15001);
    // Sends status 1 and then status 2; the item is read from the bag's update afterwards, so the
    // test needs no fixed uuid.
    client.ask<CGReceiveCommentRewardData>("status: 1");
    client.ask<CGReceiveCommentRewardData>("status: 2");
    const std::string armour = client.got<GCItemUpdateData>().iteminfodata(0).itemuuid();
    client.ask<CGPutOnEquipData>(fmt::format("itemUUID: '{}'", armour));
    EXPECT_EQ(client.refusal(), "");
    EXPECT_GT(achievement(client, 15001), worn);
}

TEST_F(DeedTest, TheVeteransGoalsFollowWhatItsAccountShows) {
    WireClient& client = veteran();
    client.ask<CGOpenAchievementPannelData>("humanUUID: 0");
    // Keyed by name because the goals below are written down by name.
    std::map<std::string, std::pair<int, int>> shown;  // progress and goal, by name
    const auto panel = client.got<GCOpenAchievementPannelData>();
    for (const AchievementInfoData& row : panel.achievement()) {
        shown[row.name()] = {row.currentvalue(), row.goalvalue()};
    }
    // A spire at level 8, some 150 levels of buildings, 47 troops, three stages won, level 25, five pieces worn.
    const std::pair<std::string, std::pair<int, int>> expected[] = {
        {"Command Fortress", {5, 5}}, {"Master Builder", {50, 50}},
        {"Drill Sergeant", {20, 20}}, {"Pathfinder", {3, 3}},
        {"Raider", {5, 10}},          {"Crystal Baron", {20000, 20000}},
        {"Rising Warden", {5, 5}},    {"Seasoned Commander", {5, 5}},
        {"Kitted Out", {4, 4}},       {"Brothers in Arms", {0, 1}},
    };
    // Progress stops at the goal: some 150 levels of buildings show as 50 of 50, and 47 troops as
    // 20 of 20. A name that the panel lacks is added here as 0 of 0, which matches no expected row
    // and so fails.
    for (const auto& [name, figures] : expected) EXPECT_EQ(shown[name], figures) << name;
    // What the veteran went on to reach has been claimed on the way.
    for (const char* claimed : {"Command Upgrade", "Command Expansion", "Builder"}) {
        // Looks with contains(), which adds nothing to the map, so a goal that is missing stays
        // missing.
        EXPECT_FALSE(shown.contains(claimed)) << claimed;
    }
}

}  // namespace
