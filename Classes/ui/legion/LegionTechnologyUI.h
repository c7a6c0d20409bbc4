#pragma once

#include <string>

#include "ui/legion/LegionPage.h"

struct LegionTechnologyTemplateData;

/// The legion's technologies, a card each; a tap opens the upgrade of that technology.
class LegionTechnologyUI : public LegionPage {
public:
    static constexpr int kHighestLevel = 9;

    using LegionPage::LegionPage;
    static LegionTechnologyUI* create(LegionEnterUI* hub) { return engine::make<LegionTechnologyUI>(hub); }
    bool init() override;

    void loadData();
    /// The bonus as a percentage, "5%" for 0.05: the attack bonus when there is one, else the hit points.
    static std::string effectText(const LegionTechnologyTemplateData& technology);
    static std::string iconOf(int type);

private:
    void loadLegionTechnologyUI();
    void techBtnClk(int type, int level);

    Layout layout_;
};
