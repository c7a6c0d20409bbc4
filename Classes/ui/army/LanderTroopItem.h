#pragma once

#include <functional>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/Layout.h"

/// The troops aboard one lander, in a row over the lander's button in the battle's troop bar, with an arrow that
/// points at the button. The battle screen owns it and removes it.
class LanderTroopItem : public engine::Layer {
public:
    using TapHandler = std::function<void(int index)>;

    static LanderTroopItem* create() { return engine::make<LanderTroopItem>(); }

    void initData();
    /// Places the arrow's tip and the row above `point`, in the parent's space; near the left edge the row starts at 0.
    void setTroopPanel(engine::Vec2 point);
    /// One button for each kind, with its count; a tap runs `tapped` with the kind's index.
    void setScrollView(TapHandler tapped, const std::vector<localTroopData>& troops);

private:
    Layout layout_;
    engine::TouchGroup* group_ = nullptr;
};
