/*
 * Pairs storages with deposits to report their distances, and finds a building by its UID. The
 * render and the map must both be set before any of this is called, as they start null and are
 * used unchecked.
 */
#include "util/path/ResourcePath.h"

#include "core/GridMapRender.h"
#include "core/ResourceSites.h"
#include "net/data/Resource.pb.h"
#include "tile/building/ResourceStorage.h"

int ResourcePath::getPathLenth(int x1, int y1, int x2, int y2) const {
    // The fraction is cut off: 12.9 becomes 12.
    return static_cast<int>(map_->tileToPixel({x1, y1}).distanceTo(map_->tileToPixel({x2, y2})));
}

VQNet::CGChangeAllResourcePathInfoData ResourcePath::getPathInfos() const {
    VQNet::CGChangeAllResourcePathInfoData report;
    for (const CollectType resource : {CollectType::Crystal, CollectType::Gas}) {
        const std::vector<ResourceStorage*> deposits = findDeposits(*render_, resource);
        for (const Building* storage : findStorages(*render_, resource)) {
            const engine::Vec2 tile = map_->pixelToTile(storage->getPosition());
            // Two storages and three deposits of a resource give six entries; without a deposit,
            // its storages do not appear.
            for (const ResourceStorage* deposit : deposits) {
                VQNet::PathInfoData* entry = report.add_pathinfodata();
                entry->set_buildinguuid(storage->getCommonBuildingDetailInfo().buildingUUID);
                entry->set_pathlength(
                    getPathLenth(static_cast<int>(tile.x), static_cast<int>(tile.y), deposit->getX(), deposit->getY()));
            }
        }
    }
    return report;
}

Building* ResourcePath::updateResourceStoreResourceNum(const VQNet::ResourceStoreInfo& info) const {
    for (Building* building : render_->getBuildinges()) {
        // Only the UID is compared, not the kind of building.
        if (building->getObjectUID() == info.buildinguuid()) return building;
    }
    return nullptr;
}
