#pragma once

#include "core/camera/CZoom.h"

class GridMapRender;

/// The camera of a map world. It offers each touch to the world first, and only pans or zooms with the moves that the
/// world leaves.
class MapZoomController : public CZoom {
public:
    static MapZoomController* create(GridMapRender* world) { return engine::make<MapZoomController>(world); }
    explicit MapZoomController(GridMapRender* world);

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

protected:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    bool isMultiTouch() const { return getZoomTouchNum() > 1; }

    GridMapRender* world_;
};
