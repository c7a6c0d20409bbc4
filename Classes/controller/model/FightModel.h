#pragma once

#include "controller/model/ControlModel.h"

/// A battle's touch mode: a tap deploys or orders, and a finger held on the air landing area keeps dropping aircraft.
class FightModel : public ControlModel {
public:
    static FightModel* create() { return engine::make<FightModel>(); }

    bool touchBegan(const engine::Touch& touch, bool multi) override;
    bool touchMoved(const engine::Touch& touch, bool multi) override;
    bool touchEnded(const engine::Touch& touch, bool multi) override;

private:
    /// Whether this release belongs to a two-finger gesture, which never taps.
    bool endsTwoFingerGesture(bool multi);

    bool multiTouchReleased_ = false;
};
