#pragma once

#include "engine/core/Object.h"

class GridMap;
class GridMapRender;

/// Remembers the current map world and its model for code that holds no game layer. Both read null once they are gone.
class GameResource {
public:
    static GameResource* shareInstance();
    static void releaseShareInstance();

    GridMapRender* getRenderDelegate() const { return render_; }
    void setRenderDelegate(GridMapRender* render);
    GridMap* getGridMapDelegate() const { return map_; }
    void setGridMapDelegate(GridMap* map);
    /// The map world belongs to its game layer, so there is nothing to release here.
    void releaseMapRender() {}

private:
    engine::Weak<GridMapRender> render_;
    engine::Weak<GridMap> map_;
};
