/*
 * Declares the upgrade page, which the hub opens and removes; init builds it through the two
 * loading methods, and the server's reply, not the tap, completes an upgrade.
 */
#pragma once

#include "ui/legion/LegionPage.h"

namespace VQNet {
class GCUpgradeLegionData;
}

/// Raises the legion one level, for prestige and legion funds.
class LegionUpgradeUI : public LegionPage {
public:
    using LegionPage::LegionPage;
    static LegionUpgradeUI* create(LegionEnterUI* hub) { return engine::make<LegionUpgradeUI>(hub); }
    bool init() override;

    void loadData();

private:
    void LoadLegionUpgradePanel();
    void placeInLine();
    void upgradeBtnClk();
    void upgradeLegionHandleCallback(const VQNet::GCUpgradeLegionData& reply);

    Layout layout_;
};
