#pragma once

#include <string>

#include "ui/building/BuildingDialog.h"

/// Asks whether to dismantle a piece and names one gain. No screen opens it: the dismantle section breaks pieces
/// without asking.
class DismantleResultUI : public QuestionPopup {
public:
    static DismantleResultUI* create() { return engine::make<DismantleResultUI>(); }

    void initData();
    void setItemName(const std::string& name);
    /// A kind and an amount, joined by ";": 1 star stones, 2 crystal, 3 gas, 4 titanium, 5 atoms.
    void setAddStarNum(const std::string& amount);
    void setButton(Handler ok);
};
