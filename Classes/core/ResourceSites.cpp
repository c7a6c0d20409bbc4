/*
 * Picks a resource's sites out of the map's buildings: deposits by class and type id, storages by
 * building type.
 */
#include "core/ResourceSites.h"

#include "core/GridMapRender.h"
#include "tile/building/ResourceStorage.h"

namespace {

constexpr int kFirstCrystalId = 1;
constexpr int kFirstGasId = 18;
constexpr int kLastGasId = 19;

// Crystal deposits have ids 1 to 17, gas deposits 18 and 19.
bool isDepositId(int id, CollectType resource) {
    if (resource == CollectType::Gas) return id >= kFirstGasId && id <= kLastGasId;
    return id >= kFirstCrystalId && id < kFirstGasId;
}

}  // namespace

std::vector<ResourceStorage*> findDeposits(const GridMapRender& world, CollectType resource) {
    std::vector<ResourceStorage*> deposits;
    for (Building* building : world.getBuildinges()) {
        auto* deposit = dynamic_cast<ResourceStorage*>(building);
        // A GasCollection can also pass the first cast, so it is ruled out by class before its id
        // is looked at.
        if (!deposit || dynamic_cast<GasCollection*>(deposit)) continue;
        if (isDepositId(deposit->getTypeId(), resource)) deposits.push_back(deposit);
    }
    return deposits;
}

std::vector<Building*> findStorages(const GridMapRender& world, CollectType resource) {
    // This goes by the building record, which a deposit does not fill.
    return world.getBuildinges(resource == CollectType::Gas ? BuildingEum::GAS_STORAGE : BuildingEum::CRYSTAL_STORAGE);
}
