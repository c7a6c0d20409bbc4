#pragma once

#include "engine/ui/Controls.h"
#include "ui/Layout.h"

/// A line of the legion's activity log: its title and its time. The server sends no such log yet.
class LegionMyLegionItemUI : public engine::Panel {
public:
    static constexpr engine::Size kSize{837, 40};

    static LegionMyLegionItemUI* create() { return engine::make<LegionMyLegionItemUI>(); }
    /// Fails when the layout lacks one of the line's widgets.
    bool init() override;

    void setActivity(std::string_view title, std::string_view time);

private:
    Layout layout_;
};
