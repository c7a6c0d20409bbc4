#pragma once

#include <string>

#include "ui/BaseUI.h"

/// What a sweep brought: the gains in a row, and the commander's experience.
class PVEClearUI : public BaseUI {
public:
    static PVEClearUI* create() { return engine::make<PVEClearUI>(); }
    bool init() override;

    void setTypeWin();
    void loadWinData();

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
