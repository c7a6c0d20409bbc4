#pragma once

#include <map>
#include <string>

#include "data/record/Kinds.h"
#include "engine/scene/Layer.h"

class Building;

/// Holds the tap menus of the player's buildings, at most one of each kind.
class BuildingUI : public engine::Layer {
public:
    static BuildingUI* create() { return engine::make<BuildingUI>(); }

    /// Builds the kind's menu, or shows it again as it was when it is only hidden. Some kinds have none.
    void openBuildinUI(Building* building, BuildingEum kind);
    /// Removes the kind's menu, or only hides it.
    void closeBuildingUI(BuildingEum kind, bool remove);
    /// Removes every menu, for none may outlive the buildings of a base that goes.
    void closeAllBuildingMenus();

    /// Null while the kind has no menu.
    engine::Layer* getMenu(BuildingEum kind) const;
    engine::Layer* getBaseCenterUI() const { return getMenu(BuildingEum::BASCE_CENTER); }
    engine::Layer* getBarracksUI() const { return getMenu(BuildingEum::BARRACKS); }

    /// Tells an open troop production screen of a finished troop.
    void updateBuildingNum(int count);
    /// Tells an open builder panel that the building of that UUID is finished.
    void updateWorkerInfor(const std::string& uuid);

private:
    std::map<BuildingEum, engine::Weak<engine::Layer>> menus_;
};
