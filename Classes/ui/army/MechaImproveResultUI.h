#pragma once

#include <functional>

#include "ui/BaseUI.h"

/// Tells how an improvement of a mecha went. Any touch closes it.
class MechaImproveResultUI : public BaseUI {
public:
    enum MECHA_IMPROVE_RESULT_TYPE { Failure = 0, Success = 1, Lucky = 2 };

    static MechaImproveResultUI* create() { return engine::make<MechaImproveResultUI>(); }
    bool init() override;

    void setResultType(int outcome);
    /// What any touch does; without one a touch does nothing.
    void setRemoveCallback(std::function<void()> removed) { removed_ = std::move(removed); }
    /// Anywhere in the window, margins included, a touch closes the popup as it begins.
    bool handleTouchBegan(const engine::Touch& touch) override;

private:
    Layout layout_;
    std::function<void()> removed_;
};
