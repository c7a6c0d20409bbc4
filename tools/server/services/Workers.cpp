/*
 * Keeps track of builders and describes workers to the client. A builder is a stored row whose
 * site is a building's uuid, or empty while idle, and a building's crew is whichever builders name
 * it, so there is no second list to keep in step. Collectors are not stored but made up from their
 * storage whenever they are described. Assigning and releasing change the row and push the move
 * together.
 */
#include "server/services/Workers.h"

#include "balance/Texts.h"
#include "net/data/Resource.pb.h"
#include "net/data/Worker.pb.h"
#include "server/core/Rows.h"
#include "server/services/Base.h"

namespace standin {
namespace {

enum WorkerType { kBuilder = 1, kCrystalCollector = 2, kGasCollector = 3 };

constexpr int kBuilderId = 401001;
constexpr int kCrystalCollectorId = 403001;
constexpr int kGasCollectorId = 404001;
constexpr int kCollectorsPerStorage = 2;
constexpr int kCollectSeconds = 4;
constexpr int kWalkingSpeed = 80;
/// The client's panel shows a crew's speed as 80 plus each builder's share.
constexpr int kBaseSpeedPercent = 80;
constexpr int kSpeedPercentPerBuilder = 20;

const std::string& centerUuid(Player player) {
    return buildingsOf(player, balance::BASE_CENTER).at(0)->uuid();
}

VQNet::WorkerInfoData describeWorker(const std::string& uuid, WorkerType type, int id, const std::string& home) {
    VQNet::WorkerInfoData record;
    record.set_workeruuid(uuid);
    record.set_type(type);
    record.set_workerid(id);
    record.set_frombuildinguuid(home);
    record.set_grid(balance::gridText(1));
    record.set_speed(kWalkingSpeed);
    record.set_movespeed(kWalkingSpeed);
    return record;
}

// The busy and free messages hold the same list of moves, so one template fills either.
template <class Push>
void announceMove(Player player, const Builder& builder, const std::string& site) {
    Push push;
    VQNet::WorkerBuildingData& move = *push.add_worker();
    move.set_uuid(builder.uuid());
    move.set_type(kBuilder);
    move.set_bornbuildinguuid(centerUuid(player));
    move.set_relaxbuildinguuid(site);
    player.send(push);
}

}  // namespace

void addBuilder(Player player) {
    // Without a site, the new builder counts as idle at once.
    player.state<Base>().add_builders()->set_uuid(player.world().newUuid("builder"));
}

Builder* findIdleBuilder(Player player) {
    return findRow(*player.state<Base>().mutable_builders(), &Builder::site, "");
}

void assignBuilder(Player player, Builder& builder, const Building& site) {
    builder.set_site(site.uuid());
    announceMove<VQNet::GCBusyWorkerInfoData>(player, builder, site.uuid());
}

void releaseBuilder(Player player, Builder& builder) {
    // Announced first: the site is passed by reference to the builder's own field, which
    // clear_site() empties.
    announceMove<VQNet::GCFreeWorkerInfoData>(player, builder, builder.site());
    builder.clear_site();
}

void releaseCrew(Player player, const Building& site) {
    // Goes through all builders, as several may share a site. Releasing clears a field and leaves
    // the rows in place, so the loop can go on.
    for (Builder& builder : *player.state<Base>().mutable_builders()) {
        if (builder.site() == site.uuid()) releaseBuilder(player, builder);
    }
}

int workSpeedPercent(Player player, const Building& site) {
    const auto crew = std::ranges::count(player.state<Base>().builders(), site.uuid(), &Builder::site);
    // One builder gives 80 + 20 = 100, three give 140, and an empty crew 80.
    return kBaseSpeedPercent + static_cast<int>(crew) * kSpeedPercentPerBuilder;
}

int64_t secondsUntilDone(Player player, const Building& site) {
    // The crew's speed does not enter here, so work_ends_at must already reflect it; assigning or
    // releasing a builder leaves that time alone.
    return player.world().secondsUntil(site.work_ends_at());
}

WorkerRecords describeBuilders(Player player) {
    WorkerRecords records;
    for (const Builder& builder : player.state<Base>().builders()) {
        VQNet::WorkerInfoData& record = *records.Add();
        record = describeWorker(builder.uuid(), kBuilder, kBuilderId, centerUuid(player));
        record.set_buildspeed(kSpeedPercentPerBuilder / 100.0f);
        // An idle builder has no building to look up, so the fields below stay unset.
        if (builder.site().empty()) continue;

        const Building& site = ownBuilding(player, builder.site());
        const balance::Building& kind = player.catalog().building(site.type());
        record.set_buildinguuid(site.uuid());
        record.set_buildingnamestringid(textIds(kind).name);
        record.set_leftbuildtime(player.world().secondsUntil(site.work_ends_at()));
        // The work under way leads to the next level, so a site at level 0 takes the time of level
        // 1.
        record.set_buildingbuildtime(at(kind.seconds(), site.level() + 1) * kSecond);
    }
    return records;
}

WorkerRecords describeCollectors(const Building& storage) {
    const bool gas = storage.type() == balance::GAS_STORAGE;
    WorkerRecords records;
    if (storage.level() == 0 || (!gas && storage.type() != balance::CRYSTAL_STORAGE)) return records;

    for (int number = 1; number <= kCollectorsPerStorage; ++number) {
        VQNet::WorkerInfoData& record = *records.Add();
        // The uuid is made from the storage's and the number, so a hauler keeps it from one call
        // to the next.
        record =
            describeWorker(fmt::format("{}-hauler-{}", storage.uuid(), number), gas ? kGasCollector : kCrystalCollector,
                           gas ? kGasCollectorId : kCrystalCollectorId, storage.uuid());
        record.set_buildinguuid(storage.uuid());
        // Unequal passes keep the haulers from walking in step.
        record.set_crystalcollectspeed(kCollectSeconds + number);
        // Hauler 1 gets 4 + 1 = 5 and hauler 2 gets 6, in both fields whichever resource the
        // storage holds.
        record.set_gascollectspeed(kCollectSeconds + number);
    }
    return records;
}

void sendCollectorsToWork(Player player) {
    VQNet::GCAllCollectionWorkerData push;
    for (const Building& storage : player.state<Base>().buildings()) {
        // Other buildings yield an empty list, so no check of the type is needed.
        for (const VQNet::WorkerInfoData& collector : describeCollectors(storage)) {
            VQNet::CollectionWorkerInfoData& entry = *push.add_collectionworkerinfodata();
            *entry.mutable_workerinfodata() = collector;
            entry.set_buildinguuid(storage.uuid());
        }
    }
    player.send(push);
}

}  // namespace standin
