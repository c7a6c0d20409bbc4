#pragma once

#include "engine/core/Object.h"

class Building;
class GridMap;
class GridMapRender;

namespace VQNet {
class CGChangeAllResourcePathInfoData;
class ResourceStoreInfo;
}  // namespace VQNet

/// Tells the server how far the home base's storages are from its deposits. It lives for one report.
class ResourcePath : public engine::Object {
public:
    static ResourcePath* create() { return engine::make<ResourcePath>(); }

    GridMapRender* getGridMapRender() const { return render_; }
    void setGridMapRender(GridMapRender* render) { render_ = render; }
    GridMap* getMyGridMap() const { return map_; }
    void setMyGridMap(GridMap* map) { map_ = map; }

    /// The straight distance between two tiles, in whole pixels.
    int getPathLenth(int x1, int y1, int x2, int y2) const;
    /// One entry for each storage and each deposit of its resource, crystal first.
    VQNet::CGChangeAllResourcePathInfoData getPathInfos() const;
    /// Yields the storage that the entry names, or null. The amount is not applied: a storage shows the player's total.
    Building* updateResourceStoreResourceNum(const VQNet::ResourceStoreInfo& info) const;

private:
    GridMapRender* render_ = nullptr;
    GridMap* map_ = nullptr;
};
