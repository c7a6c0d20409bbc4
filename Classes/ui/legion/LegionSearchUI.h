#pragma once

#include <string>
#include <vector>

#include "data/record/LegionRecords.h"
#include "ui/legion/LegionPage.h"

namespace VQNet {
class GCApplyLegionData;
class GCSearchLegionsData;
}  // namespace VQNet
namespace engine {
class EditBox;
}

/// Finds legions by name; a result opens like a row of the list, with its join button.
class LegionSearchUI : public LegionPage {
public:
    static constexpr int kLongestName = 20;

    using LegionPage::LegionPage;
    static LegionSearchUI* create(LegionEnterUI* hub) { return engine::make<LegionSearchUI>(hub); }
    bool init() override;
    void setPresent(bool present) override;

    void LoadLegionSearchPanel();
    void Clear();
    void SetSubNodeTouchEnable(bool on);
    void fillTableView();
    int getCurCellNum() const { return static_cast<int>(found_.size()); }
    int getOpenIdx() const { return openIndex_; }
    void setOpenIdx(int index) { openIndex_ = index; }
    bool getIsOpenStatus() const { return isOpenStatus_; }
    void setIsOpenStatus(bool open) { isOpenStatus_ = open; }
    bool getIsNeedApply() const { return isNeedApply_; }
    void setIsNeedApply(bool apply) { isNeedApply_ = apply; }

private:
    void SearchBtnClk();
    void toggleRow(int index);
    /// Joins the open row's legion at once or applies, after the checks that the player can see.
    void menuCallback();
    void searchLegionsDataHandleCallback(const VQNet::GCSearchLegionsData& reply);
    void joinLegionsHandleCallback(const VQNet::GCApplyLegionData& reply);

    Layout layout_;
    engine::Weak<engine::EditBox> name_;
    std::vector<LegionInfoMessage> found_;
    std::string searched_;
    int openIndex_ = -1;
    bool isOpenStatus_ = false;
    bool isNeedApply_ = false;
};
