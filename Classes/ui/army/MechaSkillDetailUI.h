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
    void setRemoveCallback(std::function<void()> removed);

    /// The effect lines of a skill, a row each, under `container`; shared with the mecha screen's skill page.
    static void addEffectLines(engine::Node& container, const SkillProperty& skill);

private:
    Layout layout_;
};
