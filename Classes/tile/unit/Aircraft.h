#pragma once

#include "tile/unit/Soldier.h"

/// A soldier that flies straight to its target.
class Aircraft : public Soldier {
public:
    static Aircraft* create(GridMapRender* render) { return engine::make<Aircraft>(render); }
    using Soldier::Soldier;
    bool init() override;

protected:
    void getMovePathPointList() override;
};
