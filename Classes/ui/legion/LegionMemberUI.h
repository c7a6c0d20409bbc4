#pragma once

#include <cstdint>

#include "ui/legion/LegionPage.h"

struct LegionMemberInfoData;
namespace engine {
class Panel;
class TableView;
}  // namespace engine
namespace VQNet {
class GCChangeLegionPositionData;
class GCFireLegionData;
}  // namespace VQNet

/// The members of the own legion: level, name, position, prestige and contribution. A tap on another member opens
/// the member menu.
class LegionMemberUI : public LegionPage {
public:
    using LegionPage::LegionPage;
    static LegionMemberUI* create(LegionEnterUI* hub) { return engine::make<LegionMemberUI>(hub); }
    bool init() override;

    void fillTableView();
    /// Member `index` of the viewed legion, or none.
    static const LegionMemberInfoData* getLegionMemberInfoData(int index);
    /// The member of the selected row, or none.
    const LegionMemberInfoData* getCurMemberInfoData() const;
    /// Sends the change, unless the position's posts are all taken. Handing over the legatus asks first.
    void jobAdjustBtnClk(const LegionMemberInfoData& member, int position);
    void fireBtnClk(const LegionMemberInfoData& member);
    /// Visiting a member's base is not offered yet.
    void visitBtnClk();
    /// Writes to a member.
    void mailBtnClk(const std::string& name);

private:
    void loadMemberPanel();
    void giveUpLegatus(int64_t member);
    void TipConfirmBtnClk(int64_t member);
    void sendPosition(int64_t member, int position);
    /// Fills a cell with member `index`, reusing the row that it holds.
    void tableCellAtIndex(engine::Panel& cell, int index);
    void tableCellTouched(int row);
    /// Asks the hub for the menu on a member.
    void addManagerMenu(const LegionMemberInfoData& member);
    void changePositionHandleCallback(const VQNet::GCChangeLegionPositionData& reply);
    void fireMemberHandleCallback(const VQNet::GCFireLegionData& reply);

    Layout layout_;
    engine::Weak<engine::TableView> table_;
    int rows_ = 0;
    /// The row touched last.
    int selected_ = -1;
};
