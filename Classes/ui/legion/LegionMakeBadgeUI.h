#pragma once

#include "ui/legion/LegionPage.h"

/// Chooses a badge, a floor and a glyph of 14 each, straight into the hub's badge record.
class LegionMakeBadgeUI : public LegionPage {
public:
    using LegionPage::LegionPage;
    static LegionMakeBadgeUI* create(LegionEnterUI* hub) { return engine::make<LegionMakeBadgeUI>(hub); }
    bool init() override;

    /// Chooses as if both had been tapped.
    void initTwoBtnClk(int floor, int glyph);
    void SetSubNodeTouchEnable(bool on);
    void setPresent(bool present) override;

private:
    /// Binds the preview, the two rows of 14 and the buttons.
    void LoadLegionMakeBadgPanel();
    /// Back to the page that opened the maker, which then shows the hub's badge record.
    void MakeBadgeBtnClk();
    void BadgeBordBtnClk(int floor);
    void ScaulptureBtnClk(int glyph);

    Layout layout_;
    int floor_ = 0;
    int glyph_ = 0;
};
