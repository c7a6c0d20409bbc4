#pragma once

#include "ui/BaseUI.h"

class LegionEnterUI;
class LegionMyLegionUI;

/// The manage menu of the own legion page: one button for each right that the player's position grants. A button runs
/// the page's action of that name; any touch closes the menu.
class LegionManageMenu : public BaseUI {
public:
    static LegionManageMenu* create() { return engine::make<LegionManageMenu>(); }
    bool init() override;

    void setLegionEnterUIPtr(LegionEnterUI* hub) { hub_ = hub; }
    LegionMyLegionUI* getLegionMyLegionUI() const { return page_; }
    void setLegionMyLegionUI(LegionMyLegionUI* page) { page_ = page; }
    void loadMenu() { setMenuDisplay(); }

private:
    void setMenuDisplay();
    void upgradeBtnClk();
    void setBtnClk();
    void applyBtnClk();
    void dismissBtnClk();
    void close();

    Layout layout_;
    engine::Weak<LegionEnterUI> hub_;
    engine::Weak<LegionMyLegionUI> page_;
};
