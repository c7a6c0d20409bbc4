#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "ui/Layout.h"

struct localTroopData;

/// The row that opens over a lander's button on the battle HUD's troop bar and lists the troops aboard, a button a
/// kind with its count.
class LanderTroopItem : public engine::Layer {
public:
    /// Gets the index of the kind whose button was tapped.
    using TroopHandler = std::function<void(int index)>;

    static LanderTroopItem* create() { return engine::make<LanderTroopItem>(); }

    /// Loads the row's layout.
    void initData();
    /// Places the row, with its arrow, above `point`: the middle of the bottom of the lander's button, in the space
    /// of the row's parent.
    void setTroopPanel(engine::Vec2 point);
    void setScrollView(TroopHandler handler, const std::vector<localTroopData>& troops);

private:
    Layout layout_;
};
