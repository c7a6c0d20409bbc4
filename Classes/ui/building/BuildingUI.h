/*
 * Keeps a building kind's menu reachable after it is hidden, so that a later opening can show it
 * again instead of building it anew. The named pairs are thin forwards: each fixes the kind and
 * passes the building or the remove flag to the two general calls, which do the work. Both sides
 * of a pair must name the same kind, or a menu would stay open when its close is called. The
 * update calls look a menu up by kind and pass news on to the panel it has open.
 */
#pragma once

#include <map>
#include <string>

#include "data/record/Kinds.h"
#include "engine/scene/Layer.h"

// A forward declaration is enough, since this header passes the building on by pointer and never
// looks inside it.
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

    // The same, a pair for each kind that has a menu.
    void openBaseCenterUI(Building* building) { openBuildinUI(building, BuildingEum::BASCE_CENTER); }
    // With `remove` true the menu leaves the scene and the next opening builds a fresh one for the
    // building given; with false it stays hidden as it was, and the next opening ignores its
    // building argument.
    void closeBaseCenterUI(bool remove) { closeBuildingUI(BuildingEum::BASCE_CENTER, remove); }
    void openSpaceStationUI(Building* building) { openBuildinUI(building, BuildingEum::SPACE_STATION); }
    void closeSpaceStationUI(bool remove) { closeBuildingUI(BuildingEum::SPACE_STATION, remove); }
    void openEnergyStationUI(Building* building) { openBuildinUI(building, BuildingEum::ENERGY_STATION); }
    void closeEnergyStationUI(bool remove) { closeBuildingUI(BuildingEum::ENERGY_STATION, remove); }
    void openCrystalStorageUI(Building* building) { openBuildinUI(building, BuildingEum::CRYSTAL_STORAGE); }
    void closeCrystalStorageUI(bool remove) { closeBuildingUI(BuildingEum::CRYSTAL_STORAGE, remove); }
    void openGasStorageUI(Building* building) { openBuildinUI(building, BuildingEum::GAS_STORAGE); }
    void closeGasStorageUI(bool remove) { closeBuildingUI(BuildingEum::GAS_STORAGE, remove); }
    void openCannonUI(Building* building) { openBuildinUI(building, BuildingEum::CANNON); }
    void closeCannonUI(bool remove) { closeBuildingUI(BuildingEum::CANNON, remove); }
    void openBunkerUI(Building* building) { openBuildinUI(building, BuildingEum::BUNKER); }
    void closeBunkerUI(bool remove) { closeBuildingUI(BuildingEum::BUNKER, remove); }
    // Barracks and the spacecraft centre are the two kinds whose menus `updateBuildingNum` looks
    // up.
    void openBarracksUI(Building* building) { openBuildinUI(building, BuildingEum::BARRACKS); }
    void closeBarracksUI(bool remove) { closeBuildingUI(BuildingEum::BARRACKS, remove); }
    void openGasCollectionUI(Building* building) { openBuildinUI(building, BuildingEum::GAS_COLLECTION); }
    void closeGasCollectionUI(bool remove) { closeBuildingUI(BuildingEum::GAS_COLLECTION, remove); }
    void openAirDefenseMissileUI(Building* building) { openBuildinUI(building, BuildingEum::AIR_DEFENSE_MISSILE); }
    void closeAirDefenseMissileUI(bool remove) { closeBuildingUI(BuildingEum::AIR_DEFENSE_MISSILE, remove); }
    void openDestructionHugeCannonUI(Building* building) {
        openBuildinUI(building, BuildingEum::DESTRUCTION_HUGE_CANNON);
    }
    void closeDestructionHugeCannonUI(bool remove) { closeBuildingUI(BuildingEum::DESTRUCTION_HUGE_CANNON, remove); }
    void openElectromagneticGunUI(Building* building) { openBuildinUI(building, BuildingEum::ELECTRO_MAGNETIC_GUN); }
    void closeElectromagneticGunUI(bool remove) { closeBuildingUI(BuildingEum::ELECTRO_MAGNETIC_GUN, remove); }
    void openSpacecraftCenterUI(Building* building) { openBuildinUI(building, BuildingEum::SPACE_CRAFT_CENTER); }
    void closeSpacecraftCenterUI(bool remove) { closeBuildingUI(BuildingEum::SPACE_CRAFT_CENTER, remove); }
    void openPatrolAircraftUI(Building* building) { openBuildinUI(building, BuildingEum::PATROL_AIRCRAFT); }
    void closePatrolAircraftUI(bool remove) { closeBuildingUI(BuildingEum::PATROL_AIRCRAFT, remove); }
    void openResearchCenterUI(Building* building) { openBuildinUI(building, BuildingEum::RESEARCH_CENTER); }
    void closeResearchCenterUI(bool remove) { closeBuildingUI(BuildingEum::RESEARCH_CENTER, remove); }
    void openInterfaceLocationUI(Building* building) { openBuildinUI(building, BuildingEum::INTERFACE_LOCATION); }
    void closeInterfaceLocationUI(bool remove) { closeBuildingUI(BuildingEum::INTERFACE_LOCATION, remove); }
    void openStarryGateUI(Building* building) { openBuildinUI(building, BuildingEum::STARRYGATE); }
    void closeStarryGateUI(bool remove) { closeBuildingUI(BuildingEum::STARRYGATE, remove); }
    void openRadarUI(Building* building) { openBuildinUI(building, BuildingEum::RADAR); }
    void closeRadarUI(bool remove) { closeBuildingUI(BuildingEum::RADAR, remove); }
    void openProtectWarehouseUI(Building* building) { openBuildinUI(building, BuildingEum::PROTECTIVE_WAREHOUSE); }
    void closeProtectWarehouseUI(bool remove) { closeBuildingUI(BuildingEum::PROTECTIVE_WAREHOUSE, remove); }
    void openLanderUI(Building* building) { openBuildinUI(building, BuildingEum::LANDER); }
    void closeLanderUI(bool remove) { closeBuildingUI(BuildingEum::LANDER, remove); }
    void openDoctorUI(Building* building) { openBuildinUI(building, BuildingEum::DOCTOR); }
    void closeDoctorUI(bool remove) { closeBuildingUI(BuildingEum::DOCTOR, remove); }
    // REMAINS is admitted by a test of its own, not by the range that runs from BASCE_CENTER to
    // DOCTOR.
    void openRemainsUI(Building* building) { openBuildinUI(building, BuildingEum::REMAINS); }
    void closeRemainsUI(bool remove) { closeBuildingUI(BuildingEum::REMAINS, remove); }

    /// Null while the kind has no menu.
    engine::Layer* getMenu(BuildingEum kind) const;
    // The result is the plain layer type: a caller that needs the menu's own methods has to cast
    // it, as `updateWorkerInfor` does, and to allow for null. A hidden menu is returned too.
    engine::Layer* getBaseCenterUI() const { return getMenu(BuildingEum::BASCE_CENTER); }
    engine::Layer* getBarracksUI() const { return getMenu(BuildingEum::BARRACKS); }

    /// Tells an open troop production screen of a finished troop.
    void updateBuildingNum(int count);
    /// Tells an open builder panel that the building of that UUID is finished.
    void updateWorkerInfor(const std::string& uuid);

private:
    // Keyed by kind, which is what limits the map to one menu per kind. The pointers are weak
    // because the parent layer holds the menus as children; a strong one would keep a removed menu
    // alive and have it shown again without a parent. Closing with `remove` leaves the entry in
    // place, so readers must expect a null pointer as well as a missing key.
    std::map<BuildingEum, engine::Weak<engine::Layer>> menus_;
};
