#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/record/TroopRecords.h"
#include "ui/building/BuildingUpgradeUI.h"

class SoldierInfoViewUI;

/// The upgrade panel of a troop building: the family's panel, with the troops that the next level unlocks in place of
/// the description, each with a button that opens the troop's view.
class TroopsBuildingUpgradeUI : public BuildingUpgradeUI {
public:
    static TroopsBuildingUpgradeUI* create() { return engine::make<TroopsBuildingUpgradeUI>(); }

    /// The building's own list, which it may refill while the panel is open; the panel does not keep a copy.
    const std::vector<TroopInfo>* getTroopUnlockVector() const { return troopUnlockVector_; }
    void setTroopUnlockVector(const std::vector<TroopInfo>* troops) { troopUnlockVector_ = troops; }
    /// What closes the panel: the owning menu's close.
    const std::function<void()>& getCloseSelector() const { return closeSelector_; }
    void setCloseSelector(std::function<void()> close) { closeSelector_ = std::move(close); }

    /// Shows the unlocked troops under a finished caption.
    void setNextBuildingPanel(std::string_view caption);
    /// Opens the view of the troop at that place of the list; a place outside the list does nothing.
    void viewTroopInfoCallback(int index);
    void returnCallback();
    /// Null while no troop view is open.
    SoldierInfoViewUI* getTroopView() const { return troopView_.get(); }

private:
    const std::vector<TroopInfo>* troopUnlockVector_ = nullptr;
    std::function<void()> closeSelector_;
    TroopInfo currentTroop_;
    engine::Weak<SoldierInfoViewUI> troopView_;
};
