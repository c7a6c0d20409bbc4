#pragma once

#include "engine/ui/Controls.h"
#include "ui/Layout.h"

struct LegionMemberInfoData;

/// One row of the member list: level, name, position, prestige and total contribution.
class LegionMemberItemUI : public engine::Panel {
public:
    static constexpr engine::Size kSize{823, 40};

    static LegionMemberItemUI* create() { return engine::make<LegionMemberItemUI>(); }
    bool init() override;

    void FillData(const LegionMemberInfoData& member);
    /// The selected member's row is lit.
    void setHighlighted(bool highlighted);

private:
    void LoadLegionMemberItemPanel();

    Layout layout_;
};
