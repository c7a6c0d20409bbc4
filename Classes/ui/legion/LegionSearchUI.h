#pragma once

#include <string>
#include <vector>

#include "data/record/LegionRecords.h"
#include "ui/legion/LegionPage.h"

namespace VQNet {
class GCSearchLegionsData;
}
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

    void Clear();
    void fillTableView();

private:
    void SearchBtnClk();
    void toggleRow(int index);
    void searchLegionsDataHandleCallback(const VQNet::GCSearchLegionsData& reply);

    Layout layout_;
    engine::Weak<engine::EditBox> name_;
    std::vector<LegionInfoMessage> found_;
    std::string searched_;
    int openIndex_ = -1;
};
