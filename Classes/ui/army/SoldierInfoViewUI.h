#pragma once

#include <functional>

#include "data/record/TroopRecords.h"
#include "ui/BaseUI.h"

/// Everything about one troop type: portrait, attack and life with the commander's bonus, speed, range, rate and
/// targets, weapon and armour class, damage against the armour kinds and the research that improves it. Its opener
/// hides itself meanwhile, and binds the return buttons.
class DescribeWidget;

class SoldierInfoViewUI : public BaseUI {
public:
    static SoldierInfoViewUI* create() { return engine::make<SoldierInfoViewUI>(); }
    bool init() override;

    /// Fills the whole view from the troop's record.
    void setTroop(const TroopInfo& troop);
    void setReturnButton(std::function<void()> handler);

private:
    void settext();
    void setNumber();
    void setImage();
    void addResearchIcons();
    void viewWeaponCallback();
    void viewArmorCallback();
    void viewHurtInforCallback(int armour);
    void viewSkillInfoCallback(size_t index);
    void describeClass(engine::Widget& icon, const char* caption, const char* prefix, int kind);
    bool isHighestHurt(size_t armour) const;
    /// A detail card beside the tapped widget, unless one is open; `fill` gives it its texts and its panel.
    /// `shift` places the card from the tapped widget's corner, once the card knows its size.
    void openDetail(engine::Widget& tapped, const std::function<void(DescribeWidget&)>& fill,
                    const std::function<engine::Vec2(const DescribeWidget&)>& shift);
    /// Damage against alloy, machine, heavy and light armour, as fractions.
    std::array<float, 4> getHurtInformation() const;

    Layout layout_;
    TroopInfo troop_;
    engine::Weak<DescribeWidget> detail_;
};
