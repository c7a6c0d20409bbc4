#pragma once

#include <functional>

#include "ui/BaseUI.h"

struct SkillProperty;

/// One mecha skill in full: its icon, name, description and effect lines. Any touch closes it.
class MechaSkillDetailUI : public BaseUI {
public:
    static MechaSkillDetailUI* create() { return engine::make<MechaSkillDetailUI>(); }
    bool init() override;

    void loadSkillData(const SkillProperty& skill);
    /// What any touch does; without one a touch does nothing.
    void setRemoveCallback(std::function<void()> removed) { removed_ = std::move(removed); }
    /// Anywhere in the window, margins included, a touch closes the popup as it begins.
    bool handleTouchBegan(const engine::Touch& touch) override;

    /// The effect lines of a skill, a row each, under `container`; shared with the mecha screen's skill page.
    static void addEffectLines(engine::Node& container, const SkillProperty& skill);

private:
    Layout layout_;
    std::function<void()> removed_;
};
