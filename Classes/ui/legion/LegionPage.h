#pragma once

#include "ui/BaseUI.h"

class LegionEnterUI;

/// A view or popup of the legion hub, which creates it, shows and hides it, and outlives it.
class LegionPage : public BaseUI {
public:
    explicit LegionPage(LegionEnterUI* hub) : hub_(hub) {}

    /// Shows the page and lets it take touches, or neither.
    virtual void setPresent(bool present) {
        setVisible(present);
        getTouchGroup()->setTouchEnabled(present);
    }

protected:
    LegionEnterUI& hub() const { return *hub_; }
    /// Shows the text of a text id as a tip.
    static void tip(std::string_view textId);

private:
    LegionEnterUI* hub_;
};
