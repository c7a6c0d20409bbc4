#pragma once

#include "ui/legion/LegionPage.h"
#include "ui/widget/DropDownList.h"

namespace VQNet {
class GCUpdateLegionData;
}
namespace engine {
class EditBox;
}

/// The legion's settings for its officers: badge, notice, join condition and prestige limit.
class LegionManagerUI : public LegionPage {
public:
    using LegionPage::LegionPage;
    static LegionManagerUI* create(LegionEnterUI* hub) { return engine::make<LegionManagerUI>(hub); }
    bool init() override;
    void LoadLegionManagerPanel();
    /// The edit boxes take touches of their own, so they go too.
    void setPresent(bool present) override;

    /// Shows the legion's settings; only the badge previews when the badge maker has just closed.
    void loadBadgeImage(bool fromBadgeMaker);

private:
    void increaseBtnClk();
    void decreaseBtnClk();
    void stepPrestige(int step);
    void SureModifyBtnClk();
    void ModifyBadgeBtnClk();
    void updateLegionsHandleCallback(const VQNet::GCUpdateLegionData& reply);

    Layout layout_;
    engine::Weak<engine::EditBox> notice_;
    engine::Weak<CustomDropDownListBox::DropDownList> joinCondition_;
    int shownFloor_ = 0;
    int shownGlyph_ = 0;
};
