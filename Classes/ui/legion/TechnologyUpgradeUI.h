/*
 * Declares the panel that shows one technology and asks the server to raise it; the level it is
 * created with is replaced by the one read back after a reply.
 */
#pragma once

#include "ui/legion/LegionPage.h"

namespace VQNet {
class GCLegionTechnologyUpgradeData;
}

/// One technology's current and next level, with the price of the step.
class TechnologyUpgradeUI : public LegionPage {
public:
    TechnologyUpgradeUI(LegionEnterUI* hub, int type, int level) : LegionPage(hub), type_(type), level_(level) {}
    static TechnologyUpgradeUI* create(LegionEnterUI* hub, int type, int level) {
        return engine::make<TechnologyUpgradeUI>(hub, type, level);
    }
    bool init() override;

    void loadData(int type, int level);

private:
    void loadTechnologyUpgradeUI();
    void addUpgradeArmaturte();
    void setMaxLevelState();
    void upgradeBtnClk();
    void upgradeHandleCallback(const VQNet::GCLegionTechnologyUpgradeData& reply);

    Layout layout_;
    int type_;
    // The level on screen, where 0 shows an effect of "0%"; a request asks for one more.
    int level_;
};
