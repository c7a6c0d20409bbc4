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
    void setRemoveCallback(std::function<void()> removed);

private:
    Layout layout_;
};
