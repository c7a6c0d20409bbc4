#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Controls.h"

/// Makes blue buttons with an icon, a caption and a cost.
class ButtonWidget : public engine::Layer {
public:
    static ButtonWidget* create() { return engine::make<ButtonWidget>(); }

    const std::string& getCostString() const { return cost_; }
    void setCostString(std::string cost) { cost_ = std::move(cost); }

    /// A new button that shows the present cost.
    engine::Button* setButton(std::string_view icon, std::string_view caption) const;
    /// Adds a panel with an information button to the group.
    void setButtonPanel(engine::Vec2 position, engine::TouchGroup* group) const;

private:
    std::string cost_;
};
