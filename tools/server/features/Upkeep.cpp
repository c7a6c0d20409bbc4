// Running a base: production, moving buildings, power, turret modes, builders and remains.
#include "net/data/Building.pb.h"
#include "net/data/Worker.pb.h"
#include "server/core/Rules.h"
#include "server/services/Base.h"
#include "server/services/Grounds.h"
#include "server/services/Wallet.h"
#include "server/services/Workers.h"

namespace standin {
namespace {

/// Storages are full long before this.
constexpr int64_t kLongestAbsence = 7 * kDay;

/// A building without power works at half its pace.
int64_t totalOutput(Player player, BuildingType type) {
    int64_t total = 0;
    for (const Building* building : buildingsOf(player, type)) {
        // Halved for each building on its own and rounded down: one that makes 25 gives 12 without
        // power.
        total += outputOf(player.catalog(), *building) / (building->powered() ? 1 : 2);
    }
    return total;
}

/// Credits production by whole minutes.
void collect(Player player) {
    Base& base = player.state<Base>();
    // Seconds beyond the last whole minute wait for a later tick: 150 seconds after the last
    // collection, this moves on by 120.
    const int64_t to = base.collected_at() + (player.now() - base.collected_at()) / kMinute * kMinute;
    // Less than a minute has passed, or the clock stands before the last collection; either way
    // the mark stays where it is.
    if (to <= base.collected_at()) return;
    // After a longer absence only the last seven days count. The mark still moves up to the
    // present, so the time before them is not made up later.
    const int64_t from = std::max(base.collected_at(), to - kLongestAbsence);
    base.set_collected_at(to);

    // As a difference of running totals, so that no fraction is lost.
    const auto produced = [&](BuildingType type, int64_t period) {
        // The output of this moment is applied to the whole span, whatever it was earlier.
        const int64_t output = totalOutput(player, type);
        // With 90 an hour, the running total is 0, 1 and 3 after 0, 1 and 2 minutes, so two ticks
        // credit 1 and then 2. Rounding 1.5 down each time would lose one. This works because each
        // span starts at the time where the last one ended.
        return static_cast<int>(output * to / period - output * from / period);
    };
    Goods harvest;
    harvest.set_crystal(produced(balance::CRYSTAL_STORAGE, kHour));
    harvest.set_gas(produced(balance::GAS_STORAGE, kHour));
    // Energy output is a figure for a minute, that of crystal and gas for an hour.
    harvest.set_energy(produced(balance::ENERGY_STATION, kMinute));
    grantWithinStorage(player, harvest);
}

void moveBuilding(Player player, const VQNet::CGMoveBuildingData& request) {
    Building& building = ownBuilding(player, request.buildinguuid());
    require(building.type() != balance::LANDER, "A dropship stays on its pad.");
    // hasRoom takes no coordinates and judges the building where it stands, so the new place must
    // be set before the check.
    building.set_x(request.x());
    building.set_y(request.y());
    require(hasRoom(player, building), "There is no room there.");

    VQNet::GCMoveBuildingData reply;
    reply.set_buildinguuid(building.uuid());
    reply.set_x(building.x());
    reply.set_y(building.y());
    player.send(reply);
}

void switchPower(Player player, const VQNet::CGChangeBuildingEnergyStateData& request) {
    Building& building = ownBuilding(player, request.buildinguuid());
    require(building.type() != balance::BASE_CENTER, "The Command Spire cannot be switched off.");
    require(!building.has_work_ends_at(), "That building is being worked on.");
    // Energy is due only for the change from off to on. Asking again for a building that already
    // runs costs nothing, and switching off gives nothing back.
    if (request.open() && !building.powered()) {
        Goods startUp;
        startUp.set_energy(energyDrawOf(player.catalog(), building));
        charge(player, startUp);
    }
    building.set_powered(request.open());

    VQNet::GCChangeBuildingEnergyStateData reply;
    reply.set_buildinguuid(building.uuid());
    reply.set_open(building.powered());
    player.send(reply);
    player.announce(Property::Energy);
}

void openEnergyManager(Player player, const VQNet::CGOpenEnergyManagerPanelData& request) {
    VQNet::GCOpenEnergyManagerPanelData reply;
    reply.set_buildinguuid(ownBuilding(player, request.buildinguuid()).uuid());
    for (const Building& building : player.state<Base>().buildings()) {
        *reply.add_commonbuildinginfodata() = describeBuilding(player, building);
    }
    player.send(reply);
}

void aimCannon(Player player, const VQNet::CGChangeBuildingAttackStateData& request) {
    Building& cannon = ownBuilding(player, request.buildinguuid(), balance::CANNON);
    // Any state but 0 means air, and the reply brings it back to 1 or 0.
    cannon.set_aims_at_air(request.attackstate() != 0);

    VQNet::GCChangeBuildingAttackStateData reply;
    reply.set_buildinguuid(cannon.uuid());
    reply.set_attackstate(cannon.aims_at_air() ? 1 : 0);
    player.send(reply);
}

int nextBuilderPrice(Player player) {
    // Looked up by the number of builders already there, so every hire moves the price on to the
    // next entry.
    return at(player.catalog().progress().builder_price(), player.state<Base>().builders_size());
}

// Opening the panel and hiring answer with different messages that share these fields. The price
// is read anew here, so after a hire it is that of the next builder.
template <class Panel>
void sendBuilderPanel(Player player) {
    Panel panel;
    *panel.mutable_workerinfodata() = describeBuilders(player);
    panel.set_needbasecenterlevel(1);
    panel.set_costmoney(nextBuilderPrice(player));
    player.send(panel);
}

void openBuilderPanel(Player player, const VQNet::CGOpenWorkerPanelData&) {
    sendBuilderPanel<VQNet::GCOpenWorkerPanelData>(player);
}

void hireBuilder(Player player, const VQNet::CGBuyWorkerData& request) {
    require(request.workertype() == 1, "Only builders are for hire.");
    require(player.state<Base>().builders_size() < player.catalog().progress().max_builders(),
            "You have all the builders that you can house.");
    // The price must be taken before addBuilder, which would already move it on.
    charge(player, starStones(nextBuilderPrice(player)));
    addBuilder(player);
    sendBuilderPanel<VQNet::GCBuyWorkerData>(player);
}

void clearRemains(Player player, const VQNet::CGRemoveRemainsData& request) {
    // The search covers only what is still left, so a second request for the same remains stops
    // here and earns no second reward.
    const std::vector<const balance::Remains*> left = remainsOf(player);
    const auto uuidOf = [](const balance::Remains* remains) { return remainsUuid(*remains); };
    const balance::Remains& remains = *required(findRow(left, uuidOf, request.remainsuuid()), "That is already gone.");
    charge(player, remains.cost());
    grant(player, remains.reward());
    player.state<Base>().add_cleared_remains(remains.id());
    player.record(Deed::ClearedRemains);

    VQNet::GCRemoveRemainsData reply;
    reply.set_remainsuuid(request.remainsuuid());
    player.send(reply);
    // Sent after the id was added to the cleared ones, so that the client's new list is without
    // them.
    player.send(describeRemains(player));
}

}  // namespace

void defineUpkeep(Rules& rules) {
    // Production runs on the tick; the other rules here wait for a request.
    rules.onTick(collect);
    rules.on(moveBuilding);
    rules.on(switchPower);
    rules.on(openEnergyManager);
    rules.on(aimCannon);
    rules.on(openBuilderPanel);
    rules.on(hireBuilder);
    rules.on(clearRemains);
}

}  // namespace standin
