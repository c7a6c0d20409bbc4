#pragma once

#include "ui/BaseUI.h"

/// A tip beside a legion member's call for troops, with a contact and a visit button; either one puts it away.
class LegionSupportTipUI : public BaseUI {
public:
    static constexpr engine::Size kLayoutSize{1014, 500};

    static LegionSupportTipUI* create() { return engine::make<LegionSupportTipUI>(); }
    /// Fails when the layout lacks either button.
    bool init() override;

private:
    void putAway();

    Layout layout_;
};
