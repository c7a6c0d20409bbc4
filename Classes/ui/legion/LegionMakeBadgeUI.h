#pragma once

#include "ui/legion/LegionPage.h"

/// Chooses a badge, a floor and a glyph of 14 each, straight into the hub's badge record.
class LegionMakeBadgeUI : public LegionPage {
public:
    LegionMakeBadgeUI(LegionEnterUI* hub, int floor, int glyph) : LegionPage(hub), floor_(floor), glyph_(glyph) {}
    static LegionMakeBadgeUI* create(LegionEnterUI* hub, int floor, int glyph) {
        return engine::make<LegionMakeBadgeUI>(hub, floor, glyph);
    }
    bool init() override;

    void initTwoBtnClk(int floor, int glyph);

private:
    /// Binds the preview, the two rows of 14 and the buttons.
    void LoadLegionMakeBadgPanel();
    /// Back to the page that opened the maker, which then shows the hub's badge record.
    void MakeBadgeBtnClk();
    void BadgeBordBtnClk(int floor);
    void ScaulptureBtnClk(int glyph);

    Layout layout_;
    int floor_;
    int glyph_;
};
