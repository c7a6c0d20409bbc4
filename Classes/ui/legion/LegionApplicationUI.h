#pragma once

#include <cstdint>
#include <set>

#include "ui/legion/LegionPage.h"

namespace VQNet {
class GCAgreeApplyLegionData;
}

/// The players who applied to join the own legion; an officer approves them one by one.
class LegionApplicationUI : public LegionPage {
public:
    using LegionPage::LegionPage;
    static LegionApplicationUI* create(LegionEnterUI* hub) { return engine::make<LegionApplicationUI>(hub); }
    bool init() override;

    /// Shows the store's applications; with none left the hub closes the list.
    void fillTableView();

private:
    void loadApplyPanel();
    void agreeCallBack(int64_t applicant);
    void agreeHandleCallback(const VQNet::GCAgreeApplyLegionData& reply);

    Layout layout_;
};
