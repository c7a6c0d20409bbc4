#pragma once

#include "ui/legion/LegionPage.h"
#include "ui/widget/DropDownList.h"

namespace VQNet {
class GCCreateLegionData;
}
namespace engine {
class EditBox;
}

/// Founding a legion: name, badge, introduction, join condition and prestige limit.
class LegionCreateUI : public LegionPage {
public:
    static constexpr int kLongestName = 16;
    static constexpr int kLongestIntroduction = 80;
    static constexpr int kPrestigeStep = 100;
    static constexpr int kHighestPrestige = 3000;
    /// One step up or down; a limit within a step of either end stays as it is.
    static int steppedPrestige(int limit, int step) {
        const bool blocked = step > 0 ? limit > kHighestPrestige - kPrestigeStep : limit < kPrestigeStep;
        return blocked ? limit : limit + step;
    }

    using LegionPage::LegionPage;
    static LegionCreateUI* create(LegionEnterUI* hub) { return engine::make<LegionCreateUI>(hub); }
    bool init() override;
    void LoadLegionCreatePanel();
    /// The edit boxes take touches of their own, so they go too.
    void setPresent(bool present) override;

    void setText(int levelLimit, int cost);
    void loadBadgeImage();

private:
    void increaseBtnClk();
    void decreaseBtnClk();
    void stepPrestige(int step);
    void createLegionBtnClk();
    void MakeBadgeBtnClk();
    void createDataHandleCallback(const VQNet::GCCreateLegionData& reply);

    Layout layout_;
    engine::Weak<engine::EditBox> name_;
    engine::Weak<engine::EditBox> introduction_;
    engine::Weak<CustomDropDownListBox::DropDownList> joinCondition_;
};
