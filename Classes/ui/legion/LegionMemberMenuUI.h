/*
 * Runs a two-step menu in one layout, first the actions and then the positions, each step switched
 * on and off by its own method.
 */
#pragma once

#include <vector>

#include "data/record/LegionRecords.h"
#include "ui/legion/LegionPage.h"

/// The menu on another member: contact, and, as the player's position allows, a new position or expulsion.
class LegionMemberMenuUI : public LegionPage {
public:
    LegionMemberMenuUI(LegionEnterUI* hub, LegionMemberInfoData member) : LegionPage(hub), member_(std::move(member)) {}
    static LegionMemberMenuUI* create(LegionEnterUI* hub, const LegionMemberInfoData& member) {
        return engine::make<LegionMemberMenuUI>(hub, member);
    }
    bool init() override;

private:
    void loadMenu();
    void setMenuDisplay();
    void loadPositionNum();
    void setFirstMenuEnable(bool enabled);
    void setSecondMenuEnable(bool enabled);
    void visitBtnClk();
    void mailBtnClk();
    void jobAdjustBtnClk();
    void fireBtnClk();
    void posBtnClk(int position);

    Layout layout_;
    // A copy, so the menu does not depend on the member list staying unchanged while it is open.
    LegionMemberInfoData member_;
    std::vector<engine::Button*> buttons_;
};
