#pragma once

#include "ui/legion/LegionPage.h"

namespace VQNet {
class GCLegionReceiveGiftData;
}

/// The daily legion gift, for members whose contribution reaches its price.
class LegionRewardUI : public LegionPage {
public:
    using LegionPage::LegionPage;
    static LegionRewardUI* create(LegionEnterUI* hub) { return engine::make<LegionRewardUI>(hub); }
    bool init() override;

    void loadData();

private:
    void showOwnContribution();
    void getBtnClk();
    void getHandleCallback(const VQNet::GCLegionReceiveGiftData& reply);

    Layout layout_;
    int needed_ = 0;
};
