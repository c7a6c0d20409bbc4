#pragma once

#include "controller/model/ControlModel.h"

/// The home base's touch mode: it hands touches to the buildings, which select and drag themselves.
class MoveModel : public ControlModel {
public:
    static MoveModel* create() { return engine::make<MoveModel>(); }

    bool touchBegan(const engine::Touch& touch, bool multi) override;
    bool touchMoved(const engine::Touch& touch, bool multi) override;
    bool touchEnded(const engine::Touch& touch, bool multi) override;
};
