#pragma once

#include <string>

#include "ui/BaseUI.h"

/// What a sweep brought: the gains in a row, and the commander's experience. With no ticket left, the same page offers
/// one for star stones instead.
class PVEClearUI : public BaseUI {
public:
    static PVEClearUI* create() { return engine::make<PVEClearUI>(); }
    bool init() override;

    void setTypeWin();
    void loadWinData();
    /// Shows the ticket page at the ticket price; the owner binds its cost and cancel buttons.
    void setTypeLackClearTimes();

    ButtonHandle getWinSureBtn() const { return layout_.button("sureBtnWin"); }
    ButtonHandle getCancelBtn() const { return layout_.button("cancelBtn"); }
    ButtonHandle getCostBtn() const { return layout_.button("sureBtn"); }
    int getRaidsPrice() const { return ticketPrice_; }
    void setRaidsPrice(int price) { ticketPrice_ = price; }

private:
    void addGainItem(const std::string& picture, int count, int frameKind, engine::Vec2 position, float scale);
    void showExperience(int gained);

    Layout layout_;
    int ticketPrice_ = 0;
};
