#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Touch.h"

class GridMapRender;

/// Decides what a touch means on one kind of map. The map world holds one mode at a time and activates it; an inactive
/// mode answers false to everything. `multi` says that more than one finger is down.
class ControlModel : public engine::Object {
public:
    virtual void active() { isActive_ = true; }
    virtual void exit() { isActive_ = false; }
    bool getIsActive() const { return isActive_; }
    void setIsActive(bool active) { isActive_ = active; }
    /// The world that installs the mode introduces itself.
    void setMapRender(GridMapRender* world) { world_ = world; }

    virtual bool touchBegan(const engine::Touch&, bool /*multi*/) { return isActive_; }
    /// True consumes the move, so that the camera does not pan.
    virtual bool touchMoved(const engine::Touch&, bool /*multi*/) { return isActive_; }
    virtual bool touchEnded(const engine::Touch&, bool /*multi*/) { return isActive_; }
    virtual bool touchClick(const engine::Touch&) { return isActive_; }

protected:
    GridMapRender& world() const { return *world_; }

private:
    GridMapRender* world_ = nullptr;
    bool isActive_ = false;
};
