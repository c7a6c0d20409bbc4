/*
 * Fills the offer lists from server replies: the building lists are assigned whole, while treasure
 * offers pass one by one through the pending record.
 */
#include "data/game/StoreData.h"

#include "data/record/Convert.h"
#include "net/data/Store.pb.h"

void StoreData::setBuildingOffers(const VQNet::GCOpenStoreData& reply) {
    resourceBuildings_ = allFromWire<StoreBuildingsInfo>(reply.resourcebuildingsdata());
    defenceBuildings_ = allFromWire<StoreBuildingsInfo>(reply.defensebuildingsdata());
    armyBuildings_ = allFromWire<StoreBuildingsInfo>(reply.armybuildingsdata());
}

void StoreData::updateStoreBuildingsInfoData(const VQNet::StoreBuildingsInfoData& wire) {
    pendingBuilding_ = StoreBuildingsInfo::fromWire(wire);
}

// The pending building offer survives, so an add call after this would still append it.
void StoreData::clearStoreBuildingVector() {
    resourceBuildings_.clear();
    defenceBuildings_.clear();
    armyBuildings_.clear();
}

void StoreData::setResourceOffers(const VQNet::GCOpenStoreData& reply) {
    clearStoreResourceVector();
    // Leaves the reply's last offer in pendingResource_; a reply without offers leaves the earlier
    // one there.
    for (const auto& offer : reply.resourcedata()) updateStoreResourceInfoData(offer);
}

void StoreData::updateStoreResourceInfoData(const VQNet::StoreResourceInfoData& wire) {
    pendingResource_ = StoreResourceInfo::fromWire(wire);
    resources_.push_back(pendingResource_);
}
