#pragma once

#include "net/data/Common.pb.h"
#include "server/core/Player.h"
#include "server/services/Holdings.pb.h"

namespace standin {

using WorkerRecords = google::protobuf::RepeatedPtrField<VQNet::WorkerInfoData>;

void addBuilder(Player player);
/// Null if all are at work.
Builder* findIdleBuilder(Player player);
/// These tell the client, too.
void assignBuilder(Player player, Builder& builder, const Building& site);
void releaseBuilder(Player player, Builder& builder);
void releaseCrew(Player player, const Building& site);

/// How fast the crew of a site works: 100 for one builder, and more with each further one.
int workSpeedPercent(Player player, const Building& site);
/// How long the site's work still takes at its crew's pace. The client counts this down on the building, shows it
/// and prices finishing now from it, as the speed-up panel promised when the crew changed.
int64_t secondsUntilDone(Player player, const Building& site);

WorkerRecords describeBuilders(Player player);
/// The haulers of a finished crystal or gas storage; none for any other building.
WorkerRecords describeCollectors(const Building& storage);
/// Sets every hauler on the map going.
void sendCollectorsToWork(Player player);

}  // namespace standin
