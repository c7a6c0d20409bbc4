// Building, upgrading, cancelling and finishing.
#include "net/data/Building.pb.h"
#include "net/data/Worker.pb.h"
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Base.h"
#include "server/services/Grounds.h"
#include "server/services/Panels.h"
#include "server/services/Shop.h"
#include "server/services/Wallet.h"
#include "server/services/Workers.h"

namespace standin {
namespace {

// Multiplied by the level just reached: finishing level 4 gives 60 experience to the player and as
// much to the commander.
constexpr int kExperiencePerLevel = 15;

const balance::Building& kindOf(Player player, const Building& building) {
    return player.catalog().building(building.type());
}

// Crystal and gas are the table's figures for the next level, but energy is only the step between
// two levels: with 30 at level 1 and 45 at level 2, the upgrade takes 15. The refund in cancel is
// reckoned from the same price, which holds because the level does not rise until the work is
// complete.
Goods priceOfNextLevel(Player player, const Building& building) {
    const balance::Building& kind = kindOf(player, building);
    const int next = building.level() + 1;
    Goods price;
    price.set_crystal(at(kind.crystal(), next));
    price.set_gas(at(kind.gas(), next));
    price.set_energy(at(kind.energy(), next) - at(kind.energy(), building.level()));
    return price;
}

// The callers, cancel and changeCrew, rely on this check: past it the end time is known to be set.
Building& ownSite(Player player, const std::string& uuid) {
    Building& site = ownBuilding(player, uuid);
    require(site.has_work_ends_at(), "Nobody is working on that building.");
    return site;
}

/// The job that ends first; null if there is none.
Building* nextToFinish(Player player) {
    Building* next = nullptr;
    for (Building& site : *player.state<Base>().mutable_buildings()) {
        // The comparison is strict, so of two jobs that end together the one earlier in the list
        // is taken.
        if (site.has_work_ends_at() && (!next || site.work_ends_at() < next->work_ends_at())) next = &site;
    }
    return next;
}

// Must run after the level has gone up. The factory's level has to match exactly, so a troop
// unlocked at level 3 is announced on reaching 3 and not again on reaching 4.
void announceNewTroops(Player player, const Building& factory) {
    for (const balance::Troop& troop : player.catalog().book().troop()) {
        if (!troop.has_factory() || troop.factory() != factory.type() || troop.factory_level() != factory.level())
            continue;
        player.send(describeTroopTypes(player));
        VQNet::GCUnlockTroopData unlock;
        unlock.set_trooptype(troop.type());
        player.send(unlock);
    }
}

void announceNewCollectors(Player player, const Building& building) {
    VQNet::GCAddCollectionWorkerInfoData push;
    *push.mutable_workerinfodata() = describeCollectors(building);
    // Collectors are announced when the building first stands, at level 1. Later levels, and
    // buildings that have no collectors, end here without a message.
    if (building.level() != 1 || push.workerinfodata().empty()) return;
    player.send(push);
    sendCollectorsToWork(player);
}

// Work that ran out its time and work that was rushed both end here. The level goes up and the end
// time is cleared first, since the description, the announcements and the reward all read the new
// state, and nextToFinish would otherwise find this job again.
void complete(Player player, Building& site) {
    site.set_level(site.level() + 1);
    site.clear_work_ends_at();

    VQNet::GCFinishBuildingData push;
    push.set_buildinguuid(site.uuid());
    *push.mutable_commonbuildinginfodata() = describeBuilding(player, site);
    player.send(push);
    releaseCrew(player, site);
    announceNewCollectors(player, site);
    announceNewTroops(player, site);
    if (site.type() == balance::BASE_CENTER) {
        // The demand comes from the description made after the level went up, so it belongs to the
        // new level. What may be built depends on the centre, hence the announcement.
        player.set(Property::CenterDemand, push.commonbuildinginfodata().demandlevel());
        announceBuildable(player);
    }

    Goods reward;
    reward.set_experience(site.level() * kExperiencePerLevel);
    reward.set_commander_experience(reward.experience());
    grant(player, reward);
    // The HUD redraws its bars, whose capacities may have grown, only when properties arrive.
    player.announce(Property::Energy);
    player.record(Deed::FinishedBuilding);
}

void rush(Player player, Building& site) {
    // Free until the tutorial is finished. The price depends on the time left, so it has to be
    // charged before complete clears the end time.
    if (player.hasFinishedTutorial()) charge(player, starStones(starsForTime(secondsUntilDone(player, site))));
    complete(player, site);
}

/// Pays for the next level and starts its clock. With no builder idle, the client has offered to rush the shortest job.
Builder& beginWork(Player player, Building& building) {
    // Rushing lets the crew of the finished job go, and the search at the end can then find a
    // builder. This has to happen before the new end time is set, or nextToFinish might choose the
    // very building that is about to start.
    if (!findIdleBuilder(player)) rush(player, required(nextToFinish(player), "No builder is free."));
    chargeOrBuy(player, priceOfNextLevel(player, building));
    // The time is looked up for the level being built, so a new site at level 0 takes the time of
    // level 1.
    building.set_work_ends_at(player.now() + at(kindOf(player, building).seconds(), building.level() + 1) * kSecond);
    // The builder is chosen here but not yet sent. The callers answer the client first and then
    // have to call assignBuilder themselves.
    return required(findIdleBuilder(player), "No builder is free.");
}

void build(Player player, const VQNet::CGBuildBuildingData& request) {
    const balance::Building& kind = required(player.catalog().findBuilding(request.storeid()), "That is not for sale.");
    require(buildingsLeft(player, kind) > 0, "Upgrade your Command Spire to build more of these.");

    balance::Placement placement;
    placement.set_type(kind.type());
    // A new site stays at level 0 until complete raises it, and cancel tells a new building from
    // an upgrade by this.
    placement.set_level(0);
    placement.set_x(request.x());
    placement.set_y(request.y());
    Building& site = addBuilding(player, placement);
    // hasRoom is given the site itself, so the building is added before the check. Landers are
    // exempt because they stand on pads, which are handed out by count.
    require(kind.type() == balance::LANDER || hasRoom(player, site), "There is no room there.");
    Builder& builder = beginWork(player, site);

    VQNet::GCBuildBuildingData reply;
    reply.set_buildstate(true);
    VQNet::CommonBuildingDetailInfoData& record = *reply.mutable_commonbuildinginfodata();
    record = describeBuilding(player, site);
    // Nothing has been worked off yet, so the time left is the whole time.
    record.set_leftspeeduptime(record.leveltime());
    player.send(reply);
    // Only now does the client know the building that the builder walks to.
    assignBuilder(player, builder, site);
    announceBuildable(player);
}

void upgrade(Player player, const VQNet::CGUpgradeBuildingData& request) {
    Building& building = ownBuilding(player, request.buildinguuid());
    // Read before the work begins: the terms hold the demand and the duration of the coming level,
    // and the reply below still uses them.
    const VQNet::CommonBuildingDetailInfoData terms = describeBuilding(player.catalog(), building);
    require(!building.has_work_ends_at(), "That building is already being worked on.");
    require(!terms.ismaxlevel(), "That building is at its highest level.");
    require(building.powered(), "That building is switched off.");
    // The centre waits for the commander's level, and the other buildings wait for the centre's.
    if (building.type() == balance::BASE_CENTER) {
        require(player.get(Property::CommanderLevel) >= terms.demandlevel(), "Your commander's level is too low.");
    } else {
        require(levelOf(player, balance::BASE_CENTER) >= terms.demandlevel(), "Upgrade your Command Spire first.");
    }
    Builder& builder = beginWork(player, building);

    VQNet::GCUpgradeBuildingData reply;
    reply.set_buildinguuid(building.uuid());
    reply.set_leveltime(terms.leveltime());
    player.send(reply);
    assignBuilder(player, builder, building);
}

/// The menu waits for an upgrade's answer with the upgrade panel open; a refused upgrade shows the panel again as it
/// stands, beside the refusal's tip.
void answerRefusedUpgrade(Player player, const VQNet::CGUpgradeBuildingData& request) {
    sendUpgradePanel(player, request.buildinguuid());
}

void cancel(Player player, const VQNet::CGCancelUpgradeBuildingData& request) {
    Building& site = ownSite(player, request.buildinguuid());
    const bool isNew = site.level() == 0;
    // Pads are handed out by count, so only the newest lander can give its pad back.
    require(!isNew || site.type() != balance::LANDER || buildingsOf(player, balance::LANDER).back() == &site,
            "Cancel your newest dropship first.");
    // Half of what the level costs, so 400 crystal gives 200 back. It is worked out now because a
    // new site no longer exists when the refund is granted.
    const Goods refund = scaled(priceOfNextLevel(player, site), 0.5);
    site.clear_work_ends_at();
    releaseCrew(player, site);

    VQNet::GCCancelUpgradeBuildingData reply;
    reply.set_buildinguuid(site.uuid());
    player.send(reply);
    if (isNew) {
        // Rows are matched by the id in the request, as the site is itself the row that goes. The
        // reference to it must not be used after this.
        eraseRows(*player.state<Base>().mutable_buildings(),
                  [&](const Building& each) { return each.uuid() == request.buildinguuid(); });
        announceBuildable(player);
    }
    grantWithinStorage(player, refund);
}

void finishNow(Player player, const VQNet::CGFinishBuildingData& request) {
    // The job may have ended while the request was on its way.
    Building& site = ownBuilding(player, request.buildinguuid());
    // If the work has ended already, nothing is charged and no refusal is sent. That is why the
    // building is looked up with ownBuilding and not with ownSite, which would refuse it.
    if (site.has_work_ends_at()) rush(player, site);
}

void completeDueWork(Player player) {
    // Completing a job clears its end time, so each turn finds the next one. With jobs due at 10,
    // 20 and 30 and the time at 25, the first two are completed in that order and the third stays.
    for (Building* site; (site = nextToFinish(player)) && site->work_ends_at() <= player.now();)
        complete(player, *site);
}

Builder& ownBuilder(Player player, const std::string& uuid) {
    return required(findRow(*player.state<Base>().mutable_builders(), &Builder::uuid, uuid),
                    "You have no such builder.");
}

void changeCrew(Player player, const VQNet::CGHireWorkerData& request) {
    Building& site = ownSite(player, request.buildinguuid());
    // Work is time multiplied by the crew's speed, an amount that a change of crew leaves alone.
    // 600 seconds at 100 percent make 60000, which a crew at 200 percent does in 300 seconds. It
    // has to be measured before the first builder leaves.
    const int64_t workLeft = (site.work_ends_at() - player.now()) * workSpeedPercent(player, site);
    for (const std::string& uuid : request.fireworkeruuid()) {
        Builder& builder = ownBuilder(player, uuid);
        require(builder.site() == site.uuid(), "That builder works elsewhere.");
        releaseBuilder(player, builder);
    }
    for (const std::string& uuid : request.hireworkeruuid()) {
        Builder& builder = ownBuilder(player, uuid);
        require(builder.site().empty(), "That builder is busy.");
        assignBuilder(player, builder, site);
    }
    // Checked after both lists, so one request may exchange the whole crew. It also comes before
    // the division by the new crew's speed.
    require(findRow(player.state<Base>().builders(), &Builder::site, site.uuid()), "One builder has to stay.");
    site.set_work_ends_at(player.now() + workLeft / workSpeedPercent(player, site));

    VQNet::GCHireWorkerData reply;
    reply.set_buildinguuid(site.uuid());
    // The building restarts its countdown from the new end and shows that same time, so the bar, the price of
    // finishing now and the end of the work all keep the speed-up panel's promise.
    reply.set_leveltime(secondsUntilDone(player, site));
    reply.set_speeduptime(reply.leveltime());
    player.send(reply);
}

}  // namespace

void defineConstruction(Rules& rules) {
    rules.on(build).orReply<VQNet::GCBuildBuildingData>();
    rules.on(upgrade).orAnswer(answerRefusedUpgrade);
    rules.on(cancel);
    rules.on(finishNow);
    rules.on(changeCrew);
    rules.onTick(completeDueWork);
}

}  // namespace standin
