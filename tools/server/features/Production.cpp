// Training troops: the queues of the barracks and the spacecraft centres, and their clocks.
#include "balance/Texts.h"
#include "server/core/Rules.h"
#include "server/features/Production.pb.h"
#include "server/services/Army.h"
#include "server/services/Base.h"
#include "server/services/Wallet.h"

namespace standin {
namespace {

using balance::Troop;

constexpr int kMostInOneOrder = 10;

bool trainsTroops(const Building& building) {
    return building.type() == balance::BARRACKS || building.type() == balance::SPACECRAFT_CENTER;
}

// Every request that names a factory passes through here, so the handlers can rely on a finished
// building that trains troops.
Building& ownFactory(Player player, const std::string& uuid) {
    Building& factory = ownBuilding(player, uuid);
    require(trainsTroops(factory), "That building trains no troops.");
    require(factory.level() > 0, "That building is not finished yet.");
    return factory;
}

// Creates the queue the first time a factory is used, so callers always get one, possibly without
// entries. The reference points into the player's state, and changes to it are kept.
TrainingQueue& queueOf(Player player, const Building& factory) {
    auto& queues = *player.state<Training>().mutable_queues();
    if (TrainingQueue* queue = findRow(queues, &TrainingQueue::factory, factory.uuid())) return *queue;
    TrainingQueue& queue = *queues.Add();
    queue.set_factory(factory.uuid());
    return queue;
}

int64_t trainingMs(Player player, int type) {
    return player.catalog().troop(type).seconds() * kSecond;
}
int spaceOf(Player player, int type) {
    return player.catalog().troop(type).space();
}

// Measured in population space rather than heads: three troops of space 2 and one of space 5 take
// 11.
int queuedSpace(Player player, const TrainingQueue& queue) {
    int space = 0;
    for (const QueuedTroops& entry : queue.entries()) space += entry.count() * spaceOf(player, entry.type());
    return space;
}

// Never negative, even when the population in use exceeds the capacity.
int freeRoom(Player player) {
    return std::max(0, populationCapacity(player) - populationUsed(player));
}

/// Brings the first unit's training up to now. It stands still while it could not find room once done.
void catchUpHead(Player player, TrainingQueue& queue) {
    // Adds the time since the last catch-up, then restarts the clock from now, so calling it twice
    // in a row counts nothing twice. With 4000 ms done, started at 10000 and now at 13000, it
    // becomes 7000 ms done from 13000. A clock that went back adds nothing.
    queue.set_head_done_ms(queue.head_done_ms() + std::max<int64_t>(0, player.now() - queue.head_started_at()));
    queue.set_head_started_at(player.now());
    // Time that passes over an empty queue must not count towards the next order.
    if (queue.entries().empty()) queue.set_head_done_ms(0);
}

/// The times that the client shows, in seconds: until all is done, for the first unit, and the part that has to
/// wait for population room.
struct QueueTimes {
    int64_t total = 0;
    int64_t head = 0;
    int64_t waiting = 0;
};

// Rounds up so that the client's countdown does not end before the unit is done: 1500 ms gives 2
// seconds, and 0 stays 0.
int64_t roundedUpSeconds(int64_t ms) {
    return (ms + kSecond - 1) / kSecond;
}

// Plays the queue forward unit by unit against the free room. Take room 5 and two units of space 3
// and 10 seconds each, the first 4 seconds along: the first needs 6 seconds and leaves room 2, so
// the second waits. Total is 16, head 6 and waiting 10. Call catchUpHead first, or the head's
// progress is out of date.
QueueTimes timesOf(Player player, const TrainingQueue& queue) {
    int room = freeRoom(player);
    bool stalled = false;
    int64_t totalMs = 0;
    int64_t waitingMs = 0;
    bool first = true;
    for (const QueuedTroops& entry : queue.entries()) {
        for (int i = 0; i < entry.count(); ++i) {
            const int64_t ms = trainingMs(player, entry.type()) -
                               (first ? std::min(queue.head_done_ms(), trainingMs(player, entry.type())) : 0);
            first = false;
            totalMs += ms;
            // Once one unit lacks room, all behind it wait too, even smaller ones that would fit,
            // because units leave strictly in order.
            stalled = stalled || room < spaceOf(player, entry.type());
            if (stalled)
                waitingMs += ms;
            else
                room -= spaceOf(player, entry.type());
        }
    }
    QueueTimes times;
    times.total = roundedUpSeconds(totalMs);
    times.waiting = roundedUpSeconds(waitingMs);
    if (!queue.entries().empty()) {
        const int64_t need = trainingMs(player, queue.entries(0).type());
        times.head = roundedUpSeconds(need - std::min(queue.head_done_ms(), need));
    }
    return times;
}

/// Fills the figures that every production reply carries.
template <class Reply>
void describeQueue(Player player, const Building& factory, const TrainingQueue& queue, Reply& reply) {
    const QueueTimes times = timesOf(player, queue);
    reply.set_buildinguuid(factory.uuid());
    reply.set_makequeue(queuedSpace(player, queue));
    reply.set_makequeuemax(capacityOf(player.catalog(), factory));
    reply.set_cd(times.total);
    reply.set_population(populationUsed(player));
    reply.set_populationmax(populationCapacity(player));
    reply.set_nexttrooplefttime(times.head);
    reply.set_resttrooplefttime(times.waiting);
}

Goods priceOf(const Troop& troop, int count) {
    Goods price = troop.cost();
    return scaled(price, count);
}

void trainDueUnits(Player player);

void openPanel(Player player, const VQNet::CGOpenBuildTroopsPanelData& request) {
    Building& factory = ownFactory(player, request.buildinguuid());
    // A unit whose time is up leaves first: the client counts it out on its own clock, and a queue that still held
    // it would read one unit, and its time, too many.
    trainDueUnits(player);
    TrainingQueue& queue = queueOf(player, factory);
    catchUpHead(player, queue);

    VQNet::GCOpenBuildTroopsPanelData reply;
    describeQueue(player, factory, queue, reply);
    for (const Troop& troop : player.catalog().book().troop()) {
        // An unset factory field reads as its default value, which could equal a real building
        // type, so its presence is tested first.
        if (troop.has_factory() && troop.factory() == factory.type())
            *reply.add_troopinfodata() = describeTroop(player, troop);
    }
    for (const QueuedTroops& entry : queue.entries()) {
        const Troop& troop = player.catalog().troop(entry.type());
        VQNet::SimpleTroopInfoData& row = *reply.add_buildtroopdata();
        row.set_trooptype(troop.type());
        row.set_icon(troop.art());
        row.set_num(entry.count());
        row.set_id(troop.id());
        row.set_workerscosttime(troop.seconds());
        row.set_name(textIds(troop).name);
    }
    player.send(reply);
}

void order(Player player, const VQNet::CGBuildTroopsData& request) {
    Building& factory = ownFactory(player, request.buildinguuid());
    const Troop& troop = required(player.catalog().findTroop(request.trooptype()), "There is no such troop.");
    require(troop.has_factory() && troop.factory() == factory.type(), "That building does not train this troop.");
    require(isUnlocked(player, troop), "Upgrade the building to train this troop.");
    // Also keeps zero and negative numbers out of the space and price sums below.
    require(request.num() >= 1 && request.num() <= kMostInOneOrder, "That is not a number of troops to train.");
    // Units that are already due leave first, so they do not take up queue space that this order
    // could use.
    trainDueUnits(player);
    TrainingQueue& queue = queueOf(player, factory);
    require(queuedSpace(player, queue) + request.num() * troop.space() <= capacityOf(player.catalog(), factory),
            "The training queue is full.");
    chargeOrBuy(player, priceOf(troop, request.num()));

    // Must run before the entry is added. While the queue is still empty this clears the idle
    // time; afterwards, that time would count as training already done.
    catchUpHead(player, queue);
    // Each type has a single entry, which cancel relies on to find it. Ordering 3 more of a type
    // with 2 queued makes 5 in its old place, ahead of types ordered later.
    QueuedTroops* entry = findRow(*queue.mutable_entries(), &QueuedTroops::type, troop.type());
    if (!entry) {
        entry = queue.add_entries();
        entry->set_type(troop.type());
    }
    entry->set_count(entry->count() + request.num());

    VQNet::GCBuildTroopsData reply;
    describeQueue(player, factory, queue, reply);
    reply.set_trooptype(troop.type());
    reply.set_num(request.num());
    player.send(reply);
    // The client orders again only once properties have arrived, whether or not anything was charged.
    player.announce(Property::Energy);
}

void cancel(Player player, const VQNet::CGCancelBuildTroopsData& request) {
    Building& factory = ownFactory(player, request.buildinguuid());
    TrainingQueue& queue = queueOf(player, factory);
    catchUpHead(player, queue);
    auto& entries = *queue.mutable_entries();
    QueuedTroops& entry =
        required(findRow(entries, &QueuedTroops::type, request.trooptype()), "No such troop is in training.");
    // A request for 0 or fewer cancels one, and one for more than are queued cancels them all. An
    // entry never stays at count 0, so the bounds are valid.
    const int count = std::clamp(request.num(), 1, entry.count());
    // Noted before the erase below, after which the reference to the entry must not be used. If
    // some units of the head type remain, the next one keeps the progress made.
    const bool wasHead = &entry == &entries[0];
    entry.set_count(entry.count() - count);
    if (entry.count() == 0) {
        eraseRows(entries, [](const QueuedTroops& each) { return each.count() == 0; });
        // The next kind begins from scratch.
        if (wasHead) queue.set_head_done_ms(0);
    }
    // Gives back the catalogue cost of the cancelled units, whatever progress the first had made.
    grant(player, priceOf(player.catalog().troop(request.trooptype()), count));

    VQNet::GCCancelBuildTroopsData reply;
    describeQueue(player, factory, queue, reply);
    reply.set_trooptype(request.trooptype());
    reply.set_num(count);
    player.send(reply);
    player.announce(Property::Energy);
}

// Needs a queue that is not empty, and leaves head_done_ms to the caller: trainDueUnits subtracts
// one unit's time, finishAll resets it. The entry goes once its last unit is out, so nothing may
// use head after that.
VQNet::TroopBuildedBaseInfoData trainOne(Player player, TrainingQueue& queue, const Building& factory) {
    QueuedTroops& head = *queue.mutable_entries(0);
    const Unit& unit = addUnit(player, head.type(), factory);
    player.record(Deed::TrainedTroop);
    head.set_count(head.count() - 1);
    if (head.count() <= 0) queue.mutable_entries()->erase(queue.mutable_entries()->begin());
    return describeUnit(unit);
}

void finishAll(Player player, const VQNet::CGFinishBuildTroopsData& request) {
    Building& factory = ownFactory(player, request.buildinguuid());
    TrainingQueue& queue = queueOf(player, factory);
    catchUpHead(player, queue);
    require(!queue.entries().empty(), "Nothing is in training.");
    // All or nothing: the whole queue must fit, or none of it is finished.
    require(queuedSpace(player, queue) <= freeRoom(player), "There is no room for these troops.");
    // Priced on the time still left, so it has to be worked out before the queue is emptied.
    // During the tutorial it is free.
    if (player.hasFinishedTutorial()) charge(player, starStones(starsForTime(timesOf(player, queue).total)));

    VQNet::GCFinishBuildTroopsData reply;
    reply.set_buildinguuid(factory.uuid());
    while (!queue.entries().empty()) *reply.add_troopinfodata() = trainOne(player, queue, factory);
    queue.set_head_done_ms(0);
    player.send(reply);
}

// Lets out every unit whose time is up, in every queue of the player. Surplus time carries over:
// with 25 seconds done on 10-second units, two leave and the third starts with 5 seconds. Each
// unit goes to the client in its own message.
void trainDueUnits(Player player) {
    for (TrainingQueue& queue : *player.state<Training>().mutable_queues()) {
        catchUpHead(player, queue);
        const Building* factory = findRow(player.state<Base>().buildings(), &Building::uuid, queue.factory());
        if (!factory) {
            // The factory no longer exists, so its troops are dropped; the next catch-up clears
            // the leftover progress.
            queue.clear_entries();
            continue;
        }
        while (!queue.entries().empty()) {
            const int type = queue.entries(0).type();
            if (queue.head_done_ms() < trainingMs(player, type)) break;
            if (freeRoom(player) < spaceOf(player, type)) {
                // Caps the progress at one finished unit. Otherwise the time spent waiting for
                // room would pile up and finish the units behind it at once when room appears.
                queue.set_head_done_ms(trainingMs(player, type));
                break;
            }
            queue.set_head_done_ms(queue.head_done_ms() - trainingMs(player, type));
            VQNet::GCFinishBuildTroopsData push;
            push.set_buildinguuid(factory->uuid());
            *push.add_troopinfodata() = trainOne(player, queue, *factory);
            player.send(push);
        }
        if (queue.entries().empty()) queue.set_head_done_ms(0);
    }
}

}  // namespace

// Besides the tick, opening the panel and ordering also run trainDueUnits, so neither depends on
// when the last tick came.
void defineProduction(Rules& rules) {
    rules.on(openPanel);
    rules.on(order).orReply<VQNet::GCBuildTroopsData>();
    rules.on(cancel).orReply<VQNet::GCCancelBuildTroopsData>();
    rules.on(finishAll);
    rules.onTick(trainDueUnits);
}

}  // namespace standin
